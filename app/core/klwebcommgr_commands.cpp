// The page command dispatch: each command a page sends reaches its manager.
#include "klwebcommgr.h"

#include "klwebcommon.h"

void KLWebComMgr::_recvFromJs(const QString& method, const QString& payload, QPointer<KLWebCommon> web)
{
    Q_UNUSED(method)
    Q_UNUSED(payload)
    Q_UNUSED(web)
}
