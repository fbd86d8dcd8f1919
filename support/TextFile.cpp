#include "TextFile.h"

#include "Errors.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace {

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

bool TextFileReader::AtEnd() const {
    return m_file.atEnd();
}

QString TextFileReader::ReadLine() {
    errno = 0;
    QByteArray line = m_file.readLine();
    if (m_file.error() != QFileDevice::NoError)
        RaiseFileAccess(QStringLiteral("Cannot read"), m_path, m_file);
    if (line.endsWith('\n'))
        line.chop(1);
    line.replace('\r', QByteArray());
    return QString::fromLocal8Bit(line);
}

TextFileWriter::TextFileWriter(const QString& path) : m_path(path) {
    errno = 0;
    const QFileInfo target(path);
    // Replacing by rename would get past a read-only file (and root writes anything): a file
    // marked read-only stays as it is.
    if (target.isFile() && (!target.permission(QFile::WriteOwner) || !target.isWritable())) {
        errno = EACCES;
        RaiseFileAccess(QStringLiteral("Cannot create"), m_path, QFile(path));
    }
    if (target.exists() && !target.isFile()) {
        // A device or a pipe would be replaced by a regular file: write to it directly.
        m_direct = std::make_unique<QFile>(path);
        if (!m_direct->open(QIODevice::WriteOnly | QIODevice::Truncate))
            RaiseFileAccess(QStringLiteral("Cannot create"), m_path, *m_direct);
        return;
    }
    m_atomic = std::make_unique<QSaveFile>(path);
    if (!m_atomic->open(QIODevice::WriteOnly))
        RaiseFileAccess(QStringLiteral("Cannot create"), m_path, *m_atomic);
}

TextFileWriter::~TextFileWriter() {
    if (m_atomic && !m_committed)
        m_atomic->cancelWriting(); // the old file stays whole and no temporary file is left
}

QFileDevice& TextFileWriter::Device() {
    return m_atomic ? static_cast<QFileDevice&>(*m_atomic) : static_cast<QFileDevice&>(*m_direct);
}

void TextFileWriter::Fail(const QString& action) {
    QFileDevice& device = Device();
    const int code = errno;
    if (m_atomic)
        m_atomic->cancelWriting();
    errno = code;
    RaiseFileAccess(action, m_path, device);
}

void TextFileWriter::WriteLine(const QString& text) {
    Write(text.toLocal8Bit() + "\r\n");
}

void TextFileWriter::Write(const QByteArray& bytes) {
    errno = 0;
    if (Device().write(bytes) != bytes.size())
        Fail(QStringLiteral("Cannot write"));
}

void TextFileWriter::Commit() {
    errno = 0;
    QFileDevice& device = Device();
    // QSaveFile can report success after its own final flush failed on a full disk, and would
    // then put an empty file in place of the old one: flush and check first.
    if (!device.flush() || device.error() != QFileDevice::NoError)
        Fail(QStringLiteral("Cannot write"));
    if (m_atomic) {
        if (!m_atomic->commit())
            Fail(QStringLiteral("Cannot save"));
    } else {
        m_direct->close();
        if (m_direct->error() != QFileDevice::NoError)
            Fail(QStringLiteral("Cannot close"));
    }
    m_committed = true;
}
