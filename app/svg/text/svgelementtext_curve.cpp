/*
 * Bends single-line text by placing each glyph on a circle whose arc is as long as the straight
 * line was. SetCurvature runs the full pass: it bends the children one by one, then
 * RebuildCurvedLayout gathers their glyphs and moves them through the placement steps. Each child
 * keeps its own curved glyphs and arc, while the element holds one arc and one guide circle, set
 * by the last child handled. TransformCurvePaths moves path, glyph list, arc and guide together,
 * so that the drawn circle stays with the text.
 */
#include "svgelementtext.h"

// Text on a circular arc: curvature fields, bending of each textcontent
// child's glyphs, the arc and the guide circle the canvas draws.

#include "svgelementtextcontent.h"
#include "svgutil.h"
#include <QLineF>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kTiny = 0.000001;

QPainterPath appendAll(const QMap<int, QPainterPath>& paths)
{
    QPainterPath sum;
    for (const QPainterPath& path : paths)
        sum.addPath(path);
    return sum;
}

// The centre and radius of a circle mapped by the transform; the radius
// follows the image of the circle's rightmost point.
void mapCircle(const QTransform& transform, QPointF& centre, double& radius)
{
    // Both points are mapped before centre is overwritten, as the rim is measured from the old
    // one. With centre (0, 0), radius 10 and a scale of 2, the rim lands at (20, 0) and the radius
    // becomes 20.
    const QPointF mapped = transform.map(centre);
    const QPointF rim = transform.map(centre + QPointF(radius, 0));
    centre = mapped;
    radius = QLineF(mapped, rim).length();
}

} // namespace

double CSVGElementText::ClampCurvature(double value)
{
    if (value < -100.0)
        return -100.0;
    if (value > 100.0)
        return 100.0;
    return value;
}

void CSVGElementText::SetCurvature(float curvature)
{
    m_fCurvature = float(ClampCurvature(curvature));
    if (GetChildCount() == 0) {
        InvalidatePath();
        return;
    }
    m_fCurveAngle = g_svgUtil.StrToNumber(GetAttribute(L"text-curve-angle"));
    ResetCurveArc();
    for (CSVGElementTextContent* content : ContentChildren())
        CurveChildGlyphs(content, m_fCurvature, m_fCurveAngle);
    RebuildCurvedLayout();
}

// UpdateLayoutTransform calls this when the curvature field is not zero, so the attribute's value
// then replaces one given to SetCurvature.
void CSVGElementText::ReadCurvatureAttributes()
{
    m_fCurvature = float(ClampCurvature(g_svgUtil.StrToNumber(GetAttribute(L"text-curvature"))));
    m_fCurveAngle = g_svgUtil.StrToNumber(GetAttribute(L"text-curve-angle"));
}

// Leaves the child straight. The element's own arc and guide go too, so no circle from an earlier
// bend is left to draw.
void CSVGElementText::ResetChildCurve(CSVGElementTextContent* child)
{
    child->SetCurvedGlyphPathMap(QMap<int, QPainterPath>());
    child->SetCurvedPath(QPainterPath());
    child->SetCurveArc(CurveArc());
    ResetCurveArc();
}

