#pragma once

// The settings of the run, with one owner: the settings file read once at start into the one
// record of what the program keeps, each value with its default, and the file written once at
// close, with today's limits and encodings (the INI layer's), together with every declared
// setting (Setting.h). The window, the plan document and the frame read and set the values
// here; whoever reads a part or a setting is told when it changes.

#include "settings/ProgramSettings.h"
#include "settings/Setting.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class IniFile;

class SettingsStore : public QObject {
    Q_OBJECT
public:
    // The user's settings file: "<application data>/Quarn_UHF/Settings.ini".
    static QString DefaultPath();
    // The list file of a first start: "Quarn_RadioFreq.cfg" in Documents, or in the home
    // folder where there is none.
    static QString DefaultListFile();

    // The parts of the record, each told apart when it changes.
    enum class Part { Window, Recent };

    // Every value at its default until the file is read.
    explicit SettingsStore(QObject* parent = nullptr);
    ~SettingsStore() override;

    // Reads the file at `path`, once; its folder is made when it is missing, and what writes
    // that never ended left beside it is removed. Every part is then told changed.
    void Read(const QString& path);
    bool IsRead() const { return m_file != nullptr; }

    const QString& Path() const { return m_path; }
    // What undoing a killed write of the file did at the start, a line each.
    const QStringList& Recovered() const { return m_recovered; }
    // Too large to be a settings file: nothing was read, and it is left as it is.
    bool TooLarge() const;
    // Why the file is left as it is at close, when it is.
    const std::optional<QString>& LeftAsItIs() const;

    const WindowSettings& Window() const { return m_values.window; }
    // The list file worked with last, or DefaultListFile().
    QString ListFile() const;
    const RecentFiles& Recent() const { return m_values.recent; }
    // A declared setting's value: the file's, the one set since, or its default.
    template <typename T> T Value(const Setting<T>& setting) const {
        return m_declared.value(setting.Id(), setting.Default()).template value<T>();
    }

    void SetWindow(const WindowSettings& window);
    void SetRecent(const RecentFiles& recent);
    template <typename T> void Set(const Setting<T>& setting, const T& value) {
        if (m_declared.contains(setting.Id()) && Value(setting) == value)
            return;
        m_declared.insert(setting.Id(), QVariant::fromValue(value));
        emit settingChanged(setting.Id());
    }

    // Writes the record into the file that was read, once, at close. Raises IniWriteError.
    void Commit();

signals:
    void changed(SettingsStore::Part part);
    // A declared setting changed: its Id(). After Read, each declaration is told once.
    void settingChanged(const QString& id);

private:
    QString m_path;
    std::unique_ptr<IniFile> m_file;
    ProgramSettings m_values;
    QHash<QString, QVariant> m_declared; // by Id(): read from the file or set since
    QStringList m_recovered;
};
