#pragma once

// A channel's settings, where the user chooses other than its service gives: its name, mode,
// tone squelch and receive only. Each left at "As the service" follows the channel's service
// (or, off any service, what a new memory of CHIRP's has).

#include "document/Asks.h"
#include "plan/ChannelDetails.h"

#include <QDialog>
#include <QHash>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class ChannelDialog : public QDialog {
    Q_OBJECT
public:
    ChannelDialog(QWidget* parent, const ChannelDialogRequest& request);
    ChannelDetails Details() const;
    // For several channels: the keys of the fields the user left mixed.
    QStringList LeftAlone() const;

    // OK: refused while a typed value cannot be held (a power CHIRP cannot read, an offset
    // that is no frequency); the dialog then says why and stays open.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowToneFields();

    QString ControlText(const ChannelField& field) const;
    QWidget* Control(const char* key) const { return m_controls.value(QLatin1String(key)); }

    bool m_mustNotTransmit;
    // The control of each field of the table that has a row here, by the field's key.
    QHash<QString, QWidget*> m_controls;
    QComboBox* m_tone;
    QCheckBox* m_receiveOnly;
    QLabel* m_problem;           // why OK was refused
    QCheckBox* m_pair = nullptr; // for an output only
    QCheckBox* m_repeaterHere;
    bool m_several = false; // sets several channels at once
};

std::optional<ChannelDetails> RunChannelDialog(QWidget* parent,
                                               const ChannelDialogRequest& request);
std::optional<ChannelsEdit> RunChannelsDialog(QWidget* parent, const ChannelDialogRequest& request);
