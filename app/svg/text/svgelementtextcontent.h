#pragma once

#include "svgelementshape.h"
#include "svgrect.h"
#include "curvearc.h"
#include "svgglyphstore.h"
#include "svgmovelist.h"
#include <QChar>
#include <QFont>
#include <QHash>
#include <QMap>
#include <QMultiHash>
#include <QPainterPath>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QTransform>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// The characters of a text line (or of several lines split by line feeds)
// and their layout: one glyph outline, character box and pen position per
// character index, one index per Unicode code point as the element's text
// holds them (an emoji is one index and one glyph or box). A character the
// font lacks is drawn in the installed font that has it. Index 0 of the box maps is the caret box in front of the
// first character. Glyphs come from a system font, or from one of the
// framework's SVG fonts when "json-font-id" names one.
class CSVGElementTextContent : public CSVGElementShape
{
public:
    // One SVG font: element name -> attribute sets (as the framework hands it).
    using SvgFont = QMultiHash<QString, QHash<QString, QString>>;

    explicit CSVGElementTextContent(CSVGDocument* document);
    ~CSVGElementTextContent() override;

    void SetText(const std::wstring& text, bool notify) override;
    // Both settle the box of the last layout or move first.
    void BuildPath() override;
    void UpdateBBox() override;
    // Never hit by a selection rectangle: the text element answers for it.
    bool IntersectsRect(const CSVGRect& rect) override;

    // Lays the text out with (x, y) as start point.
    void LayoutGlyphs(float x, float y);
    void ReadFontStyle();
    void MeasureLineWidths(const std::wstring& text, const QFont& font);
    bool doesFontSupportChar(const QFont& font, const QChar& character);

    CSVGRect GetCaretRect(int index) const;
    // Caret index for a click, -1 when no box is hit.
    int HitTestCharacter(float x, float y) const;
    QList<int> SelectCharsInRect(const CSVGRect& rect) const;
    void TransformGlyphs(const QTransform& transform);
    void TransformContent(const QTransform& transform);

    // Index (from 1, one per code point) -> the character, one or two
    // UTF-16 units; made when asked for.
    QMap<int, QString> GetCharMap() const;
    // The characters of the last layout, one code point each (index i + 1).
    const std::wstring& GetLayoutText() const { return m_layoutText.Text(); }
    int GetCharCount() const { return int(m_layoutText.size()); }
    // GetText().size(), without a copy of the text.
    size_t TextLength() const { return TextRef().size(); }
    // The character at an index of GetCharMap(); empty when there is none.
    QString GetCharAt(int index) const;
    QMap<int, CSVGRect> GetCharBoxes() const
    {
        SettleCharBoxes();
        return m_charBoxes.ToMap();
    }
    // Glyphs by character index, the indices one after another from 1,
    // each with the pen position it is moved to when it has one. An index
    // may have a pen position and no glyph (a line feed of a system-font
    // layout) or neither. Pen positions are set in index order; the
    // characters of a line share the height of theirs.
    class GlyphList
    {
    public:
        // No index has a glyph.
        bool IsEmpty() const { return m_glyphCount == 0; }
        int GlyphCount() const { return m_glyphCount; }
        bool HasOrigins() const { return m_bHasOrigins; }
        // The last index that has a glyph or a pen position.
        int Size() const { return int(m_flags.size()); }
        void Reserve(size_t count);
        // Sets the glyph, and the pen position, of an index (after those
        // of the indices before it).
        void SetGlyph(int index, const QPainterPath& glyph);
        void SetGlyph(int index, const QPainterPath& glyph, const QPointF& origin);
        void SetOrigin(int index, const QPointF& origin);
        const QPainterPath* Find(int index) const
        {
            return index >= 1 && index <= Size() && (m_flags[size_t(index - 1)] & kGlyph) ? &m_glyphs[size_t(index - 1)]
                                                                                       : nullptr;
        }
        std::optional<QPointF> FindOrigin(int index) const;
        // The glyphs in index order.
        std::vector<QPainterPath> Glyphs() const;
        // Each glyph moved to its pen position first when toOrigins, then
        // by each move in turn; without pen positions.
        GlyphList Moved(bool toOrigins, const SvgMoveList& moves) const;
        QMap<int, QPainterPath> ToMap() const;
        QMap<int, QPointF> OriginMap() const;

