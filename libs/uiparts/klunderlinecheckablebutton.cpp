/*
 * A checkable button whose caption is a child label stacked over a thin bar in a column without
 * gaps. The constructor builds the unchecked look and connects toggled to restyle, which swaps the
 * styles of label and bar. Both setText and restyle set the width again, to the text's width plus
 * 5 pixels.
 */
#include "klunderlinecheckablebutton.h"

#include "klvboxlayout.h"

#include <QFontMetrics>
#include <QLabel>

namespace Kalvo {

namespace {

const char* const kOwnStyle = "QPushButton{border:none;}";
const char* const kLabelStyle = "color:#969696; font-size:12px;";

}

KLUnderlineCheckableButton::KLUnderlineCheckableButton(QWidget* parent)
    : KLButton(parent)
{
    setCheckable(true);
    setFixedHeight(22);
    setStyleSheet(QString::fromLatin1(kOwnStyle));

    auto* column = new KLVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setFixedHeight(17);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setStyleSheet(QString::fromLatin1(kLabelStyle));
    m_underline = new QWidget(this);
    m_underline->setFixedHeight(4);
    m_underline->setStyleSheet(styleSheet());   // styles nothing on a plain widget: no bar
    column->addWidget(m_label);
    column->addWidget(m_underline);

    connect(this, &QPushButton::toggled, this, &KLUnderlineCheckableButton::restyle);
}

// QAbstractButton::setText is not virtual, so a call through a plain Qt pointer bypasses this
// label and sets the button's own text.
void KLUnderlineCheckableButton::setText(const QString& text)
{
    if (m_label) {
        m_label->setText(text);
        m_label->adjustSize();
        setFixedWidth(QFontMetrics(m_label->font()).horizontalAdvance(m_label->text()) + 5);
    }
}

void KLUnderlineCheckableButton::restyle(bool checked)
{
    if (!m_label || !m_underline)
        return;
    QFont font = m_label->font();
    // The weight is set on the font as well as in the style sheet because the width below is
    // measured from this font, and bold text usually runs wider.
    font.setWeight(checked ? QFont::Bold : QFont::Normal);
    m_label->setFont(font);
    setFixedWidth(QFontMetrics(font).horizontalAdvance(m_label->text()) + 5);
    if (checked) {
        m_label->setStyleSheet(QStringLiteral("color:#171717; font-size:12px; font-weight: bold;"));
        m_underline->setStyleSheet(QStringLiteral("background:#2CD2DB; border:none; border-radius:2px;"));
    } else {
        m_label->setStyleSheet(QString::fromLatin1(kLabelStyle));
        m_underline->setStyleSheet(styleSheet());
    }
}

}
