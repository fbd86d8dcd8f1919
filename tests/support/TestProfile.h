#pragma once

// Where the program keeps its settings and finds its first list file, empty for each test:
// a temporary HOME on Linux (TestProfile_posix.cpp); on Windows the shell's own folders of the
// throwaway Wine prefix the tests run in, cleared of the program's files (TestProfile_win.cpp).
// Paths are in the system's form, as the program has them.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

class TestProfile {
public:
    TestProfile();
    ~TestProfile();
    TestProfile(const TestProfile&) = delete;
    TestProfile& operator=(const TestProfile&) = delete;

    // The folder of the settings file, and the file.
    QString SettingsFolder() const;
    QString SettingsPath() const;
    // A file in the user's Documents folder.
    QString DocumentsPath(const QString& name) const;
    // The list file a first start names when Documents holds none.
    QString FirstListFile() const;
    // The line end of a settings file the program makes anew.
    static QByteArray NewSettingsLineEnd();
    // A file of the test's own, outside the program's folders.
    QString ScratchPath(const QString& name) const;
    // Puts the settings' folder below a plain file, as a home that cannot be made; false where
    // the system's folders cannot be moved. `settingsPath` is where the program then writes.
    bool MoveSettingsBelowAFile(QString& settingsPath);

private:
    QTemporaryDir m_scratch;
};

} // namespace TestSupport