    private:
        enum : unsigned char { kGlyph = 1, kOrigin = 2 };
        // The slot of an index, the ones before it made when missing.
        size_t Slot(int index);
        // SetOrigin on the slot of the index.
        void PlaceOrigin(size_t slot, int index, const QPointF& origin);

        // The height of the pen position of the index at and after a
        // run's first index, up to the next run's.
        struct HeightRun
        {
            int first;
            double y;
        };
        double OriginY(int index) const;

        std::vector<QPainterPath> m_glyphs;
        std::vector<double> m_originXs;
        std::vector<HeightRun> m_originYs;
        std::vector<unsigned char> m_flags;
        int m_glyphCount = 0;
        bool m_bHasOrigins = false;
    };

    // The glyphs where the layout put them, moved by every move since.
    QMap<int, QPainterPath> GetGlyphPathMap() const;
    // The same as a list.
    std::shared_ptr<const GlyphList> GetMovedGlyphs() const;
    // The same as the glyphs the layout placed, whether they are moved to
    // their pen positions first, and the moves not yet made on them (the
    // placed and moved glyphs are made when read). Shared, not copied;
    // null before a layout.
    std::shared_ptr<const GlyphList> GetUnmovedGlyphs() const
    {
        return m_bGlyphsAtOrigins ? m_layoutGlyphs : m_glyphs;
    }
    bool UnmovedGlyphsAtOrigins() const { return m_bGlyphsAtOrigins; }
    const SvgMoveList& GetGlyphMoves() const { return m_glyphMoves; }
    // The glyphs where the last layout put them.
    QMap<int, QPainterPath> GetLayoutGlyphPathMap() const;
    QMap<int, CSVGRect> GetLayoutBoxes() const { return m_layoutBoxes.ToMap(); }
    // The layout's box of an index; none when it has no box.
    std::optional<CSVGRect> FindLayoutBox(int index) const { return m_layoutBoxes.Find(index); }
    // Index -> pen position of the last layout; made when asked for.
    QMap<int, QPointF> GetOriginMap() const;
    // Line (from 1) -> width, and line -> offset by the anchor, of each
    // line that has characters; made when asked for.
    QMap<int, int> GetLineWidths() const;
    QMap<int, int> GetLineOffsets() const;

    // A glyph of the last system-font layout as its font's store keeps it
    // made solid (its own overlaps removed), at its pen position, with its
    // box there; the text element unites its glyphs from these.
    struct SolidGlyph
    {
        int index = 0;
        QPainterPath solid;   // at the pen position (0, 0)
        QPointF at;
        QRectF box;
        std::shared_ptr<SvgGlyphStore::Table> font;   // the table that keeps the glyph
        uint codePoint = 0;
        std::optional<SvgPathExtent::Extent> extent;   // the solid's, when it is all lines
    };
    const std::vector<SolidGlyph>& GetSolidGlyphs() const { return m_solidGlyphs; }
    void DropSolidGlyphs() { std::vector<SolidGlyph>().swap(m_solidGlyphs); }

    // Written by the text element's curvature layout.
    const QMap<int, QPainterPath>& GetCurvedGlyphPathMap() const { return m_curvedGlyphPaths; }
    void SetCurvedGlyphPathMap(const QMap<int, QPainterPath>& map) { m_curvedGlyphPaths = map; }
    const CurveArc& GetCurveArc() const { return m_curveArc; }
    void SetCurveArc(const CurveArc& arc) { m_curveArc = arc; }

    // Style values of the last layout.
    std::wstring GetFontFamily() const { return m_strFontFamily; }
    std::wstring GetSvgFontId() const { return m_strSvgFontId; }
    float GetFontSize() const { return m_fFontSize; }
    float GetLetterSpacing() const { return m_fLetterSpacing; }
    float GetLeading() const { return m_fLeading; }
    bool IsUnderline() const { return m_bUnderline; }
    bool IsBold() const { return m_bBold; }
    bool IsItalic() const { return m_bItalic; }
    // The ascent of MakeFont() as the last system-font layout found it,
    // while the style fields are the ones it read; none otherwise.
    std::optional<double> GetLayoutAscent() const { return m_layoutAscent; }

    // The system font of the current style fields: the named family, or a
    // CJK-capable default when it is not installed.
    QFont MakeFont() const;
    // One character of a text: a single code point, one or two UTF-16 units.
    static QString CharacterOf(wchar_t codePoint);
    // A font size (layout units) that is positive, finite and at most
    // kMaxSvgFontSize; 0 for anything else.
    static float ClampFontSize(float size);

