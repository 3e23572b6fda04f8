#include "qmlregistration.h"

#include "commonmanager.h"
#include "klwebcommon.h"
#include "uisignalmanager.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>

namespace Kalvo {

namespace {

// The engine attaches a singleton it is given to a context of its own and
// refuses, with a warning, an object attached to another engine's context
// already. The program's singletons serve every engine, so the object first
// leaves the context the engine that asked before made for it.
QObject* keptByProgram(QObject* object, QQmlEngine* engine)
{
    if (!object)
        return object;
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    QQmlContext* previous = QQmlEngine::contextForObject(object);
    QQmlEngine* previousEngine = previous ? previous->engine() : nullptr;
    if (previousEngine && previousEngine != engine && previous->parent() == previousEngine
        && previous->parentContext() == previousEngine->rootContext())
        delete previous;
    return object;
}

}

void registerQmlTypes()
{
    qmlRegisterType<KLWebCommon>("KLWebCommon", 1, 0, "WebCommon");
    qmlRegisterSingletonType<CommonManager>("Kalvocore", 1, 0, "CommonManager",
        [](QQmlEngine* engine, QJSEngine*) -> QObject* {
            return keptByProgram(CommonManager::globalWebCommon(), engine);
        });
    qmlRegisterSingletonType<UISignalManager>("IvraCore", 1, 0, "UISignalManager",
        [](QQmlEngine* engine, QJSEngine*) -> QObject* {
            return keptByProgram(UISignalManager::instance(), engine);
        });
    qmlRegisterModule("IvraCore", 1, 0);
}

}
