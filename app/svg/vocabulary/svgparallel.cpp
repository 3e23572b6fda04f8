// A pool of threads for the independent per-item steps of a load.
#include "svgparallel.h"

#include <QRunnable>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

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
        SvgParallel::PrepareHeap();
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

class ShareRunner : public QRunnable
{
public:
    explicit ShareRunner(Share& share) { m_share.store(&share, std::memory_order_release); setAutoDelete(true); }
    void run() override
    {
        // The hand-over goes through the pool's own queue, which race
        // checkers do not see into: the atomic and the lock order what the
        // calling thread wrote before the call ahead of this thread's work.
        Share& share = *m_share.load(std::memory_order_acquire);
        {
            std::lock_guard<std::mutex> guard(share.lock);
        }
        share.work();
        std::lock_guard<std::mutex> guard(share.lock);
        if (--share.running == 0)
            share.done.notify_all();
    }

private:
    std::atomic<Share*> m_share{nullptr};
};

} // namespace

// Batches not yet taken, and the pool threads working on them.
struct SvgParallel::Background::Queue
{
    std::mutex lock;
    std::condition_variable done;
    std::deque<std::function<void()>> batches;
    int runners = 0;

    // Takes batches until none is left. A runner leaves in the same hold of
    // the lock that finds the queue empty, so that Start sees it gone; once
    // the lock is released it must not touch the queue, which may be gone.
    void drain(bool runner)
    {
        for (;;) {
            std::function<void()> batch;
            {
                std::lock_guard<std::mutex> guard(lock);
                if (batches.empty()) {
                    if (runner && --runners == 0)
                        done.notify_all();
                    return;
                }
                batch = std::move(batches.front());
                batches.pop_front();
            }
            const bool outer = t_inParallelWork;
            t_inParallelWork = true;
            batch();
            t_inParallelWork = outer;
        }
    }
};

namespace {

class BackgroundRunner : public QRunnable
{
public:
    explicit BackgroundRunner(SvgParallel::Background::Queue& queue)
    {
        m_queue.store(&queue, std::memory_order_release);
        setAutoDelete(true);
    }
    void run() override
    {
        // As ShareRunner: the lock orders the starting thread's writes
        // ahead of this thread's work for race checkers too.
        m_queue.load(std::memory_order_acquire)->drain(true);
    }

private:
    std::atomic<SvgParallel::Background::Queue*> m_queue{nullptr};
};

} // namespace

namespace SvgParallel {

void PrepareHeap()
{
    static std::once_flag once;
    std::call_once(once, [] {
#if defined(__GLIBC__)
        // Each thread allocates from a heap of its own, which the C library
        // grows a few pages at a time. Each step takes the process's address
        // space lock for writing, and every page fault of every other thread
        // waits for it: with eight threads filling fresh memory a load spent
        // a fifth of its time queued there. 16 MiB steps (address space
        // only: pages are still touched as used). Setting the step fixes the
        // threshold for mapping a large block on its own; at glibc's own
        // ceiling, large blocks are reused from the heap as before.
        mallopt(M_TOP_PAD, 16 << 20);
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
    });
}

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
    {
        std::lock_guard<std::mutex> guard(share.lock);
        share.running = threads - 1;
    }
    for (int i = 0; i < threads - 1; ++i)
        pool().start(new ShareRunner(share));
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

Background::Background() : m_queue(std::make_unique<Queue>())
{
}

Background::~Background()
{
    Wait();
}

void Background::Start(std::function<void()> batch)
{
    const int threads = maxThreads().load();
    if (threads < 2 || t_inParallelWork) {
        batch();
        return;
    }
    bool newRunner = false;
    {
        std::lock_guard<std::mutex> guard(m_queue->lock);
        m_queue->batches.push_back(std::move(batch));
        // A runner takes batches until none is left, then ends. Waking a
        // thread costs more than a short wait: another one only when batches
        // queue up behind the running ones.
        if (m_queue->runners < threads - 1 && (m_queue->runners == 0 || m_queue->batches.size() > 1)) {
            ++m_queue->runners;
            newRunner = true;
        }
    }
    if (newRunner)
        pool().start(new BackgroundRunner(*m_queue));
}

void Background::Wait()
{
    m_queue->drain(false);
    std::unique_lock<std::mutex> guard(m_queue->lock);
    m_queue->done.wait(guard, [this] { return m_queue->runners == 0; });
}

} // namespace SvgParallel
