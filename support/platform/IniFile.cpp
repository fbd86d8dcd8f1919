#include "platform/IniFile.h"

#include "platform/Errors.h"
#include "platform/TextFile.h"
#include "platform/uUtility.h"

#include <QFile>
#include <QFileInfo>

namespace {

QString Decoded(const QByteArray& line) {
    return QString::fromUtf8(line);
}

// A line's text without its line end.
QByteArray Text(const QByteArray& line) {
    QByteArray text = line;
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    return text;
}

bool SectionOf(const QByteArray& line, QString& name) {
    const QString text = uUtility::Trim(Decoded(Text(line)));
    const int close = text.indexOf(u']');
    if (!text.startsWith(u'[') || close < 0)
        return false;
    name = uUtility::Trim(text.mid(1, close - 1));
    return true;
}

bool KeyOf(const QByteArray& line, QString& key, QString& value) {
    const QString text = uUtility::Trim(Decoded(Text(line)));
    const int equals = text.indexOf(u'=');
    if (text.startsWith(u';') || equals < 0)
        return false;
    key = uUtility::Trim(text.left(equals));
    value = uUtility::Trim(text.mid(equals + 1));
    return true;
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

} // namespace

IniFile::IniFile(QString path) : m_path(std::move(path)) {}

bool IniFile::ReadLines(QByteArrayList& lines) const {
    // A pipe would block until something writes to it, a device might never end: only a
    // regular file (or a link to one) is a settings file.
    const QFileInfo info(m_path);
    if (info.exists() && !info.isFile())
        return false;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd())
        lines << file.readLine();
    return file.error() == QFileDevice::NoError;
}

IniFile::Place IniFile::Find(const QByteArrayList& lines, const QString& section,
                             const QString& key) {
    Place place;
    for (int i = 0; i < lines.size(); ++i) {
        QString name;
        QString value;
        if (SectionOf(lines.at(i), name)) {
            if (place.sectionLine >= 0)
                break; // the end of our section
            if (SameName(name, section))
                place.sectionLine = place.insertAt = i + 1;
            continue;
        }
        if (place.sectionLine < 0)
            continue;
        if (KeyOf(lines.at(i), name, value)) {
            if (SameName(name, key)) {
                place.keyLine = i;
                return place;
            }
        }
        if (!uUtility::Trim(Decoded(Text(lines.at(i)))).isEmpty())
            place.insertAt = i + 1; // after the section's last line that is not blank
    }
    return place;
}

std::optional<QString> IniFile::ReadOptionalString(const QString& section, const QString& key,
                                                   int maxLength) const {
    QByteArrayList lines;
    if (!ReadLines(lines))
        return std::nullopt;
    const Place place = Find(lines, section, key);
    if (place.keyLine < 0)
        return std::nullopt;
    QString name;
    QString value;
    KeyOf(lines.at(place.keyLine), name, value);
    return Unquoted(value).left(maxLength);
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
    QByteArrayList lines;
    if (QFile::exists(m_path) && !ReadLines(lines))
        throw IniWriteError(m_path);
    const QByteArray newline = !lines.isEmpty() && lines.first().endsWith("\r\n") ? "\r\n" : "\n";
    const QByteArray keyLine = (key + u'=' + Quoted(value)).toUtf8();
    const Place place = Find(lines, section, key);
    if (place.keyLine >= 0) {
        const QByteArray& old = lines.at(place.keyLine);
        lines[place.keyLine] = keyLine + old.mid(Text(old).size());
    } else {
        if (place.sectionLine < 0) {
            if (!lines.isEmpty() && !lines.last().endsWith('\n'))
                lines.last() += newline;
            lines << ('[' + section.toUtf8() + ']' + newline);
        }
        const int at = place.sectionLine < 0 ? int(lines.size()) : place.insertAt;
        if (at > 0 && !lines.at(at - 1).endsWith('\n'))
            lines[at - 1] += newline; // the file's last line had no line end
        lines.insert(at, keyLine + newline);
    }
    try {
        TextFileWriter file(m_path);
        for (const QByteArray& line : lines)
            file.Write(line);
        file.Commit();
    } catch (const FileAccessError&) {
        throw IniWriteError(m_path);
    }
}
