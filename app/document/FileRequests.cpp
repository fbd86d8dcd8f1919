#include "document/FileRequests.h"

#include "platform/uUtility.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A dialog starting in the folder of the current list file.
FileDialogRequest RequestIn(const QString& current, FileDialogRequest::Kind kind,
                            const QString& title, QList<NameFilter> filters,
                            const QString& suffix) {
    FileDialogRequest request;
    request.kind = kind;
    request.title = title;
    request.nameFilters = std::move(filters);
    request.defaultSuffix = suffix;
    request.initialDir = uUtility::ExtractFilePath(current);
    return request;
}

FileDialogRequest ListRequest(FileDialogRequest::Kind kind, const QString& title,
                              const QString& current) {
    FileDialogRequest request =
        RequestIn(current, kind, title,
                  // A name saved without a suffix gets ".frq": the first filter shows those too.
                  {{QStringLiteral("Frequency Files (*.cfg)"),
                    {QStringLiteral("*.cfg"), QStringLiteral("*.frq")}},
                   {QStringLiteral("Text Files (*.txt, *.prn, *.csv)"),
                    {QStringLiteral("*.txt"), QStringLiteral("*.prn"), QStringLiteral("*.csv")}},
                   {QStringLiteral("All Files (*.*)"), {QStringLiteral("*")}}},
                  QStringLiteral("frq"));
    request.fileName = uUtility::ExtractFileName(current);
    return request;
}

// A dialog starting in the folder its kind of file was last chosen in.
void StartIn(FileDialogRequest& request, const QString& lastFolder) {
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        request.initialDir = lastFolder;
}

const QList<NameFilter> kChirpFilters = {
    {QStringLiteral("CHIRP CSV Files (*.csv)"), {QStringLiteral("*.csv")}},
    {QStringLiteral("All Files (*)"), {QStringLiteral("*")}}};

} // namespace

FileDialogRequest OpenListRequest(const QString& current) {
    return ListRequest(FileDialogRequest::Kind::Open,
                       QStringLiteral("Open From Frequency List File"), current);
}

FileDialogRequest SaveListRequest(const QString& current) {
    return ListRequest(FileDialogRequest::Kind::Save, QStringLiteral("Save to Frequency List File"),
                       current);
}

// An export asks before it replaces a file and offers the list file's name with its suffix.
FileDialogRequest ExportRequest(const ExportFileType& type, const QString& current,
                                const QString& lastFolder) {
    const QString suffix = QString::fromLatin1(type.suffix);
    QList<NameFilter> filters = {
        {QString::fromLatin1(type.files), {QStringLiteral("*.") + suffix}}};
    if (type.allFiles)
        filters.append({QStringLiteral("All Files (*)"), {QStringLiteral("*")}});
    FileDialogRequest request = RequestIn(current, FileDialogRequest::Kind::Save,
                                          QString::fromLatin1(type.title), filters, suffix);
    StartIn(request, lastFolder);
    request.confirmOverwrite = true;
    if (!current.isEmpty())
        request.fileName = QFileInfo(current).completeBaseName() + u'.' + suffix;
    return request;
}

FileDialogRequest ImportChirpRequest(const QString& current, const QString& lastFolder) {
    FileDialogRequest request =
        RequestIn(current, FileDialogRequest::Kind::Open, QStringLiteral("Import CHIRP CSV File"),
                  kChirpFilters, QStringLiteral("csv"));
    StartIn(request, lastFolder);
    return request;
}

// Another plan to compare with: a list file or a CSV, from the list file's folder; no file is
// proposed, as the current one is the plan itself.
FileDialogRequest CompareRequest(const QString& current) {
    FileDialogRequest request =
        RequestIn(current, FileDialogRequest::Kind::Open, QStringLiteral("Compare With"),
                  {{QStringLiteral("Frequency Files and CSV Files (*.cfg, *.frq, *.csv)"),
                    {QStringLiteral("*.cfg"), QStringLiteral("*.frq"), QStringLiteral("*.csv")}},
                   {QStringLiteral("All Files (*.*)"), {QStringLiteral("*")}}},
                  QString());
    return request;
}

// Where the comparison is exported to, beside the list file.
FileDialogRequest ComparisonExportRequest(const QString& current) {
    FileDialogRequest request = RequestIn(
        current, FileDialogRequest::Kind::Save, QStringLiteral("Export Comparison"),
        {{QStringLiteral("CSV Files (*.csv)"), {QStringLiteral("*.csv")}}}, QStringLiteral("csv"));
    request.confirmOverwrite = true;
    return request;
}
