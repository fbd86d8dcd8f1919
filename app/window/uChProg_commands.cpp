// The window's commands: each is the plan document's, which does the work.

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

ChannelTable& TfQuarn_UHF_Radio::Table() {
    return m_document->Table();
}

QString TfQuarn_UHF_Radio::SettingsFN() const {
    return m_document->ListFile();
}

void TfQuarn_UHF_Radio::SetSettingsFN(const QString& path) {
    m_document->SetListFile(path);
}

bool TfQuarn_UHF_Radio::ReadFreq(const QString& filename, ChannelTable::Others others) {
    return m_document->Read(filename, others);
}

void TfQuarn_UHF_Radio::SaveFreq(const QString& Filename) {
    m_document->Write(Filename);
}

void TfQuarn_UHF_Radio::Open1Click() {
    m_document->Open();
}

void TfQuarn_UHF_Radio::Save1Click() {
    m_document->Save();
}

void TfQuarn_UHF_Radio::OpenListFile(const QString& path) {
    m_document->OpenFile(path);
}

void TfQuarn_UHF_Radio::ExportChirp1Click() {
    m_document->ExportChirp();
}

void TfQuarn_UHF_Radio::ImportChirp1Click() {
    m_document->ImportChirp();
}

void TfQuarn_UHF_Radio::ImportChirpCsv(const QString& path) {
    m_document->ImportChirpCsv(path);
}

void TfQuarn_UHF_Radio::PrintCard1Click() {
    m_document->PrintCard();
}

void TfQuarn_UHF_Radio::ExportCard1Click() {
    m_document->ExportCard();
}

void TfQuarn_UHF_Radio::Pack() {
    m_document->Pack();
}

void TfQuarn_UHF_Radio::MoveUp1Click() {
    m_document->MoveUp();
}

void TfQuarn_UHF_Radio::MoveDown1Click() {
    m_document->MoveDown();
}

void TfQuarn_UHF_Radio::ClearAll1Click() {
    m_document->ClearAll();
}

void TfQuarn_UHF_Radio::InsertLine1Click() {
    m_document->InsertLine();
}

void TfQuarn_UHF_Radio::DeleteLine1Click() {
    m_document->DeleteLine();
}

void TfQuarn_UHF_Radio::USAStandard1Click() {
    m_document->USAStandard();
}

void TfQuarn_UHF_Radio::Undo1Click() {
    m_document->Undo();
}

void TfQuarn_UHF_Radio::Redo1Click() {
    m_document->Redo();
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
                      Help::AboutText(ChProgINIFilename(), SettingsFN()));
}
