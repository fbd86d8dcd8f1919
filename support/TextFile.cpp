#include "TextFile.h"

#include "Errors.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <vector>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

constexpr qint64 kChunkBytes = 1024 * 1024;

// The system's error code and text for the last failed call, or Qt's view when errno is unset.
[[noreturn]] void RaiseFileAccess(const QString& action, const QString& path,
                                  const QFileDevice& device) {
    int code = errno;
    if (code == 0 && QFileInfo(path).isDir())
        code = EISDIR; // Qt refuses a directory itself, without a system call failing
    const QString text =
        code != 0 ? QString::fromLocal8Bit(std::strerror(code)) : device.errorString();
    throw FileAccessError(code != 0 ? code : int(device.error()), action, path, text);
}

} // namespace

TextFileReader::TextFileReader(const QString& path) : m_path(path), m_file(path) {
    errno = 0;
    const QFileInfo source(path);
    // A named pipe or a device would block or never end: only files and folders are opened
    // (a folder is refused by the open itself).
    if (source.exists() && !source.isFile() && !source.isDir()) {
        throw FileAccessError(EINVAL, QStringLiteral("Cannot open"), m_path,
                              QStringLiteral("Not a regular file"));
    }
    if (!m_file.open(QIODevice::ReadOnly))
        RaiseFileAccess(QStringLiteral("Cannot open"), m_path, m_file);
    // A UTF-8 byte-order mark, as some editors write it, is not part of the first line.
    if (m_file.peek(3) == QByteArray("\xEF\xBB\xBF"))
        m_file.skip(3);
}

// Past what is kept, the rest of a longer line is read in large blocks and let go: memory
// stays bounded whatever the file holds. The file is a regular one, so the reader can go back
// to where the next line starts.
void TextFileReader::SkipRestOfLine() {
    std::vector<char> block(kChunkBytes);
    while (m_file.error() == QFileDevice::NoError) {
        const qint64 blockStart = m_file.pos();
        const qint64 size = m_file.read(block.data(), qint64(block.size()));
        if (size <= 0)
            return;
        if (const void* lineFeed = std::memchr(block.data(), '\n', std::size_t(size))) {
            m_file.seek(blockStart + (static_cast<const char*>(lineFeed) - block.data()) + 1);
            return;
        }
    }
}

bool TextFileReader::AtEnd() const {
    return m_file.atEnd();
}

QString TextFileReader::ReadLine() {
    errno = 0;
    // Into a buffer made once, no larger than the file needs (but room for any ordinary line,
    // should a file system report too small a size): a line is a few bytes, what is kept of one
    // up to a megabyte.
    if (m_buffer.isEmpty())
        m_buffer.resize(qBound(qint64(4096), m_file.size(), kKeptLineBytes) + 2);
    const qint64 got = m_file.readLine(m_buffer.data(), m_buffer.size());
    QByteArray line(m_buffer.constData(), got > 0 ? got : 0);
    if (got > 0 && !line.endsWith('\n') && !m_file.atEnd())
        SkipRestOfLine();
    if (m_file.error() != QFileDevice::NoError)
        RaiseFileAccess(QStringLiteral("Cannot read"), m_path, m_file);
    const bool lineFeed = line.endsWith('\n');
    if (lineFeed)
        line.chop(1);
    if (line.size() > kKeptLineBytes)
        line.truncate(kKeptLineBytes);
    if (lineFeed && line.endsWith('\r'))
        line.chop(1); // the CR of a CR LF pair
    m_loneCarriageReturns += line.count('\r');
    line.replace('\r', QByteArray());
    return QString::fromLocal8Bit(line);
}

TextFileWriter::TextFileWriter(const QString& path) : m_path(path), m_file(path) {
    errno = 0;
    const QFileInfo target(path);
    // Replacing by rename would get past a read-only file (and root writes anything): a file
    // marked read-only stays as it is.
    if (target.isFile() && (!target.permission(QFile::WriteOwner) || !target.isWritable())) {
        errno = EACCES;
        RaiseFileAccess(QStringLiteral("Cannot create"), m_path, QFile(path));
    }
    // A pipe would block until something reads it, and a device or socket is no list: only
    // regular files are written (a symbolic link to one is followed).
    if (target.exists() && !target.isFile()) {
        throw FileAccessError(EINVAL, QStringLiteral("Cannot create"), m_path,
                              QStringLiteral("Not a regular file"));
    }
    if (target.isFile()) {
        m_owner = target.ownerId();
        m_group = target.groupId();
    }
    // In a folder where no temporary file can be made, a writable file is written in place.
    m_file.setDirectWriteFallback(true);
    if (!m_file.open(QIODevice::WriteOnly))
        RaiseFileAccess(QStringLiteral("Cannot create"), m_path, m_file);
}

TextFileWriter::~TextFileWriter() {
    if (!m_committed)
        m_file.cancelWriting(); // the old file stays whole and no temporary file is left
}

void TextFileWriter::Fail(const QString& action) {
    const int code = errno;
    m_file.cancelWriting();
    errno = code;
    RaiseFileAccess(action, m_path, m_file);
}

// The new file is the writer's own; it gets the old file's owner and group back where the
// system allows it (root saving a user's file), as it keeps its permissions.
void TextFileWriter::KeepOwnership() {
#ifdef Q_OS_UNIX
    if (!m_owner || !m_group)
        return;
    const QFileInfo saved(m_path);
    if (saved.ownerId() != *m_owner || saved.groupId() != *m_group) {
        const QByteArray native = QFile::encodeName(m_path);
        [[maybe_unused]] const int ignored = ::chown(native.constData(), *m_owner, *m_group);
    }
#endif
}

void TextFileWriter::WriteLine(const QString& text) {
    Write(text.toLocal8Bit() + "\r\n");
}

void TextFileWriter::Write(const QByteArray& bytes) {
    errno = 0;
    if (m_file.write(bytes) != bytes.size())
        Fail(QStringLiteral("Cannot write"));
}

void TextFileWriter::Commit() {
    errno = 0;
    // QSaveFile can report success after its own final flush failed on a full disk, and would
    // then put an empty file in place of the old one: flush and check first.
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
        Fail(QStringLiteral("Cannot write"));
    if (!m_file.commit())
        Fail(QStringLiteral("Cannot save"));
    m_committed = true;
    KeepOwnership();
}
