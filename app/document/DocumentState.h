#pragma once

// The plan document's state as its parts (the Edit commands) work on it, and no more: its table
// and history, the view whose selection they act on, how questions are asked, the settings and
// the reading, the checks, and how a part says what it did. The document is the one implementation.

#include "plan/Services.h"

#include <QString>
#include <functional>

class Asks;
class ChannelTable;
class PlanChecker;
class PlanView;
class SettingsStore;
class TableHistory;

class DocumentState {
public:
    virtual ChannelTable& Table() = 0;
    virtual TableHistory& History() = 0;
    virtual Asks& Ask() = 0;
    // The view, or none (a document without a window).
    virtual PlanView* View() = 0;
    virtual const SettingsStore& Settings() const = 0;
    virtual const Services::Reading& Reading() const = 0;
    // The plan's checks, with the site's scan they are read against.
    virtual const PlanChecker& Checker() const = 0;

    // One step of the history, named after its menu command.
    virtual void Step(const char* command, const std::function<void()>& change) = 0;
    // Packs the table, a log line for each entry it removes.
    virtual void PackAndLog() = 0;
    // What made an unsaved plan another than the list file's: "Untitled", "USA Standard", the
    // service it was filled with. Nothing once the plan is as it was saved.
    virtual void ReplacedWith(const QString& what) = 0;

    // The status line's text; `fromHistory`: it says what Undo or Redo did, so that the next
    // command's text replaces it.
    virtual void Status(const QString& text, bool fromHistory = false) = 0;
    virtual bool HistoryStatusShown() const = 0;
    virtual void Log(const QString& line) = 0;

protected:
    ~DocumentState() = default;
};
