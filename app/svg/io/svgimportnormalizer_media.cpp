#include "svgimportnormalizer.h"
#include "svgimportattrnames.h"

// The import normaliser's texts and images: a text laid out at the origin
// with its box where the file put its glyphs, an image's picture and
// outline put where its box and transform put them.

#include "svgdocument.h"
#include "svgelementimage.h"
#include "svgelementpath.h"
#include "svgelementtext.h"
#include "svgelementtextcontent.h"
#include "svgpathdata.h"
#include "svgutil.h"
#include <QRegularExpression>
#include <QBuffer>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

// The font-size declaration of a style text ("font-size:30px;fill:red").
std::wstring styleTextFontSize(const std::wstring& style)
{
    const QString text = QString::fromStdWString(style);
    for (const QString& item : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int colon = item.indexOf(QLatin1Char(':'));
        if (colon > 0 && item.left(colon).trimmed() == QLatin1String("font-size"))
            return item.mid(colon + 1).trimmed().toStdWString();
    }
    return std::wstring();
}

} // namespace

CSVGElement* SvgImportNormalizer::NormalizeText(CSVGElementShape* shape)
{
    CSVGElementText* text = dynamic_cast<CSVGElementText*>(shape);
    if (!text)
        return nullptr;
    bool idless = false;
    if (TakeAhead(text, idless)) {
        GiveTextId(text);
        return text;
    }
    const TextStart start = StartText(text);
    GiveTextId(text);
    NormalizeTextOwn(text, start);
    return text;
}

SvgImportNormalizer::TextStart SvgImportNormalizer::StartText(CSVGElementText* text)
{
    TextStart start;
    start.cutType = CutTypeOfId(text->GetId());
    // A text in the design's working form (written by this program) stands
    // with its box's corner at x and y; any other text is SVG's, whose y is
    // the baseline.
    start.working = !text->GetAttribute(L"rect-x").empty() || !text->GetAttribute(L"json-font-id").empty();
    Write(text, Attr().ctype, start.cutType);
    Write(text, Attr().layerId, text->GetId());
    Write(text, Attr().name, text->VisibleText(), false);
    return start;
}

void SvgImportNormalizer::GiveTextId(CSVGElementText* text)
{
    // Written before or after the own steps alike: it is no layout
    // attribute, and their last writes leave the outline to be built
    // again, as this write does.
    Write(text, Attr().id, m_document.MakeUniqueId(text->GetTagName()));
}

void SvgImportNormalizer::NormalizeTextOwn(CSVGElementText* text, const TextStart& start)
{
    const std::wstring& cutType = start.cutType;
    const bool working = start.working;
    PaintDefaultsAndPen(text);
    CutTypePaint(text, cutType);

    const std::wstring transform = text->GetAttribute(L"transform");
    if (!transform.empty()) {
        CSVGMatrix matrix;
        matrix.Parse(transform);
        text->SetTotalTransform(g_svgUtil.MatrixToQTransform(matrix));
    } else {
        const std::wstring identity = CSVGMatrix().ToString();
        for (const wchar_t* name : {L"transform", L"translate-transform", L"scale-transform", L"rotate-transform"})
            Write(text, name, identity);
    }
    Write(text, Attr().fontFamily, L"Source Han Sans");
    Write(text, Attr().fontName, L"思源黑体");
    Write(text, Attr().fontId, L"-1");
    Write(text, Attr().jsonFontId, L"-1");
    Write(text, Attr().fontStyle, L"Regular");

    // dx and dy of the text move it from x and y (the first value of a
    // list: the program lays a text out as a whole); they are folded in.
    const auto firstShift = [text](const wchar_t* name) {
        const QString list = QString::fromStdWString(text->GetAttribute(name)).trimmed();
        text->RemoveAttribute(name);
        bool ok = false;
        const float value = list.section(QRegularExpression(QStringLiteral("[\\s,]+")), 0, 0).toFloat(&ok);
        return ok && std::isfinite(value) ? value : 0.0f;
    };
    const float x = text->GetAttributeNumber(L"x") + firstShift(L"dx");
    const float y = text->GetAttributeNumber(L"y") + firstShift(L"dy");
    QPointF corner(x, y);
    // The tspan lines' own places, which move with the text's x and y.
    std::vector<std::pair<CSVGElement*, std::array<std::wstring, 2>>> lines;
    for (CSVGElement* child : text->GetChildren()) {
        if (child && child->GetType() == SVG_ELEM_TSPAN)
            lines.push_back({child, {child->GetAttribute(L"x"), child->GetAttribute(L"y")}});
    }
    // A curved text is not its layout at the origin moved: it is laid out
    // where it stands for its corner. Any other is laid out once.
    const bool curved = text->GetCurvature() != 0.0f;
    if (!working) {
        SettleSvgFontSize(text);
        if (curved)
            corner = SvgInkCorner(text, corner);
    }
    Write(text, Attr().x, L"0");
    Write(text, Attr().y, L"0");
    // The text hands its x and y to every child; a line without a place
    // of its own follows the line before, one with one keeps it.
    for (const auto& [line, own] : lines) {
        const float place[2] = {x, y};
        for (int i = 0; i < 2; ++i) {
            const wchar_t* name = i == 0 ? L"x" : L"y";
            if (own[size_t(i)].empty())
                line->RemoveAttribute(name);
            else
                line->SetAttribute(name, g_svgUtil.FormatNumber(g_svgUtil.StrToNumber(own[size_t(i)]) - place[i]), true);
        }
    }
    text->UpdateLayoutTransform(true);
    if (!working && !curved)
        corner = InkCorner(text, QPointF(x, y), corner);
    text->UpdateTextTransform(true);
    // The layout put the box's corner where the transform puts the origin;
    // the corner's place goes through the transform's turn and scale.
    const QTransform total = text->GetTotalTransform();
    const QPointF step = QTransform(total.m11(), total.m12(), total.m21(), total.m22(), 0, 0).map(corner);
    m_document.MoveTextAndBound(QTransform::fromTranslate(step.x(), step.y()), text);
}