void CSVGElementText::CurveChildGlyphs(CSVGElementTextContent* child, float curvature, float curveAngle)
{
    if (!child)
        return;
    const double c = ClampCurvature(curvature);
    if (std::fabs(c) < kTiny)
        return ResetChildCurve(child);
    // Curvature is a share of the full circle: 25 gives a quarter turn, 100 the whole circle.
    const double sweep = std::fabs(c) / 100.0 * 2.0 * M_PI;
    // Guards the division that gives the radius; curvatures below about 0.000016 end here as
    // straight.
    if (sweep < kTiny)
        return ResetChildCurve(child);
    const double s = c > 0 ? 1.0 : -1.0;
    const double phi = curveAngle * M_PI / 180.0;

    if (child->GetLayoutText().find(L'\n') != std::wstring::npos)
        return ResetChildCurve(child);   // curved text is single-line only
    const QMap<int, QPainterPath> glyphs = child->GetLayoutGlyphPathMap();
    const QMap<int, QPointF>& origins = child->GetOriginMap();
    // Indices count from 1. A glyph takes part only with ink, a layout box and an origin, since
    // the placement below reads all three.
    QList<int> candidates;
    for (int index = 1; index <= child->GetCharCount(); ++index) {
        if (glyphs.contains(index) && child->FindLayoutBox(index) && origins.contains(index)
            && !glyphs.value(index).isEmpty())
            candidates.append(index);
    }
    if (candidates.isEmpty())
        return ResetChildCurve(child);

    double left = 0, right = 0, top = 0, bottom = 0;
    bool first = true;
    for (int index : qAsConst(candidates)) {
        const double x = origins.value(index).x();
        const double advance = std::fabs(child->FindLayoutBox(index)->width);
        const QRectF ink = glyphs.value(index).boundingRect();
        left = first ? x : std::min(left, x);
        right = first ? x + advance : std::max(right, x + advance);
        top = first ? ink.top() : std::min(top, ink.top());
        bottom = first ? ink.bottom() : std::max(bottom, ink.bottom());
        first = false;
    }
    const double width = right - left;
    if (width < kTiny)
        return ResetChildCurve(child);

    const double radius = width / sweep;   // the line's width becomes the arc length
    // With a positive curvature the centre lies below the text and the ink's bottom rests on the
    // arc; a negative one puts the centre above and uses the top.
    const double base = s > 0 ? bottom : top;
    const double mid = (left + right) / 2.0;
    // Chosen so that the point at angle phi falls on (mid, base): the middle of the line stays put
    // and the rest bends around it. A width of 314 and a curvature of 50 give a sweep of pi and a
    // radius near 100.
    const QPointF centre(mid - radius * std::sin(phi), base + s * radius * std::cos(phi));
    const double start = phi - sweep / 2.0;
    const double end = phi + sweep / 2.0;

    QMap<int, QPainterPath> curved;
    // Glyphs without ink are kept unchanged, so their indices stay in the map.
    for (auto it = glyphs.constBegin(); it != glyphs.constEnd(); ++it) {
        if (it.value().isEmpty())
            curved.insert(it.key(), it.value());
    }
    for (int index : qAsConst(candidates)) {
        const QPainterPath& glyph = glyphs.value(index);
        const QPointF origin = origins.value(index);
        const double advance = std::fabs(child->FindLayoutBox(index)->width);
        // The middle of the glyph's advance as a share of the line: origin 90, advance 20, left 0
        // and width 200 give 0.5, which is angle phi.
        const double t = std::clamp((origin.x() - left + advance / 2.0) / width, 0.0, 1.0);
        const double theta = (t - 0.5) * sweep + phi;
        const QPointF onArc(centre.x() + radius * std::sin(theta), centre.y() - s * radius * std::cos(theta));
        double turn = qRadiansToDegrees(std::atan2(s * std::sin(theta), std::cos(theta)));

        QPointF normal = onArc - centre;
        const double length = std::hypot(normal.x(), normal.y());
        if (length > 1e-8)
            normal /= length;
        // Up here means away from the centre. If the turned up direction points against the
        // outward normal, half a turn is added.
        const QPointF up(0, s > 0 ? -1 : 1);
        const double z = qDegreesToRadians(turn);
        const QPointF upTurned(up.x() * std::cos(z) - up.y() * std::sin(z),
                               up.x() * std::sin(z) + up.y() * std::cos(z));
        if (upTurned.x() * normal.x() + upTurned.y() * normal.y() < 0)
            turn += 180.0;
        while (turn > 180.0)
            turn -= 360.0;
        while (turn < -180.0)
            turn += 360.0;

        const QRectF ink = glyph.boundingRect();
        // The point that lands on the arc: the middle of the advance, at the ink edge facing the
        // centre.
        const QPointF anchor(origin.x() + advance / 2.0, s > 0 ? ink.bottom() : ink.top());
        QTransform place;
        place.translate(onArc.x(), onArc.y());
        place.rotate(turn);
        place.translate(-anchor.x(), -anchor.y());
        curved.insert(index, place.map(glyph));
    }

    child->SetCurvedGlyphPathMap(curved);
    child->SetCurvedPath(appendAll(curved));
    child->SetCurveArc(CurveArc{true, centre, radius, start, end, s});
    SetCurveArc(centre, radius, start, end, s);
}

