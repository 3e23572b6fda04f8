#pragma once

#include "svgelementg.h"
#include <QList>
#include <QPainterPath>

// A merge ("merge"): a group whose children are the sources of one combined
// outline, by the element's merge type (1, 2, 8 union; 3 subtract; 4
// intersect; 5 symmetric difference; 6, 7 side by side).
//
// The boolean work is kept: BuildPath gathers the current source outlines
// and redoes the operation only when they, their visibility or the merge
// type differ from the last build.
class CSVGElementMerge : public CSVGElementG
{
public:
    explicit CSVGElementMerge(CSVGDocument* document);
    ~CSVGElementMerge() override;

    // A boolean merge (2 to 5) hands its fill, stroke, cut type and colour
    // name to the outline leaves of its children.
    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    // Builds the element's own outline from its visible sources.
    void BuildPath() override;

    // An outline computed on demand, hidden sources counted; the element is
    // not changed.
    QPainterPath GetOutlinePath();

    // Diagnostics: outline builds, and boolean operations they ran.
    int GetBuildCount() const { return m_nBuildCount; }
    int GetComputeCount() const { return m_nComputeCount; }

    static QPainterPath XorPaths(const QList<QPainterPath>& paths);
    static QPainterPath XorPathRange(const QList<QPainterPath>& paths, int first, int last);

private:
    QList<CSVGElement*> Sources();

    int m_nBuiltMergeType = -1;            // merge type of the kept outline
    QList<QPainterPath> m_builtSources;    // source outlines of the kept outline
    QPainterPath m_builtOutline;
    bool m_bHasBuilt = false;
    int m_nBuildCount = 0;
    int m_nComputeCount = 0;
};
