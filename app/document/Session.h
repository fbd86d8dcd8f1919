#pragma once

// The plan's life across runs: the settings read at start and written at close, the plan shown
// at start (a list file named on the command line, else the remembered one), and the copy of an
// unsaved plan kept when the system ends the program, offered back at the next start.

#include "plan/ChannelDetails.h"
#include "settings/WindowSettings.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

class PlanDocument;
class SettingsStore;
namespace RecoveryCopy {
struct Plan;
}

class Session {
public:
    // Both outlive the session.
    Session(PlanDocument& document, SettingsStore& settings);

    // The files named on the command line (a file manager's Open With): the first is opened at
    // start in place of the remembered list file, or imported over it when it is a CHIRP CSV.
    void SetStartFiles(const QStringList& files) { m_startFiles = files; }
    // Runs what may fail where the user is told, and answers whether it went through.
    using Guarded = std::function<bool(const std::function<void()>& action)>;
    // Shows the plan of the start: the list file named on the command line, or where that
    // cannot be read (it is reported as Open reports it) the remembered plan.
    void ShowStartPlan(const Guarded& guarded);
    // The CHIRP CSV named on the command line, to be imported once the plan is shown, so that
    // Undo gives the plan back; empty when there is none, and once taken.
    QString TakeStartImport() { return std::exchange(m_startImport, QString()); }

    // The settings' stages of the run. At start: the settings file read, what that mended or
    // refused logged, and the remembered list file made the current one; answers the window's
    // place to restore. At close: the window's place (`bounds`) and the current list file
    // written back, once; raises IniWriteError when the file cannot be written.
    WindowSettings ReadSettings();
    void WriteSettings(const QRect& bounds);

    // Keeps an unsaved plan beside the settings file for the next start, without a question.
    void KeepUnsavedPlan();
    // A plan kept when the system ended the program is offered back once: taken, it is an
    // unsaved step over the plan shown at start, which Undo gives back; either way the copy is
    // then gone. Several instances ended together kept a copy each: they are offered in turn,
    // and once one is taken the rest wait for the next start.
    void OfferRecoveredPlan();

private:
    void LogLeftAsItIs();
    bool OpenStartFile(const QString& listFile, const Guarded& guarded);
    QList<ChannelDetails> KeptDetails(const RecoveryCopy::Plan& kept);

    PlanDocument& m_document;
    SettingsStore& m_settings;
    QStringList m_startFiles;
    QString m_startImport;
};
