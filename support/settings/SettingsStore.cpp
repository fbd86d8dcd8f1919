#include "settings/SettingsStore.h"

#include "platform/IniFile.h"
#include "platform/Product.h"
#include "platform/uKnownFolders.h"
#include "platform/uUtility.h"

#include <QDir>
#include <algorithm>

QString SettingsStore::DefaultPath() {
    return uKnownFolders::GetAppDataFolder() +
           QDir::toNativeSeparators(QString::fromLatin1(Product::SettingsFolder) +
                                    QStringLiteral("/Settings.ini"));
}

QString SettingsStore::DefaultListFile() {
    return uKnownFolders::GetDocumentsOrHomeFolder() + QStringLiteral("Quarn_RadioFreq.cfg");
}

SettingsStore::SettingsStore(QObject* parent) : QObject(parent) {}

SettingsStore::~SettingsStore() = default;

void SettingsStore::Read(const QString& path) {
    Q_ASSERT(!IsRead());
    m_path = path;
    uUtility::EnsureFileDir(m_path);
    m_recovered = IniFile::Recover(m_path); // before it is read: a killed write is undone
    m_file = std::make_unique<IniFile>(m_path);
    m_values = ProgramSettings::Load(*m_file);
    for (const DeclaredSetting* setting : DeclaredSetting::All())
        if (const std::optional<QVariant> value = setting->Read(*m_file))
            m_declared.insert(setting->Id(), *value);
    for (const Part part : {Part::Window, Part::Recent})
        emit changed(part);
    for (const DeclaredSetting* setting : DeclaredSetting::All())
        emit settingChanged(setting->Id());
}

bool SettingsStore::TooLarge() const {
    return IsRead() && m_file->TooLarge();
}

const std::optional<QString>& SettingsStore::LeftAsItIs() const {
    static const std::optional<QString> none;
    return IsRead() ? m_file->LeftAsItIs() : none;
}

QString SettingsStore::ListFile() const {
    return m_values.window.listFile.value_or(DefaultListFile());
}

void SettingsStore::SetWindow(const WindowSettings& window) {
    m_values.window = window;
    emit changed(Part::Window);
}

void SettingsStore::SetRecent(const RecentFiles& recent) {
    m_values.recent = recent;
    emit changed(Part::Recent);
}

void SettingsStore::Commit() {
    Q_ASSERT(IsRead());
    m_values.Save(*m_file);
    // Section by section, each in the order of its declarations.
    QList<const DeclaredSetting*> declared = DeclaredSetting::All();
    std::stable_sort(declared.begin(), declared.end(),
                     [](const DeclaredSetting* a, const DeclaredSetting* b) {
                         return a->Section() < b->Section();
                     });
    for (const DeclaredSetting* setting : std::as_const(declared))
        if (const auto value = m_declared.constFind(setting->Id()); value != m_declared.cend())
            setting->Write(*m_file, *value);
    // Another instance closed since the start: its recent files and this one's go together.
    m_file->Commit([this](IniFile& fresh) {
        m_values.recent.MergedWith(RecentFiles::Load(fresh)).Save(fresh);
    });
}
