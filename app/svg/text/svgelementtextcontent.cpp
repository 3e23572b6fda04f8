#include "svgelementtextcontent.h"

// Characters, style fields, the system-font layout, the caret, hit and
// selection queries and the glyph transforms of a text content element.
// The SVG-font layout is in svgelementtextcontent_svgfont.cpp.

#include "svgfontsubstitutes.h"
#include "svgglyphstore.h"
#include "svglimits.h"
#include "svglinewidths.h"
#include "svgtightpath.h"
#include "svgutil.h"
#include "logcategories.h"
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QtDebug>
#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace {

// The box moved so that its centre is the transform applied to its centre.
CSVGRect moveCentre(const CSVGRect& box, const QTransform& transform)
{
    const QPointF centre = transform.map(QPointF(box.x + box.width / 2.0, box.y + box.height / 2.0));
    return CSVGRect(float(centre.x() - box.width / 2.0), float(centre.y() - box.height / 2.0), box.width,
                    box.height);
}

// Widens bounds by the box of path, unless it is empty.
void uniteBox(QRectF& bounds, const QPainterPath& path)
{
    if (!path.isEmpty())
        bounds = bounds.isNull() ? path.boundingRect() : bounds.united(path.boundingRect());
}

// The box of a path that is empty or not, widening bounds.
void uniteBox(QRectF& bounds, const QRectF& box, bool empty)
{
    if (!empty)
        bounds = bounds.isNull() ? box : bounds.united(box);
}

uint codePointOf(const QString& character)
{
    if (character.size() == 1 && !character.at(0).isSurrogate())
        return character.at(0).unicode();
    const QVector<uint> ucs4 = character.toUcs4();
    return ucs4.isEmpty() ? 0 : ucs4.first();
}

// QString::fromStdWString(value).toLower(), without the wide conversion for
// an ASCII value (most style names are).
QString lowerStyleName(const std::wstring& value)
{
    if (!std::all_of(value.begin(), value.end(), [](wchar_t c) { return uint(c) < 128u; }))
        return QString::fromStdWString(value).toLower();
    QString lower(int(value.size()), Qt::Uninitialized);
    for (size_t i = 0; i < value.size(); ++i) {
        const wchar_t c = value[i];
        lower[int(i)] = QLatin1Char(char(c >= L'A' && c <= L'Z' ? c - L'A' + L'a' : c));
    }
    return lower;
}

} // namespace

// The store's table of the font, and the raw font that makes a glyph the
// table lacks (made on the first). Glyphs are made with the layout's own
// font, not the table's, which other threads' layouts read.
class CSVGElementTextContent::GlyphCache
{
public:
    explicit GlyphCache(const QFont& font) : m_font(font), m_table(SvgGlyphStore::TableOf(font)) {}

    const SvgGlyph& Get(const QString& character) { return Get(codePointOf(character), &character); }

    // The glyph of a code point; character holds it as UTF-16 when the
    // caller has it at hand.
    const SvgGlyph& Get(uint codePoint, const QString* given = nullptr)
    {
        // Latin letters and figures come again and again: each is looked
        // up in the table once a layout.
        const bool ascii = codePoint < m_ascii.size();
        if (ascii && m_ascii[codePoint])
            return *m_ascii[codePoint];
        return Look(codePoint, given);
    }
    const SvgGlyphStore::Table& Font() const { return *m_table; }
    const std::shared_ptr<SvgGlyphStore::Table>& Shared() const { return m_table; }

private:
    // A path of one lone move (a space's outline) writes its shared
    // elements when asked whether it is empty while a copy of it is being
    // changed: the layout takes such glyphs as copies of its own.
    static QPainterPath OwnPath(const QPainterPath& path)
    {
        if (path.elementCount() != 1)
            return path;
        // Made with room for its one element; the position set again marks
        // its boxes for working out, which is done here.
        const QPainterPath::Element move = path.elementAt(0);
        QPainterPath own(QPointF(move.x, move.y));
        own.setElementPositionAt(0, move.x, move.y);
        own.setFillRule(path.fillRule());
        own.boundingRect();
        own.controlPointRect();
        return own;
    }
    // Get's way past the code points found so far.
    Q_NEVER_INLINE const SvgGlyph& Look(uint codePoint, const QString* given)
    {
        const SvgGlyph* glyph = m_table->Find(codePoint);
        if (!glyph) {
            const QString character = given ? *given : CSVGElementTextContent::CharacterOf(wchar_t(codePoint));
            if (!m_rawMade) {
                m_raw = QRawFont::fromFont(m_font);
                m_rawMade = true;
            }
            glyph = &m_table->Add(codePoint, SvgGlyphStore::Make(m_font, m_raw, codePoint, character));
        }
        glyph = &Own(codePoint, *glyph);
        if (codePoint < m_ascii.size())
            m_ascii[codePoint] = glyph;
        return *glyph;
    }
    const SvgGlyph& Own(uint codePoint, const SvgGlyph& glyph)
    {
        if (glyph.outline.elementCount() != 1 && glyph.solid.elementCount() != 1)
            return glyph;
        const auto [it, added] = m_own.try_emplace(codePoint, glyph);
        if (added) {
            it->second.outline = OwnPath(glyph.outline);
            it->second.solid = OwnPath(glyph.solid);
        }
        return it->second;
    }

