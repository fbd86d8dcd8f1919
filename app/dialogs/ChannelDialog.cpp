#include "dialogs/ChannelDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// What a field shows where the channels set together differ in it.
const QString kMixed = QStringLiteral("(mixed)");

} // namespace

ChannelDialog::ChannelDialog(QWidget* parent, const ChannelDialogRequest& request)
    : QDialog(parent), m_mustNotTransmit(request.mustNotTransmit) {
    setObjectName(QStringLiteral("ChannelDialog"));
    setWindowTitle(QCoreApplication::translate("ChannelDialog", "Channel Settings: ") +
                   request.channel);
    auto* layout = new QVBoxLayout(this);
    auto* about = new QLabel(
        request.count > 1
            ? QCoreApplication::translate(
                  "ChannelDialog", "Sets %1 channels at once. A field shown as %2 differs between "
                                   "them, and each keeps its own unless you set it.")
                  .arg(request.count)
                  .arg(kMixed)
        : request.entry.isEmpty()
            ? QCoreApplication::translate("ChannelDialog", "%1 holds no frequency.")
                  .arg(request.channel)
            : QCoreApplication::translate("ChannelDialog", "%1: %2 MHz%3")
                  .arg(request.channel, request.entry,
                       request.service.isEmpty() ? QString()
                                                 : QStringLiteral(", ") + request.service),
        this);
    about->setWordWrap(true);
    layout->addWidget(about);

    const ChannelDetails& details = request.details;
    auto* form = new QFormLayout;
    for (const ChannelField& field : ChannelFields()) {
        if (field.label.isEmpty())
            continue;
        const bool mixed = request.mixed.contains(field.key);
        const QString text = mixed ? QString() : field.text(details);
        QWidget* control = nullptr;
        if (field.choices.isEmpty()) {
            auto* line = new QLineEdit(text, this);
            line->setMaxLength(field.length);
            if (mixed) // left alone unless edited
                line->setPlaceholderText(kMixed);
            control = line;
        } else {
            auto* box = new QComboBox(this);
            const bool hasUnset = !field.unset.isEmpty();
            for (const ChannelField::Choice& choice : field.Choices(request.serviceMode))
                box->addItem(choice.text, choice.value);
            // Each item holds its value; unset holds none.
            const int current = box->findData(!text.isEmpty() || hasUnset ? text : field.initial);
            box->setCurrentIndex(std::max(current, 0));
            if (mixed) { // left alone while chosen: an item of no value
                box->insertItem(0, kMixed, QVariant());
                box->setCurrentIndex(0);
            }
            control = box;
        }
        control->setObjectName(field.objectName);
        control->setProperty("mixed", mixed);
        form->addRow(QCoreApplication::translate("ChannelDetails", field.label.toUtf8()), control);
        m_controls.insert(field.key, control);
    }
    m_tone = static_cast<QComboBox*>(Control("tone"));
    m_receiveOnly =
        new QCheckBox(QCoreApplication::translate("ChannelDialog", "&Receive only"), this);
    m_receiveOnly->setObjectName(QStringLiteral("ReceiveOnly"));
    m_receiveOnly->setChecked(details.receiveOnly || m_mustNotTransmit);
    if (request.mixed.contains(QStringLiteral("receive")) && !m_mustNotTransmit) {
        m_receiveOnly->setTristate(true);
        m_receiveOnly->setCheckState(Qt::PartiallyChecked); // left alone while so
    }
    m_several = request.count > 1;
    if (m_mustNotTransmit) { // the rule wins over any choice
        m_receiveOnly->setEnabled(false);
        m_receiveOnly->setText(QCoreApplication::translate(
            "ChannelDialog", "&Receive only, as the service's rule has it"));
    }
    form->addRow(QString(), m_receiveOnly);
    if (!request.pairInput.isEmpty()) {
        m_pair = new QCheckBox(
            QCoreApplication::translate("ChannelDialog", "Transmit on the &input, %1 MHz")
                .arg(request.pairInput),
            this);
        m_pair->setObjectName(QStringLiteral("TransmitOnTheInput"));
        m_pair->setToolTip(QCoreApplication::translate(
            "ChannelDialog", "Without it, the channel is received only: the plan "
                             "does not hold the input"));
        m_pair->setChecked(details.pairChosen);
        form->addRow(QString(), m_pair);
    }
    m_repeaterHere = new QCheckBox(
        QCoreApplication::translate("ChannelDialog", "Its repeater stands &at this site"), this);
    m_repeaterHere->setObjectName(QStringLiteral("RepeaterHere"));
    m_repeaterHere->setToolTip(QCoreApplication::translate(
        "ChannelDialog",
        "For the intermodulation check: a repeater's channel transmits here on its "
        "input, where the handhelds transmit, and on its output only where the "
        "repeater stands here"));
    m_repeaterHere->setChecked(details.repeaterHere);
    if (request.mixed.contains(QStringLiteral("repeater"))) {
        m_repeaterHere->setTristate(true);
        m_repeaterHere->setCheckState(Qt::PartiallyChecked); // left alone while so
    }
    form->addRow(QString(), m_repeaterHere);
    layout->addLayout(form);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("SettingsProblem"));
    m_problem->setWordWrap(true);
    m_problem->hide();
    layout->addWidget(m_problem);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ChannelDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    connect(m_tone, &QComboBox::currentTextChanged, this, &ChannelDialog::ShowToneFields);
    ShowToneFields();
    // The offset counts with a duplex; on a service's channel neither is the user's.
    auto* duplex = static_cast<QComboBox*>(Control("duplex"));
    const auto showOffset = [this, duplex, own = request.ownDuplex] {
        duplex->setEnabled(own);
        Control("offset")->setEnabled(own && duplex->currentIndex() > 0);
    };
    connect(duplex, &QComboBox::currentIndexChanged, this, showOffset);
    showOffset();
    if (!request.ownDuplex)
        for (const char* key : {"duplex", "offset"})
            Control(key)->setToolTip(
                request.mustNotTransmit
                    ? QCoreApplication::translate(
                          "ChannelDialog", "The service's rule keeps radios from transmitting here")
                    : QCoreApplication::translate(
                          "ChannelDialog", "The service's rule says where this channel transmits"));
}

