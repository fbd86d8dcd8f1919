#pragma once

// The plan document of a test, without a window, on Qt Gui alone: scripted questions, a
// settings store that is never read (the document starts from defaults, read as
// International), and what the document told through its signals, each status text and log
// line in order. BasicDocumentFixture takes any scripted asks: the window's ScriptedPrompts
// for a test that prints (PromptsDocumentFixture.h).

#include "ScriptedAsks.h"
#include "TestFiles.h"
#include "document/Commands.h"
#include "document/CoordinationSettings.h"
#include "document/DocumentGuard.h"
#include "document/PlanDocument.h"
#include "settings/SettingsStore.h"

#include <QObject>
#include <QStringList>
#include <QtTest>
#include <memory>

namespace TestSupport {

template <class Prompts> class BasicDocumentFixture {
public:
    BasicDocumentFixture() : document(settings) {
        // International, whatever the machine's locale, unless a test chooses a region.
        settings.Set(CoordinationSettings::Region, QStringLiteral("international"));
        document.SetAsks(&prompts);
        QObject::connect(&document, &PlanDocument::statusChanged,
                         [this](const QString& text) { statuses << text; });
        QObject::connect(&document, &PlanDocument::logged,
                         [this](const QString& line) { logs << line; });
    }
    BasicDocumentFixture(const BasicDocumentFixture&) = delete;
    BasicDocumentFixture& operator=(const BasicDocumentFixture&) = delete;

    // The status line's text as the window would show it: the last one told.
    QString StatusText() const { return statuses.isEmpty() ? QString() : statuses.last(); }

    // Runs what a menu item or a drop runs, as the window's guard runs it: an error it raises
    // is reported through the prompts (`prompts.reported`), and the answer is false.
    bool Run(const std::function<void()>& action) {
        const std::optional<QString> error = DocumentGuard::ErrorOf(action);
        if (error)
            prompts.reported << *error;
        return !error;
    }
    // Runs the command table's row of that action name on the document, as its menu item does.
    void Trigger(const char* name) {
        const Commands::Command* command = Commands::Find(name);
        if (!command || !command->operation)
            QFAIL(name); // no such command of the document's
        Run([this, command] { command->operation(document); });
    }

    Prompts prompts;
    SettingsStore settings;
    PlanDocument document;
    QStringList statuses;
    QStringList logs;
};

using DocumentFixture = BasicDocumentFixture<ScriptedAsks>;

// The frame of a document test: a new document for each test function, and a folder of the
// test's own. A test class that does more at its start calls init() from its own.
class DocumentTest : public QObject {
    Q_OBJECT
protected:
    ScratchDir dir;
    std::unique_ptr<DocumentFixture> fixture;
    PlanDocument* document = nullptr;

protected slots:
    void init() {
        fixture = std::make_unique<DocumentFixture>();
        document = &fixture->document;
    }
    void cleanup() { fixture.reset(); }
};

} // namespace TestSupport
