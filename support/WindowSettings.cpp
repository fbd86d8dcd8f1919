#include "WindowSettings.h"

#include "IniFile.h"

namespace {

struct Key {
    const char* section;
    const char* name;
    QString Section() const { return QString::fromLatin1(section); }
    QString Name() const { return QString::fromLatin1(name); }
};

constexpr Key kLeft{"FORM", "Left"};
constexpr Key kTop{"FORM", "Top"};
constexpr Key kWidth{"FORM", "Width"};
constexpr Key kHeight{"FORM", "Height"};
constexpr Key kListFile{"OPTIONS", "SettingsFN"};

std::optional<QString> ReadText(const IniFile& ini, const Key& key) {
    // A key that is there with an empty value reads as the empty text; only a missing one is
    // nothing. No value can hold a line feed, so one stands for "missing".
    const QString missing(1, u'\n');
    const QString value = ini.ReadString(key.Section(), key.Name(), missing);
    return value == missing ? std::nullopt : std::optional(value);
}

} // namespace

WindowSettings WindowSettings::Load(const QString& path) {
    const IniFile ini(path);
    WindowSettings settings;
    settings.left = ini.ReadOptionalInteger(kLeft.Section(), kLeft.Name());
    settings.top = ini.ReadOptionalInteger(kTop.Section(), kTop.Name());
    settings.width = ini.ReadOptionalInteger(kWidth.Section(), kWidth.Name());
    settings.height = ini.ReadOptionalInteger(kHeight.Section(), kHeight.Name());
    settings.listFile = ReadText(ini, kListFile);
    return settings;
}

void WindowSettings::Save(const QString& path) const {
    IniFile ini(path);
    const auto writeInteger = [&ini](const Key& key, std::optional<int> value) {
        if (value)
            ini.WriteInteger(key.Section(), key.Name(), *value);
    };
    writeInteger(kLeft, left);
    writeInteger(kTop, top);
    writeInteger(kWidth, width);
    writeInteger(kHeight, height);
    if (listFile)
        ini.WriteString(kListFile.Section(), kListFile.Name(), *listFile);
}
