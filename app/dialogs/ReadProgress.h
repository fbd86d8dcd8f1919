#pragma once

// The progress of a long read. A read that runs past a short while shows a dialog with the
// file's name, how far the reading is and a Cancel button. Reading stays on the one GUI thread:
// between blocks the dialog's events are let through, and the dialog is modal, so the rest of
// the program waits for the read.

#include "document/Asks.h"
#include "platform/TextFile.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <chrono>
#include <functional>

class QProgressDialog;
class QWidget;

class ReadProgress : public ReadWatch {
public:
    // How long a read runs before its dialog shows.
    static constexpr std::chrono::milliseconds kDefaultDelay{500};

    // Says on the status line, through `status`, that input waits while the dialog shows:
    // keys and clicks made meanwhile, and in the moment before it showed, go nowhere; and, when
    // the read then fails, that it failed.
    using StatusLine = std::function<void(const QString& text)>;
    ReadProgress(QWidget* parent, const QString& path, std::chrono::milliseconds delay,
                 StatusLine status = nullptr);
    ~ReadProgress() override;
    ReadProgress(const ReadProgress&) = delete;
    ReadProgress& operator=(const ReadProgress&) = delete;

    // What the reader tells after each block; it answers false once Cancel was pressed.
    TextFileReader::Progress Reporter() override;

private:
    bool Report(qint64 bytesRead, qint64 fileSize);
    void ShowDialog();

    QWidget* m_parent;
    QString m_path;
    std::chrono::milliseconds m_delay;
    StatusLine m_status;
    QElapsedTimer m_clock;
    QPointer<QProgressDialog> m_dialog;
    int m_unwinding; // errors on their way when the read began
};