    // The framework's SVG font of that id when it is usable: a font without
    // a positive "units-per-em" cannot be scaled and counts as missing.
    static bool FindSvgFont(const std::wstring& id, SvgFont& font);

    // The union of the non-empty boxes of parent's text content children
    // (and tspan children when withTspans); an empty rectangle when none.
    static CSVGRect UnitedChildBoxes(const CSVGElement* parent, bool withTspans);

protected:
    void SettleOutline() override;

private:
    // Boxes by character index, the indices one after another from First()
    // (0, the caret box, or 1 when a leading line feed left none).
    class BoxList
    {
    public:
        bool IsEmpty() const { return m_boxes.empty(); }
        int Size() const { return int(m_boxes.size()); }
        int First() const { return m_first; }
        int Last() const { return m_first + Size() - 1; }
        void Clear() { std::vector<CSVGRect>().swap(m_boxes); m_first = 0; }
        void Reserve(size_t count) { m_boxes.reserve(count); }
        const CSVGRect* Find(int index) const
        {
            return index >= m_first && index <= Last() ? &m_boxes[size_t(index - m_first)] : nullptr;
        }
        CSVGRect Value(int index) const
        {
            const CSVGRect* box = Find(index);
            return box ? *box : CSVGRect();
        }
        CSVGRect& At(int position) { return m_boxes[size_t(position)]; }
        const CSVGRect& At(int position) const { return m_boxes[size_t(position)]; }
        // Sets the box of an index that has one, or of the index just
        // before or after those.
        void Insert(int index, const CSVGRect& box);
        QMap<int, CSVGRect> ToMap() const;

    private:
        std::vector<CSVGRect> m_boxes;
        int m_first = 0;
    };

    void LayoutSystemFont(const std::wstring& text);
    void LayoutSvgFont(const std::wstring& text, const SvgFont& font);
    // The SVG-font rule of MeasureLineWidths.
    void MeasureSvgFontLines(const std::wstring& text, const SvgFont& font);
    // The glyphs of one font in a layout.
    class GlyphCache;
    // MeasureLineWidths with the layout's glyphs of the font, when given.
    void MeasureLineWidths(const std::wstring& text, const QFont& font, GlyphCache* glyphs);
    // A rectangle with both diagonals: the glyph of a character no font draws.
    static QPainterPath CrossedBox(const QRectF& rect);
    // The layout's boxes: as a BoxList, with the top and the height of
    // a run of indices that share them (a line's, mostly) kept once.
    class LayoutBoxList
    {
    public:
        bool IsEmpty() const { return m_spans.empty(); }
        int Size() const { return int(m_spans.size()); }
        int First() const { return m_first; }
        int Last() const { return m_first + Size() - 1; }
        void Clear();
        void Reserve(size_t count) { m_spans.reserve(count); }
        std::optional<CSVGRect> Find(int index) const;
        CSVGRect Value(int index) const;
        // The box at a position from First().
        CSVGRect At(int position) const;
        // As BoxList::Insert.
        void Insert(int index, const CSVGRect& box);
        QMap<int, CSVGRect> ToMap() const;
        BoxList ToBoxList() const;

    private:
        struct Span
        {
            float x;
            float width;
        };
        // The top and height of the boxes from first to the next run's.
        struct Run
        {
            int first;
            float y;
            float height;
        };
        const Run& RunOf(int index) const;
        // Alike in every bit, so that each box reads back as it was set.
        static bool SameRun(const Run& run, float y, float height)
        {
            return std::memcmp(&run.y, &y, sizeof y) == 0 && std::memcmp(&run.height, &height, sizeof height) == 0;
        }

        std::vector<Span> m_spans;
        std::vector<Run> m_runs;
        int m_first = 0;
    };

    BoxList AlignWordBoxes(const LayoutBoxList& boxes);
    void ComputeLineOffsets(const QString& anchor);
    // The box of the outline, so the text element's bound sees the glyphs:
    // worked out when first read (an imported layout is moved before that).
    void UpdateOwnBBox();
    void SettleOwnBBox();

