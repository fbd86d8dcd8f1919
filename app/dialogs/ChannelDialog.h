#pragma once

// A channel's settings, where the user chooses other than its service gives: its name, mode,
// tone squelch and receive only. Each left at "As the service" follows the channel's service
// (or, off any service, what a new memory of CHIRP's has).

#include "document/Asks.h"
#include "plan/ChannelDetails.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

class ChannelDialog : public QDialog {
    Q_OBJECT
public:
    ChannelDialog(QWidget* parent, const ChannelDialogRequest& request);
    ChannelDetails Details() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowToneFields();

    bool m_mustNotTransmit;
    QLineEdit* m_name;
    QComboBox* m_mode;
    QComboBox* m_tone;
    QComboBox* m_rTone;
    QComboBox* m_cTone;
    QComboBox* m_dtcs;
    QComboBox* m_rxDtcs;
    QComboBox* m_polarity;
    QComboBox* m_cross;
    QCheckBox* m_receiveOnly;
    QCheckBox* m_pair = nullptr; // for an output only
};

std::optional<ChannelDetails> RunChannelDialog(QWidget* parent,
                                               const ChannelDialogRequest& request);
