#include "svgelementtextcontent.h"

// The SVG-font layout of a text content element: glyph outlines from the
// framework's SVG font table, scaled to an em of 50 layout units, and the
// word alignment of their character boxes.

#include "common.h"
#include "svglinewidths.h"
#include "svgutil.h"
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

using Attributes = QHash<QString, QString>;

constexpr double kLayoutEm = 50.0;

QString attribute(const CSVGElementTextContent::SvgFont& font, const QString& element, const QString& name)
{
    return font.value(element).value(name);
}

float number(const QString& text)
{
    return g_svgUtil.StrToNumber(text.toStdWString());
}

// A font-face metric as a positive number; 0 when missing, not a number
// or not finite.
float metric(const CSVGElementTextContent::SvgFont& font, const char* name)
{
    bool ok = false;
    const float value = std::fabs(attribute(font, QStringLiteral("font-face"), QLatin1String(name)).toFloat(&ok));
    return ok && std::isfinite(value) ? value : 0.0f;
}

// The units per em a layout can scale by: from 1 to 65536, as font formats
// allow (a tinier em would make every glyph astronomically large).
constexpr float kMinUnitsPerEm = 1.0f;
constexpr float kMaxUnitsPerEm = 65536.0f;
// Ascent, descent and advances beyond this many ems are cut to it.
constexpr double kMaxEms = 100.0;

double boundedMetric(double value, double unitsPerEm)
{
    return std::clamp(value, -kMaxEms * unitsPerEm, kMaxEms * unitsPerEm);
}

// The first glyph entry whose "unicode" is exactly the character, found
// through an index made once per layout.
class GlyphTable
{
public:
    explicit GlyphTable(const CSVGElementTextContent::SvgFont& font)
    {
        const QList<Attributes> glyphs = font.values(QStringLiteral("glyph"));
        for (const Attributes& glyph : glyphs) {
            // One character: one code point, in one or two UTF-16 units.
            const QString unicode = glyph.value(QStringLiteral("unicode"));
            if (unicode.toUcs4().size() == 1 && !m_glyphs.contains(unicode))
                m_glyphs.insert(unicode, glyph);
        }
        m_defaultAdvance = attribute(font, QStringLiteral("font"), QStringLiteral("horiz-adv-x"));
        m_missingAdvance = attribute(font, QStringLiteral("missing-glyph"), QStringLiteral("horiz-adv-x"));
    }

    const Attributes* Find(const QString& ch) const
    {
        const auto it = m_glyphs.constFind(ch);
        return it == m_glyphs.constEnd() ? nullptr : &it.value();
    }

    // The advance text of the character: its glyph's, the font's default
    // for a glyph without one, the missing glyph's without glyph.
    QString AdvanceText(const QString& ch) const
    {
        const Attributes* glyph = Find(ch);
        if (!glyph)
            return m_missingAdvance;
        const QString own = glyph->value(QStringLiteral("horiz-adv-x"));
        return own.isEmpty() ? m_defaultAdvance : own;
    }

private:
    QHash<QString, Attributes> m_glyphs;
    QString m_defaultAdvance;
    QString m_missingAdvance;
};

} // namespace

bool CSVGElementTextContent::FindSvgFont(const std::wstring& id, SvgFont& font)
{
    if (id.empty())
        return false;
    const SVG_FONT_TABLE table = Common::Instance(nullptr)->getSVGFontFamilyData();
    const auto it = table.constFind(g_svgUtil.ToQString(id));
    if (it == table.constEnd())
        return false;
    const float unitsPerEm = metric(it.value(), "units-per-em");
    if (!(unitsPerEm >= kMinUnitsPerEm && unitsPerEm <= kMaxUnitsPerEm))
        return false;
    font = it.value();
    return true;
}

