// A pool of threads for the independent per-item steps of a load.
#include "svgparallel.h"

#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

thread_local bool t_inParallelWork = false;

int defaultThreads()
{
    return std::clamp(QThread::idealThreadCount(), 1, 8);
}

std::atomic<int>& maxThreads()
{
    static std::atomic<int> threads{defaultThreads()};
    return threads;
}

QThreadPool& pool()
{
    // Its own pool: the global one may be the caller's, and waiting on it
    // from one of its threads could stall.
    static QThreadPool* const threads = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(7);
        p->setExpiryTimeout(30000);
        return p;
    }();
    return *threads;
}

// One call's ranges: each worker takes the next free range until none is left.
struct Share
{
    int count = 0;
    int rangeLength = 1;
    const std::function<void(int, int)>* body = nullptr;
    std::atomic<int> next{0};
    std::mutex lock;
    std::condition_variable done;
    int running = 0;

    void work()
    {
        const bool outer = t_inParallelWork;
        t_inParallelWork = true;
        for (;;) {
            const int begin = next.fetch_add(rangeLength);
            if (begin >= count)
                break;
            (*body)(begin, std::min(count, begin + rangeLength));
        }
        t_inParallelWork = outer;
    }
};

// Taken by the caller after making a runner and by the runner first thing:
// the pool hands runners over under a lock of its own that race checkers
// do not see, so everything the caller wrote before is ordered here too.
std::mutex& handoverLock()
{
    static std::mutex lock;
    return lock;
}

class ShareRunner : public QRunnable
{
public:
    explicit ShareRunner(Share& share) : m_share(share) { setAutoDelete(true); }
    void run() override
    {
        { const std::lock_guard<std::mutex> handover(handoverLock()); }
        m_share.work();
        std::lock_guard<std::mutex> guard(m_share.lock);
        if (--m_share.running == 0)
            m_share.done.notify_all();
    }

private:
    Share& m_share;
};

} // namespace

namespace SvgParallel {

void For(int count, int minPerRange, const std::function<void(int, int)>& body)
{
    if (count <= 0)
        return;
    minPerRange = std::max(1, minPerRange);
    const int threads = std::min(maxThreads().load(), count / minPerRange);
    if (threads < 2 || t_inParallelWork) {
        body(0, count);
        return;
    }
    Share share;
    share.count = count;
    // A few ranges a thread, so one slow range does not hold up the rest.
    share.rangeLength = std::max(minPerRange, count / (threads * 4));
    share.body = &body;
    share.running = threads - 1;
    for (int i = 0; i < threads - 1; ++i) {
        auto* runner = new ShareRunner(share);
        { const std::lock_guard<std::mutex> handover(handoverLock()); }
        pool().start(runner);
    }
    share.work();
    std::unique_lock<std::mutex> guard(share.lock);
    share.done.wait(guard, [&share] { return share.running == 0; });
}

int MaxThreads()
{
    return maxThreads().load();
}

void SetMaxThreads(int threads)
{
    maxThreads().store(std::clamp(threads, 1, 8));
}

bool InParallelWork()
{
    return t_inParallelWork;
}

} // namespace SvgParallel