// The font size a text element is made with, before the file's attributes.
const wchar_t* const kTextMadeFontSize = L"12pt";

void SvgImportNormalizer::MoveImageOutline(CSVGElementShape* image, const QTransform& transform)
{
    if (transform.isIdentity())
        return;
    QPainterPath outline;
    CSVGElementPath::AppendSegments(outline, ParsePathData(image->GetAttribute(L"d")));
    if (outline.isEmpty())
        return;
    image->SetAttribute(L"d", g_svgUtil.PainterPathToPathData(transform.map(outline)), true);
    image->BuildPath();
}

QSize SvgImportNormalizer::PictureSize(CSVGElementShape* image)
{
    // The size the picture is loaded at (held to the image element's
    // largest side), from its header only.
    const std::wstring href = image->GetAttribute(L"xlink:href").empty() ? image->GetAttribute(L"href")
                                                                          : image->GetAttribute(L"xlink:href");
    const size_t marker = href.rfind(L"base64,");
    if (marker == std::wstring::npos)
        return QSize();
    QString text = QString::fromStdWString(href.substr(marker + 7));
    text.remove(QStringLiteral("&#10;"));
    QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QSize();
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.width() <= 0 || size.height() <= 0)
        return QSize();
    const int side = CSVGElementImage::kMaxSide;
    if (size.width() <= side && size.height() <= side)
        return size;
    return size.scaled(side, side, Qt::KeepAspectRatio);
}

void SvgImportNormalizer::PlaceSvgImage(CSVGElementShape* image, const QRectF& box, const QTransform& fileTransform)
{
    const QSize natural = PictureSize(image);
    const double x = box.x();
    const double y = box.y();
    double width = box.width();
    double height = box.height();
    QTransform place = QTransform::fromTranslate(std::isfinite(x) ? x : 0.0, std::isfinite(y) ? y : 0.0);
    if (natural.width() > 0 && natural.height() > 0) {
        // The picture fills its box as SVG's default alignment has it:
        // scaled evenly to fit, centred; "none" stretches it. A missing
        // side follows the other, or the picture's own size.
        const double iw = natural.width();
        const double ih = natural.height();
        width = std::isfinite(width) && width > 0 ? width : 0.0;
        height = std::isfinite(height) && height > 0 ? height : 0.0;
        double sx = width > 0 ? width / iw : 0.0;
        double sy = height > 0 ? height / ih : 0.0;
        if (sx <= 0)
            sx = sy > 0 ? sy : 1.0;
        if (sy <= 0)
            sy = sx;
        if (width <= 0)
            width = iw * sx;
        if (height <= 0)
            height = ih * sy;
        const bool stretch =
            QString::fromStdWString(image->GetAttribute(L"preserveAspectRatio")).trimmed().startsWith(QLatin1String("none"));
        if (!stretch)
            sx = sy = std::min(sx, sy);
        place = QTransform(sx, 0, 0, sy, place.dx() + (width - iw * sx) / 2, place.dy() + (height - ih * sy) / 2);
    }
    const QTransform total = place * fileTransform;
    if (!total.isInvertible() || !std::isfinite(total.m11()) || !std::isfinite(total.dx()) || !std::isfinite(total.dy()))
        return;
    // The outline, traced in the picture's pixels, is put where they are.
    MoveImageOutline(image, total);
    image->SetTotalTransform(image->GetTotalTransform() * total);
    // The place is in the transform now, as the design keeps it.
    Write(image, Attr().x, L"0");
    Write(image, Attr().y, L"0");
}

