#include "qmlregistration.h"

#include "commonmanager.h"
#include "klwebcommon.h"
#include "uisignalmanager.h"

#include <QQmlEngine>
#include <QtQml>

namespace Kalvo {

namespace {

QObject* keptByProgram(QObject* object)
{
    if (object)
        QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

}

void registerQmlTypes()
{
    qmlRegisterType<KLWebCommon>("KLWebCommon", 1, 0, "WebCommon");
    qmlRegisterSingletonType<CommonManager>("Kalvocore", 1, 0, "CommonManager",
        [](QQmlEngine*, QJSEngine*) -> QObject* {
            return keptByProgram(CommonManager::globalWebCommon());
        });
    qmlRegisterSingletonType<UISignalManager>("IvraCore", 1, 0, "UISignalManager",
        [](QQmlEngine*, QJSEngine*) -> QObject* {
            return keptByProgram(UISignalManager::instance());
        });
    qmlRegisterModule("IvraCore", 1, 0);
}

}