    const QFont m_font;
    std::shared_ptr<SvgGlyphStore::Table> m_table;
    // The table's glyphs of the code points below 128 found so far (a
    // glyph stays where it is as long as its table, an own copy as long
    // as the layout).
    std::array<const SvgGlyph*, 128> m_ascii{};
    std::unordered_map<uint, SvgGlyph> m_own;
    QRawFont m_raw;
    bool m_rawMade = false;
};

QString CSVGElementTextContent::CharacterOf(wchar_t codePoint)
{
    const uint ucs4 = uint(codePoint);
    // The ASCII characters are made once and shared by every text.
    static const std::array<QString, 128> ascii = [] {
        std::array<QString, 128> made;
        for (ushort c = 0; c < 128; ++c)
            made[c] = QString(QChar(c));
        return made;
    }();
    if (ucs4 < 128u)
        return ascii[ucs4];
    // Below the surrogates one unit is the character itself.
    if (ucs4 < 0xD800u)
        return QString(QChar(ushort(ucs4)));
    return QString::fromUcs4(&ucs4, 1);
}

void CSVGElementTextContent::BoxList::Insert(int index, const CSVGRect& box)
{
    if (m_boxes.empty()) {
        m_first = index;
        m_boxes.push_back(box);
    } else if (index >= m_first && index <= Last()) {
        m_boxes[size_t(index - m_first)] = box;
    } else if (index == Last() + 1) {
        m_boxes.push_back(box);
    } else {
        Q_ASSERT(index == m_first - 1);
        m_boxes.insert(m_boxes.begin(), box);
        m_first = index;
    }
}

QMap<int, CSVGRect> CSVGElementTextContent::BoxList::ToMap() const
{
    QMap<int, CSVGRect> map;
    for (int i = 0; i < Size(); ++i)
        map.insert(map.cend(), m_first + i, m_boxes[size_t(i)]);
    return map;
}

const CSVGElementTextContent::GlyphList& CSVGElementTextContent::LayoutGlyphs() const
{
    static const GlyphList none;
    return m_layoutGlyphs ? *m_layoutGlyphs : none;
}

QMap<int, QPointF> CSVGElementTextContent::GetOriginMap() const
{
    return LayoutGlyphs().OriginMap();
}

QMap<int, QString> CSVGElementTextContent::GetCharMap() const
{
    QMap<int, QString> map;
    for (size_t i = 0; i < m_layoutText.size(); ++i)
        map.insert(map.cend(), int(i + 1), CharacterOf(m_layoutText[i]));
    return map;
}

QString CSVGElementTextContent::GetCharAt(int index) const
{
    if (index < 1 || index > GetCharCount())
        return QString();
    return CharacterOf(m_layoutText[size_t(index - 1)]);
}

CSVGElementTextContent::CSVGElementTextContent(CSVGDocument* document)
    : CSVGElementShape(document, L"textcontent", SVG_ELEM_TEXTCONTENT)
{
    m_fFontSize = 12.0f * g_svgUtil.PointSizeFactor();
}

CSVGElementTextContent::~CSVGElementTextContent() = default;

void CSVGElementTextContent::SetText(const std::wstring& text, bool notify)
{
    m_layoutText.Keep();
    CSVGElement::SetText(text, notify);
    ClearStartTag();
    if (notify)
        InvalidatePath();
}

bool CSVGElementTextContent::IntersectsRect(const CSVGRect&)
{
    return false;
}

