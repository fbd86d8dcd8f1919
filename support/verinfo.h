#pragma once

// The program's version information: string values looked up by key in the version table
// fixed when the build was configured, read once on first demand.

#include <QMap>
#include <QString>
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

void LoadVersionInfo();
QString GetVersionField(quint8 index, bool withLabel);

// The program's own block, made from the values fixed at configure time.
VersionBlock BuiltInVersionBlock();

// Tests supply another block (or none) and forget what was loaded.
using BlockSource = std::function<std::optional<VersionBlock>()>;
void SetBlockSourceForTesting(BlockSource source);

} // namespace verinfo
