#include "commonmanager.h"

#include "klwebcommon.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace Kalvo {

namespace {

// Constant-initialised, so it is usable at any time; its destructor runs at
// program exit and leaves the pointer null.
struct GlobalWebCommon
{
    QBasicMutex mutex;
    KLWebCommon* object = nullptr;
    bool destroyed = false;

    ~GlobalWebCommon()
    {
        destroyed = true;
        delete object;
        object = nullptr;
    }
};

GlobalWebCommon g_global;

}

KLWebCommon* CommonManager::globalWebCommon()
{
    QMutexLocker lock(&g_global.mutex);
    if (!g_global.object && !g_global.destroyed) {
        g_global.object = new KLWebCommon;
        if (QCoreApplication* app = QCoreApplication::instance())
            g_global.object->moveToThread(app->thread());
    }
    return g_global.object;
}

}
