#pragma once

// A small INI file: "[section]" lines open sections, "key=value" lines within them hold values,
// and section and key names match without regard to letter case. The file is read once, when
// the object is made, and written once, by Commit: reads and writes in between work on the lines
// held in memory. Reads give the default for a missing file, section or key. A write replaces or
// adds one key and leaves every other line exactly as it was; Commit replaces the file
// atomically, in the encoding and with the line ends the file was found in, and raises
// IniWriteError ("Unable to write to %s") when it cannot.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

class IniFile {
public:
    // A settings file holds a few dozen lines; a larger one than this is not the program's to
    // load or rewrite.
    static constexpr qint64 kLargestFile = qint64(1024) * 1024;

    // Reads the file; a file that is missing, unreadable or too large reads as empty.
    explicit IniFile(QString path);

    // The file is larger than kLargestFile: its values read as missing, and Commit leaves it as
    // it is.
    bool TooLarge() const { return m_tooLarge; }
    // Why Commit leaves the file as it is, when it does: it is too large, or would become too
    // large to be read back, or its encoding is not certain (UTF-16 without a byte-order mark,
    // or UTF-16 that would not come back byte for byte). The values of a file that is not too
    // large are still read.
    const std::optional<QString>& LeftAsItIs() const { return m_leftAsItIs; }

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

    // What a file read anew at Commit, changed by another instance, makes of this program's
    // values: it reads the file's own and writes what they become together (two lists of
    // recent files merged), after the keys written here.
    using Merge = std::function<void(IniFile& fresh)>;
    // Writes the lines to the file, atomically, holding a lock file beside it ("<file>.lock")
    // against other instances. A file changed by someone else since it was read is read again
    // first, so that its new lines stay and only the keys written here change. A file that
    // LeftAsItIs names is not written. Raises IniWriteError, which names the lock's holder when
    // the lock cannot be had.
    void Commit(const Merge& merge = {});

    // Undoes or finishes a write of the file at `path` that never ended (the program was killed
    // while it wrote), and removes what it left beside the file: only files of the names such a
    // write makes (FilesSavedTogether's), never another file of the file's name and a suffix.
    // Waits for no lock: one another instance or machine holds leaves it for later. Answers
    // what it did, a line each.
    static QStringList Recover(const QString& path);

    // False for a value holding a line feed, which would split its key's line in two.
    static bool CanHoldValue(const QString& value);

private:
    // How the file's text is stored, which a write keeps.
    enum class Encoding { Utf8, Utf8WithBom, Utf16LittleEndian, Utf16BigEndian };
    // One line of the file as it stands (its bytes in UTF-8, line end included), and what it is.
    struct Line {
        QByteArray bytes;
        enum class Kind { Other, Section, Key } kind = Kind::Other;
        QString name;  // the section's or the key's, trimmed
        QString value; // the key's, trimmed
        bool blank = false;
    };
    // Where a key stands in the file: its line, or where a new key of its section would go.
    struct Place {
        int sectionLine = -1;
        int keyLine = -1;
        int insertAt = -1;
    };
    struct Write {
        QString section;
        QString key;
        QString value;
    };
    struct Stamp {
        qint64 size = -1;
        QDateTime modified;
        bool operator==(const Stamp& other) const {
            return size == other.size && modified == other.modified;
        }
    };

    void Load();
    void Apply(const Write& write);
    Place Find(const QString& section, const QString& key) const;
    QByteArray Encoded() const;
    Stamp FileStamp() const;
    static Line Parsed(QByteArray bytes);

    QString m_path;
    QList<Line> m_lines;
    QList<Write> m_writes; // in order, to be made again on a file read anew
    Encoding m_encoding = Encoding::Utf8;
    QByteArray m_newline;      // for new lines: the file's own, else the system's
    Stamp m_loaded;            // the file as it was read
    bool m_unreadable = false; // there, but not readable as a settings file
    bool m_tooLarge = false;
    std::optional<QString> m_leftAsItIs;
};
