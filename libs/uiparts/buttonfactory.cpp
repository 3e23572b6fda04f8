#include "buttonfactory.h"

#include <QPushButton>

namespace Kalvo {

QPushButton* ButtonFactory::createButton(const QString& text, QWidget* parent, const BtnConfig& config)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(config.objectName);
    button->setFixedHeight(config.height);
    button->setMinimumWidth(config.minWidth);
    button->setCursor(config.cursor);
    return button;
}

QPushButton* ButtonFactory::createCalibrateBtn(const QString& text, QWidget* parent, const QString& objectName)
{
    BtnConfig config;
    config.objectName = objectName;
    return createButton(text, parent, config);
}

}
