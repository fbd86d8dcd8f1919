#pragma once

// An export in another program's CSV dialect, made of what CHIRP's export writes: each memory
// ChirpCsv::Memories gives (with the service rules applied, a channel received only as such)
// translated into the dialect's row, or left out with the dialect's reason; the rest written
// as one file, replaced only once it is whole, and none at all without a row.

#include "formats/FileKind.h"
#include "formats/chirp/ChirpCsv.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace TranslatedExport {

struct Row {
    QStringList fields;
    QString cannot;  // why the dialect cannot hold the channel; it is left out
    QString without; // a setting it is written without, told ("its power 5 W: ...")
};

struct Dialect {
    QStringList header;
    bool quoteEveryField; // as Anytone's CPS writes its files; else only where a field needs it
    QString without;      // what the rows written without a setting lack, as the box says it
    std::function<Row(const ChirpCsv::Exported& memory)> rowOf;
};

FileKind::Written Write(const Dialect& dialect, const QStringList& entries,
                        const QList<ChannelDetails>& details, const Services::Reading& reading,
                        const QString& path);

// CHIRP's Duplex and Offset of a channel that receives and transmits on those frequencies (MHz
// text): simplex, a repeater's "+" or "-" and its offset, or beyond 50 MHz apart (a satellite's
// or a cross-band pair) a split, the transmit frequency itself. A transmit frequency that is
// missing or no frequency makes the channel received only: a radio never transmits where the
// file does not say.
std::pair<QString, QString> DuplexOf(const QString& receive, const QString& transmit);

// MHz with five decimals, as the programming software writes a frequency; nothing for one that
// needs a sixth.
std::optional<QString> FiveDecimals(qint64 hertz);

} // namespace TranslatedExport
