// The window's own commands (Help), and the prompts it and the plan document ask through; the
// menus' other commands are the plan document's.

#include "window/uChProg.h"

#include "platform/Errors.h"
#include "platform/Product.h"
#include "window/EventGuard.h"
#include "window/Help.h"

#include <QUrl>

void TfQuarn_UHF_Radio::SetPrompts(Prompts* prompts) {
    m_prompts = prompts ? prompts : &m_dialogs;
    m_prompts->SetWindow(this);
    m_document->SetAsks(m_prompts);
}

void TfQuarn_UHF_Radio::UserGuide1Click() {
    const QString guide = Help::UserGuideFile();
    if (guide.isEmpty())
        throw InOutError(QStringLiteral("The user guide is not installed with the program"));
    const QString notOpened = QStringLiteral("No browser opened the user guide %1").arg(guide);
    // An opener that fails after it started says so from the event loop, through the guard.
    const auto failedLater = [this, notOpened](const QString& why) {
        Guard([&] { throw InOutError(notOpened + QStringLiteral(": ") + why); });
    };
    if (!m_prompts->ShowPage(QUrl::fromLocalFile(guide), failedLater))
        throw InOutError(notOpened);
}

void TfQuarn_UHF_Radio::About1Click() {
    m_prompts->Inform(QStringLiteral("About ") + QString::fromLatin1(Product::Name),
                      Help::AboutText(ChProgINIFilename(), m_document->ListFile()));
}
