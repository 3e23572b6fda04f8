#pragma once

#include "svgelementshape.h"
#include "svgelementtextcontent.h"
#include "curvearc.h"
#include "curveguide.h"
#include "svgglyphstore.h"
#include "svgpathextent.h"
#include <QList>
#include <QMap>
#include <QPainterPath>
#include <QPen>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QPainter;

// A text on the canvas: a container of textcontent children (one for a
// single-line text) or tspan lines. It forwards its attributes and text to
// the children, gathers their glyph outlines into its own outline, and keeps
// the inline-editing selection and the arc of a curved text.
//
// Implementation by concern:
//   svgelementtext.cpp          attributes, text, hit test, glyph data
//   svgelementtext_outline.cpp  layout, outline assembly, transforms, bbox
//   svgelementtext_caret.cpp    caret, character boxes and selection
//   svgelementtext_curve.cpp    text on an arc and its guide circle
class CSVGElementText : public CSVGElementShape
{
public:
    explicit CSVGElementText(CSVGDocument* document);
    ~CSVGElementText() override;

    // --- element slots -------------------------------------------------------
    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    void SetAttributeOfId(const std::wstring& name, int id, const std::wstring& value, bool notify) override;
    void SetAttributeBesideShapeChildren(const std::wstring& name, const std::wstring& value, bool notify) override;
    // The children's text; each tspan line starts with a carriage return.
    std::wstring GetText() const override;
    // The text as it reads on the canvas: tspan pieces that flow on from
    // the one before joined, one that starts a line of its own (its own y,
    // or its own x with a dy) after a line feed; the same as GetText for a
    // text without tspans.
    std::wstring VisibleText() const;
    std::wstring GetExtraText() const override;
    void SetText(const std::wstring& text, bool notify) override;
    void SetExtraText(const std::wstring& text) override;
    // Relayouts, then scales the bbox to the size; a text without extent
    // in a direction keeps its bbox unchanged.
    void ScaleToSize(int width, int height) override;
    // The point lies in the rotated bound rectangle.
    bool HitTest(float x, int y, std::wstring& text, std::wstring& id) override;
    void UpdateBBox() override;
    void TransformPaths(const QTransform& transform) override;
    // The outline's box, kept from the layout through its translations
    // while the outline holds lines only.
    std::optional<QRectF> KnownPainterPathBound() const override;
    // Full relayout of the children from the text and the attributes. The
    // outline is the glyphs' union; without uniteGlyphs they are only put
    // together (the same extent, for a layout whose box alone is read).
    virtual void UpdateLayoutTransform(bool withCurve, bool uniteGlyphs = true);

    // --- attributes and glyph data -------------------------------------------------
    // "x", "y" and "text-curvature"; false for every other name.
    bool SetLayoutAttribute(const std::wstring& name, const std::wstring& value);
    float GetOriginX() const { return m_fOriginX; }
    float GetOriginY() const { return m_fOriginY; }
    bool UsesSvgFont() const;
    bool HasTspanChild() const;
    QList<QPainterPath> GetContentPaths() const;
    void TransformChildren(const QTransform& transform);
    QMap<int, QPainterPath> GetGlyphPathMap() const;
    void SetGlyphPathMap(const QMap<int, QPainterPath>& map);
    QList<QPainterPath> GetGlyphPaths() const;
    QList<QPainterPath> GetDistortPolygons() const { return m_distortPaths; }
    void SetDistortPolygons(const QList<QPainterPath>& paths);
    QList<QPainterPath> GetCurvePolygons() const { return m_curvePaths; }
    void SetCurvePolygons(const QList<QPainterPath>& paths);
    void DrawEditingText(QPainter* painter);

    // --- outline and transforms ------------------------------------------------------
    // A glyph of the outline where it stands; solid, when not empty, is
    // the same glyph with its own overlaps removed, at the origin, to be
    // moved by at (its box there is box). A glyph of a system font names
    // the table that keeps it and its code point, so that the unions of
    // the same neighbours are made once. With pathAtOrigin the path, too,
    // stands at the origin, to be moved by at where it is read.
    struct GlyphPiece
    {
        QPainterPath path;
        QPainterPath solid;
        QPointF at;
        QRectF box;
        std::shared_ptr<SvgGlyphStore::Table> font = nullptr;
        uint codePoint = 0;
        bool pathAtOrigin = false;
        std::optional<SvgPathExtent::Extent> solidExtent;   // the solid's, when it is all lines

        // The path where the glyph stands.
        QPainterPath Placed() const { return pathAtOrigin ? path.translated(at.x(), at.y()) : path; }
    };
    // The union of the pieces: only glyphs that overlap or touch are united
    // with each other; every other one is its solid form, appended.
    // With extent, that receives the union's extent when it is all lines.
    static QPainterPath UniteGlyphs(const std::vector<GlyphPiece>& pieces,
                                    std::optional<SvgPathExtent::Extent>* extent = nullptr);
    void RebuildOutline(const QTransform& transform, bool withCurve);
    void UpdateTextTransform(bool withCurve);
    void TransformGlyphPaths(const QTransform& transform);
    QRectF GetUnrotatedBound() const;
    QTransform GetTransformAttribute(const std::wstring& name) const;
    // GetAttribute of the name of id: a copy, without the name looked up
    // (nor a wide form of the text kept).
    std::wstring AttributeOfId(int id) const;
    QTransform GetRotateTransform() const;

