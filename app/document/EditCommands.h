#pragma once

// The Edit commands of the plan document, each one step of its history: the described ones,
// Fill with Service, a channel's settings and the lines kept from its companion, Cut, Copy
// and Paste on the view's selection, names, Undo and Redo. They work on the document's state.
// Fill with Service and Suggest a Clean Frequency are in CoordinationCommands.cpp.

#include "plan/ChannelDetails.h"
#include "plan/PlanSort.h"
#include "plan/Services.h"

#include <QList>
#include <QString>
#include <functional>

class DocumentState;
namespace Services {
struct Service;
}

class EditCommands {
public:
    explicit EditCommands(DocumentState& document);

    // The described ones.
    void Pack();
    void MoveUp();
    void MoveDown();
    void ClearAll();
    void InsertLine();
    void DeleteLine();
    void USAStandard();
    // Fills channels 1.. with the channels of `service` a radio may transmit on, the rest
    // emptied, as one step; a plan that has entries is replaced only when the user agrees.
    void FillWithService(const Services::Service& service);
    // Sorts the selected channels when several are selected, else the whole plan, each with
    // its details, empty channels last, as one step named after what it did ("Sort by Name").
    void Sort(PlanSort::Key key);
    void SortByFrequency() { Sort(PlanSort::Key::Frequency); }
    void SortByName() { Sort(PlanSort::Key::Name); }
    void SortByService() { Sort(PlanSort::Key::Service); }
    // The current channel's settings, in the channel dialog; with several channels selected,
    // theirs together. What the user changes is one step.
    void ChannelSettings();
    // The current channel's lines kept from the companion file (not applied when it was read):
    // the first one's settings become the channel's, or all of them are dropped; one step each.
    void TakeBackKept();
    void LetGoKept();
    // The current channel's frequency chosen among a service's channels that no other channel
    // holds, ranked by the intermodulation each would add to the plan; what the user puts in
    // is one step.
    void SuggestCleanFrequency();

    // Cut, Copy and Paste of whole channels (a frequency and a name a line) from and to the
    // view's selection; within one cell whose text is partly selected, and in a text field
    // that is not the table's, they act on that text. Pasted lines fill the channels from the
    // current one on; one line of text pasted into a name is that name.
    void Cut();
    void Copy();
    void Paste();
    // Delete with several cells selected clears them as one step, and answers true; in one
    // cell it edits the text, and answers false.
    bool DeleteSelected();

    // The clipboard's text of the channels given: a line each, frequency, a tab, name.
    QString CopyChannels(const QList<int>& channels) const;
    // Clears the entries of the first channels and the names of the second, as one step named
    // `step` ("Cut", "Delete").
    void ClearCells(const QList<int>& entries, const QList<int>& names, const QString& step);
    // Fills the channels from `fromChannel` on with the lines of `text` (a frequency, and
    // maybe a name, each), as one step; lines past channel 27 are not pasted, and a message
    // says so. One line of text pasted into a name (`intoTheName`) is that name.
    // Copied within the program, `settings` holds each channel's settings, a line each.
    void PasteText(int fromChannel, const QString& text, bool intoTheName = false,
                   const QStringList& settings = {});
    // Sets one channel's name, as one step.
    void Rename(int channel, const QString& name);
    // Sets one field of a channel's details (empty: unset), as one step named after it ("Mode
    // of CH 03").
    void SetField(int channel, const ChannelField& field, const QString& value);
    void Undo();
    void Redo();

private:
    // The channels outside the site's ranges kept out that its scan found free (within half of
    // a narrow channel, 6.25 kHz, of each); all of them at a site without either.
    static constexpr qint64 kScannedHalfWidth = 6'250;
    QList<Services::Channel> FreeAtTheSite(const QList<Services::Channel>& channels) const;
    // A step that, after Undo or Redo, says on the status line what it did.
    void Edit(const char* command, const std::function<void()>& change);
    // Sets one channel's details as one step, named `step` and the channel ("Channel Settings
    // of CH 01"), and says so.
    void StepDetails(int channel, const ChannelDetails& details, const QString& step);
    // Whether the channel has lines kept from the companion; the status line says when not.
    bool HasKept(int channel);
    // Each channel's settings, a line each, as the companion file holds them.
    QStringList CopiedSettings(const QList<int>& channels) const;
    void ChannelsSettings(const QList<int>& channels);

    DocumentState& m_document;
};
