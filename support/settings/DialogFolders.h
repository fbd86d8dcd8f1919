#pragma once

// The folder each kind of file was last chosen in, kept in the settings file in a section of
// its own ("Folders"), so that its dialogs open there the next time.

#include <QString>
#include <optional>

class IniFile;

struct DialogFolders {
    std::optional<QString> chirpCsv;    // CHIRP CSV, imported or exported
    std::optional<QString> channelCard; // the channel card's PDF

    static DialogFolders Load(const IniFile& settings);
    // Writes each folder that is there into the settings.
    void Save(IniFile& settings) const;
};
