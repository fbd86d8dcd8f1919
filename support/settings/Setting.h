#pragma once

// A value the program keeps between runs, declared once, where it is used: its section, its
// key and what a missing or unreadable key gives. The settings store knows every declaration:
// it reads each at the start, writes each at close and tells when one changes. A new
// preference is its declaration and its reader:
//
//     inline const Setting<bool> ShowModeColumn{"View", "ModeColumn", false};
//     ... store.Value(ShowModeColumn) ...
//
// A text setting keeps no empty text: empty is its default. A number is read as the INI layer
// reads one; a yes-or-no setting is kept as 1 or 0.

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <type_traits>

class IniFile;

class DeclaredSetting {
public:
    DeclaredSetting(const DeclaredSetting&) = delete;
    DeclaredSetting& operator=(const DeclaredSetting&) = delete;

    QString Section() const { return QString::fromLatin1(m_section); }
    QString Key() const { return QString::fromLatin1(m_key); }
    // "Section/Key": the setting's name in the store and in its signal.
    QString Id() const { return Section() + u'/' + Key(); }
    const QVariant& Default() const { return m_default; }

    // The value in the file, or nothing where it is missing or cannot be read.
    std::optional<QVariant> Read(const IniFile& file) const;
    // Writes the value; a text that cannot stand on one line is left out.
    void Write(IniFile& file, const QVariant& value) const;

    // Every declaration of the program, in the order they were made.
    static const QList<const DeclaredSetting*>& All();

protected:
    enum class Kind { Text, Number, YesNo };
    DeclaredSetting(const char* section, const char* key, Kind kind, QVariant fallback);
    ~DeclaredSetting() = default;

private:
    const char* m_section;
    const char* m_key;
    Kind m_kind;
    QVariant m_default;
};

template <typename T> class Setting final : public DeclaredSetting {
    static_assert(std::is_same_v<T, QString> || std::is_same_v<T, int> || std::is_same_v<T, bool>,
                  "a setting holds a text, a number or yes or no");

public:
    Setting(const char* section, const char* key, const T& fallback)
        : DeclaredSetting(section, key, KindOf(), QVariant::fromValue(fallback)) {}

private:
    static Kind KindOf() {
        if constexpr (std::is_same_v<T, QString>)
            return Kind::Text;
        else if constexpr (std::is_same_v<T, int>)
            return Kind::Number;
        else
            return Kind::YesNo;
    }
};