void CSVGElementTextContent::ReadFontStyle()
{
    m_layoutAscent.reset();
    // A line's own value, else its tspan's, else its text's: a line read
    // from a file carries no style of its own.
    const auto computed = [this](int id) {
        std::wstring value = GetComputedStyleValue(id);
        for (CSVGElement* up = GetParent(); value.empty() && up; up = up->GetParent()) {
            const int type = up->GetType();
            if (type != SVG_ELEM_TSPAN && type != SVG_ELEM_TEXT)
                break;
            if (auto* styled = dynamic_cast<CSVGElementStyleable*>(up))
                value = styled->GetComputedStyleValue(id);
        }
        return value;
    };
    auto style = [&computed](int id) { return g_svgUtil.ToQString(computed(id)); };

    QString size = style(SVG_ATTR_FONT_SIZE);
    if (!size.isEmpty()) {
        if (size.indexOf(QLatin1String("pt"), 0, Qt::CaseInsensitive) > 0) {
            size.remove(QLatin1String("pt"), Qt::CaseInsensitive);
            m_fFontSize = g_svgUtil.StrToNumber(size.toStdWString()) * g_svgUtil.PointSizeFactor();
        } else {
            size.remove(QLatin1String("px"), Qt::CaseInsensitive);
            m_fFontSize = g_svgUtil.StrToNumber(size.toStdWString());
        }
        m_fFontSize = ClampFontSize(m_fFontSize);
    }
    m_strFontFamily = computed(SVG_ATTR_FONT_FAMILY);
    m_strSvgFontId = GetAttribute(L"json-font-id");
    m_fLetterSpacing = g_svgUtil.StrToNumber(computed(SVG_ATTR_LETTER_SPACING));
    m_fLeading = g_svgUtil.StrToNumber(computed(SVG_ATTR_LEADING));

    m_bUnderline = m_bBold = m_bItalic = m_bRegular = m_bMedium = m_bBlack = false;
    m_bMediumItalic = m_bBoldItalic = m_bBlackItalic = false;
    const QString s = lowerStyleName(computed(SVG_ATTR_FONT_STYLE));
    m_bItalic = s == QLatin1String("italic");
    m_bUnderline = computed(SVG_ATTR_TEXT_DECORATION) == L"underline";
    m_bBold = s == QLatin1String("bold");
    m_bRegular = s == QLatin1String("regular");
    m_bMedium = s == QLatin1String("medium");
    m_bBlack = s == QLatin1String("black");
    m_bMediumItalic = s == QLatin1String("mediumitalic");
    m_bBoldItalic = s == QLatin1String("bolditalic");
    m_bBlackItalic = s == QLatin1String("blackitalic");
}

float CSVGElementTextContent::ClampFontSize(float size)
{
    if (!(size > 0.0f))
        return 0.0f;
    return std::min(size, kMaxSvgFontSize);
}

QFont CSVGElementTextContent::MakeFont() const
{
    QFont font;
    font.setFamily(ResolveSvgFontFamily(g_svgUtil.ToQString(m_strFontFamily)));
    const int pixels = int(ClampFontSize(m_fFontSize));
    if (pixels > 0)
        font.setPixelSize(pixels);
    font.setUnderline(m_bUnderline);
    if (m_bRegular) {
        font.setStyle(QFont::StyleNormal);
    } else if (m_bBold) {
        font.setWeight(75);
    } else if (m_bItalic) {
        font.setStyle(QFont::StyleItalic);
    } else if (m_bMedium) {
        font.setWeight(57);
    } else if (m_bBlack) {
        font.setWeight(87);
    } else if (m_bMediumItalic) {
        font.setStyle(QFont::StyleItalic);
        font.setWeight(57);
    } else if (m_bBoldItalic) {
        font.setStyle(QFont::StyleItalic);
        font.setWeight(75);
    } else if (m_bBlackItalic) {
        font.setStyle(QFont::StyleItalic);
        font.setWeight(87);
    }
    font.setLetterSpacing(QFont::AbsoluteSpacing, m_fLetterSpacing);
    return font;
}

