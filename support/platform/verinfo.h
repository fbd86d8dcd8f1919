#pragma once

// The program's version information: string values looked up by key in the version table
// fixed when the build was configured, read once on first demand.

#include <QMap>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace verinfo {

// The version block: its size and its string values, keyed by their full lookup path such as
// "StringFileInfo\040904E4\FileVersion".
struct VersionBlock {
    quint32 size = 0;
    QMap<QString, QString> strings;
};

// Index 0 is "InfoSize", the block's size; 1 to 10 are the string keys, 3 being "FileVersion".
QString KeyName(quint8 index);

// The program's own block, made from the values fixed at configure time.
VersionBlock BuiltInVersionBlock();

// Where the keys' values stand in a block: "StringFileInfo\040904E4\".
QString StringTablePath();

// The program's block as the system keeps it, or none: on Windows the VERSIONINFO resource of
// the program's own file, elsewhere the built-in block (one file per platform:
// verinfo_posix.cpp, verinfo_win.cpp).
std::optional<VersionBlock> ProgramVersionBlock();

// The values of one version block, read once on first demand from where the block comes from
// (the program's own block unless another source is given; a source may give none).
class VersionInfo {
public:
    using BlockSource = std::function<std::optional<VersionBlock>()>;
    explicit VersionInfo(BlockSource source = {});

    void Load();
    QString Field(quint8 index, bool withLabel);

private:
    BlockSource m_source;
    std::array<QString, 11> m_values;
    bool m_loaded = false;
};

// The program's own values, for the whole run.
VersionInfo& ProgramVersionInfo();
void LoadVersionInfo();
QString GetVersionField(quint8 index, bool withLabel);

} // namespace verinfo
