#pragma once

// The Open and Save file dialogs, behind a seam: the window asks through a runner, which tests
// replace to answer without showing a dialog.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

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

// The chosen file's full path, or nothing when the user cancels.
using FileDialogRunner =
    std::function<std::optional<QString>(QWidget* parent, const FileDialogRequest& request)>;

// The list file dialogs' settings, starting at `current` (its folder and its name).
FileDialogRequest OpenListRequest(const QString& current);
FileDialogRequest SaveListRequest(const QString& current);

// The CHIRP CSV dialogs and the channel card's, starting in the folder that kind of file was
// last chosen in, or when there is none (or it is gone) in the folder of the current list file.
FileDialogRequest ExportChirpRequest(const QString& current, const QString& lastFolder);
FileDialogRequest ImportChirpRequest(const QString& current, const QString& lastFolder);
FileDialogRequest ExportCardRequest(const QString& current, const QString& lastFolder);

// Shows a real QFileDialog.
std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& request);
