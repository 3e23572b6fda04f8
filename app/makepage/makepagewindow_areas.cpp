// Mat work areas and fit checks: the usable rectangle of a mat record, the
// cut area of a card for its chosen size, and whether elements fit an area
// or the framework's default mat. Sizes compare in cm at two decimals.
#include "makepagewindow.h"
#include "makepagewindow_p.h"

#include "cuttypes.h"
#include "platearea.h"

#include "common.h"

#include <QTransform>
#include <cmath>

using namespace makepage;

namespace {

// Plate, size and paper records hold cm, while outlines and work rectangles are in canvas units,
// so a record's length is multiplied by k and an outline's length is divided by it.
constexpr double k = MakePageWindow::kUnitsPerCm;

QString cutTypeOf(const STRUCT_ELEMENT_DATA& element)
{
    return element.attributes.value(QStringLiteral("ctype"));
}

// Such elements are left out of a merge's outline and passed over entirely by the default-mat
// check, but elementsFitRect still measures one that stands at the top level of its list.
bool isHiddenOrGuide(const STRUCT_ELEMENT_DATA& element)
{
    return cuttypes::isHidden(element) || cutTypeOf(element) == cuttypes::kGuideLine;
}

// The outline the fit checks measure: an attach merge's visible children,
// every element as the design shows it (its outline holds its rotation).
QPainterPath fitOutline(const STRUCT_ELEMENT_DATA& element)
{
    QPainterPath outline;
    // The merge's own path is not consulted. If all its children are hidden or guides the outline
    // stays empty, and its 0 x 0 box then counts as a size like any other.
    if (cuttypes::isMergeOf(element, cuttypes::kAttachMerge)) {
        for (const STRUCT_ELEMENT_DATA& child : element.children) {
            if (!isHiddenOrGuide(child))
                outline.addPath(child.path);
        }
    } else {
        outline = element.path;
    }
    return outline;
}

// Box and area both go through this rounding before they are compared, so tiny floating-point
// differences left by the unit conversion do not matter in the usual case of an element exactly as
// large as its area.
double cm2(double units)
{
    return round2(units / k);
}

// The box of an outline, turned upright when it is wider than high and too
// wide for the area (width in cm at two decimals).
QRectF measuredBox(const QPainterPath& outline, double areaWidthCm)
{
    QRectF box = outline.boundingRect();
    // With an area 29 cm wide, a 30 x 20 box is turned to 20 x 30, while a 25 x 20 box stays as it
    // is. Whether the new height of 30 fits is left to boxFits. A square or upright box is never
    // turned, since that could not make it narrower.
    if (box.width() > box.height() && cm2(box.width()) > areaWidthCm) {
        QTransform turn;
        // QTransform applies the step given last first: the centre moves to the origin, the
        // outline turns there, then it moves back, so the box keeps its centre.
        turn.translate(box.center().x(), box.center().y());
        turn.rotate(90);
        turn.translate(-box.center().x(), -box.center().y());
        box = turn.map(outline).boundingRect();
    }
    return box;
}

bool boxFits(const QRectF& box, double areaWidthCm, double areaHeightCm)
{
    // A box exactly as large as the area fits; only a larger width or height refuses it.
    return !(cm2(box.width()) > areaWidthCm || cm2(box.height()) > areaHeightCm);
}

// Cut types a mat-less roll cannot take in the default-mat check.
bool refusedWithoutMat(const QString& ctype)
{
    return ctype == cuttypes::kEngraving || ctype == cuttypes::kPrintThenCut || ctype == cuttypes::kRippleCut
        || ctype == cuttypes::kPerforation || ctype == cuttypes::kEmbossing || ctype == cuttypes::kRecessed
        || ctype == cuttypes::kFoil;
}

}

double makepage::round2(double value)
{
    return platearea::round2(value);
}

// Position and size are rounded separately, so the right and bottom edges follow from the rounded
// values and are not rounded themselves.
QRectF makepage::round2(const QRectF& rect)
{
    return QRectF(round2(rect.x()), round2(rect.y()), round2(rect.width()), round2(rect.height()));
}

QRectF makepage::roundSize2(const QRectF& rect)
{
    return QRectF(rect.x(), rect.y(), round2(rect.width()), round2(rect.height()));
}

QRectF makepage::shrinkByCm(const QRectF& rect, const QRectF& marginsCm)
{
    // The margins rectangle is four distances, not a place: x is left, y top, width right and
    // height bottom. The last two are negated because adjusted() adds to each edge. Margins larger
    // than the rectangle give a negative size.
    return rect.adjusted(marginsCm.x() * k, marginsCm.y() * k, -marginsCm.width() * k, -marginsCm.height() * k);
}

