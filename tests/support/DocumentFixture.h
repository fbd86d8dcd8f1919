#pragma once

// The plan document of a test, without a window: scripted prompts, a settings store that is
// never read (the document starts from defaults), and what the document told through its
// signals, each status text and log line in order.

#include "ScriptedPrompts.h"
#include "document/PlanDocument.h"
#include "settings/SettingsStore.h"

#include <QObject>
#include <QStringList>

namespace TestSupport {

class DocumentFixture {
public:
    DocumentFixture() : document(settings) {
        document.SetAsks(&prompts);
        QObject::connect(&document, &PlanDocument::statusChanged,
                         [this](const QString& text) { statuses << text; });
        QObject::connect(&document, &PlanDocument::logged,
                         [this](const QString& line) { logs << line; });
    }
    DocumentFixture(const DocumentFixture&) = delete;
    DocumentFixture& operator=(const DocumentFixture&) = delete;

    // The status line's text as the window would show it: the last one told.
    QString StatusText() const { return statuses.isEmpty() ? QString() : statuses.last(); }

    ScriptedPrompts prompts;
    SettingsStore settings;
    PlanDocument document;
    QStringList statuses;
    QStringList logs;
};

} // namespace TestSupport
