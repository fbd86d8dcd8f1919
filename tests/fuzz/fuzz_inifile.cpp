// Arbitrary bytes as a settings file: writing one key must read back as written and leave every
// other line of the file as it was.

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

// The file's text as UTF-8, whatever its byte-order mark said, as the INI layer reads it.
QByteArray AsUtf8(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return bytes.sliced(3);
    if (!bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF"))
        return bytes;
    QStringDecoder decode(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE
                                                       : QStringConverter::Utf16BE,
                          QStringConverter::Flag::ConvertInitialBom);
    return QString(decode(bytes.sliced(2))).toUtf8();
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
    }
    Require(IniFile(path).ReadString(QStringLiteral("OPTIONS"), QStringLiteral("SettingsFN"),
                                     QStringLiteral("<none>")) == value);

    QFile file(path);
    Require(file.open(QIODevice::ReadOnly));
    // A lone surrogate of UTF-16 has no UTF-8 form: both sides are compared as the layer
    // holds them.
    const QByteArrayList old = Lines(QString::fromUtf8(AsUtf8(before)).toUtf8());
    const QByteArrayList now = Lines(QString::fromUtf8(AsUtf8(file.readAll())).toUtf8());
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
