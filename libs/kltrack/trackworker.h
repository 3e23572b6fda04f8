#pragma once

#include "kltrack_global.h"
#include <QObject>

namespace Kalvo {

// Lives on the tracking worker thread and runs the queue's sending there.
class KLTRACK_EXPORT TrackWorker : public QObject
{
    Q_OBJECT
public:
    explicit TrackWorker(QObject* parent = nullptr);

public slots:
    void doFlush();

private:
    // A post waits in a local event loop, which may deliver the next doFlush
    // call; it is run after the current one instead of inside it.
    bool m_flushing = false;
    bool m_flushAgain = false;
};

}
