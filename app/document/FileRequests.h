#pragma once

// What a file dialog is asked for: its title, its file types, the suffix a name typed without
// one gets, the folder and name it starts at; and the requests of the program's dialogs. Plain
// data: the dialogs' room shows them.

#include <QList>
#include <QString>
#include <QStringList>

// A file type of the dialog: the text shown, and the patterns it matches.
struct NameFilter {
    QString description;
    QStringList patterns;
};

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QList<NameFilter> nameFilters; // the first is selected at first
    QString defaultSuffix;
    QString initialDir; // empty: the dialog's own default folder
    QString fileName;
    bool confirmOverwrite = false; // a save asks before it replaces a file
};

// The list file dialogs' settings, starting at `current` (its folder and its name).
FileDialogRequest OpenListRequest(const QString& current);
FileDialogRequest SaveListRequest(const QString& current);
FileDialogRequest CompareRequest(const QString& current);
FileDialogRequest AddToSiteRequest(const QString& current);
FileDialogRequest SiteFrequenciesRequest(const QString& current);
FileDialogRequest ScanRequest(const QString& current);
FileDialogRequest ComparisonExportRequest(const QString& current);

// The Import CHIRP CSV dialog and the exports', starting in the folder that kind of file was
// last chosen in, or when there is none (or it is gone) in the folder of the current list file.
FileDialogRequest ImportChirpRequest(const QString& current, const QString& lastFolder);

// What an export's dialog shows: its title, its type of file and the suffix of that type, which
// a name typed without one gets, and whether "All Files" follow.
struct ExportFileType {
    QString title;  // "Export CHIRP CSV File"
    QString files;  // "CHIRP CSV Files (*.csv)"
    QString suffix; // "csv"
    bool allFiles;
};
FileDialogRequest ExportRequest(const ExportFileType& type, const QString& current,
                                const QString& lastFolder);
