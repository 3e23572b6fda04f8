#include "upgradecardstyle.h"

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

}