    // --- caret, character boxes and selection ----------------------------------------
    // Caret index under the point: 0 inside the text but beside every
    // character, -1 outside.
    int HitTestCharacter(float x, float y);
    CSVGRect GetCaretRect(int index) const;
    void SelectCharsInRect(const CSVGRect& rect);
    QList<int> GetSelectedCharRange() const;
    // Index -> character (one code point, one or two UTF-16 units).
    QMap<int, QString> CollectCharData() const;
    QMap<int, CSVGRect> CollectCharBoxes() const;
    QRectF GetCharBoxesBound() const;

    // --- curvature ----------------------------------------------------------------------
    void SetCurvature(float curvature);
    float GetCurvature() const { return m_fCurvature; }
    float GetCurveAngle() const { return m_fCurveAngle; }
    void ReadCurvatureAttributes();
    static double ClampCurvature(double value);
    void CurveChildGlyphs(CSVGElementTextContent* child, float curvature, float curveAngle);
    void RebuildCurvedLayout();
    void TransformCurvePaths(const QTransform& transform);
    void TransformCurveGuide(const QTransform& transform);
    void SetCurveArc(const QPointF& centre, double radius, double start, double end, double direction);
    void ResetCurveArc();
    void TakeChildArc(CSVGElementTextContent* child);
    const CurveArc& GetCurveArc() const { return m_curveArc; }
    void SetCurveGuideCircle(const QPointF& centre, double radius);
    void ResetCurveGuide();
    bool HasCurveGuidePath() const;
    QPainterPath GetCurveGuidePath() const { return m_curveGuide.circle; }
    const CurveGuide& GetCurveGuide() const { return m_curveGuide; }
    void DrawCurveGuide(QPainter* painter, double zoom);
    // Dashed pink, at least 0.6 wide, thinner as the canvas zooms in.
    static QPen CurveGuidePen(double zoom);

protected:
    // The outline is handed out for change: its extent is no longer known.
    void SettleOutline() override { m_outlineExtent.reset(); }

private:
    // SetAttribute of a name whose id is known; the shape children are
    // skipped unless shapeChildren.
    void SetAttributeAndLines(const std::wstring& name, int id, const std::wstring& value, bool notify,
                              bool shapeChildren);
    // A laid-out line: a textcontent child, or the textcontent of a tspan
    // line, with the text index of its first character minus one.
    struct ContentLine
    {
        CSVGElementTextContent* content;
        CSVGElement* tspan;   // null for a direct child
        int indexOffset;
    };
    QList<CSVGElementTextContent*> ContentChildren() const;
    // Every direct textcontent and every tspan line, in order. A tspan
    // line's indices follow GetText: after the text before it and its
    // carriage return.
    std::vector<ContentLine> ContentLines() const;
    // Appends (SVG font) or unites (system font) a glyph into a sum.
    void AddGlyph(QPainterPath& sum, const QPainterPath& glyph, bool append) const;
    void ResetChildCurve(CSVGElementTextContent* child);
    // Collects the child's glyphs (and, with curve, its curved glyphs) into
    // the lists and this element's glyph and curve path records; without
    // glyphs (a move, which moves the outline itself) only into the records.
    void TakeChildGlyphs(const CSVGElementTextContent* content, bool curve, std::vector<GlyphPiece>* glyphs,
                         QList<QPainterPath>& curved, int indexOffset = 0);
    // The three-step placement by the transform and rotation angle; each
    // step's transform goes to apply, and bounds is mapped along.
    void PlaceByTransform(QRectF bounds, const std::function<void(const QTransform&)>& apply);

    float m_fOriginX = 0.0f;
    float m_fOriginY = 0.0f;
    float m_fCurvature = 0.0f;
    float m_fCurveAngle = 0.0f;
    QList<int> m_selectedIndices;
    // The glyphs where they stood, and the moves made since, in order:
    // they are moved when first read (a load moves a text several times
    // and reads its glyphs seldom).
    mutable QMap<int, QPainterPath> m_glyphPaths;
    mutable SvgMoveList m_glyphMoves;
    mutable std::mutex m_glyphLock;
    // Lines' glyphs taken and not yet added to m_glyphPaths: each line's
    // glyphs and their moves as they were when taken, and the offset of
    // its indices (added in turn, a later one over an earlier one).
    struct GlyphSource
    {
        std::shared_ptr<const CSVGElementTextContent::GlyphList> glyphs;
        bool atOrigins = false;   // each glyph is moved to its pen position before the moves, if it has one
        SvgMoveList moves;
        int indexOffset = 0;
    };
    mutable std::vector<GlyphSource> m_glyphSources;
    // Adds the lines' glyphs taken and applies the moves made since the
    // glyphs were read; the lock held.
    void SettleGlyphPaths() const;
    // Some glyph is kept (taken or added); the lock held.
    bool HoldsGlyphs() const;
    void ClearGlyphPaths();
    // The outline's extent while it holds lines only, moved along with it,
    // and what tells the outline it is of (its count of elements, its
    // first and last point).
    struct OutlineExtent
    {
        SvgPathExtent::Extent extent;
        int count = 0;
        QPointF first;
        QPointF last;
    };
    std::optional<OutlineExtent> m_outlineExtent;
    // Keeps extent for the outline as it is, or forgets it without one.
    void KeepOutlineExtent(const std::optional<SvgPathExtent::Extent>& extent);
    // m_outlinePath.boundingRect(), from the extent when it is known.
    QRectF OutlineBound() const;
    // The extent kept, when it is still the outline's.
    std::optional<OutlineExtent> CurrentOutlineExtent() const;
    // Keeps extent, moved as the outline was moved by transform, for the
    // outline as it now is.
    void FollowOutlineMove(std::optional<OutlineExtent> extent, const QTransform& transform);
    QList<QPainterPath> m_distortPaths;
    QList<QPainterPath> m_curvePaths;
    CurveGuide m_curveGuide;
    CurveArc m_curveArc;
};
