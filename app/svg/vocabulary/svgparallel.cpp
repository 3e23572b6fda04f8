// A pool of threads for the independent per-item steps of a load.
#include "svgparallel.h"

#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#include <pthread.h>
#endif

namespace {

thread_local bool t_inParallelWork = false;

// The pool's own threads besides the calling one.
constexpr int kMostHelpers = 7;
// Ranges a thread: many enough that a thread started late, or a range of
// slow items, leaves the others little to wait for at the end.
constexpr int kRangesPerThread = 16;
// How long a thread watches for the next call, or a caller for its helpers
// to finish, before it sleeps. A load's calls often come a fraction of a
// millisecond apart, and waking a sleeping thread takes about a tenth of
// one here; between loads the threads sleep and use no time.
constexpr std::chrono::microseconds kWatch(150);

int defaultThreads()
{
    return std::clamp(QThread::idealThreadCount(), 1, kMostHelpers + 1);
}

std::atomic<int>& maxThreads()
{
    static std::atomic<int> threads{defaultThreads()};
    return threads;
}

// Calls done() until it is true or the watch time has passed. Between
// looks the core goes to any other thread that waits for it: on a busy
// machine a watching thread must not hold up the ones that work.
template <typename Done>
bool watch(Done done)
{
    const auto until = std::chrono::steady_clock::now() + kWatch;
    for (;;) {
        for (int i = 0; i < 8; ++i) {
            if (done())
                return true;
            std::this_thread::yield();
        }
        if (std::chrono::steady_clock::now() >= until)
            return done();
    }
}

// One call's ranges: each thread takes the next free range until none is left.
struct Share
{
    int count = 0;
    int rangeLength = 1;
    const std::function<void(int, int)>* body = nullptr;
    std::atomic<int> next{0};
    // Helpers offered this share and not yet done with it; the call returns
    // at zero.
    std::atomic<int> helpersIn{0};
    std::mutex failureLock;
    std::exception_ptr failure;  // the first a helper's range threw

    // Runs ranges; an exception ends the handing out and is returned.
    std::exception_ptr work()
    {
        const bool outer = t_inParallelWork;
        t_inParallelWork = true;
        std::exception_ptr thrown;
        try {
            for (;;) {
                const int begin = next.fetch_add(rangeLength, std::memory_order_relaxed);
                if (begin >= count)
                    break;
                (*body)(begin, std::min(count, begin + rangeLength));
            }
        } catch (...) {
            thrown = std::current_exception();
            next.store(count, std::memory_order_relaxed);
        }
        t_inParallelWork = outer;
        return thrown;
    }
};

// Threads that take part in calls' ranges, made on first need and kept.
// Each has a slot a caller offers its share in, so waking one never waits
// for another; between loads they sleep.
class Helpers
{
public:
    // Offers share to up to wanted free helpers and marks them in offered
    // (all false on the call); at least startAtLeast helpers are made first.
    void Offer(Share& share, int wanted, bool offered[kMostHelpers], int startAtLeast = 0)
    {
        Start(std::min(kMostHelpers, std::max(wanted, startAtLeast)));
        int count = 0;
        const int started = m_started.load(std::memory_order_acquire);
        for (int i = 0; i < started && count < wanted; ++i) {
            // Counted before the offer, so a helper done at once never
            // takes the count below zero.
            share.helpersIn.fetch_add(1, std::memory_order_relaxed);
            Share* free = nullptr;
            if (!m_helpers[i].slot.compare_exchange_strong(free, &share, std::memory_order_acq_rel)) {
                share.helpersIn.fetch_sub(1, std::memory_order_relaxed);
                continue;
            }
            offered[i] = true;
            ++count;
            Helper& helper = m_helpers[i];
            bool sleeping;
            {
                std::lock_guard<std::mutex> guard(helper.lock);
                sleeping = helper.sleeping;
            }
            if (sleeping)
                helper.wake.notify_one();
        }
    }

