#include "document/Commands.h"

#include "document/EditCommands.h"
#include "document/Exports.h"
#include "document/PlanDocument.h"
#include "plan/Services.h"
#include "platform/Product.h"

#include <cstring>

namespace Commands {

namespace {

using D = PlanDocument;

// An Edit command of the document's.
template <void (EditCommands::*command)()> void OnEdits(PlanDocument& plan) {
    (plan.Edits().*command)();
}
using E = EditCommands;

} // namespace

const QList<Command>& File() {
    static const QList<Command> commands = [] {
        QList<Command> file = {
            {"Open1",
             QT_TRANSLATE_NOOP("Commands", "&Open..."),
             {Qt::CTRL | Qt::Key_O},
             &D::Open,
             "Open"},
            {"Save1",
             QT_TRANSLATE_NOOP("Commands", "&Save"),
             {Qt::CTRL | Qt::Key_S},
             &D::Save,
             nullptr},
            {"ImportChirp1",
             QT_TRANSLATE_NOOP("Commands", "&Import CHIRP CSV..."),
             {Qt::CTRL | Qt::Key_I},
             &D::ImportChirp,
             "Import"},
            {"CompareWith1",
             QT_TRANSLATE_NOOP("Commands", "&Compare With..."),
             {},
             &D::CompareWith,
             nullptr},
            {"ImportScan1",
             QT_TRANSLATE_NOOP("Commands", "Import Spectrum Sc&an..."),
             {},
             &D::ImportScan,
             nullptr},
            {"PrintCard1",
             QT_TRANSLATE_NOOP("Commands", "&Print Channel Card..."),
             {Qt::CTRL | Qt::Key_P},
             &D::PrintCard,
             nullptr},
            // The window shows it: the marks' preferences are the program's.
            {"CoordinationReport1",
             QT_TRANSLATE_NOOP("Commands", "Coordi&nation Report..."),
             {},
             nullptr,
             nullptr},
        };
        // Each export after the command its row names.
        for (const Exports::Format& format : Exports::All()) {
            qsizetype at = file.size();
            for (qsizetype other = 0; format.after && other < file.size(); ++other)
                if (std::strcmp(file.at(other).name, format.after) == 0)
                    at = other + 1;
            file.insert(at, {format.name, format.caption, format.keys,
                             [&format](PlanDocument& plan) { plan.Export(format); }, nullptr});
        }
        return file;
    }();
    return commands;
}

const Command& Exit() {
    // Exit closes the window the way its close box does, settings included.
    static const Command exit = {
        "Exit1", QT_TRANSLATE_NOOP("Commands", "E&xit"), {Qt::ALT | Qt::Key_X}, nullptr, nullptr};
    return exit;
}

const QList<Command>& Edit() {
    static const QList<Command> commands = {
        {"PacK1", QT_TRANSLATE_NOOP("Commands", "Pac&k"), {Qt::Key_F4}, &OnEdits<&E::Pack>, "Pack"},
        {"MoveUp1",
         QT_TRANSLATE_NOOP("Commands", "Move &Up"),
         {Qt::Key_F2},
         &OnEdits<&E::MoveUp>,
         "Move Up"},
        {"MoveDown1",
         QT_TRANSLATE_NOOP("Commands", "Move &Down"),
         {Qt::Key_F3},
         &OnEdits<&E::MoveDown>,
         "Move Down"},
        {"ClearAll1",
         QT_TRANSLATE_NOOP("Commands", "&Clear All"),
         {Qt::ALT | Qt::Key_C},
         &OnEdits<&E::ClearAll>,
         "Clear All"},
        {"InsertLine1",
         QT_TRANSLATE_NOOP("Commands", "&Insert Line"),
         {Qt::CTRL | Qt::Key_Insert},
         &OnEdits<&E::InsertLine>,
         "Insert Line"},
        {"DeleteLine1",
         QT_TRANSLATE_NOOP("Commands", "D&elete Line"),
         {Qt::CTRL | Qt::Key_Delete},
         &OnEdits<&E::DeleteLine>,
         "Delete Line"},
        {"USAStandard1",
         QT_TRANSLATE_NOOP("Commands", "&USA Standard"),
         {Qt::ALT | Qt::Key_U},
         &OnEdits<&E::USAStandard>,
         "USA Standard"},
        // "U" is taken twice in this menu already (Move Up, USA Standard): Undo's access key is N.
        {"Undo1",
         QT_TRANSLATE_NOOP("Commands", "U&ndo"),
         {Qt::CTRL | Qt::Key_Z},
         &OnEdits<&E::Undo>,
         nullptr},
        {"Redo1",
         QT_TRANSLATE_NOOP("Commands", "&Redo"),
         {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
         &OnEdits<&E::Redo>,
         nullptr},
        // On the view's selection. Only the common keys: the system's other bindings
        // (Ctrl+Insert, Shift+Delete) are taken.
        {"Cut1",
         QT_TRANSLATE_NOOP("Commands", "Cu&t"),
         {Qt::CTRL | Qt::Key_X},
         &OnEdits<&E::Cut>,
         nullptr},
        {"Copy1",
         QT_TRANSLATE_NOOP("Commands", "C&opy"),
         {Qt::CTRL | Qt::Key_C},
         &OnEdits<&E::Copy>,
         nullptr},
        {"Paste1",
         QT_TRANSLATE_NOOP("Commands", "&Paste"),
         {Qt::CTRL | Qt::Key_V},
         &OnEdits<&E::Paste>,
         nullptr},
        {"ChannelSettings1",
         QT_TRANSLATE_NOOP("Commands", "C&hannel Settings..."),
         {Qt::CTRL | Qt::Key_T},
         &OnEdits<&E::ChannelSettings>,
         nullptr},
        {"TakeBackKept1",
         QT_TRANSLATE_NOOP("Commands", "Take &Back Kept Settings"),
         {},
         &OnEdits<&E::TakeBackKept>,
         nullptr},
        {"LetGoKept1",
         QT_TRANSLATE_NOOP("Commands", "&Let Go of Kept Settings"),
         {},
         &OnEdits<&E::LetGoKept>,
         nullptr},
        {"SuggestClean1",
         QT_TRANSLATE_NOOP("Commands", "Su&ggest a Clean Frequency..."),
         {},
         &OnEdits<&E::SuggestCleanFrequency>,
         nullptr},
        {"Site1",
         QT_TRANSLATE_NOOP("Commands", "Other Trans&mitters at the Site..."),
         {},
         &D::EditSite,
         "Other Transmitters at the Site"},
        {"AddPlanToSite1",
         QT_TRANSLATE_NOOP("Commands", "&Add a Plan's Radios to the Site..."),
         {},
         &D::AddPlanToSite,
         "Add a Plan's Radios to the Site"},
        {"AddFrequenciesToSite1",
         QT_TRANSLATE_NOOP("Commands", "Add Fre&quencies to the Site..."),
         {},
         &D::AddFrequenciesToSite,
         "Add Frequencies to the Site"},
    };
    return commands;
}

const QList<Command>& Fill() {
    static const QList<Command> commands = [] {
        QList<Command> fill;
        // The names and captions live as long as the table: each row points into them.
        static QList<QByteArray> texts;
        int place = 0;
        for (const Services::Service* service : Services::All()) {
            ++place;
            QString caption = Services::NameAndRegion(*service);
            if (place <= 9)
                caption = QStringLiteral("&%1 ").arg(place) + caption;
            else if (place - 10 < 26)
                caption = QStringLiteral("&%1 ").arg(QChar(u'A' + (place - 10))) + caption;
            texts << QStringLiteral("FillWithService%1").arg(place).toLatin1() << caption.toUtf8();
            fill.append({nullptr,
                         nullptr,
                         {},
                         [service](D& plan) { plan.Edits().FillWithService(*service); },
                         nullptr,
                         // Whether the service has a channel to fill anywhere, as
                         // International reads it: the command's list is made once.
                         !Services::ChannelsToFill(*service, Services::Reading{}).isEmpty()});
        }
        for (qsizetype at = 0; at < fill.size(); ++at) {
            fill[at].name = texts.at(2 * at).constData();
            fill[at].caption = texts.at(2 * at + 1).constData();
        }
        return fill;
    }();
    return commands;
}

const QList<Command>& Sort() {
    static const QList<Command> commands = {
        {"SortByFrequency1",
         QT_TRANSLATE_NOOP("Commands", "by &Frequency"),
         {},
         &OnEdits<&E::SortByFrequency>,
         "Sort by Frequency"},
        {"SortByName1",
         QT_TRANSLATE_NOOP("Commands", "by &Name"),
         {},
         &OnEdits<&E::SortByName>,
         "Sort by Name"},
        {"SortByService1",
         QT_TRANSLATE_NOOP("Commands", "by &Service"),
         {},
         &OnEdits<&E::SortByService>,
         "Sort by Service"},
    };
    return commands;
}

const Command& Preferences() {
    // The window runs it: the preferences are the program's, not the plan's.
    static const Command preferences = {
        "Preferences1", QT_TRANSLATE_NOOP("Commands", "Pre&ferences..."), {}, nullptr, nullptr};
    return preferences;
}

// The About item's caption names the product (Product::AboutCaption); its translations are
// found under the caption's text, marked here for the catalogues.
[[maybe_unused]] const char* const kAboutCaption =
    QT_TRANSLATE_NOOP("Commands", "&About Quarn Radio Channel");

const QList<Command>& Help() {
    static const QList<Command> commands = {
        {"UserGuide1",
         QT_TRANSLATE_NOOP("Commands", "&User Guide"),
         {Qt::Key_F1},
         nullptr,
         nullptr},
        {"About1", Product::AboutCaption, {}, nullptr, nullptr},
    };
    return commands;
}

const Command* Find(const char* name) {
    for (const QList<Command>* table : {&File(), &Edit(), &Fill(), &Sort()})
        for (const Command& command : *table)
            if (std::strcmp(command.name, name) == 0)
                return &command;
    return nullptr;
}

QString StepName(const char* name) {
    const Command* command = Find(name);
    return command && command->step ? QString::fromLatin1(command->step)
                                    : QString::fromLatin1(name);
}

} // namespace Commands
