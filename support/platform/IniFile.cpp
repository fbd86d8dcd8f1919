#include "platform/IniFile.h"

#include "platform/Errors.h"
#include "platform/FilesSavedTogether.h"
#include "platform/TextFile.h"
#include "platform/uFileSystem.h"
#include "platform/uUtility.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <chrono>
#include <memory>

namespace {

const QByteArray kUtf8Bom = "\xEF\xBB\xBF";
const QByteArray kUtf16LittleEndianBom = "\xFF\xFE";
const QByteArray kUtf16BigEndianBom = "\xFE\xFF";

// A line's text without its line end.
QByteArray Text(const QByteArray& line) {
    QByteArray text = line;
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return text;
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Blanks at either end and surrounding quotes would be lost when read back: such a value is
// written within double quotes, and reading takes one pair of them off.
QString Quoted(const QString& value) {
    const bool quotedAlready = value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"');
    return quotedAlready || uUtility::Trim(value) != value ? u'"' + value + u'"' : value;
}

QString Unquoted(const QString& value) {
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        return value.mid(1, value.size() - 2);
    return value;
}

// The lines of UTF-8 text, each with its line end.
QList<QByteArray> SplitLines(const QByteArray& text) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        end = end < 0 ? text.size() : end + 1;
        lines << text.mid(start, end - start);
        start = end;
    }
    return lines;
}

// UTF-16 code units as they stand, each to one character and back, so that the text comes back
// as it was: a U+FEFF after the byte-order mark stays a character. (An odd last byte is no code
// unit and is dropped.)
QString FromUtf16(QByteArrayView bytes, bool bigEndian) {
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype at = 0; at < text.size(); ++at) {
        const auto first = static_cast<unsigned char>(bytes[2 * at]);
        const auto second = static_cast<unsigned char>(bytes[2 * at + 1]);
        text[at] = QChar(char16_t(bigEndian ? first << 8 | second : second << 8 | first));
    }
    return text;
}

// Why UTF-16 text of `byteCount` bytes could not be written back as it was; nothing when it can.
std::optional<QString> Utf16Doubt(qsizetype byteCount, const QString& text) {
    if (byteCount % 2 != 0)
        return QCoreApplication::translate(
            "IniFile", "its encoding is not certain: its UTF-16 text ends in half a "
                       "character");
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c.isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate())
            ++at;
        else if (c.isSurrogate())
            return QCoreApplication::translate(
                "IniFile", "its encoding is not certain: its UTF-16 text holds a half "
                           "of a character (a lone surrogate)");
    }
    return std::nullopt;
}

