#pragma once

#include <memory>

class CSVGElement;

// Fills the record attribute maps of a tree's shapes on worker threads
// while the calling thread goes on with work that neither reads those maps
// nor changes the shapes' attributes (a load's tree refresh). Only kinds
// whose map, outline and style are their own are filled ahead: groups and
// the basic shapes. The records read the maps once Finish has returned.
class CSVGRecordAttributesAhead
{
public:
    // Starts on root's shape children and, through groups, their shapes;
    // does nothing when the load pool is off or inside pooled work, and
    // fills nothing when the tree is too small for workers to pay. The tree's
    // structure must stay as it is until Finish.
    explicit CSVGRecordAttributesAhead(CSVGElement* root);
    ~CSVGRecordAttributesAhead();
    CSVGRecordAttributesAhead(const CSVGRecordAttributesAhead&) = delete;
    CSVGRecordAttributesAhead& operator=(const CSVGRecordAttributesAhead&) = delete;

    // Takes back the workers not started yet, fills on the load pool what
    // no worker has taken, then waits for the workers still at it.
    void Finish();

    // The shapes filled ahead, for tests: 0 when nothing was started.
    int Count() const;

    // One fill's shapes, shares and workers (named here for the workers).
    struct Work;

private:
    std::unique_ptr<Work> m_work;
    int m_count = 0;
};
