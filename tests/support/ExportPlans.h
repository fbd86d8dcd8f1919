#pragma once

// What the tests of the export dialects share: a CSV's rows by their header's names, a
// channel's details told in one line, and plans that hold every kind of channel.

#include "formats/chirp/ChirpCsv.h"
#include "plan/ChannelDetails.h"
#include "plan/ChannelPlan.h"
#include "plan/Services.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

#include "TestFiles.h"

namespace TestSupport {

using Row = QHash<QString, QString>;

// A CSV's rows by their header's names. Quotes are followed as a reader follows them: a
// doubled quote inside a quoted field is one quote.
inline QList<Row> RowsOf(const QString& path, QStringList* header = nullptr) {
    QStringList lines = QString::fromUtf8(ReadBytes(path)).split(QStringLiteral("\r\n"));
    lines.removeAll(QString());
    QList<QStringList> records;
    for (const QString& line : std::as_const(lines)) {
        QStringList fields;
        QString field;
        bool quoted = false;
        for (qsizetype at = 0; at < line.size(); ++at) {
            const QChar c = line.at(at);
            if (quoted && c == u'"' && at + 1 < line.size() && line.at(at + 1) == u'"')
                field += line.at(++at);
            else if (c == u'"')
                quoted = !quoted;
            else if (c == u',' && !quoted)
                fields << std::exchange(field, QString());
            else
                field += c;
        }
        records << (fields << field);
    }
    if (header)
        *header = records.value(0);
    QList<Row> rows;
    for (qsizetype at = 1; at < records.size(); ++at) {
        Row row;
        for (qsizetype column = 0; column < records.at(0).size(); ++column)
            row.insert(records.at(0).at(column), records.at(at).value(column));
        rows << row;
    }
    return rows;
}

inline QString Described(const ChannelDetails& details) {
    QStringList held;
    for (const ChannelField& field : ChannelFields()) {
        if (const QString text = field.text(details); !text.isEmpty() && !field.toneSquelch)
            held << field.key + u' ' + text;
    }
    if (details.squelch)
        held << QStringLiteral("tone ") + details.squelch->Text();
    return held.join(QStringLiteral(", "));
}

// Plans that hold every kind of channel: every service's channels as Fill gives them, and the
// users' own repeaters, split, tones and modes of the hand-written CHIRP case.
struct Plan {
    QString name;
    QStringList entries;
    QList<ChannelDetails> details;
};
inline QList<Plan> EveryKindOfChannel() {
    QList<Plan> plans;
    QStringList entries;
    for (const Services::Channel& channel : Services::Channels())
        entries << QString::number(channel.hertz / 1e6, 'f', 4);
    ChannelDetails pairChosen;
    pairChosen.pairChosen = true;
    for (qsizetype first = 0; first < entries.size(); first += ChannelPlan::ChannelCount) {
        const QStringList plan = entries.mid(first, ChannelPlan::ChannelCount);
        plans.append({QStringLiteral("services from %1").arg(plan.first()), plan,
                      QList<ChannelDetails>(plan.size(), pairChosen)});
    }
    const RowsToTake ham =
        ChirpCsv::Read(QStringLiteral(QUARN_TEST_DATA "/import/ham-repeaters/rows.csv"), {});
    const TakenRows taken = ham.Take(ham.firstChoice);
    plans.append({QStringLiteral("users' own"), taken.entries, taken.details});
    return plans;
}

} // namespace TestSupport
