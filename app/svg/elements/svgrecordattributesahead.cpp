// Record attribute maps filled on worker threads beside other work.
#include "svgrecordattributesahead.h"

#include "svgelement.h"
#include "svglimits.h"
#include "svgparallel.h"
#include <QRunnable>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// Fewer shapes than this are left to the records themselves.
constexpr size_t kMinShapes = 512;
// The shapes a thread takes at a time: few, so that the last thread to
// finish (or one the system set aside in the middle of its share) leaves
// little for the others to wait for.
constexpr size_t kChunk = 16;
// Workers besides the calling thread, at most: the refresh beside which the
// maps are filled runs on the load pool at times, and more workers slowed
// it more than they saved; the rest is left to the pool after it.
constexpr int kMaxWorkers = 2;

// The kinds whose attributes nothing but their own edits change while the
// tree refreshes (a picture's outline build, for one, may set some).
bool fillsAhead(const CSVGElement* element)
{
    return element->GetType() == SVG_ELEM_G || IsBasicShapeType(element->GetType());
}

} // namespace

struct CSVGRecordAttributesAhead::Work
{
    const CSVGElement* root = nullptr;
    std::once_flag collected;
    std::vector<const CSVGElement*> elements;   // set once, by Collect
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::condition_variable idle;
    int done = 0;   // workers that ran to the end
    std::vector<std::unique_ptr<QRunnable>> workers;

    // The records' own walk, into groups only (the children of other kinds
    // may be remade by their outline build), no deeper than the records go;
    // none when too few for workers to pay. Made by the first thread to need
    // it, a worker as a rule, so that the calling thread goes on at once:
    // the refresh beside it reads the tree's structure but never changes it.
    void Collect()
    {
        std::call_once(collected, [this] {
            std::vector<std::pair<const CSVGElement*, int>> pending;
            for (const CSVGElement* child : root->GetChildren()) {
                if (child && child->IsShape())
                    pending.emplace_back(child, 1);
            }
            std::reverse(pending.begin(), pending.end());
            std::vector<const CSVGElement*> found;
            while (!pending.empty()) {
                const auto [element, depth] = pending.back();
                pending.pop_back();
                if (!fillsAhead(element))
                    continue;
                found.push_back(element);
                if (element->GetType() != SVG_ELEM_G || depth >= kMaxSvgNesting)
                    continue;
                const std::vector<CSVGElement*>& children = element->GetChildren();
                for (auto it = children.rbegin(); it != children.rend(); ++it) {
                    if (*it && (*it)->IsShape())
                        pending.emplace_back(*it, depth + 1);
                }
            }
            if (found.size() >= kMinShapes)
                elements = std::move(found);
        });
    }

    void FillSome()
    {
        // A walk that fails leaves the maps to the records.
        try {
            Collect();
        } catch (...) {
            return;
        }
        for (;;) {
            const size_t begin = next.fetch_add(kChunk);
            if (begin >= elements.size())
                return;
            const size_t end = std::min(elements.size(), begin + kChunk);
            for (size_t i = begin; i < end; ++i) {
                // A map that cannot be made now is made by the record.
                try {
                    elements[i]->GetRecordAttributes();
                } catch (...) {
                }
            }
        }
    }
};

namespace {

// A worker on the global pool, owned by the work: Finish takes back those
// not started and waits for the others.
class FillRunner : public QRunnable
{
public:
    explicit FillRunner(CSVGRecordAttributesAhead::Work& work)
    {
        m_work.store(&work, std::memory_order_release);
        setAutoDelete(false);
    }
    void run() override;

private:
    // The hand-over goes through the pool's own queue, which race checkers
    // do not see into: the atomic orders the work's making ahead of its use.
    std::atomic<CSVGRecordAttributesAhead::Work*> m_work{nullptr};
};

void FillRunner::run()
{
    CSVGRecordAttributesAhead::Work& work = *m_work.load(std::memory_order_acquire);
    work.FillSome();
    const std::lock_guard<std::mutex> guard(work.lock);
    ++work.done;
    work.idle.notify_all();
}

} // namespace

CSVGRecordAttributesAhead::CSVGRecordAttributesAhead(CSVGElement* root)
{
    const int workers = std::min(SvgParallel::MaxThreads() - 1, kMaxWorkers);
    if (!root || workers < 1 || SvgParallel::InParallelWork())
        return;
    auto work = std::make_unique<Work>();
    work->root = root;
    for (int i = 0; i < workers; ++i) {
        work->workers.push_back(std::make_unique<FillRunner>(*work));
        QThreadPool::globalInstance()->start(work->workers.back().get());
    }
    m_work = std::move(work);
}

int CSVGRecordAttributesAhead::Count() const
{
    if (!m_work)
        return m_count;
    m_work->Collect();
    return int(m_work->elements.size());
}

CSVGRecordAttributesAhead::~CSVGRecordAttributesAhead()
{
    Finish();
}

void CSVGRecordAttributesAhead::Finish()
{
    if (!m_work)
        return;
    Work& work = *m_work;
    // A worker still queued is taken back: the global pool may be busy
    // with work of its own for long.
    int running = 0;
    for (const std::unique_ptr<QRunnable>& worker : work.workers) {
        if (!QThreadPool::globalInstance()->tryTake(worker.get()))
            ++running;
    }
    // What is left goes to the load pool, each of its threads taking shares
    // as the workers do.
    try {
        work.Collect();
    } catch (...) {
    }
    m_count = int(work.elements.size());
    if (work.next.load() < work.elements.size())
        SvgParallel::For(SvgParallel::MaxThreads(), 1, [&work](int, int) { work.FillSome(); });
    {
        std::unique_lock<std::mutex> guard(work.lock);
        work.idle.wait(guard, [&work, running] { return work.done == running; });
    }
    m_work.reset();
}
