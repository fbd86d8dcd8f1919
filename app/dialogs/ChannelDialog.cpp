#include "dialogs/ChannelDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kNoTone = QStringLiteral("None");

QComboBox* Choice(QWidget* parent, const char* name, const QStringList& items,
                  const QString& current) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    box->setCurrentText(current);
    return box;
}

} // namespace

ChannelDialog::ChannelDialog(QWidget* parent, const ChannelDialogRequest& request)
    : QDialog(parent), m_mustNotTransmit(request.mustNotTransmit) {
    setObjectName(QStringLiteral("ChannelDialog"));
    setWindowTitle(QStringLiteral("Channel Settings: ") + request.channel);
    auto* layout = new QVBoxLayout(this);
    auto* about = new QLabel(request.entry.isEmpty()
                                 ? QStringLiteral("%1 holds no frequency.").arg(request.channel)
                                 : QStringLiteral("%1: %2 MHz%3")
                                       .arg(request.channel, request.entry,
                                            request.service.isEmpty()
                                                ? QString()
                                                : QStringLiteral(", ") + request.service),
                             this);
    about->setWordWrap(true);
    layout->addWidget(about);

    const ChannelDetails& details = request.details;
    const ToneSquelch tone = details.squelch.value_or(ToneSquelch());
    auto* form = new QFormLayout;
    m_name = new QLineEdit(details.name, this);
    m_name->setObjectName(QStringLiteral("ChannelName"));
    m_name->setMaxLength(ChannelDetails::NameLength);
    form->addRow(QStringLiteral("&Name:"), m_name);
    const QString asService = QStringLiteral("As the service (%1)").arg(request.serviceMode);
    m_mode = Choice(this, "ChannelMode",
                    {asService, QStringLiteral("FM"), QStringLiteral("NFM"), QStringLiteral("AM")},
                    details.mode ? ModeText(*details.mode) : asService);
    form->addRow(QStringLiteral("&Mode:"), m_mode);
    m_tone = Choice(this, "ToneMode", QStringList{kNoTone} + Details::ToneModes(),
                    details.squelch ? tone.mode : kNoTone);
    form->addRow(QStringLiteral("&Tone squelch:"), m_tone);
    m_rTone = Choice(this, "TransmitTone", Details::CtcssTones(), tone.rToneFreq);
    form->addRow(QStringLiteral("Tone &sent (Hz):"), m_rTone);
    m_cTone = Choice(this, "ReceiveTone", Details::CtcssTones(), tone.cToneFreq);
    form->addRow(QStringLiteral("Tone &expected (Hz):"), m_cTone);
    m_dtcs = Choice(this, "DcsCode", Details::DcsCodes(), tone.dtcsCode);
    form->addRow(QStringLiteral("&DCS code:"), m_dtcs);
    m_rxDtcs = Choice(this, "ReceiveDcsCode", Details::DcsCodes(), tone.rxDtcsCode);
    form->addRow(QStringLiteral("DCS code recei&ved:"), m_rxDtcs);
    m_polarity = Choice(this, "DcsPolarity", Details::Polarities(), tone.dtcsPolarity);
    form->addRow(QStringLiteral("DCS &polarity:"), m_polarity);
    m_cross = Choice(this, "CrossMode", Details::CrossModes(), tone.crossMode);
    form->addRow(QStringLiteral("&Cross mode:"), m_cross);
    m_receiveOnly = new QCheckBox(QStringLiteral("&Receive only"), this);
    m_receiveOnly->setObjectName(QStringLiteral("ReceiveOnly"));
    m_receiveOnly->setChecked(details.receiveOnly || m_mustNotTransmit);
    if (m_mustNotTransmit) { // the rule wins over any choice
        m_receiveOnly->setEnabled(false);
        m_receiveOnly->setText(QStringLiteral("&Receive only, as the service's rule has it"));
    }
    form->addRow(QString(), m_receiveOnly);
    if (!request.pairInput.isEmpty()) {
        m_pair = new QCheckBox(
            QStringLiteral("Transmit on the &input, %1 MHz").arg(request.pairInput), this);
        m_pair->setObjectName(QStringLiteral("TransmitOnTheInput"));
        m_pair->setToolTip(QStringLiteral("Without it, the channel is received only: the plan "
                                          "does not hold the input"));
        m_pair->setChecked(details.pairChosen);
        form->addRow(QString(), m_pair);
    }
    layout->addLayout(form);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(m_tone, &QComboBox::currentTextChanged, this, &ChannelDialog::ShowToneFields);
    ShowToneFields();
}

// The dialog takes the keyboard as it opens: under Wine it once opened now and then without
// it, and ignored keys until it was clicked.
void ChannelDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        raise();
        activateWindow();
        if (!focusWidget() || focusWidget() == this)
            m_name->setFocus(Qt::ActiveWindowFocusReason);
    });
}

// Only the fields the tone mode uses can be changed.
void ChannelDialog::ShowToneFields() {
    const QString mode = m_tone->currentText();
    const bool cross = mode == QStringLiteral("Cross");
    m_rTone->setEnabled(mode == QStringLiteral("Tone") || mode == QStringLiteral("TSQL-R") ||
                        cross);
    m_cTone->setEnabled(mode == QStringLiteral("TSQL") || cross);
    m_dtcs->setEnabled(mode.startsWith(QStringLiteral("DTCS")) || cross);
    m_rxDtcs->setEnabled(cross);
    m_polarity->setEnabled(mode.startsWith(QStringLiteral("DTCS")) || cross);
    m_cross->setEnabled(cross);
}

ChannelDetails ChannelDialog::Details() const {
    ChannelDetails details;
    details.name = Details::HeldName(m_name->text());
    details.mode = Details::ModeOf(m_mode->currentText());
    if (m_tone->currentText() != kNoTone) {
        ToneSquelch tone;
        tone.mode = m_tone->currentText();
        tone.rToneFreq = m_rTone->currentText();
        tone.cToneFreq = m_cTone->currentText();
        tone.dtcsCode = m_dtcs->currentText();
        tone.rxDtcsCode = m_rxDtcs->currentText();
        tone.dtcsPolarity = m_polarity->currentText();
        tone.crossMode = m_cross->currentText();
        details.squelch = tone;
    }
    // What the rule forbids is not the user's to keep: it follows the service.
    details.receiveOnly = m_receiveOnly->isChecked() && !m_mustNotTransmit;
    details.pairChosen = m_pair && m_pair->isChecked();
    return details;
}

std::optional<ChannelDetails> RunChannelDialog(QWidget* parent,
                                               const ChannelDialogRequest& request) {
    ChannelDialog dialog(parent, request);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Details();
}
