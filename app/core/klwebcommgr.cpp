// The page hub: registration of page objects and the heartbeat.
#include "klwebcommgr.h"

#include "klwebcommon.h"

KLWebComMgr::KLWebComMgr(QObject* parent)
    : QObject(parent)
{
}

KLWebComMgr::~KLWebComMgr()
{
    m_heartbeat.stop();
}

void KLWebComMgr::registerWebCommon(KLWebCommon* web)
{
    Q_UNUSED(web)
}

void KLWebComMgr::restart() {}

void KLWebComMgr::stopHeartbeat()
{
    m_heartbeat.stop();
}

void KLWebComMgr::answerHeartbeat(KLWebCommon* web)
{
    Q_UNUSED(web)
}

void KLWebComMgr::_check() {}

void KLWebComMgr::onClearChannel(QString name)
{
    Q_UNUSED(name)
}
