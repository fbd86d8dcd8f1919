#include "verinfo.h"

#include "VersionValues.h"

#include <array>

namespace verinfo {

namespace {

const std::array<const char*, 11> kKeys = {"InfoSize",        "CompanyName",      "FileDescription",
                                           "FileVersion",     "InternalName",     "LegalCopyright",
                                           "LegalTradeMarks", "OriginalFilename", "ProductName",
                                           "ProductVersion",  "Comments"};

const QString kStringTable = QStringLiteral("StringFileInfo\\040904E4\\");

struct State {
    std::array<QString, 11> values;
    bool loaded = false;
    BlockSource source;
};

State& Loaded() {
    static State state;
    return state;
}

} // namespace

QString KeyName(quint8 index) {
    return index < kKeys.size() ? QString::fromLatin1(kKeys[index]) : QString();
}

VersionBlock BuiltInVersionBlock() {
    VersionBlock block;
    const std::array<std::pair<const char*, const char*>, 8> values = {{
        {"CompanyName", QUARN_COMPANY_NAME},
        {"FileDescription", QUARN_FILE_DESCRIPTION},
        {"FileVersion", QUARN_FILE_VERSION},
        {"InternalName", QUARN_INTERNAL_NAME},
        {"LegalCopyright", QUARN_LEGAL_COPYRIGHT},
        {"ProductName", QUARN_PRODUCT_NAME},
        {"ProductVersion", QUARN_PRODUCT_VERSION},
        {"Comments", QUARN_COMMENTS},
    }};
    for (const auto& [key, value] : values) {
        const QString name = QString::fromLatin1(key);
        const QString text = QString::fromUtf8(value);
        block.strings.insert(kStringTable + name, text);
        // The size of the block as stored: each key and value in UTF-16 with its terminator.
        block.size += quint32((name.size() + 1 + text.size() + 1) * 2);
    }
    return block;
}

void SetBlockSourceForTesting(BlockSource source) {
    State& state = Loaded();
    state.source = std::move(source);
    state.values = {};
    state.loaded = false;
}

void LoadVersionInfo() {
    State& state = Loaded();
    const std::optional<VersionBlock> block =
        state.source ? state.source() : std::optional<VersionBlock>(BuiltInVersionBlock());
    state.values = {};
    if (block && block->size > 0) {
        state.values[0] = QString::number(block->size);
        for (quint8 index = 1; index < kKeys.size(); ++index)
            state.values[index] = block->strings.value(kStringTable + KeyName(index));
    }
    state.loaded = true;
}

QString GetVersionField(quint8 index, bool withLabel) {
    State& state = Loaded();
    if (!state.loaded)
        LoadVersionInfo();
    const QString label = withLabel ? KeyName(index) + QStringLiteral(": ") : QString();
    return label + (index < kKeys.size() ? state.values[index] : QString());
}

} // namespace verinfo
