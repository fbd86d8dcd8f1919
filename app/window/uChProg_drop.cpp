// Files dropped on the window: each opens as Open opens it, a list file read, a CHIRP CSV
// imported.

#include "window/uChProg.h"

#include "window/EventGuard.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

void TfQuarn_UHF_Radio::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TfQuarn_UHF_Radio::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    Guard([this, &urls] { DropFiles(urls); });
}

void TfQuarn_UHF_Radio::DropFiles(const QList<QUrl>& urls) {
    if (urls.size() != 1) {
        Stat(QStringLiteral("Drop one file at a time"));
        return;
    }
    const QUrl& url = urls.constFirst();
    if (!url.isLocalFile()) {
        Stat(QStringLiteral("Only a file on this computer can be opened: ") + url.toString());
        return;
    }
    const QString path = QDir::toNativeSeparators(url.toLocalFile());
    if (QFileInfo(path).isDir()) {
        Stat(QStringLiteral("A folder cannot be opened: ") + path);
        return;
    }
    m_document->OpenFile(path); // a CHIRP CSV, told by its header, is imported as Open imports it
}
