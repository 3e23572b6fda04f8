#include "kllineeditinputname.h"

#include "klbutton.h"
#include "klhboxlayout.h"
#include "kltooltip.h"
#include "klvboxlayout.h"
#include "lineeditclearbutton.h"

namespace Kalvo {

KLLineEditInputName::KLLineEditInputName(QWidget* parent)
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setFixedHeight(28);
    setStyleSheet(QStringLiteral("QLineEdit{font-size:14px;color:#3D3D3D;border:none;background: #F1F1F1;"
                                 "border-radius: 4px;padding-left:10px;padding-right:28px;}"));

    m_clearButton = new KLButton(this);
    m_clearButton->setToolTip(tr("cut_CommClear"));
    m_clearButton->setFixedSize(28, 28);
    m_clearButton->setCursor(Qt::PointingHandCursor);
    m_clearButton->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/images/common/clear_normal.png); margin:7px;}"
        "QPushButton:hover{border-image: url(:/images/common/clear_hover.png);}"
        "QPushButton:pressed{border-image: url(:/images/common/clear_pressed.png);}"
        "QPushButton:disabled{border-image: url(:/images/common/clear_disabled.png);}"));
    bindClearButton(this, m_clearButton);
    connect(this, &QLineEdit::inputRejected, this, [this] {
        const QString limit =
            tr("cut_CProjectNameLimit").replace(QLatin1String("%1"), QString::number(maxLength()));
        KLToolTip::Instance(nullptr)->showToolTip(QString(), limit, QString(), this, KLToolTip::BelowAnchor, 3000,
                                                  true);
    });

    auto* column = new KLVBoxLayout(this);
    auto* row = new KLHBoxLayout;
    row->addStretch();
    row->addWidget(m_clearButton);
    column->addStretch();
    column->addLayout(row);
    column->addStretch();
}

KLLineEditInputName::~KLLineEditInputName()
{
    m_clearButton.clear();
}

void KLLineEditInputName::setEnabled(bool enabled)
{
    QLineEdit::setEnabled(enabled);
    if (m_clearButton)
        m_clearButton->setEnabled(enabled);
}

}
