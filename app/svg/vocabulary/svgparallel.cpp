// The load's parallel steps on oneTBB's threads.
#include "svgparallel.h"

// Before Qt's headers: their emit macro clashes with oneTBB's.
#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>
#include <oneapi/tbb/task_arena.h>
#include <oneapi/tbb/task_group.h>

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <time.h>
#include <utility>

namespace {

thread_local bool t_inParallelWork = false;

constexpr int kMostThreads = 8;
// Ranges a thread: many enough that a thread started late, or a range of
// slow items, leaves the others little to wait for at the end.
constexpr int kRangesPerThread = 16;

// The cores the process may run on (its CPU affinity counted): oneTBB
// starts a worker a core besides the calling thread, no more.
int coresHere()
{
    static const int cores = std::max(1, tbb::info::default_concurrency());
    return cores;
}

// The machine's cores, at most 8 (Qt's count, which leaves the process's
// CPU affinity out): the load's steps choose their ways and cut their
// ranges for that many threads; the arenas hold them to coresHere().
int defaultThreads()
{
    return std::clamp(QThread::idealThreadCount(), 1, kMostThreads);
}

std::atomic<int>& maxThreads()
{
    static std::atomic<int> threads{defaultThreads()};
    return threads;
}

// Marks the thread as in parallel work for its lifetime.
class InWork
{
public:
    InWork() : m_outer(t_inParallelWork) { t_inParallelWork = true; }
    ~InWork() { t_inParallelWork = m_outer; }
    InWork(const InWork&) = delete;
    InWork& operator=(const InWork&) = delete;

private:
    bool m_outer;
};

// The calling thread's arenas, by width.
thread_local std::array<std::shared_ptr<tbb::task_arena>, kMostThreads + 1> t_arenas;

std::atomic<bool> g_countCpu{false};
std::atomic<std::int64_t> g_poolItemsNs{0};
std::atomic<std::int64_t> g_callerWaitsNs{0};
// Set in a calling thread while it is in a counted call, with the time of
// its own ranges and batches there.
thread_local bool t_inCountedCall = false;
thread_local std::int64_t t_callerItemsNs = 0;

std::int64_t threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Counts a calling thread's time in a call that hands work to the pool.
class CountedCall
{
public:
    CountedCall() : m_on(g_countCpu.load(std::memory_order_relaxed) && !t_inCountedCall)
    {
        if (!m_on)
            return;
        t_inCountedCall = true;
        t_callerItemsNs = 0;
        m_start = threadCpuNs();
    }
    ~CountedCall()
    {
        if (!m_on)
            return;
        g_callerWaitsNs.fetch_add(threadCpuNs() - m_start - t_callerItemsNs, std::memory_order_relaxed);
        t_inCountedCall = false;
    }
    CountedCall(const CountedCall&) = delete;
    CountedCall& operator=(const CountedCall&) = delete;

private:
    bool m_on;
    std::int64_t m_start = 0;
};

// Counts one range or batch: the calling thread's own, or a pool thread's.
class CountedItem
{
public:
    CountedItem() : m_on(g_countCpu.load(std::memory_order_relaxed))
    {
        if (m_on)
            m_start = threadCpuNs();
    }
    ~CountedItem()
    {
        if (!m_on)
            return;
        const std::int64_t spent = threadCpuNs() - m_start;
        if (t_inCountedCall)
            t_callerItemsNs += spent;
        else
            g_poolItemsNs.fetch_add(spent, std::memory_order_relaxed);
    }
    CountedItem(const CountedItem&) = delete;
    CountedItem& operator=(const CountedItem&) = delete;

private:
    bool m_on;
    std::int64_t m_start = 0;
};

// The pool's threads end as the application object goes, before the
// program's end frees what Qt keeps for them (the font engines of the
// texts laid out there), which their ending would read afterwards.
void endPool()
{
    for (std::shared_ptr<tbb::task_arena>& arena : t_arenas)
        arena.reset();
    tbb::task_scheduler_handle pool(tbb::attach{});
    tbb::finalize(pool, std::nothrow);
}

// The calling thread's arena of the given width. Each thread that starts
// work has its own: a call from another thread never waits for threads a
// busy call holds, and the width caps that call alone. One is kept for
// each width asked for, so that calls of different widths in turn do not
// make them again.
std::shared_ptr<tbb::task_arena> arenaHere(int threads)
{
    threads = std::clamp(threads, 1, std::min(coresHere(), kMostThreads));
    std::shared_ptr<tbb::task_arena>& arena = t_arenas[size_t(threads)];
    if (!arena) {
        static std::once_flag ending;
        std::call_once(ending, [] { qAddPostRoutine(endPool); });
        arena = std::make_shared<tbb::task_arena>(threads, 1);
    }
    return arena;
}

// How a call of count items is split: the threads it takes (fewer than 2:
// it runs inline, as it does inside pool work) and its ranges' length.
struct Split
{
    int threads = 0;
    int rangeLength = 0;
    int ranges = 0;
};

Split splitOf(int count, int minPerRange, int mostThreads = 0)
{
    minPerRange = std::max(1, minPerRange);
    Split split;
    // On a single core everything runs in the calling thread.
    split.threads = t_inParallelWork || coresHere() < 2 ? 0 : std::min(maxThreads().load(), count / minPerRange);
    if (mostThreads > 0)
        split.threads = std::min(split.threads, mostThreads);
    if (split.threads >= 2) {
        split.rangeLength = std::max(minPerRange, count / (split.threads * kRangesPerThread));
        split.ranges = (count + split.rangeLength - 1) / split.rangeLength;
    }
    return split;
}

// The first exception of several threads, kept for the caller.
class Failure
{
public:
    void Keep(std::exception_ptr thrown)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_first)
            m_first = std::move(thrown);
    }

    std::exception_ptr Take()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return std::exchange(m_first, nullptr);
    }