    // Takes back the offers no helper has taken up yet, waits until the
    // others are done and returns the exception one of them met.
    std::exception_ptr Close(Share& share, const bool offered[kMostHelpers])
    {
        for (int i = 0; i < kMostHelpers; ++i) {
            Share* mine = &share;
            if (offered[i] && m_helpers[i].slot.compare_exchange_strong(mine, nullptr, std::memory_order_acq_rel))
                share.helpersIn.fetch_sub(1, std::memory_order_relaxed);
        }
        const auto done = [&share] { return share.helpersIn.load(std::memory_order_acquire) == 0; };
        if (!watch(done)) {
            std::unique_lock<std::mutex> guard(m_lock);
            ++m_callersWaiting;
            m_left.wait(guard, done);
            --m_callersWaiting;
        }
        std::lock_guard<std::mutex> guard(share.failureLock);
        return share.failure;
    }

private:
    struct Helper
    {
        // Null when free, a share when offered one, taken() while working.
        std::atomic<Share*> slot{nullptr};
        std::mutex lock;
        std::condition_variable wake;
        bool sleeping = false;  // under lock
    };

    static Share* taken()
    {
        static Share marker;
        return &marker;
    }

    void Start(int wanted)
    {
        if (m_started.load(std::memory_order_acquire) >= wanted)
            return;
        std::lock_guard<std::mutex> guard(m_lock);
        for (int i = m_started.load(std::memory_order_relaxed); i < wanted; ++i) {
            std::thread(&Helpers::Run, this, i).detach();
            m_started.store(i + 1, std::memory_order_release);
        }
    }

    void Run(int index)
    {
#if defined(__GLIBC__)
        pthread_setname_np(pthread_self(), "svg pool");
#endif
        Helper& self = m_helpers[index];
        for (;;) {
            Share* share = self.slot.load(std::memory_order_acquire);
            if (!share) {
                if (!watch([&self] { return self.slot.load(std::memory_order_relaxed) != nullptr; })) {
                    std::unique_lock<std::mutex> guard(self.lock);
                    self.sleeping = true;
                    self.wake.wait(guard, [&self] { return self.slot.load(std::memory_order_relaxed) != nullptr; });
                    self.sleeping = false;
                }
                continue;
            }
            // The caller may take an offer back until it is taken up here.
            if (!self.slot.compare_exchange_strong(share, taken(), std::memory_order_acq_rel))
                continue;
            const std::exception_ptr thrown = share->work();
            if (thrown) {
                std::lock_guard<std::mutex> guard(share->failureLock);
                if (!share->failure)
                    share->failure = thrown;
            }
            // Free for the next call before this one ends; share is not
            // touched after the count drops.
            self.slot.store(nullptr, std::memory_order_release);
            if (share->helpersIn.fetch_sub(1, std::memory_order_acq_rel) == 1) {
                std::lock_guard<std::mutex> guard(m_lock);
                if (m_callersWaiting > 0)
                    m_left.notify_all();
            }
        }
    }

    Helper m_helpers[kMostHelpers];
    std::atomic<int> m_started{0};
    std::mutex m_lock;                // starting threads; callers waiting
    std::condition_variable m_left;   // callers wait here for their helpers
    int m_callersWaiting = 0;
};

Helpers& helpers()
{
    // Never destroyed: its threads sleep in it until the process ends.
    static Helpers* const pool = [] {
        SvgParallel::PrepareHeap();
        return new Helpers;
    }();
    return *pool;
}

// How a call of count items is split: the threads it takes (fewer than 2:
// it runs inline, as it does inside pool work) and its ranges' length.
struct Split
{
    int threads = 0;
    int rangeLength = 0;
};

Split splitOf(int count, int minPerRange)
{
    minPerRange = std::max(1, minPerRange);
    Split split;
    split.threads = t_inParallelWork ? 0 : std::min(maxThreads().load(), count / minPerRange);
    if (split.threads >= 2)
        split.rangeLength = std::max(minPerRange, count / (split.threads * kRangesPerThread));
    return split;
}

} // namespace

