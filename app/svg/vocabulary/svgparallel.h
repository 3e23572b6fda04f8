#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// Runs independent per-item work of a load on a small pool of threads of its
// own, with the calling thread taking its share. Items must not touch each
// other's data; the call returns once every item is done. Inside an item a
// nested call runs in the calling thread, so a pool thread never waits on
// the pool.
namespace SvgParallel {

// body(begin, end) is called for consecutive ranges that together cover
// [0, count), each at least minPerRange long (but the last). Runs in the
// calling thread alone when count is under two ranges or threads are off.
// A range that throws ends the handing out of ranges; once every thread
// has left the call, the exception is thrown on in the calling thread.
void For(int count, int minPerRange, const std::function<void(int begin, int end)>& body);

// The most threads For uses, the calling thread counted; 1 runs every call
// in the calling thread. Defaults to the machine's cores, at most 8.
int MaxThreads();
void SetMaxThreads(int threads);

// True in code that For runs on a pool thread or in a nested range.
bool InParallelWork();

// The CPU time of the calls that went to the pool while counting was on:
// what pool threads spent in ranges and batches, and what calling threads
// spent in For, Background::Wait and a Stream's waits besides their own
// ranges and batches (handing out, waiting for the last ones). The rest of
// the pool threads' time is their own (starting, looking for work, going
// to sleep). Off by default: counting reads a thread's clock for each range.
struct CpuCount
{
    std::int64_t poolItemsNs = 0;
    std::int64_t callerWaitsNs = 0;
};
void SetCountCpu(bool on);
CpuCount CountedCpu();

// Independent batches of work that run on the pool while the calling thread
// goes on with other work. Wait (and the destructor) runs in the calling
// thread whatever no pool thread has taken yet and returns once every batch
// is done, throwing on the first exception a batch threw. Start runs the
// batch at once when threads are off or inside parallel work. mostThreads,
// when above 0, caps the threads that run the batches (the calling thread
// counted): a batch started while the pool is idle wakes no more threads
// than that, where the others would only look for work and sleep again.
class Background
{
public:
    explicit Background(int mostThreads = 0);
    ~Background();
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    void Start(std::function<void()> batch);
    void Wait();

    // The batches and their runners, shared with the pool's threads.
    struct Queue;

private:
    std::unique_ptr<Queue> m_queue;
};

// The ranges of [0, count) that For would hand out, run on the pool while
// the calling thread goes on with other work. WaitFor(end) returns once
// every item below end is done: until then the calling thread runs free
// ranges itself (those below end first, then later ones while pool threads
// end theirs) and waits only when none is left. The destructor waits for
// all. Without threads, or inside parallel work, the constructor
// runs them all at once. A range that throws ends the handing out; WaitFor
// then throws it on in the calling thread. mostThreads, when above 0, caps
// the threads that run them (the calling thread counted).
class Stream
{
public:
    Stream(int count, int minPerRange, std::function<void(int begin, int end)> body, int mostThreads = 0);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    void WaitFor(int end);

    // The ranges, their marks and their helpers, shared with the pool's threads.
    struct State;

private:
    std::unique_ptr<State> m_state;
};

} // namespace SvgParallel
