/*
 * Both start-up steps only log an info line and return true, and the manager is a function-local
 * static, made on the first call of Instance.
 */
#include "klstartupservices.h"
#include "logcategories.h"

#include <QDebug>

bool KLCertManager::InitLocalCert()
{
    qCInfo(lcFramework) << "local certificate set-up: nothing to do on this platform";
    return true;
}

KLDozorovManager::KLDozorovManager(QObject* parent)
    : QObject(parent)
{
}

KLDozorovManager* KLDozorovManager::Instance(QObject*)
{
    static KLDozorovManager manager(nullptr);
    return &manager;
}

bool KLDozorovManager::init()
{
    qCInfo(lcFramework) << "start-up service: nothing to do on this platform";
    return true;
}
