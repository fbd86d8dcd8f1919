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

// A spectrum scan as rtl_power writes it: `sweeps` sweeps of one segment of 20 bins of
// 12.5 kHz from `lowHertz`, each bin at `floor` dB but bin `carrierBin`, which reaches
// `carrier` dB in the last sweep alone.
inline QByteArray SweptScan(qint64 lowHertz, int sweeps, int carrierBin, double carrier,
                            double floor) {
    QByteArray scan;
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        scan += "2027-01-04, 10:00:0" + QByteArray::number(sweep) + ", " +
                QByteArray::number(lowHertz) + ", " + QByteArray::number(lowHertz + 250'000) +
                ", 12500, 100";
        for (int bin = 0; bin < 20; ++bin)
            scan += ", " + QByteArray::number(
                               bin == carrierBin && sweep == sweeps - 1 ? carrier : floor, 'f', 1);
        scan += ",\r\n";
    }
    return scan;
}

} // namespace TestSupport
