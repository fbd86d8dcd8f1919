#include "platform/TextFile.h"

#include "platform/ByteSearch.h"
#include "platform/Errors.h"
#include "platform/uFileSystem.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace {

// The system's error code and text for the failed call, or Qt's view when the system reports
// none.
[[noreturn]] void RaiseFileAccess(const QString& action, const QString& path,
                                  const QFileDevice& device, int code) {
    if (code == 0 && QFileInfo(path).isDir())
        code = uFileSystem::IsADirectoryCode(); // Qt refuses a folder itself on Linux
    const QString text = code != 0 ? uFileSystem::ErrorText(code) : device.errorString();
    throw FileAccessError(code != 0 ? code : int(device.error()), action, path, text);
}

} // namespace

TextFileReader::TextFileReader(const QString& path, Progress progress, LineEnds lineEnds)
    : m_path(path), m_file(path), m_progress(std::move(progress)), m_lineEnds(lineEnds) {
    uFileSystem::ClearLastError();
    const QFileInfo source(path);
    // A named pipe or a device would block or never end: only files and folders are opened
    // (a folder is refused by the open itself).
    if (source.exists() && !source.isFile() && !source.isDir()) {
        throw FileAccessError(uFileSystem::NotARegularFileCode(),
                              QCoreApplication::translate("TextFile", "Cannot open"), m_path,
                              QCoreApplication::translate("TextFile", "Not a regular file"));
    }
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        RaiseFileAccess(QCoreApplication::translate("TextFile", "Cannot open"), m_path, m_file,
                        uFileSystem::LastError());
    m_fileSize = m_file.size();
    // Room for a block and the start of a line that runs past it; a small file needs no more
    // than its own size.
    m_buffer.resize(qBound(qint64(4096), m_fileSize + 1, kKeptLineBytes + kBlockBytes));
    FillBuffer();
    // A UTF-8 byte-order mark, as some editors write it, is not part of the first line.
    if (QByteArrayView(m_buffer.constData(), m_end).startsWith("\xEF\xBB\xBF"))
        m_begin = 3;
}

QList<QByteArray> TextFileReader::FirstLines(const QString& path, qint64 bytes) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    QByteArray head = file.read(bytes);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    head.replace("\r\n", "\n");
    head.replace('\r', '\n');
    return head.split('\n');
}

void TextFileReader::FailReading() {
    RaiseFileAccess(QCoreApplication::translate("TextFile", "Cannot read"), m_path, m_file,
                    uFileSystem::LastError());
}

// The unread bytes move to the front of the buffer, and the file fills the rest.
void TextFileReader::FillBuffer() {
    if (m_fileEnded)
        return;
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.constData() + m_begin, std::size_t(m_end - m_begin));
        m_end -= m_begin;
        m_begin = 0;
    }
    if (m_end == m_buffer.size()) // a file that grew since it was opened
        m_buffer.resize(kKeptLineBytes + kBlockBytes);
    uFileSystem::ClearLastError();
    const qint64 got = m_file.read(m_buffer.data() + m_end, m_buffer.size() - m_end);
    if (got < 0 || m_file.error() != QFileDevice::NoError)
        FailReading();
    if (got == 0) {
        m_fileEnded = true;
        return;
    }
    m_end += got;
    m_bytesRead += got;
    if (m_progress && !m_progress(m_bytesRead, m_fileSize)) {
        m_stopped = true;
        m_fileEnded = true;
        m_begin = m_end = 0;
    }
}

bool TextFileReader::AtEnd() {
    if (m_begin == m_end)
        FillBuffer();
    return m_begin == m_end && m_fileEnded;
}

// Where the line that starts at `start` ends: its LF, or with LineEnds::Any a CR before it.
const char* TextFileReader::FindLineEnd(const char* start, qsizetype size) const {
    if (m_lineEnds == LineEnds::LineFeed)
        return static_cast<const char*>(std::memchr(start, '\n', std::size_t(size)));
    // One pass for either byte: a search for the LF first would read a file of CRs alone to
    // its end once a line.
    const char* const end = start + size;
    const char* found = ByteSearch::FirstOf(start, end, '\n', '\r');
    return found == end ? nullptr : found;
}