void CSVGElementTextContent::LayoutGlyphs(float x, float y)
{
    InstallSvgFontSubstitutes();
    m_fStartX = x;
    m_fStartY = y;
    ComputeStyle(nullptr);
    ReadFontStyle();

    m_outlinePath = QPainterPath();
    m_layoutGlyphs = std::make_shared<GlyphList>();
    m_bLayoutAtOrigins = false;
    m_layoutBounds.reset();
    m_glyphs.reset();
    m_bGlyphsAtOrigins = false;
    m_glyphMoves.clear();
    m_bOutlineJoinsGlyphs = false;
    m_joinedOutline = QPainterPath();
    m_bJoinPending = false;
    {
        const std::lock_guard<std::mutex> hold(m_charBoxLock);
        m_pendingPlacement.reset();
        m_pendingBoxMoves.clear();
        m_bCharBoxesOfLayout = false;
    }
    m_layoutBoxes.Clear();
    m_curvedGlyphPaths.clear();
    m_curveArc = CurveArc();
    m_solidGlyphs.clear();

    // One index per code point, as the element's text counts them.
    m_layoutText.Share(TextRef());
    const std::wstring& text = m_layoutText.Text();

    SvgFont svgFont;
    if (FindSvgFont(m_strSvgFontId, svgFont))
        LayoutSvgFont(text, svgFont);
    else
        LayoutSystemFont(text);

    if (!m_bLayoutAtOrigins)
        m_glyphs = m_layoutGlyphs;
    UpdateOwnBBox();
}

QMap<int, QPainterPath> CSVGElementTextContent::GetLayoutGlyphPathMap() const
{
    if (!m_bLayoutAtOrigins)
        return LayoutGlyphs().ToMap();
    return LayoutGlyphs().Moved(true, {}).ToMap();
}

std::shared_ptr<const CSVGElementTextContent::GlyphList> CSVGElementTextContent::GetMovedGlyphs() const
{
    const std::shared_ptr<const GlyphList> unmoved = GetUnmovedGlyphs();
    if (!unmoved)
        return std::make_shared<GlyphList>();
    if (!m_bGlyphsAtOrigins && m_glyphMoves.empty())
        return unmoved;
    return std::make_shared<GlyphList>(unmoved->Moved(m_bGlyphsAtOrigins, m_glyphMoves));
}

QMap<int, QPainterPath> CSVGElementTextContent::GetGlyphPathMap() const
{
    return GetMovedGlyphs()->ToMap();
}

QRectF CSVGElementTextContent::LayoutBounds()
{
    if (!m_layoutBounds) {
        QRectF bounds;
        for (const QPainterPath& path : LayoutGlyphs().Moved(m_bLayoutAtOrigins, {}).Glyphs())
            uniteBox(bounds, path);
        m_layoutBounds = bounds;
    }
    return *m_layoutBounds;
}

void CSVGElementTextContent::ComputeLineOffsets(const QString& anchor)
{
    m_strAnchor = anchor.toStdWString();
    int widest = 0;
    for (const LineMeasure& line : m_lines) {
        if (line.measured)
            widest = std::max(widest, line.width);
    }
    for (LineMeasure& line : m_lines) {
        line.offset = 0;
        if (!line.measured)
            continue;
        if (anchor == QLatin1String("end"))
            line.offset = widest - line.width;
        else if (anchor == QLatin1String("middle"))
            line.offset = (widest - line.width) / 2;
    }
}

void CSVGElementTextContent::SetLineWidth(int line, int width)
{
    if (size_t(line) > m_lines.size())
        m_lines.resize(size_t(line));
    m_lines[size_t(line - 1)].width = width;
    m_lines[size_t(line - 1)].measured = true;
}

int CSVGElementTextContent::LineOffset(int line) const
{
    return line >= 1 && size_t(line) <= m_lines.size() ? m_lines[size_t(line - 1)].offset : 0;
}

QMap<int, int> CSVGElementTextContent::GetLineWidths() const
{
    QMap<int, int> widths;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].measured)
            widths.insert(widths.cend(), int(i + 1), m_lines[i].width);
    }
    return widths;
}

QMap<int, int> CSVGElementTextContent::GetLineOffsets() const
{
    QMap<int, int> offsets;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].measured)
            offsets.insert(offsets.cend(), int(i + 1), m_lines[i].offset);
    }
    return offsets;
}

