#include "svgdocument.h"

// The kept answers of the questions over the whole design: the notes the
// elements leave when their outlines change, and when an answer holds.

#include "svglimits.h"
#include <QThread>
#include <atomic>

namespace {

// More noted elements than this and the answer is walked for again.
constexpr size_t kMaxNotes = 4096;

// Unique over all documents and answers; never 0, the stamp of no note.
std::uint32_t nextNoteStamp()
{
    static std::atomic<std::uint32_t> last{0};
    std::uint32_t stamp = 0;
    while (stamp == 0)
        stamp = last.fetch_add(1, std::memory_order_relaxed) + 1;
    return stamp;
}

// Whether the element lies under root. Past the levels a loaded design can
// have, it is taken to: an edit noted for nothing only costs a walk again,
// and building a deeper tree one child at a time stays linear.
bool attachedUnder(const CSVGElement* element, const CSVGElement* root)
{
    int levels = 0;
    for (const CSVGElement* at = element; at; at = at->GetParent()) {
        if (at == root || ++levels > 4 * kMaxSvgNesting)
            return true;
    }
    return false;
}

} // namespace

void CSVGDocument::NoteOutlineEdit(CSVGElement* element)
{
    if (m_bClosing || !m_bAnswersKept.load(std::memory_order_relaxed) || !element)
        return;
    // The kept answers belong to the GUI thread: a change made elsewhere
    // only makes them walked for again.
    if (QThread::currentThread() != thread()) {
        NoteTreeEdit();
        return;
    }
    bool askedAttached = false;
    for (int answer = 0; answer < CSVGElement::kOutlineNoteAnswers; ++answer) {
        KeptAnswerNotes& notes = m_keptNotes[answer];
        std::uint32_t& stamp = element->OutlineNoteStamp(answer);
        if (!notes.kept || stamp == notes.stamp)
            continue;
        // Elements outside the design change no answer; one taken in later
        // comes with a tree edit.
        if (!askedAttached) {
            if (!m_pSvgRoot || !attachedUnder(element, m_pSvgRoot))
                return;
            askedAttached = true;
        }
        if (notes.noted.size() >= kMaxNotes) {
            notes.forget();
            continue;
        }
        stamp = notes.stamp;
        notes.noted.push_back(element);
    }
}

void CSVGDocument::NoteTreeEditAt(const CSVGElement* element)
{
    // Elements outside the design (the selection group, copies made for
    // undo) change no answer; taking one in is a tree edit of its own.
    if (m_bClosing)
        return;
    if (QThread::currentThread() != thread() || !m_pSvgRoot || attachedUnder(element, m_pSvgRoot))
        NoteTreeEdit();
}

void CSVGDocument::DropKeptAnswers()
{
    for (KeptAnswerNotes& notes : m_keptNotes)
        notes.forget();
}

bool CSVGDocument::KeptAnswerHolds(KeptAnswer answer)
{
    KeptAnswerNotes& notes = m_keptNotes[answer];
    const bool holds = notes.kept && m_pSvgRoot && notes.root == m_pSvgRoot
                       && m_pSvgRoot->GetType() == SVG_ELEM_SVG
                       && notes.treeEdits == m_nTreeEdits.load(std::memory_order_relaxed);
    if (!holds)
        notes.forget();
    return holds;
}

void CSVGDocument::KeepAnswer(KeptAnswer answer, std::uint64_t edits)
{
    KeptAnswerNotes& notes = m_keptNotes[answer];
    if (!m_pSvgRoot || m_pSvgRoot->GetType() != SVG_ELEM_SVG) {
        notes.forget();
        return;
    }
    notes.kept = true;
    notes.root = m_pSvgRoot;
    notes.treeEdits = edits;
    notes.stamp = nextNoteStamp();
    notes.noted.clear();
    m_bAnswersKept.store(true, std::memory_order_relaxed);
}

std::vector<CSVGElement*> CSVGDocument::TakeNotes(KeptAnswer answer)
{
    KeptAnswerNotes& notes = m_keptNotes[answer];
    std::vector<CSVGElement*> noted;
    noted.swap(notes.noted);
    // A fresh stamp: the taken elements are noted again at their next change.
    notes.stamp = nextNoteStamp();
    return noted;
}
