#include "dialogs/ReadProgress.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QScreen>
#include <QWindow>
#include <exception>

namespace {
constexpr int kSteps = 1000; // the bar counts in thousandths: a file's size may pass an int
}

ReadProgress::ReadProgress(QWidget* parent, const QString& path, std::chrono::milliseconds delay,
                           StatusLine status)
    : m_parent(parent), m_path(path), m_delay(delay), m_status(std::move(status)),
      m_unwinding(std::uncaught_exceptions()) {
    m_clock.start();
}

ReadProgress::~ReadProgress() {
    if (m_dialog && m_status && std::uncaught_exceptions() > m_unwinding)
        m_status(QCoreApplication::translate("ReadProgress", "Reading failed: ") +
                 m_path); // input is taken again
    delete m_dialog;
}

TextFileReader::Progress ReadProgress::Reporter() {
    return [this](qint64 bytesRead, qint64 fileSize) { return Report(bytesRead, fileSize); };
}

void ReadProgress::ShowDialog() {
    m_dialog = new QProgressDialog(m_parent);
    m_dialog->setWindowTitle(QCoreApplication::translate("ReadProgress", "Reading"));
    m_dialog->setLabelText(QCoreApplication::translate("ReadProgress", "Reading %1 ...")
                               .arg(QFileInfo(m_path).fileName()));
    m_dialog->setToolTip(m_path);
    m_dialog->setRange(0, kSteps);
    m_dialog->setWindowModality(Qt::ApplicationModal);
    m_dialog->setMinimumDuration(0);
    m_dialog->setAutoClose(false);
    m_dialog->setAutoReset(false);
    // A read at start-up comes before the window is on the screen: the dialog stands on its
    // own then, in the middle of the screen.
    const QWindow* window = m_parent ? m_parent->windowHandle() : nullptr;
    if (!window || !window->isExposed()) {
        if (const QScreen* screen = m_dialog->screen()) {
            QRect place(QPoint(), m_dialog->sizeHint());
            place.moveCenter(screen->availableGeometry().center());
            m_dialog->move(place.topLeft());
        }
    }
    m_dialog->show();
    if (m_status)
        m_status(
            QCoreApplication::translate("ReadProgress", "Reading %1, input ignored until it ends")
                .arg(m_path));
}

bool ReadProgress::Report(qint64 bytesRead, qint64 fileSize) {
    if (!m_dialog) {
        if (m_clock.elapsed() < m_delay.count())
            return true;
        ShowDialog();
    }
    const qint64 done = fileSize > 0 ? qMin(bytesRead, fileSize) * kSteps / fileSize : 0;
    m_dialog->setValue(int(done));
    QCoreApplication::processEvents();
    return !m_dialog->wasCanceled();
}
