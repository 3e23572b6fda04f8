/*
 * Bends the outlines of all leaves below a group in a single library call and stores the results
 * on the leaves. UpdateDistortGeometry turns each outline into a command string and remembers
 * which leaf it came from, then uses that list to sort the returned curves back to their leaves.
 * Type and strength are integer copies of two attributes, read when the update runs, so a caller
 * sets them first and then asks for the update.
 */
#include "svgelementdistort.h"

#include "cnctool.h"
#include "svgdocument.h"
#include "svgelementtext.h"
#include "svgpathdata.h"
#include "svgutil.h"
#include "logcategories.h"
#include <QDebug>
#include <QMap>
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Null unless the element both reports being a shape and is of the shape class, so a clip path
// gives null.
CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

// Rotation by angle degrees about a point.
QTransform rotationAbout(const QPointF& centre, double angle)
{
    // Qt applies the last call first: the centre moves to the origin, the turn happens, and the
    // centre moves back. A turn of 90 about (10, 10) takes (20, 10) to (10, 20).
    QTransform rotation;
    rotation.translate(centre.x(), centre.y());
    rotation.rotate(angle);
    rotation.translate(-centre.x(), -centre.y());
    return rotation;
}

// Drops the fraction towards zero, so 2.7 gives 2 and -2.7 gives -2. Empty or non-finite input
// gives 0, and the clamp keeps the value within int, where the conversion would otherwise be
// undefined.
int truncatedNumber(const std::wstring& value)
{
    if (value.empty())
        return 0;
    const float number = g_svgUtil.StrToNumber(value);
    if (!std::isfinite(number))
        return 0;
    return int(std::trunc(std::max(-2.0e9f, std::min(2.0e9f, number))));
}

} // namespace

CSVGElementDistort::CSVGElementDistort(CSVGDocument* document)
    : CSVGElementG(document, L"distort", SVG_ELEM_DISTORT)
{
}

CSVGElementDistort::~CSVGElementDistort() = default;

void CSVGElementDistort::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    if (name == L"distortType")
        m_nDistortType = truncatedNumber(value);
    else if (name == L"distortValue")
        m_nDistortValue = truncatedNumber(value);
    // The two distortion names are passed on as well, so the attribute text is handled by the base
    // class like any other.
    CSVGElementStyleable::SetAttribute(name, value, notify);
}

// Only the first curve's start point is used. Each later curve begins where the one before ended,
// so the curves must be one connected run.
QPainterPath CSVGElementDistort::CurvesToPath(const std::vector<FitCurves::BezierCurve>& curves)
{
    QPainterPath path;
    if (curves.empty())
        return path;
    path.moveTo(curves.front().p0.x, curves.front().p0.y);
    for (const FitCurves::BezierCurve& curve : curves)
        path.cubicTo(curve.p1.x, curve.p1.y, curve.p2.x, curve.p2.y, curve.p3.x, curve.p3.y);
    return path;
}

void CSVGElementDistort::UpdateDistortGeometry(bool)
{
    QList<CSVGElement*> leaves;
    for (CSVGElement* child : GetChildren()) {
        if (child)
            leaves.append(child->GetOutlineLeaves());
    }

    std::vector<std::string> texts;
    std::vector<int> owner;   // leaf index per path text
    for (int index = 0; index < leaves.size(); ++index) {
        CSVGElement* leaf = leaves[index];
        const std::wstring visibility = leaf->GetAttribute(L"visibility");
        // A hidden leaf adds no text, so it gets no result and whatever it stored before is left
        // alone.
        if (visibility == L"hidden" || visibility == L"none")
            continue;
        // A text is tested before the general shape case because it can supply several outlines.
        // The first non-empty of three lists is taken, and each path in it is entered separately
        // under the same leaf index.
        if (auto* text = dynamic_cast<CSVGElementText*>(leaf)) {
            QList<QPainterPath> paths = text->GetDistortPolygons();
            if (paths.isEmpty())
                paths = text->GetCurvePolygons();
            if (paths.isEmpty())
                paths = text->GetGlyphPaths();
            for (const QPainterPath& path : paths) {
                texts.push_back(PathToCommandString(path));
                owner.push_back(index);
            }
            continue;
        }
        CSVGElementShape* shape = asShape(leaf);
        if (!shape)
            continue;
        if (leaf->GetType() == SVG_ELEM_MERGE)
            shape->BuildPath();
        QPainterPath path = shape->GetPainterPath();
        // The leaf's rotation is taken out before bending and put back on the bent outline further
        // down, so the bend works on the unrotated form.
        if (shape->GetRotateAngle() != 0)
            path = rotationAbout(path.boundingRect().center(), -shape->GetRotateAngle()).map(path);
        texts.push_back(PathToCommandString(path));
        owner.push_back(index);
    }
    if (texts.empty())
        return;

    // The library refuses outlines it cannot bend (beyond its coordinate
    // limit, too many points); the leaves then keep their plain outlines.
    CNCTool::CurveGroups groups;
    // Nothing has been stored on a leaf yet, so a refusal leaves them all as they were.
    try {
        groups = CNCTool::distortionPath(texts, float(m_nDistortValue), m_nDistortType - 1);
    } catch (const std::exception& error) {
        qCWarning(lcSvg) << "distortion refused:" << error.what();
        return;
    }
    QMap<int, QList<QPainterPath>> results;   // ascending leaf index
    // Group j belongs to text j. With owners 0, 2, 2, leaf 0 gets the first group and leaf 2 the
    // next two, in order. The second limit covers a result with fewer groups than texts.
    for (size_t j = 0; j < owner.size() && j < groups.size(); ++j) {
        QPainterPath path;
        for (const auto& contour : groups[j])
            path.addPath(CurvesToPath(contour));
        results[owner[j]].append(path);
    }

    for (auto it = results.constBegin(); it != results.constEnd(); ++it) {
        CSVGElement* leaf = leaves[it.key()];
        CSVGElementShape* shape = asShape(leaf);
        if (!shape)
            continue;
        QRectF bound;
        if (auto* text = dynamic_cast<CSVGElementText*>(leaf)) {
            text->SetDistortPolygons(it.value());
            bound = text->DistortPath().boundingRect();
        } else {
            // A non-text leaf entered exactly one text, and an entry exists only once a path was
            // appended, so the first path is the whole result.
            QPainterPath path = it.value().first();
            // Measured before the rotation is put back, so the stored bound is that of the
            // unrotated outline and its centre is the point the outline turns about.
            bound = path.boundingRect();
            if (shape->GetRotateAngle() != 0)
                path = rotationAbout(bound.center(), shape->GetRotateAngle()).map(path);
            shape->SetDistortPath(path);
        }
        shape->SetBoundRect(bound);
        shape->SetRotateCenter(bound.center());
        // Runs last, when the leaf already has its new outline, bound and rotation centre.
        if (CSVGDocument* document = GetDocument())
            document->UpdateElementBound(leaf, true, false);
    }
}
