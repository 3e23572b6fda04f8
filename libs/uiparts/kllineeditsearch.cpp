#include "kllineeditsearch.h"

#include "klbutton.h"
#include "klhboxlayout.h"
#include "lineeditclearbutton.h"
#include "klvboxlayout.h"

namespace Kalvo {

KLLineEditSearch::KLLineEditSearch(QWidget* parent)
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setFixedHeight(34);
    setStyleSheet(QStringLiteral(
        "QLineEdit{border:1px solid #EAEAEA; background:#FFFFFF; border-radius:17px; padding-left:20px; "
        "padding-right:60px; font-size:14px; color:#171717;}"
        "QLineEdit::disabled{border:1px solid #F7F7F7; color:#D8D8D8;}"));

    m_clearButton = new KLButton(this);
    m_clearButton->setToolTip(tr("cut_CommClear"));
    m_clearButton->setIconSize(QSize(14, 14));
    m_clearButton->setIcon(QIcon(QStringLiteral(":/images/clear_normal.png")));
    m_clearButton->setFixedSize(30, 34);
    m_clearButton->setStyleSheet(QStringLiteral(
        "QPushButton{margin-left:10px; margin-right:6px;margin-top:10px; margin-bottom:10px; border-radius:14px;}"));
    bindClearButton(this, m_clearButton);

    m_searchButton = new KLButton(this);
    m_searchButton->setToolTip(tr("cut_CSearch"));
    m_searchButton->setFixedSize(34, 34);
    m_searchButton->setIconSize(QSize(16, 15));
    m_searchButton->setIcon(QIcon(QStringLiteral(":/images/search.png")));
    m_searchButton->setStyleSheet(
        QStringLiteral("QPushButton{background-color:#23D0D8; border:none; border-radius:13px; margin:4px;}"));
    m_searchButton->setEnabled(false);
    connect(m_searchButton, &QPushButton::clicked, this, [this] {
        m_searchButton->setEnabled(false);
        emit startSearch(text());
    });
    connect(this, &QLineEdit::returnPressed, m_searchButton, &QPushButton::click);

    auto* column = new KLVBoxLayout(this);
    auto* row = new KLHBoxLayout;
    row->addStretch();
    row->addWidget(m_clearButton);
    row->addWidget(m_searchButton);
    column->addStretch();
    column->addLayout(row);
    column->addStretch();
}

KLLineEditSearch::~KLLineEditSearch()
{
    m_searchButton.clear();
    m_clearButton.clear();
}

void KLLineEditSearch::setSearchEnd()
{
    if (m_searchButton)
        m_searchButton->setEnabled(true);
}

void KLLineEditSearch::setEnabled(bool enabled)
{
    QLineEdit::setEnabled(enabled);
    if (m_clearButton)
        m_clearButton->setEnabled(enabled);
    if (m_searchButton)
        m_searchButton->setEnabled(enabled);
}

}
