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

SettingsStore::SettingsStore(QString path, QObject* parent)
    : QObject(parent), m_path(std::move(path)) {
    uUtility::EnsureFileDir(m_path);
    m_file = std::make_unique<IniFile>(m_path);
    m_leftovers = m_file->RemoveLeftoverWrites();
    m_values = ProgramSettings::Load(*m_file);
}

SettingsStore::~SettingsStore() = default;

bool SettingsStore::TooLarge() const {
    return m_file->TooLarge();
}

const std::optional<QString>& SettingsStore::LeftAsItIs() const {
    return m_file->LeftAsItIs();
}

QString SettingsStore::ListFile() const {
    return m_values.window.listFile.value_or(DefaultListFile());
}

void SettingsStore::SetWindow(const WindowSettings& window) {
    m_values.window = window;
    emit changed();
}

void SettingsStore::SetRecent(const RecentFiles& recent) {
    m_values.recent = recent;
    emit changed();
}

void SettingsStore::SetFolders(const DialogFolders& folders) {
    m_values.folders = folders;
    emit changed();
}

void SettingsStore::Commit() {
    m_values.Save(*m_file);
    m_file->Commit();
}
