#pragma once

// The coordination report on screen: the score, what the check assumes, the picture of the
// plan on the frequency axis and every hit; printed, or exported as a PDF, from there.

#include "dialogs/DialogOutputs.h"
#include "report/CoordinationReport.h"

#include <QDialog>
#include <QWidget>

// The picture, drawn at the widget's size.
class SpectrumView : public QWidget {
    Q_OBJECT
public:
    SpectrumView(const CoordinationReport::Plan& plan, QWidget* parent);
    QSize sizeHint() const override { return {640, 200}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CoordinationReport::Plan& m_plan;
};

class CoordinationDialog : public QDialog {
    Q_OBJECT
public:
    // `listFile`: where the export's dialog starts.
    CoordinationDialog(QWidget* parent, const CoordinationReport::Plan& plan,
                       const QString& listFile, DialogOutputs outputs);

private:
    void Print();
    void ExportPdf();

    CoordinationReport::Plan m_plan;
    QString m_listFile;
    DialogOutputs m_outputs;
};

void RunCoordinationDialog(QWidget* parent, const CoordinationReport::Plan& plan,
                           const QString& listFile);
