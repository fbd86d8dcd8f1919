#pragma once

#include "document/PlanView.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace TestSupport {

// A view of the plan whose selection and clipboard the test sets.
class ScriptedView : public PlanView {
public:
    bool ClipInText(Clip clip) override {
        clips << clip;
        return inText;
    }
    Selection Selected() const override { return selection; }
    QString ClipboardText() const override { return clipboard; }
    void SetClipboard(const QString& text, const QStringList& copied) override {
        clipboard = text;
        settings = copied;
    }
    QStringList ClipboardSettings() const override { return settings; }

    Selection selection;
    QString clipboard;
    QStringList settings; // beside the text, from a copy within the program
    bool inText = false;  // the clip belongs to a text being edited
    QList<Clip> clips;
};

} // namespace TestSupport