void CSVGElementTextContent::LayoutSystemFont(const std::wstring& text)
{
    const QFont font = MakeFont();
    // The widths and the layout read the same glyphs.
    GlyphCache glyphs(font);
    MeasureLineWidths(text, font, &glyphs);
    int widest = 0;
    for (const LineMeasure& measure : m_lines) {
        if (measure.measured)
            widest = std::max(widest, measure.width);
    }
    ComputeLineOffsets(g_svgUtil.ToQString(GetComputedStyleValue(SVG_ATTR_TEXT_ANCHOR)));

    const double ascent = glyphs.Font().Ascent();
    const double descent = glyphs.Font().Descent();
    const double averageWidth = glyphs.Font().AverageCharWidth();
    m_layoutAscent = ascent;
    const double spacing = font.letterSpacing();
    if (!glyphs.Font().PrimaryValid())
        qCWarning(lcSvg) << "cannot load font:" << QString::fromStdWString(m_strFontFamily);

    // The layout keeps the font's own glyphs, and so do the current ones
    // until they are read.
    m_bLayoutAtOrigins = true;
    m_bGlyphsAtOrigins = true;
    QRectF bounds;
    // The outline is the glyphs one after another at their pen positions,
    // joined once when first read; with a crossed box it is made here, of
    // the glyphs kept before the first one and each glyph from it on.
    std::vector<std::pair<QPainterPath, QPointF>> outline;
    m_solidGlyphs.reserve(m_layoutText.size());
    bool crossed = false;
    const auto addBounds = [&bounds](const QPainterPath& path) { uniteBox(bounds, path); };
    int line = 1;
    double penX = LineOffset(1) + m_fStartX;
    double baseline = m_fStartY + ascent;
    if (m_layoutText.empty())
        m_layoutBoxes.Insert(0, CSVGRect(0, 0, 0, float(ascent + descent)));
    const int lastIndex = GetCharCount();
    m_layoutBoxes.Reserve(m_layoutText.size() + 1);
    m_layoutGlyphs->Reserve(m_layoutText.size());

    for (size_t i = 0; i < m_layoutText.size(); ++i) {
        const int index = int(i + 1);
        if (m_layoutText[i] == L'\n') {
            ++line;
            penX = LineOffset(line) + m_fStartX;
            baseline = m_fStartY + line * ascent + (m_fLeading + descent) * (line - 1);
            const double boxX = index == lastIndex ? double(widest / 2) + m_fStartX : penX;
            m_layoutBoxes.Insert(index, CSVGRect(float(boxX), float(baseline - ascent), 0,
                                                 float(ascent + descent)));
            m_layoutGlyphs->SetOrigin(index, QPointF(penX, baseline));
            continue;
        }
        // Below the surrogates a unit is its own character, looked up by its
        // code point without a string made for it.
        const wchar_t unit = m_layoutText[i];
        const bool oneUnit = uint(unit) < 0xD800u;
        const QString ch = oneUnit ? QString() : CharacterOf(unit);
        const uint codePoint = oneUnit ? uint(unit) : codePointOf(ch);
        double advance = 0.0;
        const SvgGlyph& shape = oneUnit ? glyphs.Get(codePoint) : glyphs.Get(ch);
        const bool noOutline = shape.outline.isEmpty();
        const auto isSpace = [&]() { return oneUnit ? QChar(ushort(unit)).isSpace() : ch.at(0).isSpace(); };
        // A character that has a font but no outline there (a colour emoji)
        // and is not a space is drawn as one box of its own advance.
        const bool boxed = shape.found && noOutline && !isSpace() && shape.advance > 0;
        if (shape.found && !boxed) {
            if (crossed)
                outline.emplace_back(shape.outline, QPointF(penX, baseline));
            advance = shape.advance + spacing;
            m_layoutGlyphs->SetGlyph(index, shape.outline, QPointF(penX, baseline));
            // The font's box of the glyph moved with it, not worked out anew.
            uniteBox(bounds, shape.bounds.translated(penX, baseline), noOutline);
            if (!noOutline)
                m_solidGlyphs.push_back({index, shape.solid, QPointF(penX, baseline),
                                         shape.bounds.translated(penX, baseline), glyphs.Shared(),
                                         codePoint, shape.solidExtent});
        } else {
            const double width = boxed ? shape.advance : averageWidth;
            const QRectF rect(penX, baseline - ascent, width, ascent + descent);
            QPainterPath frame;
            frame.addRect(rect);
            if (!crossed) {
                // Every index before has a glyph and its pen position as
                // set, or none (a line feed).
                outline.reserve(m_layoutText.size());
                for (int before = 1; before < index; ++before) {
                    const QPainterPath* glyph = m_layoutGlyphs->Find(before);
                    const std::optional<QPointF> pen = m_layoutGlyphs->FindOrigin(before);
                    if (glyph && pen)
                        outline.emplace_back(*glyph, *pen);
                }
            }
            crossed = true;
            outline.emplace_back(frame, QPointF());
            // Placed already: it has no origin.
            const QPainterPath box = CrossedBox(rect);
            m_layoutGlyphs->SetGlyph(index, box);
            addBounds(box);
            advance = width + spacing;
        }
        const CSVGRect box(float(penX), float(baseline - ascent), float(advance), float(ascent + descent));
        m_layoutBoxes.Insert(index, box);
        if (index == 1)
            m_layoutBoxes.Insert(0, CSVGRect(box.x, box.y, 0, box.height));
        penX += advance;
    }
    // A crossed box is a rectangle in the outline, not the glyph.
    m_bOutlineJoinsGlyphs = !crossed;
    if (crossed) {
        std::vector<QPainterPath> placed;
        placed.reserve(outline.size());
        for (const auto& [path, pen] : outline)
            placed.push_back(path.translated(pen));
        m_outlinePath = SvgTightPath::Join(placed);
        m_joinedOutline = m_outlinePath;
    } else {
        m_outlinePath = QPainterPath();
        m_joinedOutline = QPainterPath();
        m_bJoinPending = true;
    }
    m_charBoxes.Clear();
    m_bCharBoxesOfLayout = true;
    m_layoutBounds = bounds;
}

