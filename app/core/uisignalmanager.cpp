#include "uisignalmanager.h"

#include "common.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace Kalvo {

namespace {

struct Instance
{
    QBasicMutex mutex;
    UISignalManager* object = nullptr;
    bool destroyed = false;

    ~Instance()
    {
        destroyed = true;
        delete object;
        object = nullptr;
    }
};

Instance g_instance;

}

UISignalManager::UISignalManager()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
}

UISignalManager* UISignalManager::instance()
{
    QMutexLocker lock(&g_instance.mutex);
    if (!g_instance.object && !g_instance.destroyed)
        g_instance.object = new UISignalManager;
    return g_instance.object;
}

QString UISignalManager::locale() const
{
    return m_locale;
}

void UISignalManager::setLocale(const QString& locale)
{
    m_locale = locale;
    emit localeChanged();
}

void UISignalManager::writeLocale(const QString& locale)
{
    if (m_locale == locale)
        return;
    setLocale(locale);
}

QString UISignalManager::getCategoryName(int type) const
{
    switch (type) {
    case 1:
        return QCoreApplication::translate("UISignalManager", "cut_Pen");
    case 2:
        return QCoreApplication::translate("UISignalManager", "cut_CutAfterPrint");
    default:
        return QCoreApplication::translate("UISignalManager", "cut_Cutting");
    }
}

QString UISignalManager::getHelpLang() const
{
    return Common::Instance()->getHelpLang();
}

}
