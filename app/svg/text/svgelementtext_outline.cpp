#include "svgelementtext.h"

// Layout of the children, assembly of their glyphs into the text's outline,
// the placement by the element's transform and rotation, and the bbox.

#include "svgdocument.h"
#include "svgelementtextcontent.h"
#include "svgfontsubstitutes.h"
#include "svgutil.h"
#include <QFont>
#include <QVector>
#include <algorithm>
#include <cmath>

namespace {

// The union of a few paths, united pairwise.
QPainterPath unitePairwise(QList<QPainterPath> paths)
{
    while (paths.size() > 1) {
        QList<QPainterPath> next;
        next.reserve(paths.size() / 2 + 1);
        for (int i = 0; i + 1 < paths.size(); i += 2)
            next.append(paths.at(i).united(paths.at(i + 1)));
        if (paths.size() % 2)
            next.append(paths.last());
        paths.swap(next);
    }
    return QPainterPath().united(paths.first());
}

// The union of all paths. Only paths whose bounds meet can overlap, so
// each cluster of meeting bounds is united on its own and the disjoint
// results are appended: a long text never unites into one ever larger sum.
QPainterPath uniteAll(const QList<QPainterPath>& paths)
{
    const int count = paths.size();
    if (count == 0)
        return QPainterPath();
    QVector<QRectF> bounds(count);
    QVector<int> order(count);
    for (int i = 0; i < count; ++i) {
        bounds[i] = paths.at(i).controlPointRect();
        order[i] = i;
    }
    std::sort(order.begin(), order.end(), [&bounds](int a, int b) { return bounds[a].left() < bounds[b].left(); });

    QVector<int> parent(count);
    for (int i = 0; i < count; ++i)
        parent[i] = i;
    auto root = [&parent](int i) {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    };
    // Sweep in x: a path can only meet those still open at its left edge.
    QVector<int> open;
    for (int i : qAsConst(order)) {
        const QRectF& box = bounds[i];
        QVector<int> stillOpen;
        for (int j : qAsConst(open)) {
            if (bounds[j].right() < box.left())
                continue;
            stillOpen.append(j);
            if (bounds[j].top() <= box.bottom() && box.top() <= bounds[j].bottom())
                parent[root(i)] = root(j);
        }
        stillOpen.append(i);
        open.swap(stillOpen);
    }

    QMap<int, QList<QPainterPath>> clusters;
    for (int i = 0; i < count; ++i)
        clusters[root(i)].append(paths.at(i));
    QPainterPath sum;
    for (const QList<QPainterPath>& cluster : qAsConst(clusters))
        sum.addPath(unitePairwise(cluster));
    return sum;
}

QPainterPath appendAll(const QList<QPainterPath>& paths)
{
    QPainterPath sum;
    for (const QPainterPath& path : paths)
        sum.addPath(path);
    return sum;
}

} // namespace

void CSVGElementText::AddGlyph(QPainterPath& sum, const QPainterPath& glyph, bool append) const
{
    if (append)
        sum.addPath(glyph);
    else
        sum = sum.united(glyph);
}

QTransform CSVGElementText::GetTransformAttribute(const std::wstring& name) const
{
    const std::wstring value = GetAttribute(name);
    if (value.empty())
        return QTransform();
    CSVGMatrix matrix;
    matrix.Parse(value);
    return g_svgUtil.MatrixToQTransform(matrix);
}

QTransform CSVGElementText::GetRotateTransform() const
{
    return GetTransformAttribute(L"rotate-transform");
}

void CSVGElementText::TakeChildGlyphs(const CSVGElementTextContent* content, bool curve, QList<QPainterPath>& glyphs,
                                      QList<QPainterPath>& curved, int indexOffset)
{
    const QMap<int, QPainterPath> map = content->GetGlyphPathMap();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        glyphs.append(it.value());
        m_glyphPaths.insert(it.key() + indexOffset, it.value());
    }
    if (!curve)
        return;
    for (const QPainterPath& path : content->GetCurvedGlyphPathMap()) {
        curved.append(path);
        m_curvePaths.append(path);
    }
}

