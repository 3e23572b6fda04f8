#pragma once

#include "logcategories.h"
#include <QDebug>
#include <QtGlobal>
#include <cstddef>

// Limits of the SVG engine against designs that would take the program's
// memory or call stack.

// The largest raster (in pixels) that a pattern tile, a gradient texture or
// a scaled picture may allocate: 4096 x 4096, 64 MB in ARGB32.
constexpr qint64 kMaxSvgRasterPixels = 4096LL * 4096LL;

// The largest font size, in layout units, a text is laid out in: far above
// the canvas, well inside what integer font sizes hold.
constexpr float kMaxSvgFontSize = 20000.0f;

// The depth bound of the services that recurse once per nesting level of
// the tree (drawing, make records, merged outlines, folded transforms).
// Designs read from files are never nested this deep; content below it is
// refused with a warning instead of running the call stack out.
constexpr int kMaxSvgNesting = 256;

// Bounds of the SVG reader (text read from files, material and pasted
// designs). A text beyond them is refused as a whole.
constexpr qint64 kMaxSvgFileBytes = 64LL * 1024 * 1024;      // an SVG file read at once
constexpr size_t kMaxSvgTextLength = 64u * 1024u * 1024u;    // characters of one parse
constexpr size_t kMaxSvgElements = 1000000;                  // elements one parse builds
constexpr size_t kMaxSvgGradientStops = 100000;              // stop elements of one parse
// Segments of the "d" and "points" of one parse, an arc counted as the four
// curves it is drawn with at most. A design of 8 million points opens in a
// few seconds and under 1.5 GB, wherever the points are; lettering of
// 100,000 outlines holds about 5 million.
constexpr size_t kMaxSvgPathSegments = 8000000;
// Elements that the copies of clip paths one load makes hold together (a
// clip named under several transforms is copied for each of them).
constexpr size_t kMaxSvgClipCopyElements = 100000;
// Characters of one text element that is typed, built from a project or
// read from SVG text (its lines together).
constexpr size_t kMaxSvgTypedTextLength = 100000;
// Lines (tspan elements) of one text element read from SVG text: each is
// laid out on its own, and a design's texts hold a few.
constexpr size_t kMaxSvgTextLines = 2000;
// Glyph outlines of a text that overlap one another and are united into
// one outline; a larger pile (glyphs set on one spot) is drawn as it is.
constexpr int kMaxSvgUnitedGlyphs = 4096;
// Attribute names met for the first time are kept for the life of the
// process; past these bounds an unknown name is dropped instead.
constexpr size_t kMaxSvgAttributeNames = 4096;
constexpr size_t kMaxSvgAttributeNameLength = 256;

// Counts one level of a recursive service on this thread for as long as it
// lives. Each service keeps its own thread_local counter.
class SvgNestingGuard
{
public:
    SvgNestingGuard(int& depth, const char* service) : m_depth(depth)
    {
        ++m_depth;
        if (m_depth == kMaxSvgNesting + 1)
            qCWarning(lcSvg) << service << "refused: content nested deeper than" << kMaxSvgNesting << "levels";
    }
    ~SvgNestingGuard() { --m_depth; }
    SvgNestingGuard(const SvgNestingGuard&) = delete;
    SvgNestingGuard& operator=(const SvgNestingGuard&) = delete;

    bool Refused() const { return m_depth > kMaxSvgNesting; }

private:
    int& m_depth;
};
