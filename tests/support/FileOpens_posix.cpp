// inotify tells of every open of a file in a watched folder, and of a file moved onto its name.

#include "FileOpens.h"

#include <QFile>
#include <QFileInfo>
#include <climits>
#include <sys/inotify.h>
#include <unistd.h>

namespace TestSupport {

struct FileOpens::Watch {
    int descriptor = -1;
    QByteArray name;
};

FileOpens::FileOpens(const QString& path) : m_watch(std::make_unique<Watch>()) {
    const QFileInfo file(path);
    m_watch->name = QFile::encodeName(file.fileName());
    m_watch->descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_watch->descriptor >= 0 &&
        inotify_add_watch(m_watch->descriptor, QFile::encodeName(file.absolutePath()).constData(),
                          IN_OPEN | IN_MOVED_TO) < 0) {
        close(m_watch->descriptor);
        m_watch->descriptor = -1;
    }
}

FileOpens::~FileOpens() {
    if (m_watch->descriptor >= 0)
        close(m_watch->descriptor);
}

bool FileOpens::Watching() const {
    return m_watch->descriptor >= 0;
}

void FileOpens::Collect() {
    if (!Watching())
        return;
    alignas(inotify_event) char buffer[64 * (sizeof(inotify_event) + NAME_MAX + 1)];
    for (;;) {
        const ssize_t size = read(m_watch->descriptor, buffer, sizeof buffer);
        if (size <= 0)
            return;
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && QByteArray(event->name) == m_watch->name) {
                if (event->mask & IN_OPEN)
                    ++m_opens;
                if (event->mask & IN_MOVED_TO)
                    ++m_replacements;
            }
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
}

int FileOpens::Opens() {
    Collect();
    return m_opens;
}

int FileOpens::Replacements() {
    Collect();
    return m_replacements;
}

} // namespace TestSupport