void CSVGElementText::UpdateLayoutTransform(bool withCurve)
{
    CSVGMatrix matrix;
    matrix.Parse(GetAttribute(L"transform"));
    ComputeStyle(nullptr);
    const QTransform rotate = GetRotateTransform();

    m_outlinePath = QPainterPath();
    m_glyphPaths.clear();
    m_curvePaths.clear();
    if (withCurve && m_fCurvature != 0.0f) {
        ResetCurveGuide();
        ReadCurvatureAttributes();
        m_curvedPath = QPainterPath();
    }

    const bool append = UsesSvgFont();
    const QTransform total = g_svgUtil.MatrixToQTransform(matrix);
    QList<QPainterPath> glyphs;
    QList<QPainterPath> curved;
    for (CSVGElement* child : GetChildren()) {
        auto* shape = dynamic_cast<CSVGElementShape*>(child);
        if (shape)
            shape->SetTotalTransform(total);
    }
    // Tspan lines stand where their x and y put them (or below the line
    // before), moved by dx and dy.
    double lineY = m_fOriginY;
    double lineHeight = 0.0;
    bool firstLine = true;
    for (const ContentLine& line : ContentLines()) {
        CSVGElementTextContent* content = line.content;
        if (!line.tspan) {
            content->LayoutGlyphs(m_fOriginX, m_fOriginY);
        } else {
            const CSVGElement* tspan = line.tspan;
            const auto number = [tspan](const wchar_t* name, bool& given) {
                const std::wstring text = tspan->GetAttribute(name);
                given = !text.empty();
                const double value = given ? double(g_svgUtil.StrToNumber(text)) : 0.0;
                return std::isfinite(value) ? value : 0.0;
            };
            bool hasX = false, hasY = false, hasDx = false, hasDy = false;
            const double x = number(L"x", hasX);
            const double y = number(L"y", hasY);
            const double dx = number(L"dx", hasDx);
            const double dy = number(L"dy", hasDy);
            if (hasY)
                lineY = y;
            else if (!hasDy && !firstLine)
                lineY += lineHeight;
            lineY += dy;
            const double lineX = (hasX ? x : double(m_fOriginX)) + dx;
            content->LayoutGlyphs(float(lineX), float(lineY));
            lineHeight = double(content->GetLayoutBoxes().value(0).height) + double(content->GetLeading());
            firstLine = false;
        }
        const bool curve = withCurve && m_fCurvature != 0.0f;
        if (curve)
            CurveChildGlyphs(content, m_fCurvature, m_fCurveAngle);
        TakeChildGlyphs(content, curve, glyphs, curved, line.indexOffset);
    }
    m_outlinePath = append ? appendAll(glyphs) : uniteAll(glyphs);

    if (withCurve && m_fCurvature != 0.0f) {
        const QPainterPath curvedSum = appendAll(curved);
        SetCurvedPath(curvedSum);
        if (!rotate.isIdentity() && !curvedSum.isEmpty())
            TransformCurveGuide(rotate);
    }
    BuildPath();
}

void CSVGElementText::RebuildOutline(const QTransform& transform, bool withCurve)
{
    m_outlinePath = QPainterPath();
    m_glyphPaths.clear();
    m_curvePaths.clear();
    const bool curve = withCurve && m_fCurvature != 0.0f;
    if (curve)
        m_curvedPath = QPainterPath();

    const bool append = UsesSvgFont();
    QList<QPainterPath> glyphs;
    QList<QPainterPath> curved;
    for (const ContentLine& line : ContentLines()) {
        line.content->TransformGlyphs(transform);
        TakeChildArc(line.content);
        TakeChildGlyphs(line.content, curve, glyphs, curved, line.indexOffset);
    }
    m_outlinePath = append ? appendAll(glyphs) : uniteAll(glyphs);
    if (curve)
        m_curvedPath = append ? appendAll(curved) : uniteAll(curved);
}

