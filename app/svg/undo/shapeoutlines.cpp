#include "shapeoutlines.h"

// Taking and putting back the outlines of a shape.

#include "svgelementtext.h"

namespace {

CSVGElementText* asText(CSVGElementShape* shape)
{
    return shape && shape->GetType() == SVG_ELEM_TEXT ? dynamic_cast<CSVGElementText*>(shape) : nullptr;
}

} // namespace

void ShapeOutlines::capture(CSVGElementShape* shape)
{
    if (!shape)
        return;
    // Only read: a live outline stays built.
    outline = shape->ReadOutlinePath();
    distorted = shape->DistortPath();
    curved = shape->CurvedPath();
    if (CSVGElementText* text = asText(shape)) {
        glyphs = text->GetGlyphPathMap();
        distortPolygons = text->GetDistortPolygons();
        curvePolygons = text->GetCurvePolygons();
    }
}

void ShapeOutlines::restore(CSVGElementShape* shape) const
{
    if (!shape)
        return;
    if (CSVGElementText* text = asText(shape)) {
        text->SetGlyphPathMap(glyphs);
        text->SetDistortPolygons(distortPolygons);
        text->SetCurvePolygons(curvePolygons);
    }
    // After the polygons, whose setters rebuild the paths from the lists.
    shape->SetOutlinePath(outline);
    shape->SetDistortPath(distorted);
    shape->SetCurvedPath(curved);
}