// Batches not yet taken, and the runners that take them: shares of one
// range each, offered to the pool's helpers.
struct SvgParallel::Background::Queue
{
    struct Runner
    {
        Share share;
        std::function<void(int, int)> body;
        bool offered[kMostHelpers] = {};
    };

    std::mutex lock;
    std::deque<std::function<void()>> batches;
    int runners = 0;             // under lock: runners not yet left
    std::deque<Runner> offers;   // the starting thread's alone; addresses stay

    // Takes batches until none is left. A runner leaves in the same hold of
    // the lock that finds the queue empty, so that Start sees it gone.
    void drain(bool runner)
    {
        for (;;) {
            std::function<void()> batch;
            {
                std::lock_guard<std::mutex> guard(lock);
                if (batches.empty()) {
                    if (runner)
                        --runners;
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
    const Split split = splitOf(count, minPerRange);
    if (split.threads < 2) {
        body(0, count);
        return;
    }
    Share share;
    share.count = count;
    share.rangeLength = split.rangeLength;
    share.body = &body;
    Helpers& pool = helpers();
    bool offered[kMostHelpers] = {};
    pool.Offer(share, split.threads - 1, offered);
    const std::exception_ptr thrown = share.work();
    const std::exception_ptr helperThrown = pool.Close(share, offered);
    if (thrown)
        std::rethrow_exception(thrown);
    if (helperThrown)
        std::rethrow_exception(helperThrown);
}

int MaxThreads()
{
    return maxThreads().load();
}

void SetMaxThreads(int threads)
{
    maxThreads().store(std::clamp(threads, 1, kMostHelpers + 1));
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
    // A batch that threw has nowhere to go from here; Wait reports it.
    try {
        Wait();
    } catch (...) {
    }
}

void Background::Start(std::function<void()> batch)
{
    const int threads = maxThreads().load();
    if (threads < 2 || t_inParallelWork) {
        batch();
        return;
    }
    int runners = 0;
    {
        std::lock_guard<std::mutex> guard(m_queue->lock);
        m_queue->batches.push_back(std::move(batch));
        // A runner takes batches until none is left, then ends. Waking a
        // thread costs more than a short wait: another one only when batches
        // queue up behind the running ones.
        if (m_queue->runners < threads - 1 && (m_queue->runners == 0 || m_queue->batches.size() > 1))
            runners = ++m_queue->runners;
    }
    if (runners == 0)
        return;
    Queue::Runner& runner = m_queue->offers.emplace_back();
    Queue* queue = m_queue.get();
    runner.body = [queue](int, int) { queue->drain(true); };
    runner.share.count = 1;
    runner.share.body = &runner.body;
    helpers().Offer(runner.share, 1, runner.offered, runners);
    if (std::none_of(std::begin(runner.offered), std::end(runner.offered), [](bool b) { return b; })) {
        // No helper free: the batches wait for another runner or for Wait.
        std::lock_guard<std::mutex> guard(m_queue->lock);
        --m_queue->runners;
    }
}

void Background::Wait()
{
    m_queue->drain(false);
    // Offers no helper took up are taken back; the others end once the
    // queue is empty, and the queue is not touched after.
    std::exception_ptr failure;
    for (Queue::Runner& runner : m_queue->offers) {
        const std::exception_ptr thrown = helpers().Close(runner.share, runner.offered);
        if (thrown && !failure)
            failure = thrown;
    }
    m_queue->offers.clear();
    {
        std::lock_guard<std::mutex> guard(m_queue->lock);
        m_queue->runners = 0;
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace SvgParallel

// A stream's ranges are For's, offered to the helpers at the start; each
// range is marked done as it ends, and a caller waiting for one sleeps on
// marks once a short watch has not seen it.
struct SvgParallel::Stream::State
{
    std::function<void(int, int)> body;
    std::function<void(int, int)> marked;  // body, then the range's mark
    Share share;
    bool offered[kMostHelpers] = {};
    bool closed = true;                      // no helpers offered, or left
    std::unique_ptr<std::atomic<bool>[]> done;
    int ready = 0;                           // ranges from the first known done
    std::atomic<bool> failed{false};
    std::atomic<int> waiting{0};
    std::mutex lock;
    std::condition_variable marks;

    // Marks and the count of waiters are ordered against each other, so a
    // waiter either sees the mark or is counted before it is set.
    void wake()
    {
        if (waiting.load() > 0) {
            std::lock_guard<std::mutex> guard(lock);
            marks.notify_all();
        }
    }

    void run(int begin, int end)
    {
        try {
            body(begin, end);
        } catch (...) {
            failed.store(true);
            wake();
            throw;
        }
        done[size_t(begin / share.rangeLength)].store(true);
        wake();
    }

    // Waits until every helper has left; the first exception one met.
    std::exception_ptr close()
    {
        if (closed)
            return nullptr;
        closed = true;
        return helpers().Close(share, offered);
    }
};

namespace SvgParallel {

Stream::Stream(int count, int minPerRange, std::function<void(int, int)> body)
    : m_state(std::make_unique<State>())
{
    if (count <= 0)
        return;
    const Split split = splitOf(count, minPerRange);
    if (split.threads < 2) {
        body(0, count);
        return;
    }
    State& state = *m_state;
    state.body = std::move(body);
    state.share.count = count;
    state.share.rangeLength = split.rangeLength;
    const int ranges = (count + state.share.rangeLength - 1) / state.share.rangeLength;
    state.done = std::make_unique<std::atomic<bool>[]>(size_t(ranges));
    State* shared = &state;
    state.marked = [shared](int begin, int end) { shared->run(begin, end); };
    state.share.body = &state.marked;
    state.closed = false;
    helpers().Offer(state.share, split.threads - 1, state.offered);
}

Stream::~Stream()
{
    // A range that threw has nowhere to go from here; WaitFor reports it.
    try {
        WaitFor(m_state->share.count);
    } catch (...) {
    }
    m_state->close();
}

void Stream::WaitFor(int end)
{
    State& state = *m_state;
    if (state.closed)
        return;
    Share& share = state.share;
    end = std::min(end, share.count);
    if (end <= 0)
        return;
    const int length = share.rangeLength;
    // The next free range, in this thread; false when none is left.
    const auto runFree = [&state, &share, length] {
        if (share.next.load(std::memory_order_relaxed) >= share.count || state.failed.load())
            return false;
        const int begin = share.next.fetch_add(length, std::memory_order_relaxed);
        if (begin >= share.count)
            return false;
        const bool outer = t_inParallelWork;
        t_inParallelWork = true;
        try {
            state.run(begin, std::min(share.count, begin + length));
        } catch (...) {
            t_inParallelWork = outer;
            share.next.store(share.count, std::memory_order_relaxed);
            state.close();
            throw;
        }
        t_inParallelWork = outer;
        return true;
    };
    const int last = (end - 1) / length;
    while (state.ready <= last) {
        if (state.done[size_t(state.ready)].load()) {
            ++state.ready;
            continue;
        }
        // A range below end still free comes next; while pool threads
        // run the others, free ranges after them are taken meanwhile.
        if (!state.failed.load() && runFree())
            continue;
        const auto marked = [&state] { return state.done[size_t(state.ready)].load() || state.failed.load(); };
        if (!watch(marked)) {
            state.waiting.fetch_add(1);
            {
                std::unique_lock<std::mutex> guard(state.lock);
                state.marks.wait(guard, marked);
            }
            state.waiting.fetch_sub(1);
        }
        if (!state.done[size_t(state.ready)].load()) {
            // A helper's range threw: once all have left, it goes on here.
            const std::exception_ptr thrown = state.close();
            if (thrown)
                std::rethrow_exception(thrown);
            return;
        }
    }
}

} // namespace SvgParallel