void CSVGElementText::PlaceByTransform(QRectF bounds, const std::function<void(const QTransform&)>& apply)
{
    const QTransform matrix = g_svgUtil.MatrixToQTransform(GetTransformMatrix());
    const double angle = m_fRotateAngle;

    const QTransform toOrigin = QTransform::fromTranslate(-bounds.x(), -bounds.y());
    bounds = toOrigin.mapRect(bounds);
    apply(toOrigin);
    if (angle == 0.0) {
        apply(matrix);
        return;
    }
    // Place unrotated with the centre where the transform puts it, then
    // turn about that centre.
    const QPointF origin(matrix.dx(), matrix.dy());
    QTransform unturn;
    unturn.translate(origin.x(), origin.y());
    unturn.rotate(-angle);
    unturn.translate(-origin.x(), -origin.y());
    const QTransform step1 = matrix * unturn;
    bounds = step1.mapRect(bounds);
    apply(step1);

    QTransform turn;
    turn.translate(origin.x(), origin.y());
    turn.rotate(angle);
    turn.translate(-origin.x(), -origin.y());
    const QPointF centre = bounds.center();
    const QPointF turned = turn.map(centre);
    const QTransform step2 = QTransform::fromTranslate(turned.x() - centre.x(), turned.y() - centre.y());
    bounds = step2.mapRect(bounds);
    apply(step2);

    const QPointF middle = bounds.center();
    QTransform step3;
    step3.translate(middle.x(), middle.y());
    step3.rotate(angle);
    step3.translate(-middle.x(), -middle.y());
    apply(step3);
}

void CSVGElementText::UpdateTextTransform(bool withCurve)
{
    PlaceByTransform(m_outlinePath.boundingRect(),
                     [this, withCurve](const QTransform& step) { RebuildOutline(step, withCurve); });
}

void CSVGElementText::TransformGlyphPaths(const QTransform& transform)
{
    for (auto it = m_glyphPaths.begin(); it != m_glyphPaths.end(); ++it)
        it.value() = transform.map(it.value());
    for (QPainterPath& path : m_distortPaths)
        path = transform.map(path);
    TransformCurvePaths(transform);
}

QRectF CSVGElementText::GetUnrotatedBound() const
{
    QRectF bounds = m_outlinePath.boundingRect();
    if (m_fRotateAngle != 0.0f) {
        QTransform unturn;
        unturn.translate(bounds.center().x(), bounds.center().y());
        unturn.rotate(-m_fRotateAngle);
        unturn.translate(-bounds.center().x(), -bounds.center().y());
        bounds = unturn.map(m_outlinePath).boundingRect();
    }
    return bounds;
}

void CSVGElementText::UpdateBBox()
{
    m_bbox = CSVGElementTextContent::UnitedChildBoxes(this, true);
    if (!m_bbox.IsEmpty())
        return;

    // No character: the box of a capital I at the origin stands in.
    InstallSvgFontSubstitutes();
    QString family = QString::fromStdWString(GetStyleValue(SVG_ATTR_FONT_FAMILY));
    if (family.isEmpty() && GetDocument())
        family = QString::fromStdWString(GetDocument()->GetDefaultFontFamily());
    QString size = QString::fromStdWString(GetStyleValue(SVG_ATTR_FONT_SIZE));
    double points = 16.0;
    if (!size.isEmpty()) {
        if (size.indexOf(QLatin1String("pt")) > 0) {
            size.remove(QLatin1String("pt"));
            points = double(g_svgUtil.StrToNumber(size.toStdWString())) * g_svgUtil.PointSizeFactor();
        } else {
            size.remove(QLatin1String("px"));
            points = g_svgUtil.StrToNumber(size.toStdWString());
        }
    }
    points = CSVGElementTextContent::ClampFontSize(float(points));
    QFont font;
    font.setFamily(ResolveSvgFontFamily(family));
    if (points > 0.0)
        font.setPointSizeF(points);
    QPainterPath placeholder;
    placeholder.addText(m_fOriginX, m_fOriginY, font, QStringLiteral("I"));
    const QRectF bounds = placeholder.boundingRect();
    m_bbox = CSVGRect(float(bounds.x()), float(bounds.y()), float(bounds.width()), float(bounds.height()));
}