    std::wstring m_strFontFamily = L"SimSun";
    std::wstring m_strSvgFontId;
    std::wstring m_strAnchor = L"start";
    bool m_bUnderline = false;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_bRegular = false;
    bool m_bMedium = false;
    bool m_bBlack = false;
    bool m_bMediumItalic = false;
    bool m_bBoldItalic = false;
    bool m_bBlackItalic = false;
    // The flags of the state below, side by side (each alone between wider
    // members would take their width).
    // m_glyphs are the layout's, not kept, moved to their origins when read.
    bool m_bGlyphsAtOrigins = false;
    // The outline is m_joinedOutline.
    bool m_bOutlineJoinsGlyphs = false;
    // The join is not made yet: it is made of the glyphs when the outline is
    // first read (an imported text reads its own united outline, seldom its
    // lines'), and so is the box's outline while m_bBoxOfJoin.
    bool m_bJoinPending = false;
    bool m_bBoxOfJoin = false;
    // m_layoutGlyphs stand at the origin, each to be moved to its pen position.
    bool m_bLayoutAtOrigins = false;
    // The character boxes are the layout's, not copied until read.
    mutable bool m_bCharBoxesOfLayout = false;
    // The box is to be m_boxOutline's.
    bool m_bBoxPending = false;
    float m_fFontSize = 12.0f;
    float m_fLetterSpacing = 0.0f;
    float m_fLeading = 0.0f;
    float m_fStartX = 0.0f;
    float m_fStartY = 0.0f;
    std::optional<double> m_layoutAscent;
    // The characters of the last layout: the element's own text, not
    // copied, until that is set anew.
    class LayoutText
    {
    public:
        LayoutText() = default;
        LayoutText(const LayoutText&) = delete;
        LayoutText& operator=(const LayoutText&) = delete;
        void Share(const std::wstring& text)
        {
            m_shared = &text;
            std::wstring().swap(m_own);
        }
        // Keeps a copy of the text shared.
        void Keep()
        {
            if (m_shared)
                m_own = *m_shared;
            m_shared = nullptr;
        }
        const std::wstring& Text() const { return m_shared ? *m_shared : m_own; }
        size_t size() const { return Text().size(); }
        bool empty() const { return Text().empty(); }
        wchar_t operator[](size_t i) const { return Text()[i]; }

    private:
        const std::wstring* m_shared = nullptr;
        std::wstring m_own;
    };
    LayoutText m_layoutText;
    // The current glyphs; while m_bGlyphsAtOrigins they are not kept but
    // are the layout's moved to their origins (one copy per character
    // made only when read).
    std::shared_ptr<const GlyphList> m_glyphs;
    // Moves of the glyphs since the layout, made on them when read.
    SvgMoveList m_glyphMoves;
    // The glyphs joined in order, when m_bOutlineJoinsGlyphs (the outline
    // shares it until something else changes the outline): a move of the
    // glyphs moves it as a whole.
    QPainterPath m_joinedOutline;
    // The layout's glyphs and pen positions; a system-font layout keeps
    // each placed glyph as its font keeps it, at the origin, to be moved to
    // its pen position when read (shared, not one copy per character).
    std::shared_ptr<GlyphList> m_layoutGlyphs;
    const GlyphList& LayoutGlyphs() const;
    // The box of the layout's glyphs, once worked out.
    std::optional<QRectF> m_layoutBounds;
    QRectF LayoutBounds();
    // The character boxes; the placement asked for last (TransformContent,
    // which places the layout's boxes anew) and the moves since are made
    // on them when they are read.
    mutable BoxList m_charBoxes;
    struct Placement
    {
        QTransform transform;
        QPointF shift;   // the layout's glyphs' corner to the origin, a translation
    };
    mutable std::optional<Placement> m_pendingPlacement;
    mutable SvgMoveList m_pendingBoxMoves;
    mutable std::mutex m_charBoxLock;
    void SettleCharBoxes() const;
    // SettleCharBoxes with the lock held.
    void PlaceCharBoxes() const;
    LayoutBoxList m_layoutBoxes;
    // Per line, from 1: the width of a line that has characters (the
    // running sum of MeasureLineWidths) and its offset by the anchor.
    struct LineMeasure
    {
        int width = 0;
        int offset = 0;
        bool measured = false;   // the line has characters
    };
    std::vector<LineMeasure> m_lines;
    void SetLineWidth(int line, int width);
    // 0 for a line without characters, or past the last.
    int LineOffset(int line) const;
    CurveArc m_curveArc;
    QMap<int, QPainterPath> m_curvedGlyphPaths;
    std::vector<SolidGlyph> m_solidGlyphs;
    QPainterPath m_boxOutline;   // the outline whose box the box is to be, until m_bBoxPending is read
};
