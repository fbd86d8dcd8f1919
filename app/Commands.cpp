#include "Commands.h"

#include "uChProg.h"

#include <cstring>

namespace Commands {

namespace {

using W = TfQuarn_UHF_Radio;

} // namespace

const QList<Command>& File() {
    static const QList<Command> commands = {
        {"Open1", "&Open...", {Qt::CTRL | Qt::Key_O}, &W::Open1Click, "Open"},
        {"Save1", "&Save", {Qt::CTRL | Qt::Key_S}, &W::Save1Click, nullptr},
        {"ExportChirp1",
         "&Export CHIRP CSV...",
         {Qt::CTRL | Qt::Key_E},
         &W::ExportChirp1Click,
         nullptr},
        {"ImportChirp1",
         "&Import CHIRP CSV...",
         {Qt::CTRL | Qt::Key_I},
         &W::ImportChirp1Click,
         "Import"},
        {"PrintCard1",
         "&Print Channel Card...",
         {Qt::CTRL | Qt::Key_P},
         &W::PrintCard1Click,
         nullptr},
        {"ExportCard1",
         "Export Channel Card as P&DF...",
         {Qt::CTRL | Qt::SHIFT | Qt::Key_P},
         &W::ExportCard1Click,
         nullptr},
    };
    return commands;
}

const Command& Exit() {
    // Exit closes the window the way its close box does, settings included.
    static const Command exit = {"Exit1", "E&xit", {Qt::ALT | Qt::Key_X}, nullptr, nullptr};
    return exit;
}

const QList<Command>& Edit() {
    static const QList<Command> commands = {
        {"PacK1", "Pac&k", {Qt::Key_F4}, &W::Pack, "Pack"},
        {"MoveUp1", "Move &Up", {Qt::Key_F2}, &W::MoveUp1Click, "Move Up"},
        {"MoveDown1", "Move &Down", {Qt::Key_F3}, &W::MoveDown1Click, "Move Down"},
        {"ClearAll1", "&Clear All", {Qt::ALT | Qt::Key_C}, &W::ClearAll1Click, "Clear All"},
        {"InsertLine1",
         "&Insert Line",
         {Qt::CTRL | Qt::Key_Insert},
         &W::InsertLine1Click,
         "Insert Line"},
        {"DeleteLine1",
         "D&elete Line",
         {Qt::CTRL | Qt::Key_Delete},
         &W::DeleteLine1Click,
         "Delete Line"},
        {"USAStandard1",
         "&USA Standard",
         {Qt::ALT | Qt::Key_U},
         &W::USAStandard1Click,
         "USA Standard"},
        // "U" is taken twice in this menu already (Move Up, USA Standard): Undo's access key is N.
        {"Undo1", "U&ndo", {Qt::CTRL | Qt::Key_Z}, &W::Undo1Click, nullptr},
        {"Redo1",
         "&Redo",
         {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
         &W::Redo1Click,
         nullptr},
    };
    return commands;
}

const QList<Command>& Help() {
    static const QList<Command> commands = {
        {"UserGuide1", "&User Guide", {Qt::Key_F1}, &W::UserGuide1Click, nullptr},
        {"About1", "&About Quarn Radio Channel", {}, &W::About1Click, nullptr},
    };
    return commands;
}

QString StepName(const char* name) {
    for (const QList<Command>* table : {&File(), &Edit()})
        for (const Command& command : *table)
            if (std::strcmp(command.name, name) == 0 && command.step)
                return QString::fromLatin1(command.step);
    return QString::fromLatin1(name);
}

} // namespace Commands
