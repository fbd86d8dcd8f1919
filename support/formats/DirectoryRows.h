#pragma once

// What the readers of the repeater and frequency directories' downloads share (RepeaterBook's,
// RadioReference's): their rows in CHIRP's columns, each a memory of its own in the file's
// order, with a tone as the directories write it ("100.0", "100.0 PL", "023 DPL", "D023N",
// "CSQ" for none) and a row the plan cannot hold refused with its reason.

#include "formats/CpsTones.h"
#include "formats/chirp/ChirpCsv.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

namespace DirectoryRows {

// A directory's tone cell as one side of a tone squelch; nothing for one it cannot read.
std::optional<CpsTones::Side> ToneOf(const QString& cell);

class Rows : public ChirpCsv::Translation {
public:
    explicit Rows(const QString& path) : m_path(path) {}

    QStringList Header(const QStringList& fields) override;
    QString Refusal() const override { return m_refusal; }

protected:
    // Starts a row: its fields, the columns it must reach (else a FormatError names the line).
    void Begin(const QStringList& fields, qint64 lineNumber,
               std::initializer_list<const char*> needed);
    QString Value(const char* column) const;
    // The row cannot be taken, for this reason.
    void Refuse(const QString& reason) { m_refusal = reason; }
    // The memory in CHIRP's columns: the next Location, its name held as a channel's.
    QStringList Memory(const QString& name, const QString& frequency, const QString& duplex,
                       const QString& offset, const QString& sent, const QString& expected,
                       const QString& mode, const QString& comment);

private:
    QString m_path;
    QHash<QString, int> m_column;
    QStringList m_fields;
    QString m_refusal;
    qint64 m_rows = 0;
};

} // namespace DirectoryRows