QByteArray ToUtf16(const QString& text, bool bigEndian) {
    QByteArray bytes;
    bytes.reserve(2 * (text.size() + 1));
    for (const QChar c : QString(QChar(0xFEFF)) + text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {
    Load();
}

IniFile::Line IniFile::Parsed(QByteArray bytes) {
    Line line;
    line.bytes = std::move(bytes);
    const QString text = uUtility::Trim(QString::fromUtf8(Text(line.bytes)));
    line.blank = text.isEmpty();
    const int close = text.indexOf(u']');
    const int equals = text.indexOf(u'=');
    if (text.startsWith(u'[') && close >= 0) {
        line.kind = Line::Kind::Section;
        line.name = uUtility::Trim(text.mid(1, close - 1));
    } else if (!text.startsWith(u';') && equals >= 0) {
        line.kind = Line::Kind::Key;
        line.name = uUtility::Trim(text.left(equals));
        line.value = uUtility::Trim(text.mid(equals + 1));
    }
    return line;
}

IniFile::Stamp IniFile::FileStamp() const {
    const QFileInfo info(m_path);
    if (!info.exists())
        return {};
    return {info.size(), info.lastModified()};
}

void IniFile::Load() {
    m_lines.clear();
    m_encoding = Encoding::Utf8;
    m_tooLarge = false;
    m_unreadable = false;
    m_leftAsItIs.reset();
    m_loaded = FileStamp();
    const QFileInfo info(m_path);
    QByteArray content;
    if (info.exists()) {
        // A pipe would block until something writes to it, a device might never end: only a
        // regular file (or a link to one) is a settings file.
        QFile file(m_path);
        if (!info.isFile() || info.size() > kLargestFile) {
            m_unreadable = !info.isFile();
            m_tooLarge = info.isFile();
        } else if (!file.open(QIODevice::ReadOnly)) {
            m_unreadable = true;
        } else {
            content = file.read(kLargestFile + 1);
            m_unreadable = file.error() != QFileDevice::NoError;
            m_tooLarge = content.size() > kLargestFile;
        }
        if (m_unreadable || m_tooLarge)
            content.clear();
    }
    if (m_tooLarge)
        m_leftAsItIs = QCoreApplication::translate(
                           "IniFile", "it is larger than %1 KiB, more than a settings file holds")
                           .arg(kLargestFile / 1024);
    if (content.startsWith(kUtf8Bom)) {
        m_encoding = Encoding::Utf8WithBom;
        content.remove(0, kUtf8Bom.size());
    } else if (content.startsWith(kUtf16LittleEndianBom) ||
               content.startsWith(kUtf16BigEndianBom)) {
        m_encoding = content.startsWith(kUtf16LittleEndianBom) ? Encoding::Utf16LittleEndian
                                                               : Encoding::Utf16BigEndian;
        const QString text =
            FromUtf16(QByteArrayView(content).sliced(2), m_encoding == Encoding::Utf16BigEndian);
        m_leftAsItIs = Utf16Doubt(content.size() - 2, text);
        content = text.toUtf8();
    }
    if (m_encoding != Encoding::Utf16LittleEndian && m_encoding != Encoding::Utf16BigEndian &&
        content.contains('\0'))
        m_leftAsItIs = QCoreApplication::translate(
            "IniFile", "its encoding is not certain: it holds NUL bytes, as UTF-16 "
                       "text without a byte-order mark does");
    for (QByteArray& line : SplitLines(content))
        m_lines << Parsed(std::move(line));
    if (m_lines.isEmpty())
        m_newline = uFileSystem::NativeLineEnd();
    else
        m_newline = m_lines.first().bytes.endsWith("\r\n") ? "\r\n" : "\n";
}

IniFile::Place IniFile::Find(const QString& section, const QString& key) const {
    Place place;
    for (int i = 0; i < m_lines.size(); ++i) {
        const Line& line = m_lines.at(i);
        if (line.kind == Line::Kind::Section) {
            if (place.sectionLine >= 0)
                break; // the end of our section
            if (SameName(line.name, section))
                place.sectionLine = place.insertAt = i + 1;
            continue;
        }
        if (place.sectionLine < 0)
            continue;
        if (line.kind == Line::Kind::Key && SameName(line.name, key)) {
            place.keyLine = i;
            return place;
        }
        if (!line.blank)
            place.insertAt = i + 1; // after the section's last line that is not blank
    }
    return place;
}

std::optional<QString> IniFile::ReadOptionalString(const QString& section, const QString& key,
                                                   int maxLength) const {
    const Place place = Find(section, key);
    if (place.keyLine < 0)
        return std::nullopt;
    return Unquoted(m_lines.at(place.keyLine).value).left(maxLength);
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue,
                            int maxLength) const {
    return ReadOptionalString(section, key, maxLength).value_or(defaultValue);
}

qint32 IniFile::ReadInteger(const QString& section, const QString& key, qint32 defaultValue) const {
    return ReadOptionalInteger(section, key).value_or(defaultValue);
}

std::optional<qint32> IniFile::ReadOptionalInteger(const QString& section,
                                                   const QString& key) const {
    QString text = ReadString(section, key, QString());
    if (text.size() > 2 && text.startsWith(u'0') && (text.at(1) == u'x' || text.at(1) == u'X'))
        text = u'$' + text.mid(2);
    qint32 value = 0;
    if (!uUtility::TryStrToInt(text, value))
        return std::nullopt;
    return value;
}

void IniFile::WriteInteger(const QString& section, const QString& key, qint32 value) {
    WriteString(section, key, QString::number(value));
}

bool IniFile::CanHoldValue(const QString& value) {
    return !value.contains(u'\n');
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    if (!CanHoldValue(value))
        throw IniWriteError(m_path);
    const Write write{section, key, value};
    Apply(write);
    m_writes << write;
}

void IniFile::Apply(const Write& write) {
    const QByteArray keyLine = (write.key + u'=' + Quoted(write.value)).toUtf8();
    const Place place = Find(write.section, write.key);
    if (place.keyLine >= 0) {
        const QByteArray& old = m_lines.at(place.keyLine).bytes;
        m_lines[place.keyLine] = Parsed(keyLine + old.mid(Text(old).size()));
        return;
    }
    if (place.sectionLine < 0) {
        if (!m_lines.isEmpty() && !m_lines.last().bytes.endsWith('\n'))
            m_lines.last().bytes += m_newline;
        m_lines << Parsed('[' + write.section.toUtf8() + ']' + m_newline);
    }
    const int at = place.sectionLine < 0 ? int(m_lines.size()) : place.insertAt;
    if (at > 0 && !m_lines.at(at - 1).bytes.endsWith('\n'))
        m_lines[at - 1].bytes += m_newline; // the file's last line had no line end
    m_lines.insert(at, Parsed(keyLine + m_newline));
}

QByteArray IniFile::Encoded() const {
    QByteArray text;
    for (const Line& line : m_lines)
        text += line.bytes;
    switch (m_encoding) {
    case Encoding::Utf8:
        return text;
    case Encoding::Utf8WithBom:
        return kUtf8Bom + text;
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian:
        break;
    }
    // (QString::fromUtf8 would take a first U+FEFF for a byte-order mark and drop it.)
    QStringDecoder fromUtf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return ToUtf16(fromUtf8(text), m_encoding == Encoding::Utf16BigEndian);
}

namespace {

// Why what stands where the lock goes is none: a pipe would hold the lock's reading up for
// ever, and a folder or a device is no lock either.
std::optional<QString> NotALock(const QString& path) {
    const QString lockPath = path + QStringLiteral(".lock");
    if (const QFileInfo found(lockPath); !found.exists() || found.isFile())
        return std::nullopt;
    return QCoreApplication::translate(
               "IniFile", "%1 is not a lock file (a folder, a pipe or a device); remove it")
        .arg(QDir::toNativeSeparators(lockPath));
}

// Held while the file is re-read, merged and replaced, and while an unfinished write is undone:
// another instance of the program closing at the same time waits for it, up to `wait`. A lock
// whose program has ended is taken over. Null when it cannot be had; `heldBy` then says who
// holds it when a lock file tells, or that what stands there is no lock.
std::unique_ptr<QLockFile> LockOf(const QString& path, std::chrono::milliseconds wait,
                                  std::optional<QString>* heldBy) {
    if (const std::optional<QString> why = NotALock(path)) {
        if (heldBy)
            *heldBy = why;
        return nullptr;
    }
    auto lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    lock->setStaleLockTime(std::chrono::seconds(30));
    if (lock->tryLock(wait))
        return lock;
    qint64 pid = 0;
    QString host;
    QString program;
    if (heldBy && lock->error() == QLockFile::LockFailedError &&
        lock->getLockInfo(&pid, &host, &program))
        *heldBy = QCoreApplication::translate(
                      "IniFile", "%1 is held by %2 (process %3 on %4); when that program no "
                                 "longer runs there, remove the lock file")
                      .arg(QDir::toNativeSeparators(path + QStringLiteral(".lock")),
                           program.isEmpty() ? QCoreApplication::translate("IniFile", "a program")
                                             : program)
                      .arg(pid)
                      .arg(host.isEmpty() ? QCoreApplication::translate("IniFile", "this machine")
                                          : host);
    return nullptr;
}

} // namespace

QStringList IniFile::Recover(const QString& path) {
    // Never held up at the start: a lock another machine holds (a home on a network share)
    // leaves what its write may have left for later.
    if (!QFileInfo(path).absoluteDir().exists())
        return {};
    if (const std::optional<QString> why = NotALock(path))
        return {QCoreApplication::translate(
                    "IniFile", "What a settings write may have left is left as it is: ") +
                *why};
    const auto lock = LockOf(path, std::chrono::milliseconds(0), nullptr);
    if (!lock)
        return {};
    return FilesSavedTogether::Recover({path});
}

void IniFile::Commit(const Merge& merge) {
    // Another instance closing at the same time finds the file changed once it has the lock.
    std::optional<QString> heldBy;
    const auto lock = LockOf(m_path, std::chrono::seconds(10), &heldBy);
    if (!lock && m_leftAsItIs)
        return;
    if (!lock)
        throw heldBy ? IniWriteError(m_path, *heldBy) : IniWriteError(m_path);
    if (!(FileStamp() == m_loaded)) {
        // Edited by hand or by another instance while the program ran: those lines stay, with
        // this program's keys; what the merge writes of the file's new values comes last.
        Load();
        if (merge)
            merge(*this);
        for (const Write& write : m_writes)
            Apply(write);
    }
    if (m_leftAsItIs)
        return;
    if (m_unreadable)
        throw IniWriteError(m_path);
    const QByteArray encoded = Encoded();
    if (encoded.size() > kLargestFile) {
        // It would not be read at the next start, nor ever written again.
        m_leftAsItIs = QCoreApplication::translate(
                           "IniFile", "with the program's settings it would be larger than %1 "
                                      "KiB, more than a settings file holds")
                           .arg(kLargestFile / 1024);
        return;
    }
    // Written beside the file under a name that is certainly the program's own, so that what
    // a killed write leaves is never taken for a user's backup ("Settings.ini.backup").
    try {
        FilesSavedTogether file;
        file.Write(m_path, encoded);
        file.Commit();
    } catch (const FileAccessError&) {
        throw IniWriteError(m_path);
    }
    m_loaded = FileStamp();
    m_writes.clear();
}