// The bytes of the next line, as they stand in the file, without their line end.
TextFileReader::Bytes TextFileReader::NextLine() {
    for (;;) {
        char* start = m_buffer.data() + m_begin;
        const qsizetype unread = m_end - m_begin;
        if (m_lineFeedMayFollow && unread > 0) { // the CR that ended a long line had an LF
            m_lineFeedMayFollow = false;
            if (*start == '\n') {
                ++m_begin;
                continue;
            }
        }
        if (const char* found = FindLineEnd(start, unread)) {
            const qsizetype length = found - start;
            if (*found == '\r' && length + 1 == unread && !m_fileEnded &&
                unread <= kKeptLineBytes) {
                FillBuffer(); // an LF may come next, and the two are one line end
                continue;
            }
            qsizetype text = length;
            if (*found == '\r') { // a line end of CR LF, or of a CR alone
                const bool lineFeed = length + 1 < unread && found[1] == '\n';
                m_begin += length + (lineFeed ? 2 : 1);
                if (!lineFeed)
                    ++m_carriageReturnLineEnds;
            } else {
                m_begin += length + 1;
                if (length > 0 && start[length - 1] == '\r')
                    --text; // CR LF
            }
            m_lastLineCut = text > kKeptLineBytes;
            return {start, qMin(text, kKeptLineBytes)};
        }
        if (m_fileEnded) { // the last line, without a line end
            m_begin = m_end;
            m_lastLineCut = unread > kKeptLineBytes;
            return {start, qMin(unread, kKeptLineBytes)};
        }
        if (unread > kKeptLineBytes)
            return KeepLongLine();
        FillBuffer();
    }
}

// Of a line longer than what is kept, the start is kept apart and the rest read past in
// blocks and let go: memory stays bounded whatever the file holds.
TextFileReader::Bytes TextFileReader::KeepLongLine() {
    m_longLine = QByteArray(m_buffer.constData() + m_begin, kKeptLineBytes);
    m_begin = m_end; // the buffer holds no line end
    m_lastLineCut = true;
    SkipRestOfLine();
    return {m_longLine.data(), m_longLine.size()};
}

void TextFileReader::SkipRestOfLine() {
    for (FillBuffer(); m_begin < m_end; FillBuffer()) {
        const char* start = m_buffer.constData() + m_begin;
        if (const char* found = FindLineEnd(start, m_end - m_begin)) {
            m_begin += found - start + 1;
            if (*found == '\r') {
                if (m_begin < m_end && m_buffer.at(m_begin) == '\n')
                    ++m_begin;
                else if (m_begin == m_end)
                    m_lineFeedMayFollow = true;
                else
                    ++m_carriageReturnLineEnds;
            }
            return;
        }
        m_begin = m_end;
    }
}

QByteArrayView TextFileReader::ReadLineBytes() {
    Bytes line = NextLine();
    if (std::memchr(line.data, '\r', std::size_t(line.size))) {
        char* const end = line.data + line.size;
        // Those at the line's end, such as the last byte of a file, join nothing.
        const char* joined = end;
        while (joined > line.data && joined[-1] == '\r')
            --joined;
        m_loneCarriageReturns += std::count(static_cast<const char*>(line.data), joined, '\r');
        line.size = std::remove(line.data, end, '\r') - line.data;
    }
    return {line.data, line.size};
}

QString TextFileReader::ReadLine() {
    return QString::fromLocal8Bit(ReadLineBytes());
}

void TextFileWriter::CheckTarget(const QString& path) {
    const QFileInfo target(path);
    // Replacing by rename would get past a read-only file (and root writes anything): a file
    // marked read-only stays as it is.
    if (target.isFile() && (!target.permission(QFile::WriteOwner) || !target.isWritable())) {
        const int code = uFileSystem::AccessDeniedCode();
        throw FileAccessError(code, QCoreApplication::translate("TextFile", "Cannot create"), path,
                              uFileSystem::ErrorText(code));
    }
    // A pipe would block until something reads it, and a device or socket is no list: only
    // regular files are written (a symbolic link to one is followed).
    if (target.exists() && !target.isFile()) {
        throw FileAccessError(uFileSystem::NotARegularFileCode(),
                              QCoreApplication::translate("TextFile", "Cannot create"), path,
                              QCoreApplication::translate("TextFile", "Not a regular file"));
    }
}