void CSVGElementTextContent::MeasureLineWidths(const std::wstring& text, const QFont& font)
{
    MeasureLineWidths(text, font, nullptr);
}

void CSVGElementTextContent::MeasureLineWidths(const std::wstring& text, const QFont& font, GlyphCache* given)
{
    m_lines.clear();
    SvgFont svgFont;
    if (FindSvgFont(m_strSvgFontId, svgFont)) {
        MeasureSvgFontLines(text, svgFont);
        return;
    }
    std::optional<GlyphCache> own;
    GlyphCache& glyphs = given ? *given : own.emplace(font);
    const double spacing = font.letterSpacing();
    // The widths read inline: one call per character otherwise.
    svglinewidths::addUp(
        text,
        [&glyphs, spacing](wchar_t codePoint) {
            const SvgGlyph& glyph = glyphs.Get(uint(codePoint));
            return glyph.intAdvance + spacing;
        },
        [this](int line, int sum) { SetLineWidth(line, sum); });
}

QPainterPath CSVGElementTextContent::CrossedBox(const QRectF& rect)
{
    QPainterPath path;
    path.addRect(rect);
    path.moveTo(rect.topLeft());
    path.lineTo(rect.bottomRight());
    path.moveTo(rect.bottomLeft());
    path.lineTo(rect.topRight());
    path.closeSubpath();
    return path;
}

CSVGRect CSVGElementTextContent::UnitedChildBoxes(const CSVGElement* parent, bool withTspans)
{
    CSVGRect united(0, 0, 0, 0);
    bool first = true;
    for (CSVGElement* child : parent->GetChildren()) {
        if (!child)
            continue;
        const short type = child->GetType();
        if (type != SVG_ELEM_TEXTCONTENT && !(withTspans && type == SVG_ELEM_TSPAN))
            continue;
        auto* shape = dynamic_cast<CSVGElementShape*>(child);
        if (!shape)
            continue;
        const CSVGRect box = shape->GetBBox();
        if (box.IsEmpty())
            continue;
        if (first) {
            united = box;
            first = false;
            continue;
        }
        const float left = std::min(united.x, box.x);
        const float top = std::min(united.y, box.y);
        const float right = std::max(united.x + united.width, box.x + box.width);
        const float bottom = std::max(united.y + united.height, box.y + box.height);
        united = CSVGRect(left, top, right - left, bottom - top);
    }
    return united;
}

bool CSVGElementTextContent::doesFontSupportChar(const QFont& font, const QChar& character)
{
    const QRawFont raw = QRawFont::fromFont(font);
    if (raw.isValid())
        return raw.supportsCharacter(character);
    qCWarning(lcSvg) << "cannot load font:" << QString::fromStdWString(m_strFontFamily);
    return false;
}

CSVGRect CSVGElementTextContent::GetCaretRect(int index) const
{
    SettleCharBoxes();
    const CSVGRect* found = m_charBoxes.Find(index);
    if (!found)
        return CSVGRect(0, 0, 0, 0);
    CSVGRect box = *found;
    if (index >= 1 && index <= GetCharCount() && m_layoutText[size_t(index - 1)] == L'\n')
        box.width = 0;
    return box;
}

