#include "klmaketooltips.h"
#include "kluserinfoviewmgr.h"

#include "klmainframe.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

KLMakeToolTips::KLMakeToolTips(QWidget* parent)
    : QWidget(parent)
{
    setupForm();
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    QMetaObject::connectSlotsByName(this);
}

void KLMakeToolTips::setupForm()
{
    setObjectName(QStringLiteral("KLMakeToolTips"));
    resize(160, 132);
    setMaximumSize(160, 139);
    setWindowTitle(QCoreApplication::translate("KLMakeToolTips", "Form"));

    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(9, 9, 9, 9);

    auto* widgetMain = new QWidget(this);
    widgetMain->setObjectName(QStringLiteral("widgetMain"));
    widgetMain->setMaximumSize(156, 135);
    widgetMain->setStyleSheet(QStringLiteral("QWidget{\nbackground-color:#FFFFFF;\n}\n\n"
                                             "QWidget#widgetMain{\nborder-radius:6px;\nborder: 1px solid #EAEAEA;\n}"));
    horizontalLayout->addWidget(widgetMain);

    auto* verticalLayout_2 = new QVBoxLayout(widgetMain);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    auto* verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout_2->addLayout(verticalLayout);

    auto fixedSpacer = [](int height) { return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Fixed); };
    verticalLayout->addItem(fixedSpacer(3));

    auto* horizontalLayout_5 = new QHBoxLayout();
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout_5->setSpacing(0);
    horizontalLayout_5->setContentsMargins(6, 0, 6, 0);
    auto* label = new QLabel(widgetMain);
    label->setObjectName(QStringLiteral("label"));
    label->setMaximumHeight(13);
    label->setStyleSheet(QStringLiteral("color:#171717;\nfont-size:12px;\nfont-weight:bold;"));
    label->setText(QCoreApplication::translate("KLMakeToolTips", "cut_Make"));
    horizontalLayout_5->addWidget(label);
    verticalLayout->addLayout(horizontalLayout_5);

    verticalLayout->addItem(fixedSpacer(3));
    verticalLayout->addItem(fixedSpacer(4));

    auto* horizontalLayout_7 = new QHBoxLayout();
    horizontalLayout_7->setObjectName(QStringLiteral("horizontalLayout_7"));
    horizontalLayout_7->setSpacing(0);
    horizontalLayout_7->setContentsMargins(6, 0, 6, 0);
    horizontalLayout_7->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnOpenHelp = new QPushButton(widgetMain);
    m_btnOpenHelp->setObjectName(QStringLiteral("btnOpenHelp"));
    // as the form sets them: the minimum is wider than the maximum
    m_btnOpenHelp->setMinimumSize(144, 80);
    m_btnOpenHelp->setMaximumSize(136, 80);
    m_btnOpenHelp->setCursor(Qt::PointingHandCursor);
    m_btnOpenHelp->setStyleSheet(QStringLiteral(
        "QPushButton{\n\tborder-image: url(:/images/mainpage/make_tooltips_normal.png);\n}\n"
        "QPushButton::hover{\n\tborder-image: url(:/images/mainpage/make_tooltips_hover.png);\n}\n"
        "QPushButton::pressed{\n\tborder-image: url(:/images/mainpage/make_tooltips_hover.png);\n}"));
    horizontalLayout_7->addWidget(m_btnOpenHelp);
    horizontalLayout_7->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout_7);

    verticalLayout->addItem(fixedSpacer(5));
}

void KLMakeToolTips::closeLater(int msec)
{
    m_closing = true;
    QTimer::singleShot(msec, this, [this] {
        if (!m_hovering)
            close();
    });
}

void KLMakeToolTips::enterEvent(QEvent* event)
{
    m_hovering = true;
    m_closing = false;
    QWidget::enterEvent(event);
}

void KLMakeToolTips::leaveEvent(QEvent* event)
{
    m_hovering = false;
    closeLater(m_leaveCloseDelay);
    QWidget::leaveEvent(event);
}

void KLMakeToolTips::on_btnOpenHelp_clicked()
{
    if (KLUserInfoViewMgr* users = KLMainFrame::instance()->userInfoMgr())
        users->openHelpCenter();
}
