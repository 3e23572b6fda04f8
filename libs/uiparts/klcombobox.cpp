/*
 * Suppresses the built-in list by overriding showPopup without calling the QComboBox version.
 */
#include "klcombobox.h"

namespace Kalvo {

KLComboBox::KLComboBox()
{
    setCursor(Qt::PointingHandCursor);
}

QString KLComboBox::getRealName() const
{
    return m_realName;
}

void KLComboBox::setRealName(const QString& name)
{
    m_realName = name;
}

void KLComboBox::showPopup()
{
    emit sig_showPopup();
}

}
