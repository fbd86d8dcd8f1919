// Arbitrary bytes as a settings file: writing one key must read back as written and leave every
// other line of the file as it was, or, for a file that could not come back as it was, leave the
// whole file untouched.

#include "platform/Errors.h"
#include "platform/IniFile.h"
#include "platform/uUtility.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

void Require(bool condition) {
    if (!condition)
        std::abort();
}

QByteArray Text(QByteArray line) {
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

// A line the INI layer takes for the key: blanks (any character up to U+0020) around the name.
bool IsOurKeyLine(const QByteArray& line) {
    const QString text = QString::fromUtf8(line);
    const int equals = text.indexOf(u'=');
    return equals >= 0 && uUtility::Trim(text.left(equals))
                                  .compare(QStringLiteral("SettingsFN"), Qt::CaseInsensitive) == 0;
}

// A UTF-8 file's text after its byte-order mark, if any, which the layer writes back.
QByteArray Utf8Text(const QByteArray& bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

bool IsUtf16(const QByteArray& bytes) {
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

// The lines of UTF-16 text as the layer holds them: its code units one by one, in UTF-8 (where
// a lone surrogate, which has no UTF-8 form, is replaced); a first U+FEFF stays a character.
QByteArray Utf16AsHeld(const QByteArray& bytes) {
    const bool bigEndian = bytes.startsWith("\xFE\xFF");
    QString text;
    for (qsizetype at = 2; at + 1 < bytes.size(); at += 2) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        text += QChar(char16_t(bigEndian ? first << 8 | second : second << 8 | first));
    }
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return QString(decode(text.toUtf8())).toUtf8();
}

QByteArrayList Lines(const QByteArray& bytes) {
    QByteArrayList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        lines << Text(bytes.mid(start, end - start));
        start = end;
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString path =
        QDir::tempPath() + QStringLiteral("/quarn-fuzz-%1.ini").arg(getpid());
    if (size < 1)
        return 0;
    const std::size_t valueLength = std::min<std::size_t>(data[0], size - 1);
    QString value =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(valueLength));
    value.remove(u'\r').remove(u'\n'); // a value is one line
    const QByteArray before(reinterpret_cast<const char*>(data + 1 + valueLength),
                            qsizetype(size - 1 - valueLength));
    {
        QFile file(path);
        Require(file.open(QIODevice::WriteOnly) && file.write(before) == before.size());
    }

    {
        IniFile ini(path);
        ini.WriteString(QStringLiteral("OPTIONS"), QStringLiteral("SettingsFN"), value);
        ini.Commit();
        if (ini.LeftAsItIs()) {
            // A file that would not come back as it was is not written at all.
            QFile file(path);
            Require(file.open(QIODevice::ReadOnly) && file.readAll() == before);
            return 0;
        }
    }
    Require(IniFile(path).ReadString(QStringLiteral("OPTIONS"), QStringLiteral("SettingsFN"),
                                     QStringLiteral("<none>")) == value);

    QFile file(path);
    Require(file.open(QIODevice::ReadOnly));
    // The byte-order mark stays; UTF-8 lines are kept byte for byte, UTF-16 ones are compared
    // as the layer holds them.
    const QByteArray after = file.readAll();
    const bool utf16 = IsUtf16(before);
    Require(utf16 == IsUtf16(after));
    Require(before.startsWith("\xEF\xBB\xBF") == after.startsWith("\xEF\xBB\xBF"));
    const QByteArrayList old = Lines(utf16 ? Utf16AsHeld(before) : Utf8Text(before));
    const QByteArrayList now = Lines(utf16 ? Utf16AsHeld(after) : Utf8Text(after));
    // The new file is the old one with the key's line replaced, or with the key's line (and its
    // section's line) added; nothing else differs.
    int replaced = 0;
    int added = 0;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < old.size() || j < now.size()) {
        if (i < old.size() && j < now.size() && old.at(i) == now.at(j)) {
            ++i;
            ++j;
        } else if (j < now.size() &&
                   (now.at(j).startsWith("SettingsFN=") || now.at(j) == "[OPTIONS]") &&
                   i < old.size() && replaced == 0 && added == 0 && IsOurKeyLine(old.at(i))) {
            ++replaced; // the key's own line, rewritten
            ++i;
            ++j;
        } else if (j < now.size() &&
                   (now.at(j).startsWith("SettingsFN=") || now.at(j) == "[OPTIONS]")) {
            ++added;
            ++j;
        } else {
            std::abort();
        }
    }
    if (replaced + added == 0) {
        // The key's line was rewritten byte for byte: the file is unchanged and holds it.
        Require(old == now);
        Require(std::any_of(now.cbegin(), now.cend(), [](const QByteArray& line) {
            return line.startsWith("SettingsFN=") && IsOurKeyLine(line);
        }));
        return 0;
    }
    Require(added <= 2 && replaced <= 1);
    return 0;
}