int CSVGElementTextContent::HitTestCharacter(float x, float y) const
{
    SettleCharBoxes();
    if (!m_charBoxes.IsEmpty()) {
        const CSVGRect& last = m_charBoxes.At(m_charBoxes.Size() - 1);
        if (x > last.x && y > last.y)
            return m_charBoxes.Last();
    }
    const CSVGPoint point(x, y);
    for (int i = 0; i < m_charBoxes.Size(); ++i) {
        const CSVGRect& box = m_charBoxes.At(i);
        if (!box.Contains(point))
            continue;
        int k = m_charBoxes.First() + i;
        for (int first = 0; first < i; ++first) {
            if (m_charBoxes.At(first).Equals(box)) {
                k = m_charBoxes.First() + first;
                break;
            }
        }
        const float half = box.width / 2;
        if (CSVGRect(box.x, box.y, half, box.height).Contains(point))
            return k - 1;
        if (CSVGRect(box.x + half, box.y, half, box.height).Contains(point))
            return k;
        return -1;
    }
    return -1;
}

QList<int> CSVGElementTextContent::SelectCharsInRect(const CSVGRect& rect) const
{
    SettleCharBoxes();
    QTransform unrotate;
    if (CSVGElement* parent = GetParent(); parent && parent->IsShape()) {
        const auto* shape = dynamic_cast<const CSVGElementShape*>(parent);
        if (shape && shape->GetRotateAngle() != 0.0f) {
            const QPointF centre = shape->GetRotateCenter();
            unrotate.translate(centre.x(), centre.y());
            unrotate.rotate(-shape->GetRotateAngle());
            unrotate.translate(-centre.x(), -centre.y());
        }
    }
    const QRectF area(rect.x, rect.y, rect.width, rect.height);
    QList<int> indices;
    for (int i = 0; i < m_charBoxes.Size(); ++i) {
        CSVGRect box = moveCentre(m_charBoxes.At(i), unrotate);
        if (box.width == 0.0f)
            box.width = 1.0f;
        if (area.intersects(QRectF(box.x, box.y, box.width, box.height)))
            indices.append(m_charBoxes.First() + i);
    }
    return indices;
}

void CSVGElementTextContent::TransformGlyphs(const QTransform& transform)
{
    m_solidGlyphs.clear();
    {
        // The boxes are moved when read, a few moves at a time at most.
        constexpr size_t kMaxBoxMoves = 16;
        const std::lock_guard<std::mutex> hold(m_charBoxLock);
        m_pendingBoxMoves.push_back(transform);
        if (m_pendingBoxMoves.size() >= kMaxBoxMoves)
            PlaceCharBoxes();
    }

    // The glyphs are moved when read; the moves kept are made now and then.
    constexpr size_t kMaxGlyphMoves = 16;
    if (!transform.isIdentity())
        m_glyphMoves.push_back(transform);
    if (m_glyphMoves.size() >= kMaxGlyphMoves) {
        m_glyphs = GetMovedGlyphs();
        m_bGlyphsAtOrigins = false;
        m_glyphMoves.clear();
    }
    // The outline is the moved glyphs one after another. The glyphs' join
    // kept is moved as a whole: a transform maps each element on its own,
    // so the moved join is the join of the moved glyphs (not so for a
    // perspective, which may split curves). Without one the glyphs are
    // joined anew, once with room for their elements only.
    if (m_bJoinPending) {
        // Not made yet: made of the glyphs moved by then.
    } else if (m_bOutlineJoinsGlyphs && transform.type() < QTransform::TxProject) {
        // The outline and the box's outline share the join: let go of them
        // first, so that a translation moves the join's elements in place.
        m_outlinePath = QPainterPath();
        m_boxOutline = QPainterPath();
        SvgTightPath::MapInPlace(m_joinedOutline, transform);
    } else {
        m_joinedOutline = SvgTightPath::Join(GetMovedGlyphs()->Glyphs());
    }
    m_bOutlineJoinsGlyphs = true;
    m_outlinePath = m_joinedOutline;
    if (!m_curvedGlyphPaths.isEmpty()) {
        QPainterPath curved;
        for (auto it = m_curvedGlyphPaths.begin(); it != m_curvedGlyphPaths.end(); ++it) {
            it.value() = transform.map(it.value());
            curved.addPath(it.value());
        }
        SetCurvedPath(curved);
    }
    if (m_curveArc.valid) {
        const QPointF centre = transform.map(m_curveArc.centre);
        const QPointF rim = transform.map(m_curveArc.centre + QPointF(m_curveArc.radius, 0));
        m_curveArc.centre = centre;
        m_curveArc.radius = QLineF(centre, rim).length();
    }
    UpdateOwnBBox();
}