void CSVGElementTextContent::LayoutSvgFont(const std::wstring& text, const SvgFont& font)
{
    const double U = metric(font, "units-per-em");
    const double A = boundedMetric(metric(font, "ascent"), U);
    const double D = boundedMetric(metric(font, "descent"), U);
    const double H = A + D;
    const double k = kLayoutEm / U;
    const GlyphTable glyphs(font);

    // Font units to layout units: up by one em, then scaled.
    const QTransform toLayout = QTransform::fromTranslate(0, -U) * QTransform::fromScale(k, k);
    const CSVGMatrix boxMatrix = g_svgUtil.QTransformToMatrix(toLayout);
    auto mapBox = [&boxMatrix](double x, double y, double w, double h) {
        return CSVGRect(float(x), float(y), float(w), float(h)).Transform(boxMatrix);
    };

    QFont measureFont;
    measureFont.setFamily(attribute(font, QStringLiteral("font-face"), QStringLiteral("font-family")));
    MeasureLineWidths(text, measureFont);
    ComputeLineOffsets(g_svgUtil.ToQString(GetComputedStyleValue(SVG_ATTR_TEXT_ANCHOR)));

    const double spacing = m_fLetterSpacing / k;
    int line = 1;
    double penX = LineOffset(1) + m_fStartX;
    double baseline = m_fStartY + A;
    const CSVGRect caretBox = mapBox(penX, baseline + D, 0, H);
    m_layoutBoxes.Insert(0, caretBox);

    // Glyph outlines turned upright (y -> U - y), made once per character.
    QHash<QString, QPainterPath> upright;
    const QTransform flip(1, 0, 0, -1, 0, U);

    for (size_t i = 0; i < m_layoutText.size(); ++i) {
        const int index = int(i + 1);
        const QString ch = CharacterOf(m_layoutText[i]);
        if (ch == QLatin1String("\n")) {
            ++line;
            penX = LineOffset(line) + m_fStartX;
            baseline = m_fStartY + line * A + (D + m_fLeading / k) * (line - 1);
            m_layoutBoxes.Insert(index, mapBox(penX, baseline - A, 2, H));
            m_layoutGlyphs->SetGlyph(index, QPainterPath());
            continue;
        }
        QPainterPath outline;
        const QString advanceText = glyphs.AdvanceText(ch);
        if (const Attributes* glyph = glyphs.Find(ch)) {
            auto cached = upright.find(ch);
            if (cached == upright.end()) {
                const QPainterPath raw = g_svgUtil.PathDataToPainterPath(
                    glyph->value(QStringLiteral("d")).toStdWString(), CubicPointOrder::ControlPointsFirst);
                cached = upright.insert(ch, flip.map(raw));
            }
            outline = cached.value().translated(penX, baseline);
        } else {
            outline = CrossedBox(QRectF(0, D, boundedMetric(number(advanceText), U), H)).translated(penX, baseline);
        }
        const double advance = boundedMetric(number(advanceText), U) + spacing;
        outline = toLayout.map(outline);
        m_layoutBoxes.Insert(index, mapBox(penX, baseline + D, advance, H));
        m_layoutGlyphs->SetGlyph(index, outline, toLayout.map(QPointF(penX, baseline)));
        m_outlinePath.addPath(outline);
        penX += advance;
    }

    m_charBoxes = AlignWordBoxes(m_layoutBoxes);
    // The caret box in front of the first character stays, as tall as the
    // first character's box when there is one.
    CSVGRect front = caretBox;
    if (const CSVGRect* first = m_charBoxes.Find(1)) {
        front.y = first->y;
        front.height = first->height;
    }
    m_layoutBoxes.Insert(0, front);
    m_charBoxes.Insert(0, front);
}

void CSVGElementTextContent::MeasureSvgFontLines(const std::wstring& text, const SvgFont& font)
{
    const double U = metric(font, "units-per-em");
    const double k = kLayoutEm / U;
    const double spacing = m_fLetterSpacing / k;
    const GlyphTable glyphs(font);
    svglinewidths::addUp(
        text,
        [&glyphs, spacing, U](wchar_t codePoint) {
            return boundedMetric(number(glyphs.AdvanceText(CharacterOf(codePoint))), U) + spacing;
        },
        [this](int line, int sum) { SetLineWidth(line, sum); });
}

CSVGElementTextContent::BoxList CSVGElementTextContent::AlignWordBoxes(const LayoutBoxList& laid)
{
    // A word is a run of glyphs with ink; a glyph without ink (a space, a
    // line feed) is a word of its own.
    QList<QList<int>> words;
    QList<int> current;
    const GlyphList& glyphs = LayoutGlyphs();
    for (int index = 1; index <= glyphs.Size(); ++index) {
        const QPainterPath* glyph = glyphs.Find(index);
        if (!glyph)
            continue;
        if (!glyph->isEmpty()) {
            current.append(index);
            continue;
        }
        if (!current.isEmpty()) {
            words.append(current);
            current.clear();
        }
        words.append(QList<int>{index});
    }
    if (!current.isEmpty())
        words.append(current);

    const LayoutBoxList boxes = laid;
    m_layoutBoxes.Clear();
    bool havePrevious = false;
    float previousTop = 0.0f;
    float previousHeight = 0.0f;
    for (const QList<int>& word : qAsConst(words)) {
        if (word.size() == 1 && glyphs.Find(word.first())->isEmpty()) {
            const int index = word.first();
            const CSVGRect box = boxes.Value(index);
            // Before any inked word the box keeps its own extent.
            if (havePrevious)
                m_layoutBoxes.Insert(index, CSVGRect(box.x, previousTop + float(kLayoutEm), box.width,
                                                     previousHeight));
            else
                m_layoutBoxes.Insert(index, box);
            continue;
        }
        double top = 0.0;
        double bottom = 0.0;
        bool first = true;
        for (int index : word) {
            const QRectF ink = glyphs.Find(index)->boundingRect();
            top = first ? ink.top() : std::min(top, ink.top());
            bottom = first ? ink.bottom() : std::max(bottom, ink.bottom());
            first = false;
        }
        for (int index : word) {
            const CSVGRect box = boxes.Value(index);
            m_layoutBoxes.Insert(index, CSVGRect(box.x, float(top), box.width, float(bottom - top)));
        }
        previousTop = float(top);
        previousHeight = float(bottom - top);
        havePrevious = true;
    }
    return m_layoutBoxes.ToBoxList();
}
