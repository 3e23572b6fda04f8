/*
 * Builds the widgets the save dialogs are put together from. The frame comes first: it gives the
 * dialog its layout and hands back both the card, a parent for the other pieces, and the inner
 * layout that takes the rows. The remaining functions only create and style a widget, so the
 * caller still has to place it in a layout and connect its signals.
 */
#include "savedialogparts.h"

#include "klbutton.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace SaveDialogParts {

QVBoxLayout* buildCard(QDialog* dialog, QWidget*& card)
{
    auto* horizontalLayout = new QHBoxLayout(dialog);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(9, 9, 9, 9);

    card = new QWidget(dialog);
    card->setObjectName(QStringLiteral("widgetMain"));
    card->setFocusPolicy(Qt::NoFocus);
    card->setAttribute(Qt::WA_StyledBackground);
    // The selector names the card by its object name, so the border and radius do not spread to
    // the widgets inside it; renaming the card drops the style.
    card->setStyleSheet(QStringLiteral(
        "QWidget#widgetMain{background-color: #FFFFFF;border-radius: 26px;border: 1px solid #EAEAEA;}"));
    horizontalLayout->addWidget(card);

    auto* verticalLayout2 = new QVBoxLayout(card);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout2->setSpacing(0);
    verticalLayout2->setContentsMargins(0, 0, 0, 0);
    // Made without a parent because the card already has its layout; addLayout then takes
    // ownership.
    auto* verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(20, 20, 20, 20);
    verticalLayout2->addLayout(verticalLayout);
    return verticalLayout;
}

QLabel* makeTitle(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setMaximumHeight(23);
    label->setStyleSheet(QStringLiteral("font-size:16px;color:#3D3D3D;font-weight:bold;"));
    return label;
}

Kalvo::KLButton* makeCloseButton(QWidget* parent, int side, const QString& toolTip)
{
    auto* button = new Kalvo::KLButton(parent);
    button->setFixedSize(side, side);
    button->setToolTip(toolTip);
    button->setFocusPolicy(Qt::NoFocus);
    button->disableOverallTransparency();
    button->setStyleSheet(QStringLiteral(
        "QPushButton{border-image: url(:/images/common/close_normal.png);}"
        "QPushButton:hover{border-image: url(:/images/common/close_hover.png);}"
        "QPushButton:pressed{border-image: url(:/images/common/close_pressed.png);}"
        "QPushButton:disabled{border-image: url(:/images/common/close_disabled.png);}"));
    return button;
}

QPushButton* makeSmallButton(QWidget* parent, const QString& objectName, const QString& text, int minimumWidth,
                             int maximumWidth)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setMinimumSize(minimumWidth, 32);
    button->setMaximumSize(maximumWidth, 32);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    // A push button in a QDialog is auto-default from the start, and Enter could then press it.
    button->setAutoDefault(false);
    button->setStyleSheet(QStringLiteral("padding: 0px 12px;"));
    return button;
}

}