void CSVGElementTextContent::TransformContent(const QTransform& transform)
{
    // The box of all glyphs together, without putting them together.
    const QRectF bounds = LayoutBounds();
    const std::lock_guard<std::mutex> hold(m_charBoxLock);
    m_pendingPlacement = Placement{transform, QPointF(-bounds.x(), -bounds.y())};
    m_pendingBoxMoves.clear();
}

void CSVGElementTextContent::SettleCharBoxes() const
{
    const std::lock_guard<std::mutex> hold(m_charBoxLock);
    PlaceCharBoxes();
}

void CSVGElementTextContent::PlaceCharBoxes() const
{
    if (!m_pendingBoxMoves.empty()) {
        // The moves in turn, after the placement they follow.
        SvgMoveList moves;
        moves.swap(m_pendingBoxMoves);
        PlaceCharBoxes();
        for (const QTransform& move : moves) {
            for (int i = 0; i < m_charBoxes.Size(); ++i)
                m_charBoxes.At(i) = moveCentre(m_charBoxes.At(i), move);
        }
        return;
    }
    if (!m_pendingPlacement) {
        if (m_bCharBoxesOfLayout)
            m_charBoxes = m_layoutBoxes.ToBoxList();
        m_bCharBoxesOfLayout = false;
        return;
    }
    m_bCharBoxesOfLayout = false;
    const QTransform transform = m_pendingPlacement->transform;
    const QTransform shift = QTransform::fromTranslate(m_pendingPlacement->shift.x(), m_pendingPlacement->shift.y());
    m_pendingPlacement.reset();
    const auto place = [&transform, &shift](const CSVGRect& box) {
        const CSVGRect moved = moveCentre(box, transform);
        const QRectF mapped = shift.mapRect(QRectF(moved.x, moved.y, moved.width, moved.height));
        return CSVGRect(float(mapped.x()), float(mapped.y()), float(mapped.width()), float(mapped.height()));
    };
    // A text is placed step by step: the boxes of the same characters are
    // written over in place rather than made anew at each step.
    if (m_charBoxes.Size() != m_layoutBoxes.Size() || m_charBoxes.First() != m_layoutBoxes.First())
        m_charBoxes = m_layoutBoxes.ToBoxList();
    for (int i = 0; i < m_layoutBoxes.Size(); ++i)
        m_charBoxes.At(i) = place(m_layoutBoxes.At(i));
}

void CSVGElementTextContent::UpdateOwnBBox()
{
    // The outline as it is now, shared: a later change of the outline
    // leaves the box it was to have. A join not made yet is the outline
    // until the glyphs change, which comes with a box of its own.
    m_boxOutline = m_outlinePath;
    m_bBoxOfJoin = m_bJoinPending;
    m_bBoxPending = true;
}

void CSVGElementTextContent::SettleOutline()
{
    if (!m_bJoinPending)
        return;
    m_bJoinPending = false;
    // What joining the glyphs at the layout and moving the join with them
    // gives: each move maps every element on its own.
    m_joinedOutline = SvgTightPath::Join(GetMovedGlyphs()->Glyphs());
    m_outlinePath = m_joinedOutline;
    if (m_bBoxOfJoin)
        m_boxOutline = m_joinedOutline;
    m_bBoxOfJoin = false;
}

void CSVGElementTextContent::SettleOwnBBox()
{
    if (!m_bBoxPending)
        return;
    if (m_bBoxOfJoin)
        SettleOutline();
    m_bBoxPending = false;
    const QRectF bounds = m_boxOutline.boundingRect();
    m_boxOutline = QPainterPath();
    m_bbox = CSVGRect(float(bounds.x()), float(bounds.y()), float(bounds.width()), float(bounds.height()));
}

void CSVGElementTextContent::BuildPath()
{
    SettleOutline();
    CSVGElementShape::BuildPath();
    SettleOwnBBox();
}

void CSVGElementTextContent::UpdateBBox()
{
    SettleOutline();
    SettleOwnBBox();
    CSVGElementShape::UpdateBBox();
}