private:
    std::mutex m_lock;
    std::exception_ptr m_first;
};

} // namespace

namespace SvgParallel {

void For(int count, int minPerRange, const std::function<void(int, int)>& body)
{
    if (count <= 0)
        return;
    const Split split = splitOf(count, minPerRange);
    if (split.threads < 2) {
        body(0, count);
        return;
    }
    // One task a range, handed out as threads come free; an exception
    // cancels the ranges not begun and comes back here once all have left.
    const int length = split.rangeLength;
    const CountedCall counted;
    arenaHere(split.threads)->execute([&] {
        tbb::parallel_for(
            tbb::blocked_range<int>(0, split.ranges, 1),
            [&](const tbb::blocked_range<int>& ranges) {
                const CountedItem item;
                const InWork inWork;
                for (int r = ranges.begin(); r < ranges.end(); ++r)
                    body(r * length, std::min(count, (r + 1) * length));
            },
            tbb::simple_partitioner());
    });
}

int MaxThreads()
{
    return maxThreads().load();
}

void SetMaxThreads(int threads)
{
    maxThreads().store(std::clamp(threads, 1, kMostThreads));
}

bool InParallelWork()
{
    return t_inParallelWork;
}

void SetCountCpu(bool on)
{
    g_countCpu.store(on, std::memory_order_relaxed);
}

CpuCount CountedCpu()
{
    CpuCount count;
    count.poolItemsNs = g_poolItemsNs.load(std::memory_order_relaxed);
    count.callerWaitsNs = g_callerWaitsNs.load(std::memory_order_relaxed);
    return count;
}

} // namespace SvgParallel

// The batches' group, the arena they were started in and the first
// exception one threw.
struct SvgParallel::Background::Queue
{
    int mostThreads = 0;
    std::shared_ptr<tbb::task_arena> arena;
    tbb::task_group group;
    Failure failure;
};

namespace SvgParallel {

Background::Background(int mostThreads) : m_queue(std::make_unique<Queue>())
{
    m_queue->mostThreads = mostThreads;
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
    int threads = maxThreads().load();
    if (m_queue->mostThreads > 0)
        threads = std::min(threads, m_queue->mostThreads);
    if (threads < 2 || t_inParallelWork || coresHere() < 2) {
        batch();
        return;
    }
    if (!m_queue->arena)
        m_queue->arena = arenaHere(threads);
    Queue* queue = m_queue.get();
    // Each batch runs whatever another threw.
    m_queue->arena->enqueue(m_queue->group.defer([queue, batch = std::move(batch)] {
        const CountedItem item;
        const InWork inWork;
        try {
            batch();
        } catch (...) {
            queue->failure.Keep(std::current_exception());
        }
    }));
}

void Background::Wait()
{
    if (m_queue->arena) {
        const CountedCall counted;
        m_queue->arena->execute([this] { m_queue->group.wait(); });
    }
    if (const std::exception_ptr thrown = m_queue->failure.Take())
        std::rethrow_exception(thrown);
}

} // namespace SvgParallel

