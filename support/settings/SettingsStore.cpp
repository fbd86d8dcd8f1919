#include "settings/SettingsStore.h"

#include "platform/IniFile.h"
#include "platform/Product.h"
#include "platform/uKnownFolders.h"
#include "platform/uUtility.h"

#include <QDir>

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
    for (const Part part : {Part::Window, Part::Recent, Part::Folders})
        emit changed(part);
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

void SettingsStore::SetFolders(const DialogFolders& folders) {
    m_values.folders = folders;
    emit changed(Part::Folders);
}

void SettingsStore::Commit() {
    Q_ASSERT(IsRead());
    m_values.Save(*m_file);
    // Another instance closed since the start: its recent files and this one's go together.
    m_file->Commit([this](IniFile& fresh) {
        m_values.recent.MergedWith(RecentFiles::Load(fresh)).Save(fresh);
    });
}
