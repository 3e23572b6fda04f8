// Common: the main window's frame rectangle.
#include "common.h"

#include "klhelper.h"

#include <QMutexLocker>

void Common::setMainframeRect(const QRect& rect)
{
    QMutexLocker lock(&m_mutex);
    m_mainframeRect = rect;
    m_hasMainframeRect = true;
}

QRect Common::getMainframeRect() const
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_hasMainframeRect)
            return m_mainframeRect;
    }
    return Kalvo::KLHelper::getAvailableScreenRect();
}
