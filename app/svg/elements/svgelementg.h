#pragma once

#include "svgelementshape.h"
#include <QList>

// A group ("g") and the base of the elements that behave as groups: a,
// switch, symbol, merge and distort.
class CSVGElementG : public CSVGElementShape
{
public:
    explicit CSVGElementG(CSVGDocument* document);
    CSVGElementG(CSVGDocument* document, const std::wstring& tag, short type);
    ~CSVGElementG() override;

    bool IsShape() const override;
    bool IsGroup() const override;
    bool IsStyleable() const override;
    // Hit inside the rotated bound rectangle; a thin group is widened by 10
    // units across its outline. A hit reports the group's own id.
    bool HitTest(float x, int y, std::wstring& text, std::wstring& id) override;
    // Rebuilds every shape descendant that is not a text, children first.
    void BuildPath() override;

    virtual bool IntersectsBox(CSVGRect rect);
    // The shape leaves below the group; g, distort and merge are opened.
    virtual QList<CSVGElement*> GetLeafShapes();
};
