#include "savedialogparts.h"

#include "klbutton.h"

namespace SaveDialogParts {

QString cardStyle()
{
    return QStringLiteral(
        "QWidget#widgetMain{background-color: #FFFFFF;border-radius: 26px;border: 1px solid #EAEAEA;}");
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
    button->setAutoDefault(false);
    button->setStyleSheet(QStringLiteral("padding: 0px 12px;"));
    return button;
}

}