// A stream's ranges are For's; helper tasks and waiting callers take the
// next free one. Each range is marked done as it ends, and a caller waiting
// for one sleeps on the marks.
struct SvgParallel::Stream::State
{
    std::function<void(int, int)> body;
    int count = 0;
    int rangeLength = 1;
    std::atomic<int> next{0};
    std::unique_ptr<std::atomic<bool>[]> done;
    int ready = 0;                   // ranges from the first known done
    std::atomic<bool> failed{false};
    Failure failure;                 // a helper's exception
    std::atomic<int> waiting{0};
    std::mutex lock;
    std::condition_variable marks;
    std::shared_ptr<tbb::task_arena> arena;
    tbb::task_group helpers;
    bool closed = true;              // no helpers started, or all left

    // Marks and the count of waiters are ordered against each other, so a
    // waiter either sees the mark or is counted before it is set.
    void wake()
    {
        if (waiting.load() > 0) {
            std::lock_guard<std::mutex> guard(lock);
            marks.notify_all();
        }
    }

    // Runs the next free range; false when none is left. An exception
    // ends the handing out and is thrown on.
    bool runNext()
    {
        if (next.load(std::memory_order_relaxed) >= count || failed.load())
            return false;
        const int begin = next.fetch_add(rangeLength, std::memory_order_relaxed);
        if (begin >= count)
            return false;
        const CountedItem item;
        const InWork inWork;
        try {
            body(begin, std::min(count, begin + rangeLength));
        } catch (...) {
            next.store(count, std::memory_order_relaxed);
            failed.store(true);
            wake();
            throw;
        }
        done[size_t(begin / rangeLength)].store(true);
        wake();
        return true;
    }

    void help()
    {
        try {
            while (runNext()) {
            }
        } catch (...) {
            failure.Keep(std::current_exception());
        }
    }

    // Waits until every helper has left; the first exception one met.
    std::exception_ptr close()
    {
        if (closed)
            return nullptr;
        closed = true;
        const CountedCall counted;
        arena->execute([this] { helpers.wait(); });
        return failure.Take();
    }
};

namespace SvgParallel {

Stream::Stream(int count, int minPerRange, std::function<void(int, int)> body, int mostThreads)
    : m_state(std::make_unique<State>())
{
    if (count <= 0)
        return;
    const Split split = splitOf(count, minPerRange, mostThreads);
    if (split.threads < 2) {
        body(0, count);
        return;
    }
    State& state = *m_state;
    state.body = std::move(body);
    state.count = count;
    state.rangeLength = split.rangeLength;
    state.done = std::make_unique<std::atomic<bool>[]>(size_t(split.ranges));
    state.arena = arenaHere(split.threads);
    state.closed = false;
    State* shared = &state;
    for (int i = 1; i < split.threads; ++i)
        state.arena->enqueue(state.helpers.defer([shared] { shared->help(); }));
}

Stream::~Stream()
{
    // A range that threw has nowhere to go from here; WaitFor reports it.
    try {
        WaitFor(m_state->count);
    } catch (...) {
    }
    m_state->close();
}

void Stream::WaitFor(int end)
{
    State& state = *m_state;
    if (state.closed)
        return;
    end = std::min(end, state.count);
    if (end <= 0)
        return;
    const CountedCall counted;
    const int last = (end - 1) / state.rangeLength;
    while (state.ready <= last) {
        if (state.done[size_t(state.ready)].load()) {
            ++state.ready;
            continue;
        }
        // A range below end still free comes next; while helpers run the
        // others, free ranges after them are taken meanwhile.
        bool ran = false;
        try {
            ran = state.runNext();
        } catch (...) {
            state.close();
            throw;
        }
        if (ran)
            continue;
        const auto marked = [&state] { return state.done[size_t(state.ready)].load() || state.failed.load(); };
        if (!marked()) {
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
