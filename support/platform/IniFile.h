#pragma once

// A small INI file: "[section]" lines open sections, "key=value" lines within them hold values,
// and section and key names match without regard to letter case. Reads give the default for a
// missing file, section or key. A write replaces or adds one key, leaves every other line of
// the file exactly as it was, and replaces the file atomically; a write that cannot be made
// raises IniWriteError ("Unable to write to %s"). Creating the object does not touch the file.

#include <QByteArrayList>
#include <QString>
#include <QtGlobal>
#include <optional>

class IniFile {
public:
    explicit IniFile(QString path);

    // Decimal, or hexadecimal after "0x"; a value that does not convert gives the default.
    qint32 ReadInteger(const QString& section, const QString& key, qint32 defaultValue) const;
    // The same, with nothing for a missing key or a value that does not convert.
    std::optional<qint32> ReadOptionalInteger(const QString& section, const QString& key) const;
    // A key present with an empty value reads as the empty text. Values are cut at 2,047
    // characters, or at `maxLength` when given.
    // The same, with nothing for a missing key.
    std::optional<QString> ReadOptionalString(const QString& section, const QString& key,
                                              int maxLength = 2047) const;
    QString ReadString(const QString& section, const QString& key, const QString& defaultValue,
                       int maxLength = 2047) const;

    void WriteInteger(const QString& section, const QString& key, qint32 value);
    // A value that cannot stand on one line (see CanHoldValue) raises IniWriteError.
    void WriteString(const QString& section, const QString& key, const QString& value);

    // False for a value holding a line feed, which would split its key's line in two.
    static bool CanHoldValue(const QString& value);

private:
    // Where a key stands in the file: its line, or where a new key of its section would go.
    struct Place {
        int sectionLine = -1;
        int keyLine = -1;
        int insertAt = -1;
    };
    bool ReadLines(QByteArrayList& lines) const;
    static Place Find(const QByteArrayList& lines, const QString& section, const QString& key);

    QString m_path;
};
