#pragma once

// Counts what happens to one file while a test runs: how often it is opened, and how often a
// new file takes its place (an atomic save), where the system tells (inotify on Linux). One file
// per platform (FileOpens_posix.cpp, FileOpens_win.cpp).

#include <QString>
#include <memory>

namespace TestSupport {

class FileOpens {
public:
    // Watches the file at `path`, whose folder must exist.
    explicit FileOpens(const QString& path);
    ~FileOpens();
    FileOpens(const FileOpens&) = delete;
    FileOpens& operator=(const FileOpens&) = delete;

    // False where the system does not tell; the counts are then 0.
    bool Watching() const;
    // Since the watch began: opens of the file (for reading or writing), and replacements.
    int Opens();
    int Replacements();

private:
    struct Watch;
    void Collect();
    std::unique_ptr<Watch> m_watch;
    int m_opens = 0;
    int m_replacements = 0;
};

} // namespace TestSupport
