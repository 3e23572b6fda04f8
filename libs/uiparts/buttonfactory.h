#pragma once

#include "uiparts_global.h"

#include <QString>
#include <Qt>

class QPushButton;
class QWidget;

namespace Kalvo {

// Plain push buttons of a fixed height with a minimum width, a cursor and an
// object name that selects style-sheet rules.
class UIPARTS_EXPORT ButtonFactory
{
public:
    struct BtnConfig
    {
        int height = 36;
        int minWidth = 100;
        Qt::CursorShape cursor = Qt::PointingHandCursor;
        QString objectName;
    };

    // The button belongs to the parent.
    static QPushButton* createButton(const QString& text, QWidget* parent, const BtnConfig& config);
    // A default-configured button with the given object name.
    static QPushButton* createCalibrateBtn(const QString& text, QWidget* parent, const QString& objectName);
};

}