QRectF MakePageWindow::getPlateWorkRect(STRUCT_BASE_PLATE_DATA plate)
{
    const QRectF& border = plate.marginRect1;
    const QRectF& offset = plate.marginRect2;
    // Both margin sets come off the size, but the result starts at 0,0, so it tells how much room
    // there is and not where it lies on the mat. A 30 cm plate with borders of 1 and 1 and offsets
    // of 0.5 and 0.5 leaves 27 cm.
    if (isCardKind(plate.plateType) || isGeneralKind(plate.plateType)) {
        return QRectF(0, 0,
                      plate.plateWidth * k - border.x() * k - border.width() * k - offset.x() * k
                          - offset.width() * k,
                      plate.plateHeight * k - border.y() * k - border.height() * k - offset.y() * k
                          - offset.height() * k);
    }
    // Here the rectangle keeps its place inside the plate, and marginRect1 is not used. Any other
    // kind gets an empty rectangle.
    if (isNoneKind(plate.plateType))
        return shrinkByCm(QRectF(0, 0, plate.plateWidth * k, plate.plateHeight * k), offset);
    return QRectF();
}

QRectF MakePageWindow::checkPlateArea(STRUCT_BASE_PLATE_DATA plate, ADAPTER_SIZES_DATA size, STRUCT_PAPER_DATA paper,
                                      bool paperMode)
{
    Q_UNUSED(paper)
    const QRectF base = shrinkByCm(QRectF(0, 0, plate.plateWidth * k, plate.plateHeight * k), plate.marginRect1);
    // In paper mode the whole plate inside its border is the area and the size is ignored;
    // otherwise the chosen size is laid at the border's top left corner.
    if (isGeneralKind(plate.plateType)) {
        if (paperMode)
            return base;
        return QRectF(base.x(), base.y(), size.width * k, size.height * k);
    }
    if (isNoneKind(plate.plateType))
        return shrinkByCm(QRectF(base.x(), base.y(), size.width * k, size.height * k), plate.marginRect2);
    // Cards, and any kind not handled above, get the full chosen size at the border's corner,
    // without taking off the content offsets in marginRect2.
    return QRectF(plate.marginRect1.x() * k, plate.marginRect1.y() * k, size.width * k, size.height * k);
}

// Only the area's size counts, not its position, and each element is measured on its own: a true
// result does not mean that they all fit side by side. An empty list fits.
bool MakePageWindow::elementsFitRect(QList<STRUCT_ELEMENT_DATA> elements, QRectF area)
{
    const double areaWidth = cm2(area.width());
    const double areaHeight = cm2(area.height());
    for (const STRUCT_ELEMENT_DATA& element : qAsConst(elements)) {
        const QRectF box = measuredBox(fitOutline(element), areaWidth);
        if (!boxFits(box, areaWidth, areaHeight))
            return false;
    }
    return true;
}

bool MakePageWindow::elementsFitDefaultPlate(QList<STRUCT_ELEMENT_DATA> elements)
{
    Common* common = Common::Instance();
    const QStringList types = getCutTypes(elements);
    const bool printCut = types.contains(cuttypes::kPrintThenCut);
    const STRUCT_BASE_PLATE_DATA mat = common->getDefaultPlateData();
    const QString kind = mat.plateType;
    // Stays 0 x 0 for a plate kind that none of the branches below knows, so any measured element
    // with a visible extent is then refused.
    QRectF area;
    if (isNoneKind(kind)) {
        if (printCut)
            return false;
        area = getPlateWorkRect(mat);
    } else if (isGeneralKind(kind)) {
        area = getPlateWorkRect(mat);
        if (printCut) {
            const STRUCT_PAPER_DATA paper = common->getDefaultPaperData();
            // This tests the printed sheet against the mat less its content offsets. The elements
            // themselves are still measured against the mat's work area further down.
            const float roomWidth = float(mat.plateWidth - mat.marginRect2.x() - mat.marginRect2.width());
            const float roomHeight = float(mat.plateHeight - mat.marginRect2.y() - mat.marginRect2.height());
            if (!(paper.width <= roomWidth && paper.height <= roomHeight))
                return false;
        }
    } else if (isCardKind(kind)) {
        for (const ADAPTER_SIZES_DATA& size : mat.sizes) {
            const QRectF candidate = shrinkByCm(QRectF(0, 0, size.width * k, size.height * k), mat.marginRect2);
            // A size replaces the pick only when it is at least as wide and also higher. After 10
            // x 15, a 12 x 12 card is passed over and a 12 x 18 card is taken.
            if (area.width() <= candidate.width() && area.height() < candidate.height())
                area = candidate;
        }
    }

    const bool t8 = common->currentMachineIsT8();
    const double areaWidth = cm2(area.width());
    const double areaHeight = cm2(area.height());
    for (const STRUCT_ELEMENT_DATA& element : qAsConst(elements)) {
        const QString ctype = cutTypeOf(element);
        // Skipped elements can refuse the mat neither by their size nor by their cut type in this
        // loop.
        if (isHiddenOrGuide(element) || (t8 && cuttypes::unmeasuredOnT8(ctype)))
            continue;
        const QRectF box = measuredBox(fitOutline(element), areaWidth);
        if (isNoneKind(kind) && refusedWithoutMat(ctype))
            return false;
        if (isCardKind(kind) && !cuttypes::makeableOnCard(ctype))
            return false;
        if (!boxFits(box, areaWidth, areaHeight))
            return false;
    }
    return true;
}
