#include "klbuttonlevelstylesheet.h"

namespace Kalvo {

// Hover, pressed and disabled states use the opacities 80%, 50% and 30%:
// alpha CC, 7F and 4C in Qt's #AARRGGBB colours.
const QString kButtonLevelStyleSheet = QStringLiteral(
    "/* default first-level button, 80% 50% 30% */"
    "QPushButton#FIRST_BTN{width:180px;height:40px;color:#FFFFFFFF;background-color:#FF171717;"
    "border:none;border-radius:20px;font-size:16px;}"
    "QPushButton#FIRST_BTN:hover{color:#CCFFFFFF;background-color:#CC171717;}"
    "QPushButton#FIRST_BTN:pressed{color:#7FFFFFFF;background-color:#7F171717;}"
    "QPushButton#FIRST_BTN:disabled{color:#4CFFFFFF;background-color:#4C171717;}"
    "QPushButton#FIRST_BTN:focus{outline:none;}"

    "/* first-level small button, 80px*32px */"
    "QPushButton#FIRST_BTN_SMALL{width:80px;height:32px;color:#FFFFFFFF;background-color:#FF171717;"
    "border:none;border-radius:16px;font-size:16px;}"
    "QPushButton#FIRST_BTN_SMALL:hover{color:#CCFFFFFF;background-color:#CC171717;}"
    "QPushButton#FIRST_BTN_SMALL:pressed{color:#7FFFFFFF;background-color:#7F171717;}"
    "QPushButton#FIRST_BTN_SMALL:disabled{color:#4CFFFFFF;background-color:#4C171717;}"
    "QPushButton#FIRST_BTN_SMALL:focus{outline:none;}"

    "/* second-level button, 80% 50% 30% */"
    "QPushButton#SECOND_BTN{"
    "width:176px;/* 180px with the 2px border on both sides */"
    "height:36px;/* 40px with the 2px border on both sides */"
    "color:#FF171717;background-color:#FFFFFFFF;border:2px solid #FF171717;border-radius:20px;font-size:16px;}"
    "QPushButton#SECOND_BTN:hover{color:#CC171717;background-color:#CCE7E7E7;border:2px solid #FF171717;}"
    "QPushButton#SECOND_BTN:pressed{color:#FFFFFFFF;background-color:#FF171717;border:2px solid #FF171717;}"
    "QPushButton#SECOND_BTN:disabled{color:#4C171717;background-color:#FFFFFFFF;border:2px solid #4C171717;}"
    "QPushButton#SECOND_BTN:focus{outline:none;}"

    "/* second-level small button, 80px*32px */"
    "QPushButton#SECOND_BTN_SMALL{"
    "width:76px;/* 80px with the 2px border on both sides */"
    "height:28px;/* 32px with the 2px border on both sides */"
    "color:#FF171717;background-color:#FFFFFFFF;border:2px solid #FF171717;border-radius:16px;font-size:16px;}"
    "QPushButton#SECOND_BTN_SMALL:hover{color:#CC171717;background-color:#CCE7E7E7;border:2px solid #FF171717;}"
    "QPushButton#SECOND_BTN_SMALL:pressed{color:#FFFFFFFF;background-color:#FF171717;border:2px solid #FF171717;}"
    "QPushButton#SECOND_BTN_SMALL:disabled{color:#4C171717;background-color:#FFFFFFFF;border:2px solid #4C171717;}"
    "QPushButton#SECOND_BTN_SMALL:focus{outline:none;}"

    "/* second-level button without border, 80% 50% 30% */"
    "QPushButton#SECOND_BTN_NO_BORDER{width:180px;height:40px;color:#FF171717;background-color:#FFFFFFFF;"
    "border:none;border-radius:20px;font-size:16px;}"
    "QPushButton#SECOND_BTN_NO_BORDER:hover{color:#CC171717;background-color:#CCE7E7E7;}"
    "QPushButton#SECOND_BTN_NO_BORDER:pressed{color:#FFFFFFFF;background-color:#FF171717;}"
    "QPushButton#SECOND_BTN_NO_BORDER:disabled{color:#4C171717;background-color:#FFFFFFFF;}"
    "QPushButton#SECOND_BTN_NO_BORDER:focus{outline:none;}"

    "/* single-line name input */"
    "QLineEdit#WITH_CLEAR_BUTTON{color:#3D3D3D;background-color:#F1F1F1;border:none;border-radius:4px;"
    "font-size:14px;padding-left:10px;}");

}
