#pragma once

// The program's own exceptions. Each carries the text the user sees in the error box.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <exception>

class QuarnError : public std::exception {
public:
    explicit QuarnError(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A text that should hold a number does not convert.
class ConversionError : public QuarnError {
public:
    explicit ConversionError(const QString& text)
        : QuarnError(QStringLiteral("'%1' is not a valid floating point value").arg(text)) {}
};

// A file could not be opened, read, written or closed; carries the system's error code.
class FileAccessError : public QuarnError {
public:
    FileAccessError(int code, const QString& action, const QString& path, const QString& systemText)
        : QuarnError(QStringLiteral("%1 \"%2\": %3 (system error %4)")
                         .arg(action, path, systemText)
                         .arg(code)),
          m_code(code), m_action(action), m_systemText(systemText) {}
    int code() const noexcept { return m_code; }
    // The same failure, told of another path (the file the user named, for a file written in
    // its stead).
    FileAccessError For(const QString& path) const {
        return FileAccessError(m_code, m_action, path, m_systemText);
    }

private:
    int m_code;
    QString m_action;
    QString m_systemText;
};

// A save of files that belong together failed, and some of them, already written, could not
// be put back as they were: they hold the new content while the others hold the old.
class SaveNotUndoneError : public QuarnError {
public:
    SaveNotUndoneError(const QString& failure, const QStringList& notBack)
        : QuarnError(QStringLiteral("%1. %2 was written already, and cannot be put back as it was: "
                                    "save again once the cause is mended.")
                         .arg(failure, notBack.join(QStringLiteral(", ")))),
          m_notBack(notBack) {}
    const QStringList& NotBack() const noexcept { return m_notBack; }

private:
    QStringList m_notBack;
};

// A directory could not be made.
class InOutError : public QuarnError {
public:
    explicit InOutError(const QString& message) : QuarnError(message) {}
};

// A file is not in the form it should be in (an import that is not a CHIRP CSV file).
class FormatError : public QuarnError {
public:
    explicit FormatError(const QString& message) : QuarnError(message) {}
};

// A settings file could not be written.
class IniWriteError : public QuarnError {
public:
    explicit IniWriteError(const QString& path)
        : QuarnError(QStringLiteral("Unable to write to %1").arg(path)) {}
    // With what holds the write up (a lock another instance holds).
    IniWriteError(const QString& path, const QString& why)
        : QuarnError(QStringLiteral("Unable to write to %1: %2").arg(path, why)) {}
};