void CSVGElementText::RebuildCurvedLayout()
{
    QPainterPath layoutSum;
    QPainterPath curvedSum;
    m_curvePaths.clear();
    m_curvedPath = QPainterPath();
    const bool append = UsesSvgFont();
    for (CSVGElementTextContent* content : ContentChildren()) {
        for (const QPainterPath& path : content->GetLayoutGlyphPathMap())
            layoutSum.addPath(path);
        TakeChildArc(content);
        for (const QPainterPath& path : content->GetCurvedGlyphPathMap()) {
            AddGlyph(curvedSum, path, append);
            m_curvePaths.append(path);
        }
    }
    SetCurvedPath(curvedSum);
    // Placement goes by the straight layout's bounds, so bending does not shift where the text is
    // put; the outline's bounds stand in when no child has layout glyphs.
    const QRectF bounds = layoutSum.isEmpty() ? m_outlinePath.boundingRect() : layoutSum.boundingRect();
    // The callback runs once without rotation and four times with it, so each step must move
    // everything gathered above.
    PlaceByTransform(bounds, [this](const QTransform& step) { TransformCurvePaths(step); });
}

void CSVGElementText::TransformCurvePaths(const QTransform& transform)
{
    for (QPainterPath& path : m_curvePaths)
        path = transform.map(path);
    if (!m_curvedPath.isEmpty())
        m_curvedPath = transform.map(m_curvedPath);
    if (m_curveArc.valid || HasCurveGuidePath())
        TransformCurveGuide(transform);
}

void CSVGElementText::TransformCurveGuide(const QTransform& transform)
{
    if (m_curveGuide.visible) {
        m_curveGuide.circle = transform.map(m_curveGuide.circle);
        mapCircle(transform, m_curveGuide.centre, m_curveGuide.radius);
    }
    if (m_curveArc.valid)
        mapCircle(transform, m_curveArc.centre, m_curveArc.radius);
}

void CSVGElementText::SetCurveArc(const QPointF& centre, double radius, double start, double end,
                                  double direction)
{
    m_curveArc = CurveArc{true, centre, radius, start, end, direction};
    SetCurveGuideCircle(centre, radius);
}

void CSVGElementText::ResetCurveArc()
{
    m_curveArc = CurveArc();
    ResetCurveGuide();
}

void CSVGElementText::TakeChildArc(CSVGElementTextContent* child)
{
    if (!child)
        return;
    const CurveArc& arc = child->GetCurveArc();
    // A straight child clears the arc an earlier one set, so the last child decides.
    if (arc.valid)
        SetCurveArc(arc.centre, arc.radius, arc.startAngle, arc.endAngle, arc.direction);
    else
        ResetCurveArc();
}

void CSVGElementText::SetCurveGuideCircle(const QPointF& centre, double radius)
{
    // addEllipse adds to the path, so starting from a fresh guide keeps a single circle. A radius
    // of zero or less leaves the guide hidden.
    ResetCurveGuide();
    if (radius <= 0.0)
        return;
    m_curveGuide.visible = true;
    m_curveGuide.centre = centre;
    m_curveGuide.radius = radius;
    m_curveGuide.circle.addEllipse(centre, radius, radius);
}

void CSVGElementText::ResetCurveGuide()
{
    m_curveGuide = CurveGuide();
}

bool CSVGElementText::HasCurveGuidePath() const
{
    return m_curveGuide.visible && !m_curveGuide.circle.isEmpty();
}

QPen CSVGElementText::CurveGuidePen(double zoom)
{
    // The floor keeps the divisions finite at zoom 0. The pen width is 2 at zoom 0.5 and stays at
    // 0.6 from about zoom 1.67 up.
    const double z = std::max(zoom, 0.0001);
    QPen pen(QColor(255, 105, 180, 255));
    pen.setWidthF(std::max(1.0 / z, 0.6));
    pen.setDashPattern(QVector<qreal>{6.0 / z, 4.0 / z});
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void CSVGElementText::DrawCurveGuide(QPainter* painter, double zoom)
{
    if (!painter || !HasCurveGuidePath())
        return;
    // save and restore give the caller its own pen and brush back.
    painter->save();
    painter->setPen(CurveGuidePen(zoom));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(m_curveGuide.circle);
    painter->restore();
}
