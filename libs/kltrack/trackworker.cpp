#include "trackworker.h"

#include "trackqueue.h"
#include "kltracklog.h"
#include <QDebug>
#include <QThread>

namespace Kalvo {

TrackWorker::TrackWorker(QObject* parent)
    : QObject(parent)
{
}

void TrackWorker::doFlush()
{
    if (m_flushing) {
        m_flushAgain = true;
        return;
    }
    m_flushing = true;
    do {
        m_flushAgain = false;
        const bool state = sensors_analytics::TrackQueue::instance().flush();
        qCInfo(lcTrack) << "flush state:" << state;
    } while (m_flushAgain && !thread()->isInterruptionRequested());
    m_flushing = false;
}

}
