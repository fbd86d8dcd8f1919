#include "settings/Setting.h"

#include "platform/IniFile.h"
#include "settings/SettingsKeys.h"

namespace {

QList<const DeclaredSetting*>& Declared() {
    static QList<const DeclaredSetting*> declared;
    return declared;
}

} // namespace

DeclaredSetting::DeclaredSetting(const char* section, const char* key, Kind kind, QVariant fallback)
    : m_section(section), m_key(key), m_kind(kind), m_default(std::move(fallback)) {
    Declared() << this;
}

const QList<const DeclaredSetting*>& DeclaredSetting::All() {
    return Declared();
}

std::optional<QVariant> DeclaredSetting::Read(const IniFile& file) const {
    if (m_kind == Kind::Text) {
        const std::optional<QString> text =
            file.ReadOptionalString(Section(), Key(), SettingsKeys::LongestPath);
        if (!text || text->isEmpty())
            return std::nullopt;
        return QVariant(*text);
    }
    const std::optional<qint32> number = file.ReadOptionalInteger(Section(), Key());
    if (!number)
        return std::nullopt;
    if (m_kind == Kind::Number)
        return QVariant(int(*number));
    if (*number != 0 && *number != 1)
        return std::nullopt;
    return QVariant(*number == 1);
}

void DeclaredSetting::Write(IniFile& file, const QVariant& value) const {
    switch (m_kind) {
    case Kind::Text:
        if (const QString text = value.toString(); !text.isEmpty() && IniFile::CanHoldValue(text))
            file.WriteString(Section(), Key(), text);
        break;
    case Kind::Number:
        file.WriteInteger(Section(), Key(), value.toInt());
        break;
    case Kind::YesNo:
        file.WriteInteger(Section(), Key(), value.toBool() ? 1 : 0);
        break;
    }
}