// The dialog takes the keyboard as it opens: under Wine it once opened now and then without
// it, and ignored keys until it was clicked.
void ChannelDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, [this] {
        raise();
        activateWindow();
        if (!focusWidget() || focusWidget() == this)
            Control("name")->setFocus(Qt::ActiveWindowFocusReason);
    });
}

// Only the fields the tone mode uses can be changed; with the modes mixed, all of them.
void ChannelDialog::ShowToneFields() {
    const QString mode = m_tone->currentText();
    const bool cross = mode == QStringLiteral("Cross") || mode == kMixed;
    const bool dcs = mode.startsWith(QStringLiteral("DTCS")) || cross;
    Control("rtone")->setEnabled(mode == QStringLiteral("Tone") ||
                                 mode == QStringLiteral("TSQL-R") || cross);
    Control("ctone")->setEnabled(mode == QStringLiteral("TSQL") || cross);
    Control("dtcs")->setEnabled(dcs);
    Control("rxdtcs")->setEnabled(cross);
    Control("polarity")->setEnabled(dcs);
    Control("cross")->setEnabled(cross);
}

// What the field's control holds, empty where it is left unset.
QString ChannelDialog::ControlText(const ChannelField& field) const {
    QWidget* control = m_controls.value(field.key);
    if (const auto* line = qobject_cast<const QLineEdit*>(control))
        return field.held ? field.held(line->text()) : line->text();
    return static_cast<const QComboBox*>(control)->currentData().toString();
}

ChannelDetails ChannelDialog::Details() const {
    ChannelDetails details;
    // A list offers only what its field holds, and OK is refused while a typed text cannot be
    // held: none is refused here.
    for (const ChannelField& field : ChannelFields())
        if (m_controls.contains(field.key))
            if (const QString text = ControlText(field); !text.isEmpty())
                field.Set(details, text);
    // What the rule forbids is not the user's to keep: it follows the service.
    details.receiveOnly = m_receiveOnly->isChecked() && !m_mustNotTransmit;
    details.pairChosen = m_pair && m_pair->isChecked();
    details.repeaterHere = m_repeaterHere->checkState() == Qt::Checked;
    return details;
}

void ChannelDialog::accept() {
    for (const ChannelField& field : ChannelFields()) {
        auto* line = qobject_cast<QLineEdit*>(m_controls.value(field.key));
        if (!line || !line->isEnabled())
            continue;
        const QString text = ControlText(field);
        if (const std::optional<QString> why = text.isEmpty() ? std::nullopt : field.check(text)) {
            m_problem->setText(
                QCoreApplication::translate("ChannelDialog", "Not set: %1.").arg(*why));
            m_problem->show();
            line->setFocus(Qt::OtherFocusReason);
            line->selectAll();
            return;
        }
    }
    QDialog::accept();
}

QStringList ChannelDialog::LeftAlone() const {
    QStringList left;
    for (auto control = m_controls.cbegin(); control != m_controls.cend(); ++control) {
        if (const auto* line = qobject_cast<const QLineEdit*>(*control)) {
            if (line->property("mixed").toBool() && !line->isModified())
                left << control.key();
        } else if (!static_cast<const QComboBox*>(*control)->currentData().isValid()) {
            left << control.key();
        }
    }
    if (m_receiveOnly->checkState() == Qt::PartiallyChecked)
        left << QStringLiteral("receive");
    if (m_repeaterHere->checkState() == Qt::PartiallyChecked)
        left << QStringLiteral("repeater");
    if (m_several) // each output keeps its own choice of its pair
        left << QStringLiteral("pair");
    return left;
}

std::optional<ChannelsEdit> RunChannelsDialog(QWidget* parent,
                                              const ChannelDialogRequest& request) {
    ChannelDialog dialog(parent, request);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ChannelsEdit{dialog.Details(), dialog.LeftAlone()};
}

std::optional<ChannelDetails> RunChannelDialog(QWidget* parent,
                                               const ChannelDialogRequest& request) {
    ChannelDialog dialog(parent, request);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Details();
}
