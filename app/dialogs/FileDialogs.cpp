#include "dialogs/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>

namespace {

// Where the system has no dialog of its own, Qt's: its open dialog adds the default suffix to a
// name typed without one, so a file that exists under the name as typed is opened as typed.
class ListFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

protected:
    void accept() override {
        const auto* typed = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (acceptMode() == AcceptOpen && typed && !typed->text().isEmpty() &&
            QFileInfo(directory(), typed->text()).isFile())
            setDefaultSuffix(QString());
        QFileDialog::accept();
    }
};

} // namespace

std::optional<QString> RunFileDialog(QWidget* parent, const FileDialogRequest& request) {
    ListFileDialog dialog(parent, request.title);
    const bool opening = request.kind == FileDialogRequest::Kind::Open;
    dialog.setAcceptMode(opening ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(opening ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    // The system's own dialog where it has one (Windows; a desktop's portal or GTK dialog
    // through its platform theme), else Qt's.
    // Qt reads the patterns from the last parentheses and, with the details hidden, shows what
    // stands before them: the description itself, commas and all.
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    QStringList filters;
    for (const NameFilter& filter : request.nameFilters)
        filters << filter.description + QStringLiteral(" (") + filter.patterns.join(u' ') + u')';
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(0));
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.initialDir.isEmpty())
        dialog.setDirectory(request.initialDir);
    dialog.selectFile(request.fileName);
    // A native dialog that closes may leave no window active (seen under Wine after an
    // export's: the window took no keys until clicked): the keyboard goes back to the window.
    const auto giveKeysBack = qScopeGuard([parent] {
        if (parent && parent->window()->isVisible())
            parent->window()->activateWindow();
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Shown and remembered as the system writes paths ("\" on Windows).
    return QDir::toNativeSeparators(
        QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath());
}
