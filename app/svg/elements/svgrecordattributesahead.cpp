// Record attribute maps filled on worker threads beside other work.
#include "svgrecordattributesahead.h"

#include "svgelement.h"
#include "svglimits.h"
#include "svgparallel.h"
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

// Fewer shapes than this are left to the records themselves.
constexpr size_t kMinShapes = 512;
// The shapes a worker takes at a time.
constexpr size_t kChunk = 64;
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
    std::vector<const CSVGElement*> elements;
    std::atomic<size_t> next{0};
    std::mutex lock;
    std::condition_variable idle;
    int working = 0;     // workers between taking part and being done
    bool closed = false; // set by Finish: later workers leave at once

    void FillSome()
    {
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

    void Help()
    {
        {
            const std::lock_guard<std::mutex> guard(lock);
            if (closed)
                return;
            ++working;
        }
        FillSome();
        const std::lock_guard<std::mutex> guard(lock);
        if (--working == 0)
            idle.notify_all();
    }
};

CSVGRecordAttributesAhead::CSVGRecordAttributesAhead(CSVGElement* root)
{
    const int workers = std::min(SvgParallel::MaxThreads() - 1, kMaxWorkers);
    if (!root || workers < 1 || SvgParallel::InParallelWork())
        return;
    auto work = std::make_shared<Work>();
    // The records' own walk, into groups only (the children of other kinds
    // may be remade by their outline build), no deeper than the records go.
    std::vector<std::pair<const CSVGElement*, int>> pending;
    for (const CSVGElement* child : root->GetChildren()) {
        if (child && child->IsShape())
            pending.emplace_back(child, 1);
    }
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        const auto [element, depth] = pending.back();
        pending.pop_back();
        if (!fillsAhead(element))
            continue;
        work->elements.push_back(element);
        if (element->GetType() != SVG_ELEM_G || depth >= kMaxSvgNesting)
            continue;
        const std::vector<CSVGElement*>& children = element->GetChildren();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (*it && (*it)->IsShape())
                pending.emplace_back(*it, depth + 1);
        }
    }
    if (work->elements.size() < kMinShapes)
        return;
    // Orders this thread's writes to the tree ahead of the workers' reads.
    {
        const std::lock_guard<std::mutex> guard(work->lock);
    }
    const int started = std::min(workers, int(work->elements.size() / kChunk));
    for (int i = 0; i < started; ++i)
        QThreadPool::globalInstance()->start([work] { work->Help(); });
    m_count = int(work->elements.size());
    m_work = std::move(work);
}

CSVGRecordAttributesAhead::~CSVGRecordAttributesAhead()
{
    Finish();
}

void CSVGRecordAttributesAhead::Finish()
{
    if (!m_work)
        return;
    // What is left goes to the load pool, each of its threads taking shares
    // as the workers do.
    Work& work = *m_work;
    if (work.next.load() < work.elements.size())
        SvgParallel::For(SvgParallel::MaxThreads(), 1, [&work](int, int) { work.FillSome(); });
    {
        std::unique_lock<std::mutex> guard(m_work->lock);
        m_work->closed = true;
        m_work->idle.wait(guard, [this] { return m_work->working == 0; });
    }
    m_work.reset();
}