TextFileWriter::TextFileWriter(const QString& path) : m_path(path), m_file(path) {
    uFileSystem::ClearLastError();
    CheckTarget(path);
    const QFileInfo target(path);
    if (target.isFile()) {
        m_owner = target.ownerId();
        m_group = target.groupId();
    }
    if (m_file.open(QIODevice::WriteOnly))
        return;
    // In a folder where no temporary file can be made, a writable file is written over in place,
    // at Commit, with the whole content known.
    const int code = uFileSystem::LastError();
    if (target.isFile() && target.isWritable()) {
        m_inPlace = true;
        m_pending.open(QIODevice::WriteOnly);
        return;
    }
    RaiseFileAccess(QCoreApplication::translate("TextFile", "Cannot create"), m_path, m_file, code);
}

TextFileWriter::~TextFileWriter() {
    if (!m_committed && !m_inPlace)
        m_file.cancelWriting(); // the old file stays whole and no temporary file is left
}

void TextFileWriter::Fail(const QString& action) {
    const int code = uFileSystem::LastError(); // before the clean-up's own calls
    if (!m_inPlace)
        m_file.cancelWriting();
    RaiseFileAccess(action, m_path, m_file, code);
}

// The file is not cut first: what the new content does not reach keeps the old bytes, and the
// disk space the old content holds stays the file's. So a write that fails on the way (the
// disk is full past the old size) can put the old content back into that space.
void TextFileWriter::CommitInPlace() {
    const QByteArray& bytes = m_pending.data();
    QFile file(m_path);
    uFileSystem::ClearLastError();
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        RaiseFileAccess(QCoreApplication::translate("TextFile", "Cannot open"), m_path, file,
                        uFileSystem::LastError());
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        RaiseFileAccess(QCoreApplication::translate("TextFile", "Cannot read"), m_path, file,
                        uFileSystem::LastError());
    const auto writeWhole = [&file](const QByteArray& content) {
        return file.seek(0) && file.write(content) == content.size() &&
               file.resize(content.size()) && file.flush();
    };
    uFileSystem::ClearLastError();
    if (writeWhole(bytes))
        return;
    const int code = uFileSystem::LastError();
    if (writeWhole(old))
        RaiseFileAccess(QCoreApplication::translate("TextFile", "Cannot write"), m_path, file,
                        code);
    RaiseFileAccess(QCoreApplication::translate(
                        "TextFile", "Cannot write, and cannot put the old content back into"),
                    m_path, file, code);
}

// The new file is the writer's own; it gets the old file's owner and group back where the
// system allows it (root saving a user's file), as it keeps its permissions.
void TextFileWriter::KeepOwnership() {
    if (m_owner && m_group)
        uFileSystem::RestoreOwner(m_path, *m_owner, *m_group);
}

void TextFileWriter::WriteLine(const QString& text) {
    Write(text.toLocal8Bit() + "\r\n");
}

void TextFileWriter::Write(const QByteArray& bytes) {
    uFileSystem::ClearLastError();
    if (Device().write(bytes) != bytes.size())
        Fail(QCoreApplication::translate("TextFile", "Cannot write"));
}

void TextFileWriter::Commit() {
    if (m_inPlace) {
        CommitInPlace();
        m_committed = true;
        return;
    }
    uFileSystem::ClearLastError();
    // QSaveFile can report success after its own final flush failed on a full disk, and would
    // then put an empty file in place of the old one: flush and check first.
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError)
        Fail(QCoreApplication::translate("TextFile", "Cannot write"));
    if (!m_file.commit())
        Fail(QCoreApplication::translate("TextFile", "Cannot save"));
    m_committed = true;
    KeepOwnership();
}
