#include "klnumberinput.h"

#include "klhboxlayout.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace Kalvo {

namespace {

const int kMinimum = 1;
const int kMaximum = 99;

QString imageButtonStyle(const QString& base)
{
    return QStringLiteral("QPushButton{border-image: url(:/images/input/%1.png);}"
                          "QPushButton:hover{border-image: url(:/images/input/%1_hover.png);}"
                          "QPushButton:pressed{border-image: url(:/images/input/%1_pressed.png);}"
                          "QPushButton:disabled{border-image: url(:/images/input/%1_disabled.png);}"
                          "QPushButton:focus{outline: none;}")
        .arg(base);
}

QPushButton* imageButton(QWidget* parent, const QString& base, bool enabled)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(24, 24);
    button->setCursor(Qt::PointingHandCursor);
    button->setEnabled(enabled);
    button->setStyleSheet(imageButtonStyle(base));
    return button;
}

}

KLNumberInput::KLNumberInput(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setMinimumWidth(93);
    setFixedHeight(22);
    setFixedWidth(100);

    m_edit = new QLineEdit(this);
    m_edit->setStyleSheet(QStringLiteral("border: none;color:#232530;"));
    m_edit->setFixedWidth(52);
    m_edit->setAlignment(Qt::AlignCenter);
    m_edit->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_edit->setMaxLength(2);
    m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]+")), m_edit));
    m_edit->setText(QString::number(kMinimum));

    m_minus = imageButton(this, QStringLiteral("number_reduce"), false);
    m_plus = imageButton(this, QStringLiteral("number_increase"), true);

    connect(m_edit, &QLineEdit::textChanged, this, &KLNumberInput::onTextChanged);
    connect(m_minus, &QPushButton::clicked, this, &KLNumberInput::onMinus);
    connect(m_plus, &QPushButton::clicked, this, &KLNumberInput::onPlus);
    connect(this, &KLNumberInput::sig_enableUI, this, &KLNumberInput::onEnableUI);

    auto* row = new KLHBoxLayout(this);
    row->addWidget(m_minus);
    row->addWidget(m_edit);
    row->addWidget(m_plus);
}

void KLNumberInput::setEnabled(bool enabled)
{
    emit sig_enableUI(enabled);
}

void KLNumberInput::onTextChanged(const QString& text)
{
    const int number = text.toInt();   // empty or unreadable reads as 0
    m_value = number;
    if (number < kMinimum) {
        // Runs this step again for "1", which reports the value.
        m_value = kMinimum;
        m_edit->setText(QString::number(kMinimum));
    }
    if (number < kMinimum || number > kMaximum)
        return;
    m_minus->setEnabled(m_value > kMinimum);
    m_plus->setEnabled(m_value < kMaximum);
    emit sig_numberChanged(m_value);
}

void KLNumberInput::onMinus()
{
    if (m_value >= kMinimum) {
        --m_value;
        m_edit->setText(QString::number(m_value));
    }
}

void KLNumberInput::onPlus()
{
    if (m_value <= kMaximum) {
        ++m_value;
        m_edit->setText(QString::number(m_value));
    }
}

void KLNumberInput::onEnableUI(bool enabled)
{
    m_edit->setEnabled(enabled);
    m_minus->setEnabled(m_value > kMinimum && enabled);
    m_plus->setEnabled(m_value < kMaximum && enabled);
}

}
