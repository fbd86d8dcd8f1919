#include "platform/verinfo.h"

#include "platform/VersionValues.h"

#include <array>

namespace verinfo {

namespace {

const std::array<const char*, 11> kKeys = {"InfoSize",        "CompanyName",      "FileDescription",
                                           "FileVersion",     "InternalName",     "LegalCopyright",
                                           "LegalTradeMarks", "OriginalFilename", "ProductName",
                                           "ProductVersion",  "Comments"};

const QString kStringTable = QStringLiteral("StringFileInfo\\040904E4\\");

} // namespace

QString StringTablePath() {
    return kStringTable;
}

QString KeyName(quint8 index) {
    return index < kKeys.size() ? QString::fromLatin1(kKeys[index]) : QString();
}

VersionBlock BuiltInVersionBlock() {
    VersionBlock block;
    const std::array<std::pair<const char*, const char*>, 8> values = {{
        {"CompanyName", VersionValues::CompanyName},
        {"FileDescription", VersionValues::FileDescription},
        {"FileVersion", VersionValues::FileVersion},
        {"InternalName", VersionValues::InternalName},
        {"LegalCopyright", VersionValues::LegalCopyright},
        {"ProductName", VersionValues::ProductName},
        {"ProductVersion", VersionValues::ProductVersion},
        {"Comments", VersionValues::Comments},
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

VersionInfo::VersionInfo(BlockSource source) : m_source(std::move(source)) {}

void VersionInfo::Load() {
    const std::optional<VersionBlock> block =
        m_source ? m_source() : std::optional<VersionBlock>(BuiltInVersionBlock());
    m_values = {};
    if (block && block->size > 0) {
        m_values[0] = QString::number(block->size);
        for (std::size_t index = 1; index < kKeys.size(); ++index)
            m_values[index] = block->strings.value(kStringTable + KeyName(quint8(index)));
    }
    m_loaded = true;
}

QString VersionInfo::Field(quint8 index, bool withLabel) {
    if (!m_loaded)
        Load();
    const QString label = withLabel ? KeyName(index) + QStringLiteral(": ") : QString();
    return label + (index < kKeys.size() ? m_values[index] : QString());
}

VersionInfo& ProgramVersionInfo() {
    static VersionInfo info(ProgramVersionBlock);
    return info;
}

void LoadVersionInfo() {
    ProgramVersionInfo().Load();
}

QString GetVersionField(quint8 index, bool withLabel) {
    return ProgramVersionInfo().Field(index, withLabel);
}

} // namespace verinfo
