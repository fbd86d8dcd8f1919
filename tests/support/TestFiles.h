#pragma once

// Writing and reading a file's bytes, for the tests.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace TestSupport {

// Writes `bytes` as the whole file, making its folder when missing.
inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A folder of the test's own, removed with it.
class ScratchDir : public QTemporaryDir {
public:
    // A file in it, as the program shows and keeps paths ("\\" on Windows).
    QString PathOf(const QString& name) const { return QDir::toNativeSeparators(filePath(name)); }
};

} // namespace TestSupport
