#include "upgradecardstyle.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWidget>

namespace UpgradeCardStyle {

QString primaryButton()
{
    return QStringLiteral(
        "QPushButton{color:#FFFFFFFF;background-color:#FF171717;border-radius:20px;font-size:16px;height:40px;"
        "padding:0px 12px;outline:none;}"
        "QPushButton:hover{color:#CCFFFFFF;background-color:#CC171717;}"
        "QPushButton:pressed{color:#7FFFFFFF;background-color:#7F171717;}"
        "QPushButton:disabled{color:#4CFFFFFF;background-color:#FFB2B2B2;}");
}

QString secondaryButton()
{
    return QStringLiteral(
        "QPushButton{color:#FF171717;background-color:#FFFFFFFF;border:2px solid #FF171717;border-radius:20px;"
        "font-size:16px;height:40px;padding:0px 12px;outline:none;}"
        "QPushButton:hover{color:#CC171717;background-color:#CCE7E7E7;}"
        "QPushButton:pressed{color:#FFFFFFFF;background-color:#FF171717;}"
        "QPushButton:disabled{color:#FFB2B2B2;border-color:#FFB2B2B2;background-color:#FFFFFFFF;}");
}

QString closeButton()
{
    return QStringLiteral(
        "QPushButton{border-image:url(:/images/common/close_normal.png);margin:2px;}"
        "QPushButton:hover{border-image:url(:/images/common/close_hover.png);}"
        "QPushButton:pressed{border-image:url(:/images/common/close_pressed.png);}"
        "QPushButton:disabled{border-image:url(:/images/common/close_disabled.png);}");
}

QString card()
{
    return QStringLiteral("QWidget{\n\tbackground-color:#FFFFFF;\n\tcolor: #171717;\n}\n"
                          "QWidget#widgetMain{\n\tborder-radius:24px;\n}");
}

void makeFloating(QWidget* card)
{
    card->setAttribute(Qt::WA_DeleteOnClose);
    card->setWindowFlags(Qt::FramelessWindowHint);
    card->setAttribute(Qt::WA_TranslucentBackground);
}

QWidget* addMainCard(QWidget* owner, int width)
{
    auto* outer = new QVBoxLayout(owner);
    outer->setObjectName(QStringLiteral("verticalLayout"));
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* main = new QWidget(owner);
    main->setObjectName(QStringLiteral("widgetMain"));
    main->setFixedWidth(width);
    main->setAttribute(Qt::WA_StyledBackground);
    main->setStyleSheet(card());
    outer->addWidget(main);
    return main;
}

QPushButton* makeCloseButton(QWidget* parent, const QString& name, const QString& toolTip)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setFixedSize(22, 22);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(toolTip);
    button->setStyleSheet(closeButton());
    return button;
}

QHBoxLayout* centredRow(QWidget* widget, const QString& name)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(name);
    row->setSpacing(0);
    row->addSpacerItem(stretch());
    row->addWidget(widget);
    row->addSpacerItem(stretch());
    return row;
}

QSpacerItem* fixedSpacer(int height)
{
    return new QSpacerItem(20, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
}

QSpacerItem* stretch()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

void centerOnParent(QWidget* card)
{
    QSize area;
    if (card->parentWidget())
        area = card->parentWidget()->size();
    else if (QGuiApplication::primaryScreen())
        area = QGuiApplication::primaryScreen()->geometry().size();
    card->move((area.width() - card->width()) / 2, (area.height() - card->height()) / 2);
}

}
