#include "document/FileRequests.h"

#include "formats/FileKind.h"
#include "platform/Errors.h"
#include "platform/uUtility.h"

#include <QCoreApplication>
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

// The patterns of a format's files: "*.cfg", "*.frq".
QStringList PatternsOf(const char* key) {
    const FileKind::Format* format = FileKind::FormatNamed(QLatin1String(key));
    if (!format)
        throw QuarnError(QCoreApplication::translate("FileRequests", "No format named %1")
                             .arg(QLatin1String(key)));
    QStringList patterns;
    for (const QString& suffix : format->suffixes)
        patterns << QStringLiteral("*.") + suffix;
    return patterns;
}

FileDialogRequest ListRequest(FileDialogRequest::Kind kind, const QString& title,
                              const QString& current) {
    FileDialogRequest request = RequestIn(
        current, kind, title,
        // A name saved without a suffix gets ".frq": the first filter shows those too.
        {{QCoreApplication::translate("FileRequests", "Frequency Files (*.cfg)"),
          PatternsOf("list")},
         {QCoreApplication::translate("FileRequests", "Text Files (*.txt, *.prn, *.csv)"),
          {QStringLiteral("*.txt"), QStringLiteral("*.prn"), QStringLiteral("*.csv")}},
         {QCoreApplication::translate("FileRequests", "All Files (*.*)"), {QStringLiteral("*")}}},
        QStringLiteral("frq"));
    request.fileName = uUtility::ExtractFileName(current);
    return request;
}

// A dialog starting in the folder its kind of file was last chosen in.
void StartIn(FileDialogRequest& request, const QString& lastFolder) {
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        request.initialDir = lastFolder;
}

} // namespace

FileDialogRequest OpenListRequest(const QString& current) {
    return ListRequest(FileDialogRequest::Kind::Open,
                       QCoreApplication::translate("FileRequests", "Open From Frequency List File"),
                       current);
}

FileDialogRequest SaveListRequest(const QString& current) {
    return ListRequest(FileDialogRequest::Kind::Save,
                       QCoreApplication::translate("FileRequests", "Save to Frequency List File"),
                       current);
}

// An export asks before it replaces a file and offers the list file's name with its suffix.
FileDialogRequest ExportRequest(const ExportFileType& type, const QString& current,
                                const QString& lastFolder) {
    const QString& suffix = type.suffix;
    QList<NameFilter> filters = {{type.files, {QStringLiteral("*.") + suffix}}};
    if (type.allFiles)
        filters.append(
            {QCoreApplication::translate("FileRequests", "All Files (*)"), {QStringLiteral("*")}});
    FileDialogRequest request =
        RequestIn(current, FileDialogRequest::Kind::Save, type.title, filters, suffix);
    StartIn(request, lastFolder);
    request.confirmOverwrite = true;
    if (!current.isEmpty())
        request.fileName = QFileInfo(current).completeBaseName() + u'.' + suffix;
    return request;
}

FileDialogRequest ImportChirpRequest(const QString& current, const QString& lastFolder) {
    // Every CSV dialect the import reads is told by its header; the dialog shows CSV files.
    const QStringList patterns = PatternsOf("chirp");
    FileDialogRequest request = RequestIn(
        current, FileDialogRequest::Kind::Open,
        QCoreApplication::translate("FileRequests", "Import CHIRP CSV File"),
        {{QCoreApplication::translate("FileRequests", "CHIRP CSV Files (%1)")
              .arg(patterns.join(QStringLiteral(", "))),
          patterns},
         {QCoreApplication::translate("FileRequests", "All Files (*)"), {QStringLiteral("*")}}},
        patterns.constFirst().mid(2));
    StartIn(request, lastFolder);
    return request;
}

namespace {

// Another plan, a list file or a CSV, from the list file's folder; no file is proposed, as the
// current one is the plan itself.
FileDialogRequest OtherPlanRequest(const QString& current, const QString& title) {
    // The files of every format the plan is kept in.
    QStringList patterns;
    for (const FileKind::Format& format : FileKind::Formats())
        for (const QString& pattern : PatternsOf(format.key))
            if (!patterns.contains(pattern))
                patterns << pattern;
    FileDialogRequest request = RequestIn(
        current, FileDialogRequest::Kind::Open, title,
        {{QCoreApplication::translate("FileRequests", "Frequency Files and CSV Files (%1)")
              .arg(patterns.join(QStringLiteral(", "))),
          patterns},
         {QCoreApplication::translate("FileRequests", "All Files (*.*)"), {QStringLiteral("*")}}},
        QString());
    return request;
}

} // namespace

FileDialogRequest CompareRequest(const QString& current) {
    return OtherPlanRequest(current, QCoreApplication::translate("FileRequests", "Compare With"));
}

FileDialogRequest AddToSiteRequest(const QString& current) {
    return OtherPlanRequest(
        current, QCoreApplication::translate("FileRequests", "Add a Plan's Radios to the Site"));
}

// A coordination tool's list of frequencies, from the list file's folder.
FileDialogRequest SiteFrequenciesRequest(const QString& current) {
    return RequestIn(
        current, FileDialogRequest::Kind::Open,
        QCoreApplication::translate("FileRequests", "Add Frequencies to the Site"),
        {{QCoreApplication::translate("FileRequests", "Frequency Lists (*.txt *.csv)"),
          {QStringLiteral("*.txt"), QStringLiteral("*.csv")}},
         {QCoreApplication::translate("FileRequests", "All Files (*)"), {QStringLiteral("*")}}},
        QString());
}

// Where the comparison is exported to, beside the list file.
FileDialogRequest ComparisonExportRequest(const QString& current) {
    FileDialogRequest request =
        RequestIn(current, FileDialogRequest::Kind::Save,
                  QCoreApplication::translate("FileRequests", "Export Comparison"),
                  {{QCoreApplication::translate("FileRequests", "CSV Files (*.csv)"),
                    {QStringLiteral("*.csv")}}},
                  QStringLiteral("csv"));
    request.confirmOverwrite = true;
    return request;
}

// A spectrum scan, from the list file's folder.
FileDialogRequest ScanRequest(const QString& current) {
    return RequestIn(
        current, FileDialogRequest::Kind::Open,
        QCoreApplication::translate("FileRequests", "Import Spectrum Scan"),
        {{QCoreApplication::translate("FileRequests", "Spectrum Scans (*.csv)"),
          {QStringLiteral("*.csv")}},
         {QCoreApplication::translate("FileRequests", "All Files (*)"), {QStringLiteral("*")}}},
        QString());
}