void SvgImportNormalizer::SettleSvgFontSize(CSVGElementText* text)
{
    // The size the text is made with stands for none: the file's style text
    // and style sheet rules come before an own size, and that before the
    // size the text inherits.
    const std::wstring own = text->SpecifiedValue(SVG_ATTR_FONT_SIZE);
    const bool ownGiven = !own.empty() && own != kTextMadeFontSize;
    text->SetStyledAttributeById(SVG_ATTR_FONT_SIZE, std::wstring(), false);
    text->ComputeStyle(nullptr);
    std::wstring size = text->SpecifiedValue(SVG_ATTR_FONT_SIZE);
    if (size.empty() && ownGiven)
        size = own;
    if (size.empty())
        size = text->GetComputedStyleValue(SVG_ATTR_FONT_SIZE);
    if (size.empty())
        size = own.empty() ? std::wstring(kTextMadeFontSize) : own;
    // The text's size reaches its lines; a tspan with a size of its own
    // keeps it.
    std::vector<std::pair<CSVGElement*, std::wstring>> ownSizes;
    for (CSVGElement* child : text->GetChildren()) {
        if (child && child->GetType() == SVG_ELEM_TSPAN) {
            if (auto* tspan = dynamic_cast<CSVGElementStyleable*>(child); tspan) {
                std::wstring tspanSize = tspan->SpecifiedValue(SVG_ATTR_FONT_SIZE);
                if (tspanSize.empty())
                    tspanSize = styleTextFontSize(tspan->SpecifiedValue(SVG_ATTR_STYLE));
                if (!tspanSize.empty())
                    ownSizes.push_back({child, tspanSize});
            }
        }
    }
    text->SetAttribute(L"font-size", size, true);
    for (const auto& [tspan, tspanSize] : ownSizes)
        tspan->SetAttribute(L"font-size", tspanSize, true);
}

QPointF SvgImportNormalizer::SvgInkCorner(CSVGElementText* text, QPointF fallback)
{
    // Laid out where x, y and the tspans put it. The glyphs' union has
    // their extent: it is made once, by the layout that follows.
    text->UpdateLayoutTransform(true, false);
    return InkCorner(text, QPointF(), fallback);
}

QPointF SvgImportNormalizer::InkCorner(CSVGElementText* text, QPointF shift, QPointF fallback)
{
    // Each line's top stands at its y; in SVG that y is the line's
    // baseline, one ascent lower.
    const std::optional<QRectF> known = text->KnownPainterPathBound();
    const QRectF ink = (known ? *known : text->GetPainterPath().boundingRect()).translated(shift);
    std::vector<CSVGElement*> below;
    text->CollectSubtree(below, false);
    const auto first = std::find_if(below.begin(), below.end(),
                                    [](CSVGElement* e) { return e && e->GetType() == SVG_ELEM_TEXTCONTENT; });
    auto* content = first == below.end() ? nullptr : dynamic_cast<CSVGElementTextContent*>(*first);
    if (ink.isEmpty() || !content)
        return fallback;
    // The layout has just found the font's ascent.
    const std::optional<double> laid = content->GetLayoutAscent();
    const double ascent = laid ? *laid : QFontMetricsF(content->MakeFont()).ascent();
    if (!std::isfinite(ascent) || !std::isfinite(ink.x()) || !std::isfinite(ink.y()))
        return fallback;
    return QPointF(ink.x(), ink.y() - ascent);
}

CSVGElement* SvgImportNormalizer::NormalizeImage(CSVGElementShape* image)
{
    if (!image)
        return nullptr;
    Write(image, Attr().ctype, L"_ct_pc");
    Write(image, Attr().layerId, image->GetId());
    Write(image, Attr().name, m_nameText, false);
    // An image in the design's working form has its outline and its place
    // in the transform; any other is SVG's, placed by x, y, width and height.
    const bool working = !image->GetAttribute(L"rect-x").empty() || !image->GetAttribute(L"d").empty();
    Write(image, Attr().id, m_document.MakeUniqueId(image->GetTagName()));
    const std::wstring transform = image->GetAttribute(L"transform");
    QTransform fileTransform;
    if (!transform.empty()) {
        CSVGMatrix matrix;
        matrix.Parse(transform);
        fileTransform = g_svgUtil.MatrixToQTransform(matrix);
        if (working)
            image->SetTotalTransform(fileTransform);
    }
    // Read before the outline is traced, which sizes the image to its pixels.
    const QRectF box(image->GetAttributeNumber(L"x"), image->GetAttributeNumber(L"y"),
                     image->GetAttributeNumber(L"width"), image->GetAttributeNumber(L"height"));
    const std::wstring writtenOutline = image->GetAttribute(L"d");
    image->BuildPath();
    if (working) {
        // An outline traced anew is in the picture's pixels: it goes where
        // the transform draws them.
        if (image->GetAttribute(L"d") != writtenOutline)
            MoveImageOutline(image, image->GetTotalTransform());
        WriteBounds(image, image->GetPainterPath().boundingRect());
    } else {
        PlaceSvgImage(image, box, fileTransform);
        WriteBounds(image, image->GetPainterPath().boundingRect());
    }
    m_document.UpdateElementBound(image, false);
    return image;
}
