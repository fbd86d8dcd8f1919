// Windows tells of changes to a folder, but not of a file being opened: nothing is counted.

#include "FileOpens.h"

namespace TestSupport {

struct FileOpens::Watch {};

FileOpens::FileOpens(const QString&) : m_watch(std::make_unique<Watch>()) {}

FileOpens::~FileOpens() = default;

bool FileOpens::Watching() const {
    return false;
}

void FileOpens::Collect() {}

int FileOpens::Opens() {
    return m_opens;
}

int FileOpens::Replacements() {
    return m_replacements;
}

} // namespace TestSupport
