#pragma once

#include "svgelementshape.h"
#include "svgpathdata.h"
#include <cstdint>
#include <memory>
#include <vector>

// A path element: reads "d" into absolute segments, builds its outline and a
// flattened point list from them, and answers hit tests. Segments that are
// those of a text are let go once the outline is built and read from that
// text again when asked for. Also lends its segment walk to the image
// element, whose outline is path data as well.
class CSVGElementPath : public CSVGElementShape
{
public:
    explicit CSVGElementPath(CSVGDocument* document);
    ~CSVGElementPath() override;

    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    void SetAttributeOfId(const std::wstring& name, int id, const std::wstring& value, bool notify) override;
    // "d" is kept as the text given, shared by the store and the segments.
    void SetAttributeTextOfId(const std::wstring& name, int id, const CSVGSharedText& value, bool notify) override;
    void ScaleToSize(int width, int height) override;
    bool HitTest(float x, int y, std::wstring& text, std::wstring& id) override;
    void BuildPath() override;
    void UpdateBBox() override;

    // Handles "d" only; false for every other name.
    bool SetGeometryAttribute(const std::wstring& name, const std::wstring& value, bool notify);

    int GetSegmentCount() const;
    // Index 0 is the last segment; null past the front.
    CSVGPathSeg* GetSegmentFromEnd(int index) const;
    CSVGPathSeg* AddMoveTo(float x, float y);
    CSVGPathSeg* AddLineTo(float x, float y);
    CSVGPathSeg* AddCurveTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    // Removes and destroys the segment; a segment not in the list is ignored.
    void DeleteSegments(CSVGPathSeg* segment);
    void ClearSegments();
    // The "d" text of the segments; a Z right after a Z is not repeated.
    std::wstring BuildPathData() const;
    // A path moved or transformed as a whole keeps its outline and leaves
    // "d" behind (the outline-live flag is down): writes "d", and the
    // segments, from the outline again. Nothing for a live outline.
    void SyncPathDataFromOutline();
    // Writes "d" as PainterPathToPathData's text of outline, as
    // SetAttribute does, with the segments taken from the outline's numbers
    // instead of reading the text back.
    void SetPathDataOf(const QPainterPath& outline, bool notify);
    // SetPathDataOf and the outline as BuildPath then builds it from the new
    // segments, made with the text: outline itself where rounding leaves
    // every element as it is, so that its box is not worked out again.
    void SetPathDataAndOutlineOf(const QPainterPath& outline, bool notify);
    // SyncPathDataFromOutline, then the outline live again and built from
    // the new segments, as raising the flag and BuildPath would leave it.
    void SyncPathDataAndGoLive();
    // Whether the outline is live, built from the current segments, and
    // those are what the stored "d" reads to: then an outline kept from now
    // is what building again from that "d" makes.
    bool OutlineOfStoredData() const;
    // Takes outline, one that OutlineOfStoredData held for with the "d" now
    // stored, as what BuildPath would build from it.
    void AdoptBuiltOutline(const QPainterPath& outline);
    // The flattened geometry, computed when the cache is empty.
    std::vector<CSVGPoint> GetOutlinePoints();

    // Appends the segments to path, x scaled by sx and y by sy. Quadratics
    // become cubics with both controls at the quadratic control point.
    static void AppendSegments(QPainterPath& path, const PathSegList& segments, float sx = 1.0f,
                               float sy = 1.0f);
    // Appends p0, then the points of the curve at t = 0, 0.05 .. 1 that move
    // at least one unit in x or y from the last point kept.
    static void SampleCubic(std::vector<CSVGPoint>& out, const CSVGPoint& p0, const CSVGPoint& p1,
                            const CSVGPoint& p2, const CSVGPoint& p3);
    // "&#xD;", "&#xA;", "&#x9;" and "&#20;" removed.
    static std::wstring StripEntities(const std::wstring& text);

private:
    // Where the segments are: the element's own list, a list that is what a
    // text reads to, or only that text.
    enum class SegmentsHeld : uint8_t { Own, OfText, InText };

    // Calls reader with the segments: the list held, or those of the text
    // read for the call.
    template <class Reader>
    auto ReadSegments(Reader&& reader) const;
    // The list held, an empty one when there is none.
    const PathSegList& HeldList() const;
    // Lets the list go.
    void DropSegmentList();
    // A new "d": a live outline's segments are read from text (its own
    // "d", made of the value) when next asked for.
    void TakePathData(const CSVGSharedText& text, bool notify);
    // The list held, read from its text first; then the element's own.
    PathSegList& SegmentsForChange();
    // Stores text as "d", the text of the segments: the list held is what
    // it reads to (OfText), or is let go (InText).
    void StoreSegmentsText(const std::wstring& text, bool notify, SegmentsHeld held);
    void StoreSegmentsText(const CSVGSharedText& text, bool notify, SegmentsHeld held);
    // Lets a list that its text reads to go.
    void LeaveSegmentsInText();
    void ComputePointCache(const PathSegList& segments);
    // Computes the point cache a build left for later, before the segments
    // it was built from change or the cache is read.
    void SettlePoints();

    // Absolute coordinates, drawing order; none when empty, as most paths
    // are while their segments are InText.
    std::unique_ptr<PathSegList> m_segments;
    CSVGSharedText m_segmentsText;          // what the segments read of, unless Own
    std::vector<CSVGPoint> m_pointCache;    // empty: not computed yet
    // A build happened and the cache is that of its segments, not computed
    // yet: most outlines are never flattened.
    bool m_pointsPending = false;
    SegmentsHeld m_segmentsHeld = SegmentsHeld::Own;
};
