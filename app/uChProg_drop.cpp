// Files dropped on the window: a list file opens as a confirmed Open does, a ".csv" file is
// imported as CHIRP CSV.

#include "uChProg.h"

#include "EventGuard.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

// Takes a drag on the mere presence of URLs and leaves their number and kind to be checked after
// the drop, where each refusal gives its reason on the status line.
void TfQuarn_UHF_Radio::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

// The drop is accepted before the file is read, so acceptance does not mean the file opened.
void TfQuarn_UHF_Radio::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    EventGuard::Run(this, [this, &urls] { DropFiles(urls); });
}

void TfQuarn_UHF_Radio::DropFiles(const QList<QUrl>& urls) {
    // An empty list is refused here too, which keeps constFirst() below valid.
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
    // Tested before the suffix, so a folder named "plan.csv" is refused, not imported.
    if (QFileInfo(path).isDir()) {
        Stat(QStringLiteral("A folder cannot be opened: ") + path);
        return;
    }
    // Only the last suffix counts: "plan.old.CSV" is imported. Under other names, OpenListFile
    // still recognises a CHIRP CSV by its own check.
    if (QFileInfo(path).suffix().compare(QStringLiteral("csv"), Qt::CaseInsensitive) == 0)
        ImportChirpCsv(path);
    else
        OpenListFile(path);
}
