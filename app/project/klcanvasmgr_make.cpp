// The canvas manager's make road: the Make press with its usage events, the
// makeable, connection, fit and operation checks, the make groups, the
// per-mat rating, the adapting of operations the machine family lacks, the
// dispatch towards the make page or the mat-setting view, and the make
// request once a mat was chosen.
#include "klcanvasmgr.h"
#include "klsubwinmanager.h"

#include "cuttypes.h"
#include "klbeginner.h"
#include "kldevicemgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klwarningwidget.h"
#include "platearea.h"
#include "view_mainwindow.h"

#include "common.h"
#include "klconfigmanager.h"
#include "kltrack.h"
#include "logcategories.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QTimer>
#include <QTransform>
#include <QUuid>
#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>
#include <utility>

using namespace cuttypes;
using platearea::round2;

namespace {

// Element records nest no deeper than the document allows; walks stop here.
constexpr int kMaxDepth = 256;
// A staged press waits this long between steps: a timer, so that the event
// loop turns (paints, input, other timers) between two steps.
constexpr int kPressStepMs = 1;
const QString kCtype = QStringLiteral("ctype");
const QString kFill = QStringLiteral("fill");

// An element without the attribute yields an empty string. The type lists below keep that as a
// type of its own, so shapes without a cut type can still be reported.
QString ctypeOf(const ELEMENT_DATA& element)
{
    return element.attributes.value(kCtype);
}

void sendToMainPage(const QString& method, const QString& payload)
{
    KLMainFrame::instance()->sendToPage(QStringLiteral("MainPage"), method, payload);
}

// Hands the children depth + 1, so the recursive tests built on it end at kMaxDepth even on a very
// deep tree.
bool anyChild(const ELEMENT_DATA& merge, bool (*test)(const ELEMENT_DATA&, int), int depth)
{
    return std::any_of(merge.children.cbegin(), merge.children.cend(),
                       [&](const ELEMENT_DATA& child) { return test(child, depth + 1); });
}

// An attach merge counts as print-then-cut as soon as one child does, at whatever level below
// kMaxDepth. Anything else is judged by itself: by its merge kind or its own ctype, without a look
// at its children.
bool printThenCutAt(const ELEMENT_DATA& element, int depth)
{
    if (depth > kMaxDepth)
        return false;
    if (isMergeOf(element, kAttachMerge))
        return anyChild(element, printThenCutAt, depth);
    return isMergeOf(element, kPrintThenCutMerge) || ctypeOf(element) == kPrintThenCut;
}

// Same walk as printThenCutAt, but one child of the cut group is enough. A mixed attach merge can
// therefore satisfy both tests, and makeGroups settles which one wins.
bool cutGroupAt(const ELEMENT_DATA& element, int depth)
{
    if (depth > kMaxDepth)
        return false;
    if (isMergeOf(element, kAttachMerge))
        return anyChild(element, cutGroupAt, depth);
    return groupOf(ctypeOf(element)) == CutGroup;
}

// A container adds only its children's types, not its own ctype. Types stay unique and in order of
// first appearance: scoring, basic cut, scoring gives scoring, basic cut. Hidden elements are not
// left out here.
void appendCutTypes(const QList<ELEMENT_DATA>& elements, QStringList& types, int depth)
{
    if (depth > kMaxDepth)
        return;
    for (const ELEMENT_DATA& element : elements) {
        if (isContainer(element)) {
            appendCutTypes(element.children, types, depth + 1);
            continue;
        }
        const QString ctype = ctypeOf(element);
        if (!types.contains(ctype))
            types.append(ctype);
    }
}

// Types of the list other than basic cuts and pen drawings.
QStringList operationTypes(const QStringList& types)
{
    // An empty type passes this filter, since it is neither of the two plain types.
    // collectMakeGroups relies on that to name shapes without a cut type.
    QStringList out;
    for (const QString& type : types) {
        if (type != kBasicCut && type != kPenDrawing)
            out.append(type);
    }
    return out;
}

void appendOnce(QStringList& list, const QStringList& values)
{
    for (const QString& value : values) {
        if (!list.contains(value))
            list.append(value);
    }
}

// The outline an element is measured by, turned back by its rotation.
QPainterPath makeOutline(const ELEMENT_DATA& element)
{
    QPainterPath outline;
    // An attach merge is measured by its made children together, so a hidden child does not
    // enlarge the box.
    if (isMergeOf(element, kAttachMerge)) {
        for (const ELEMENT_DATA& child : element.children) {
            if (isMade(child))
                outline.addPath(child.path);
        }
    } else {
        outline = element.path;
    }
    // Without turning back, the box would be that of the tilted shape: a 10 by 10 square at 45
    // degrees would measure about 14.14 by 14.14. An angle that is not finite is passed over, as
    // it would spoil each coordinate.
    if (element.rotateAngle != 0.0f && std::isfinite(element.rotateAngle)) {
        const QPointF centre = element.rotateCenter;
        QTransform back;
        // QTransform applies the last call first: the point moves so that the centre is the
        // origin, turns, then moves back. With centre (10, 10) and angle 90, the point (10, 20)
        // becomes (0, 10), then (10, 0), then (20, 10).
        back.translate(centre.x(), centre.y());
        back.rotate(-element.rotateAngle);
        back.translate(-centre.x(), -centre.y());
        outline = back.map(outline);
    }
    return outline;
}

// An element's box in centimetres, two decimals.
struct Box
{
    double width = 0.0;
    double height = 0.0;
    // True when measure swapped the sides, so height then holds the element's original width.
    // sizeTest and the card rating need this to blame the right side.
    bool turned = false;
};

// Landscape boxes turn when wider than the area (or always, for cards).
Box measure(const QPainterPath& outline, double areaWidth, bool alwaysTurn)
{
    const QRectF bound = outline.boundingRect();
    Box box{bound.width(), bound.height(), false};
    // The width is rounded before the comparison, so that a shape exactly as wide as the area does
    // not turn through rounding noise. A 40 by 20 cm shape on a 30 cm wide area becomes 20 by 40.
    // A portrait shape stays as it is even when too wide, since turning would only widen it.
    if (box.width > box.height && (alwaysTurn || round2(box.width / kUnitsPerCm) > areaWidth)) {
        std::swap(box.width, box.height);
        box.turned = true;
    }
    box.width = round2(box.width / kUnitsPerCm);
    box.height = round2(box.height / kUnitsPerCm);
    // Coordinates that are not numbers never fit anything.
    if (!std::isfinite(box.width) || !std::isfinite(box.height)) {
        // The fit tests ask whether the box is larger than the area, and a comparison with NaN is
        // false, so such a box would pass them. The largest double makes them fail instead.
        box.width = std::numeric_limits<double>::max();
        box.height = std::numeric_limits<double>::max();
    }
    return box;
}

bool fitsCard(const Box& box, const STRUCT_BASE_PLATE_DATA& mat, bool roundRoom)
{
    // The margin rectangle holds four insets, not a position and size: x and y are taken from one
    // side, width and height from the other. A card 12 wide with x 0.5 and width 0.5 leaves 11.
    const QRectF& content = mat.marginRect2;
    for (const ADAPTER_SIZES_DATA& size : mat.sizes) {
        double roomWidth = size.width - content.x() - content.width();
        double roomHeight = size.height - content.y() - content.height();
        // The box is already rounded. Rounding the room as well lets a box of 11.70 fit a room
        // that the subtractions left at 11.6999.
        if (roundRoom) {
            roomWidth = round2(roomWidth);
            roomHeight = round2(roomHeight);
        }
        // One fitting size is enough. A mat without sizes fits nothing.
        if (box.width <= roomWidth && box.height <= roomHeight)
            return true;
    }
    return false;
}

// Empty when the box fits the area, else the reason key.
const char* sizeTest(const Box& box, const QSizeF& area)
{
    // Height goes first and decides the reason when both sides are too large. For a turned box the
    // height is the original width: 40 by 20 on a 30 by 30 area is measured as 20 by 40, and the
    // reason names the width.
    if (area.height() < box.height)
        return box.turned ? "cut_WidthExceeds" : "cut_LengthExceeds";
    if (area.width() < box.width)
        return "cut_WidthExceeds";
    return nullptr;
}

// The mat's area after its content and border margins, two decimals.
QSizeF generalArea(const STRUCT_BASE_PLATE_DATA& mat)
{
    const QRectF& border = mat.marginRect1;
    const QRectF& content = mat.marginRect2;
    // Both rectangles hold insets, so their four horizontal values come off the width and their
    // four vertical ones off the height. A width of 30 with insets of 0.5 twice and 0.3 twice
    // leaves 28.4.
    return QSizeF(round2(mat.plateWidth - content.x() - content.width() - border.x() - border.width()),
                  round2(mat.plateHeight - content.y() - content.height() - border.y() - border.height()));
}

// The paper as printed for the mat: on T8 its size of the mat's size class.
QSizeF printedPaper(const STRUCT_PAPER_DATA& paper, const STRUCT_BASE_PLATE_DATA& mat, bool t8)
{
    if (!t8)
        return QSizeF(paper.width, paper.height);
    // The paper is looked up under the mat's size name. With no entry of that name this is a
    // default-constructed record, not the paper's plain width and height.
    const ADAPTER_SIZES_DATA size = KLCanvasMgr::findPaperAdapterSize(paper, mat.sizeName);
    return QSizeF(size.width, size.height);
}

// Where the print-then-cut content may go on the paper.
QSizeF printArea(const STRUCT_PAPER_DATA& paper, const STRUCT_BASE_PLATE_DATA& mat, bool t8)
{
    if (t8) {
        for (const ADAPTER_SIZES_DATA& size : paper.workSizes) {
            if (size.name == mat.sizeName)
                return QSizeF(round2(size.width), round2(size.height));
        }
        // No work size for this mat's class means no room at all, so content with a positive size
        // is then rejected by sizeTest.
        return QSizeF(0, 0);
    }
    const QRectF& border = paper.markInsets;
    const QRectF& content = paper.workInsets;
    return QSizeF(round2(paper.width - content.x() - content.width() - border.x() - border.width()),
                  round2(paper.height - content.y() - content.height() - border.y() - border.height()));
}

// The caller chooses which insets count: the default mat's check passes marginRect2, the per-mat
// rating marginRect1.
bool paperFitsMat(const STRUCT_PAPER_DATA& paper, const STRUCT_BASE_PLATE_DATA& mat, const QRectF& margins,
                  bool t8)
{
    const QSizeF size = printedPaper(paper, mat, t8);
    // Both sides are narrowed to float before they are compared. That drops the tiny residue of
    // the double subtractions, so paper exactly as large as the room still fits.
    const float roomWidth = float(mat.plateWidth - margins.x() - margins.width());
    const float roomHeight = float(mat.plateHeight - margins.y() - margins.height());
    return !(float(size.width()) > roomWidth || float(size.height()) > roomHeight);
}

bool isMultiple(const STRUCT_BASE_PLATE_DATA& mat)
{
    return mat.plateType == QLatin1String("Multiple");
}

// The keys managerText is handed from tables, for the catalogue tools.
[[maybe_unused]] const char* const kManagerKeys[] = {
    QT_TRANSLATE_NOOP("KLCanvasMgr", "cut_ErrOperType"),
    QT_TRANSLATE_NOOP("KLCanvasMgr", "cut_PrintThenCut"),
    QT_TRANSLATE_NOOP("KLCanvasMgr", "cut_ripple"),
    QT_TRANSLATE_NOOP("KLCanvasMgr", "cut_hole"),
    QT_TRANSLATE_NOOP("KLCanvasMgr", "cut_ambossing"),
    QT_TRANSLATE_NOOP("KLCanvasMgr", "cut_sunken"),
    QT_TRANSLATE_NOOP("KLCanvasMgr", "cut_sculpture"),
    QT_TRANSLATE_NOOP("KLCanvasMgr", "cut_Foil"),
    QT_TRANSLATE_NOOP("KLCanvasMgr", "cut_\u200BScoring"),
    QT_TRANSLATE_NOOP("KLCanvasMgr", "cut_print_mat_size"),
    QT_TRANSLATE_NOOP("KLCanvasMgr", "cut_LengthExceeds"),
    QT_TRANSLATE_NOOP("KLCanvasMgr", "cut_WidthExceeds"),
    QT_TRANSLATE_NOOP("KLCanvasMgr", "cut_ShapesWithoutCutType"),
};

// The translation tools cannot extract a key that is held in a variable, so a key newly passed
// here also needs an entry in kManagerKeys. The lookup goes by the exact text, including the
// zero-width space in the scoring key.
QString managerText(const char* key)
{
    return KLCanvasMgr::tr(key);
}

QJsonObject canvasPage()
{
    return QJsonObject{{QStringLiteral("page_code"), QStringLiteral("ferpc00006")},
                       {QStringLiteral("page_name"), QStringLiteral("graphic")},
                       {QStringLiteral("page_title"), QStringLiteral("画布")}};
}

QJsonObject makeButton()
{
    return QJsonObject{{QStringLiteral("element_type"), QStringLiteral("button")},
                       {QStringLiteral("element_name"), QStringLiteral("make")},
                       {QStringLiteral("element_title"), QStringLiteral("制作")}};
}

ELEMENT_DATA adaptAt(ELEMENT_DATA element, int depth);

// What the family lacks is made as a basic cut in a neutral grey.
void makeBasicCut(ELEMENT_DATA& element)
{
    // Read now, because the ctype is overwritten further down. Only these two types get their dash
    // pattern cleared.
    const QString ctype = ctypeOf(element);
    if (ctype == kPerforation || ctype == kScoring)
        element.attributes.insert(QStringLiteral("stroke-dasharray"), QString());
    element.attributes.insert(kFill, QStringLiteral("#D6DCDC"));
    element.attributes.insert(QStringLiteral("fill-opacity"), QStringLiteral("1"));
    element.attributes.insert(QStringLiteral("stroke-width"), QStringLiteral("1"));
    element.attributes.insert(QStringLiteral("stroke"), QStringLiteral("#000000"));
    element.attributes.insert(QStringLiteral("stroke-opacity"), QStringLiteral("1"));
    element.attributes.insert(kCtype, kBasicCut);
    // Pen and brush repeat what the attributes above say. The element carries its look twice, so a
    // change to one must be made to the other.
    element.pen = QPen(QBrush(QColor(QStringLiteral("#000000"))), 1, Qt::SolidLine);
    element.brush = QBrush(QColor(QStringLiteral("#D6DCDC")), Qt::SolidPattern);
}

// Children of these types take their container's fill when converted.
bool takesContainerFill(const QString& ctype, const QString& family)
{
    // The type asked about is the one before conversion; afterwards it would be a basic cut and
    // match nothing here.
    if (family == QLatin1String("T7") || family == QLatin1String("T8"))
        return ctype == kPerforation || ctype == kRecessed || ctype == kEngraving || ctype == kRippleCut;
    if (family == QLatin1String("T6"))
        return ctype == kScoring || ctype == kFoil;
    return false;
}

ELEMENT_DATA adaptAt(ELEMENT_DATA element, int depth)
{
    // Hidden elements go through unchanged, and so does whatever lies deeper than the limit: it is
    // kept, not dropped.
    if (isHidden(element) || depth > kMaxDepth)
        return element;
    const QString family = Common::Instance()->currentMachineType();
    if (!isContainer(element)) {
        if (!familyMakes(family, ctypeOf(element)))
            makeBasicCut(element);
        return element;
    }
    const QString containerFill = element.attributes.value(kFill);
    for (ELEMENT_DATA& child : element.children) {
        if (isHidden(child))
            continue;
        // Kept before adaptAt overwrites it. A difference afterwards is the sign that the child
        // was converted.
        const QString childType = ctypeOf(child);
        child = adaptAt(child, depth + 1);
        // makeBasicCut has just painted the child grey. If the family is T6, lacks foil, and a
        // foil child sits in a container filled red, the child ends as a red basic cut, while a
        // converted type outside the list stays grey.
        if (childType != ctypeOf(child) && takesContainerFill(childType, family)) {
            child.attributes.insert(kFill, containerFill);
            // Only the colour changes; the solid pattern set by makeBasicCut stays.
            child.brush.setColor(QColor(containerFill));
        }
    }
    // Outside T6 and T7 a print-then-cut merge becomes an ordinary group. This comes after the
    // children were adapted, and flattenForMake later opens the group so that its children are
    // made one by one.
    if (element.mergeType == kPrintThenCutMerge && family != QLatin1String("T6") && family != QLatin1String("T7")) {
        element.type = kGroupType;
        element.mergeType = -1;
        element.attributes.insert(kCtype, kBasicCut);
    }
    return element;
}

void flattenInto(const QList<ELEMENT_DATA>& elements, QList<ELEMENT_DATA>& out, int depth)
{
    for (const ELEMENT_DATA& element : elements) {
        // Groups and distorts are replaced by their children in place, so A, group(B, group(C)), D
        // becomes A, B, C, D. Merges stay whole. At the depth limit the container itself is
        // appended, so its content is not lost.
        if ((element.type == kGroupType || element.type == kDistortType) && depth < kMaxDepth)
            flattenInto(element.children, out, depth + 1);
        else
            out.append(element);
    }
}

// The made elements by make group, in list order; all three keys present.
QMap<int, QList<ELEMENT_DATA> > makeGroups(const QList<ELEMENT_DATA>& elements)
{
    // The three keys are set up front, so readers find an empty list instead of a missing key.
    QMap<int, QList<ELEMENT_DATA> > groups{{PrintThenCutGroup, {}}, {ToolGroup, {}}, {CutGroup, {}}};
    for (const ELEMENT_DATA& element : elements) {
        if (!isMade(element))
            continue;
        // The order of the tests decides mixed attach merges: one holding a printed child and a
        // cut child goes to the print-then-cut group only. What fits neither test lands in the
        // tool group, so each made element is in exactly one group.
        if (KLCanvasMgr::isPrintThenCutElement(element))
            groups[PrintThenCutGroup].append(element);
        else if (KLCanvasMgr::isCutGroupElement(element))
            groups[CutGroup].append(element);
        else
            groups[ToolGroup].append(element);
    }
    return groups;
}

bool makeableAt(const ELEMENT_DATA& element, int depth)
{
    // An attach merge is makeable through its children; its own visibility is not looked at.
    if (isMergeOf(element, kAttachMerge)) {
        return depth < kMaxDepth
               && std::any_of(element.children.cbegin(), element.children.cend(),
                              [depth](const ELEMENT_DATA& child) { return makeableAt(child, depth + 1); });
    }
    const QString visibility = element.attributes.value(QStringLiteral("visibility"));
    // A missing visibility attribute reads as empty and counts as visible.
    return (visibility.isEmpty() || visibility == QLatin1String("visible")) && ctypeOf(element) != kGuideLine;
}

}

// --- cut types and groups ----------------------------------------------------------------------

bool KLCanvasMgr::isPrintThenCutElement(ELEMENT_DATA element)
{
    return printThenCutAt(element, 0);
}

bool KLCanvasMgr::isCutGroupElement(ELEMENT_DATA element)
{
    return cutGroupAt(element, 0);
}

QStringList KLCanvasMgr::collectCutTypes(QList<ELEMENT_DATA> elementDataList)
{
    QStringList types;
    appendCutTypes(elementDataList, types, 0);
    return types;
}

// An unknown tag gives a default-constructed record, so callers cannot tell "not found" from the
// result alone.
ADAPTER_SIZES_DATA KLCanvasMgr::findPaperAdapterSize(STRUCT_PAPER_DATA paper, QString tag)
{
    for (const ADAPTER_SIZES_DATA& size : paper.paperSizes) {
        if (size.name == tag)
            return size;
    }
    return ADAPTER_SIZES_DATA();
}

// Returns the index of the first makeable element, or -1. The flag covers only the elements walked
// up to and including that one, hidden ones too: guide line, print-then-cut, cut gives 1 and true.
int KLCanvasMgr::findFirstMakeable(const QList<ELEMENT_DATA>& elementDataList, bool* printCut)
{
    bool print = false;
    int found = -1;
    for (int i = 0; i < elementDataList.size(); ++i) {
        const ELEMENT_DATA& element = elementDataList.at(i);
        print = print || isPrintThenCutElement(element);
        if (makeableAt(element, 0)) {
            found = i;
            break;
        }
    }
    // The flag is optional; callers that only need the index may pass null.
    if (printCut)
        *printCut = print;
    return found;
}

QList<ELEMENT_DATA> KLCanvasMgr::flattenForMake(const QList<ELEMENT_DATA>& elementDataList)
{
    QList<ELEMENT_DATA> out;
    flattenInto(elementDataList, out, 0);
    return out;
}

ELEMENT_DATA KLCanvasMgr::adaptElementToMachine(ELEMENT_DATA element)
{
    return adaptAt(std::move(element), 0);
}

// --- readiness and rating ----------------------------------------------------------------------

bool KLCanvasMgr::checkDefaultPlateFit(QList<ELEMENT_DATA> elementDataList)
{
    Common* common = Common::Instance();
    const QStringList types = collectCutTypes(elementDataList);
    const STRUCT_BASE_PLATE_DATA mat = common->getDefaultPlateData();
    const QRectF& border = mat.marginRect1;
    const QRectF& content = mat.marginRect2;
    const bool t8 = common->currentMachineIsT8();
    const bool card = mat.plateType == QLatin1String("Card");
    // This stays zero for a plate type not handled below, so shapes with a positive size do not
    // fit there. Cards leave it at zero too, but are tested against their own sizes instead.
    QSizeF area(0, 0);
    if (mat.plateType == QLatin1String("None")) {
        // Types are judged before sizes: one type that needs a mat rules out cutting without one,
        // however small the shapes are. An empty list passes.
        if (!std::all_of(types.cbegin(), types.cend(), makeableWithoutMat))
            return false;
        area = QSizeF(mat.plateWidth - content.x() - content.width(),
                      mat.plateHeight - content.y() - content.height());
    } else if (mat.plateType == QLatin1String("General")) {
        area = QSizeF(mat.plateWidth - (content.x() + content.width() + border.x() + border.width()),
                      mat.plateHeight - (content.y() + content.height() + border.y() + border.height()));
        // The paper matters only when something is printed; otherwise a paper too large for the
        // mat must not block the make.
        if (types.contains(kPrintThenCut) && !paperFitsMat(common->getDefaultPaperData(), mat, content, t8))
            return false;
    } else if (card) {
        if (!std::all_of(types.cbegin(), types.cend(), makeableOnCard))
            return false;
    }
    area = QSizeF(round2(area.width()), round2(area.height()));

    for (const ELEMENT_DATA& element : elementDataList) {
        // Elements that are not made take no room, and T8 has types whose size is not checked.
        if (!isMade(element) || (t8 && unmeasuredOnT8(ctypeOf(element))))
            continue;
        const QPainterPath outline = makeOutline(element);
        if (card) {
            // Cards are compared in portrait, so landscape shapes are always turned first; the
            // area width of 0 has no effect in that mode.
            if (!fitsCard(measure(outline, 0, true), mat, true))
                return false;
            continue;
        }
        // An empty path has nothing to measure and cannot rule the mat out.
        if (outline.elementCount() == 0)
            continue;
        // Turning is tried only when the shape is too wide. On a 29 by 29 area, 40 by 20 turns to
        // 20 by 40 and still fails on its height.
        const Box box = measure(outline, area.width(), false);
        if (box.width > area.width() || box.height > area.height())
            return false;
    }
    return true;
}

// Fills its output references by group and by mat index. The two maps are only added to, not
// cleared, so the caller passes empty ones. A mat starts usable and can only lose that state here.
void KLCanvasMgr::collectMakeGroups(QList<ELEMENT_DATA> elementDataList, QMap<int, bool>& usable,
                                    QMap<int, QString>& reasons, QList<ELEMENT_DATA>& printGroup,
                                    QList<ELEMENT_DATA>& toolGroup, QList<ELEMENT_DATA>& cutGroup,
                                    QStringList& fillColors)
{
    Common* common = Common::Instance();
    const QList<STRUCT_BASE_PLATE_DATA> mats = common->getBasePlateData();
    const STRUCT_PAPER_DATA paper = common->getDefaultPaperData();
    const bool t8 = common->currentMachineIsT8();

    // Every mat of the machine but the "Multiple" one, which comes last.
    for (int i = 0; i < mats.size(); ++i) {
        // The "Multiple" mat gets no entry. Because it comes last, the keys run from 0 without a
        // gap, which dispatchMake relies on when it appends that mat's own result.
        if (!isMultiple(mats.at(i)))
            usable.insert(i, true);
    }

    const QMap<int, QList<ELEMENT_DATA> > groups = makeGroups(elementDataList);
    printGroup = groups.value(PrintThenCutGroup);
    toolGroup = groups.value(ToolGroup);
    cutGroup = groups.value(CutGroup);

    // An empty reason marks the mat unusable without a text; for mats of type "None" the text can
    // follow at the end of this method.
    auto fail = [&](int index, const QString& reason) {
        usable.insert(index, false);
        if (!reason.isEmpty())
            reasons.insert(index, reason);
    };
    // Runs rate(mat, index, outline) for every measured element and every mat still usable.
    auto rateGroup = [&](const QList<ELEMENT_DATA>& group, auto&& beforeMats, auto&& rate) {
        // The mats are walked inside the elements, so beforeMats runs once per measured element,
        // while rate runs once per mat that is still in play.
        for (const ELEMENT_DATA& element : group) {
            const QPainterPath outline = makeOutline(element);
            // An element with an empty outline is left out before beforeMats, so its fill colour
            // is not counted either.
            if (outline.elementCount() == 0)
                continue;
            beforeMats(element);
            for (int i = 0; i < mats.size(); ++i) {
                // A mat that failed once is not rated again. This saves the measuring and keeps
                // the first reason found.
                if (isMultiple(mats.at(i)) || !usable.value(i, false))
                    continue;
                rate(mats.at(i), i, outline);
            }
        }
    };
    auto noStep = [](const ELEMENT_DATA&) {};
    // Tool and cut groups share their per-mat rule.
    auto rateOnMat = [&](bool plainOnly) {
        // plainOnly is copied because the outer lambda's parameter is gone by the time this one
        // runs. The other captures are locals of the method and outlive the rating.
        return [&, plainOnly](const STRUCT_BASE_PLATE_DATA& mat, int index, const QPainterPath& outline) {
            const QSizeF area = generalArea(mat);
            if (mat.plateType == QLatin1String("Card")) {
                const Box box = measure(outline, area.width(), true);
                // Card room comes from the mat's list of sizes, not from the area above. The
                // reason names the side that was longer before turning.
                if (!fitsCard(box, mat, false))
                    fail(index, managerText(box.turned ? "cut_WidthExceeds" : "cut_LengthExceeds"));
                return;
            }
            // Without a mat only plain work is possible. The text is left empty because the
            // operations collected below supply it.
            if (mat.plateType == QLatin1String("None") && !plainOnly) {
                fail(index, QString());
                return;
            }
            if (const char* reason = sizeTest(measure(outline, area.width(), false), area))
                fail(index, managerText(reason));
        };
    };

    QStringList operations;
    if (!printGroup.isEmpty()) {
        // Collected over the groups to name what cannot be made without a mat; appendOnce keeps a
        // type shared by two groups from being listed twice.
        appendOnce(operations, operationTypes(collectCutTypes(printGroup)));
        rateGroup(printGroup, noStep, [&](const STRUCT_BASE_PLATE_DATA& mat, int index, const QPainterPath& outline) {
            if (mat.plateType == QLatin1String("None")) {
                fail(index, QString());
            } else if (mat.plateType == QLatin1String("Card")) {
                // Cards cannot take print-then-cut at all, so the size is not even measured.
                fail(index, managerText("cut_ErrOperType").arg(managerText("cut_PrintThenCut")));
            } else if (!paperFitsMat(paper, mat, mat.marginRect1, t8)) {
                // The paper has to fit the mat before the content is measured against the paper;
                // otherwise the user would be told to shrink a design whose paper is the problem.
                fail(index, managerText("cut_print_mat_size"));
            } else {
                const QSizeF area = printArea(paper, mat, t8);
                if (const char* reason = sizeTest(measure(outline, area.width(), false), area))
                    fail(index, managerText(reason));
            }
        });
    }
    if (!toolGroup.isEmpty()) {
        const QStringList types = collectCutTypes(toolGroup);
        // collectCutTypes lists each type once, so ten pen drawings still give a list of one and
        // compare equal. A pen drawing together with a scoring line does not.
        const bool onlyPens = types == QStringList{kPenDrawing};
        if (!onlyPens)
            appendOnce(operations, operationTypes(types));
        rateGroup(toolGroup, noStep, rateOnMat(onlyPens));
    }
    if (!cutGroup.isEmpty()) {
        const QStringList others = operationTypes(collectCutTypes(cutGroup));
        appendOnce(operations, others);
        auto takeFill = [&fillColors](const ELEMENT_DATA& element) {
            // Upper case makes #ff0000 and #FF0000 one colour. A missing fill counts as one colour
            // as well, the empty one.
            const QString fill = element.attributes.value(kFill).toUpper();
            if (!fillColors.contains(fill))
                fillColors.append(fill);
        };
        // With only basic cuts and pen drawings in the group, mats of type "None" are rated by
        // size like the others.
        rateGroup(cutGroup, takeFill, rateOnMat(others.isEmpty()));
    }
    if (!operations.isEmpty()) {
        // Shapes without a cut type (or with one the table does not know)
        // are named too: the reason never ends at its colon.
        QStringList names;
        for (const QString& type : operations) {
            // An empty key means the table has no name for the type, the empty type included.
            QString key = nameKey(type);
            if (key.isEmpty())
                key = QStringLiteral("cut_ShapesWithoutCutType");
            // tr reads its key as UTF-8, so the conversion keeps characters outside Latin-1, such
            // as the zero-width space. The temporary byte array lives until the call has returned.
            const QString name = managerText(key.toUtf8().constData());
            // Compared by shown name, not by type, so that two types with the same name appear
            // once.
            if (!names.contains(name))
                names.append(name);
        }
        // They are what cutting without a mat cannot make.
        for (int i = 0; i < mats.size(); ++i) {
            if (mats.at(i).plateType != QLatin1String("None"))
                continue;
            usable.insert(i, false);
            // This replaces a size reason set earlier for the mat, since shrinking the shapes
            // would not help. The names are joined with the ideographic comma.
            reasons.insert(i, managerText("cut_ErrOperType").arg(names.join(QChar(0x3001))));
            break;
        }
    }
}

bool KLCanvasMgr::severalMatsUsable(const QList<ELEMENT_DATA>& printGroup, const QList<ELEMENT_DATA>& toolGroup,
                                    const QList<ELEMENT_DATA>& cutGroup, const QStringList& fillColors)
{
    const int filledGroups = int(!printGroup.isEmpty()) + int(!toolGroup.isEmpty()) + int(!cutGroup.isEmpty());
    // Several mats make sense when the work splits: two filled groups, or cut shapes in two
    // colours. A red and a blue cut give true, cuts in one colour alone give false. Only the cut
    // group contributes colours.
    return filledGroups >= 2 || fillColors.size() >= 2;
}

// --- dispatch ----------------------------------------------------------------------------------

void KLCanvasMgr::dispatchMake(QList<ELEMENT_DATA> elementDataList)
{
    sendToMainPage(QStringLiteral("onMakeViewType"), QStringLiteral("0"));
    uploadGoodsInfo(elementDataList);

    QMap<int, bool> usable;
    QMap<int, QString> reasons;
    QList<ELEMENT_DATA> printGroup;
    QList<ELEMENT_DATA> toolGroup;
    QList<ELEMENT_DATA> cutGroup;
    QStringList fillColors;
    collectMakeGroups(elementDataList, usable, reasons, printGroup, toolGroup, cutGroup, fillColors);

    // The size is the first free key, the place of the "Multiple" mat. With four other mats at 0
    // to 3 and "Multiple" at 4, the map holds four entries and the result goes to key 4.
    usable.insert(usable.size(), severalMatsUsable(printGroup, toolGroup, cutGroup, fillColors));
    // The captures are copies because a staged step runs from a timer, after this method's locals
    // are gone.
    nextPressStep([this, elementDataList, usable, reasons, printGroup, toolGroup, cutGroup] {
        decideMake(elementDataList, usable, reasons, printGroup, toolGroup, cutGroup);
    });
}

void KLCanvasMgr::decideMake(const QList<ELEMENT_DATA>& elementDataList, const QMap<int, bool>& usable,
                             const QMap<int, QString>& reasons, const QList<ELEMENT_DATA>& printGroup,
                             const QList<ELEMENT_DATA>& toolGroup, const QList<ELEMENT_DATA>& cutGroup)
{
    Common* common = Common::Instance();
    const QString defaultKind = common->getDefultPlateType();
    // The make page is reached directly only with a default mat that fits, and not while the
    // beginner's guide runs. Otherwise the user chooses a mat in the view.
    if (defaultKind != QLatin1String("none") && checkDefaultPlateFit(elementDataList) && !common->getGuideing()) {
        // Print-then-cut on T8 needs the mat view even though the default mat fits; slot_make
        // carries on from there.
        if (Kalvo::KLConfigManager::instance()->isPrinterThenCut() && !printGroup.isEmpty()
            && common->currentMachineIsT8()) {
            endPress();
            showMaterialSetView(usable, reasons, true);
            return;
        }
        QMap<int, QList<ELEMENT_DATA> > groups{{PrintThenCutGroup, printGroup},
                                               {ToolGroup, toolGroup},
                                               {CutGroup, cutGroup}};
        // A project saved to the cloud goes by its cloud id, another one by its local id.
        const QString projectId = m_bSaveToCloud ? m_cloudProjectId : m_localProjectId;
        nextPressStep([this, groups, projectId] {
            // the make page takes over the mask from here
            endPress();
            // The default mat is read when the step runs, not carried over from the check.
            emit sig_make(Common::Instance()->getDefaultPlateData(), groups, projectId, m_projectInfo,
                          m_makeElementList);
        });
        return;
    }
    endPress();
    // The last argument tells the view whether something is to be printed first.
    showMaterialSetView(usable, reasons, !printGroup.isEmpty());
    Kalvo::KLTrack::registerCommonProperties(
        QJsonDocument(QJsonObject{{QStringLiteral("page_code"), QStringLiteral("ferpc00016")},
                                  {QStringLiteral("page_name"), QStringLiteral("choose_board")},
                                  {QStringLiteral("$title"), QStringLiteral("选择垫板")}})
            .toJson(QJsonDocument::Compact)
            .toStdString());
}

// Called with the chosen mat. It groups m_makeElementList anew, so that list must still be the one
// dispatchMake rated.
void KLCanvasMgr::slot_make(int index, BASE_PLATE_DATA plateData)
{
    Q_UNUSED(index)
    const QMap<int, QList<ELEMENT_DATA> > groups = makeGroups(m_makeElementList);
    // Local projects have their id prefixed with "Local", unlike in decideMake, where the plain
    // local id is sent.
    const QString projectId =
        m_materialKind == 2 ? QStringLiteral("Local") + m_localProjectId : m_projectInfo.projectId;
    if (Common::Instance()->currentMachineIsT8() && !groups.value(PrintThenCutGroup).isEmpty()
        && Kalvo::KLConfigManager::instance()->isPrinterThenCut()) {
        // Print-then-cut on T8 goes through the alignment frame on the mat
        // view, with the mat chosen there; no make request yet.
        if (padSettingWidget())
            slot_showCail();
        // The frame gets its size from the chosen mat whether or not the mat view is open.
        // m_makeElementList stays as it is meanwhile.
        klSubWinManager::instance()->setCalibrationPlateSize(plateData);
        return;
    }
    slot_closePadSettingWidget();
    emit sig_make(plateData, groups, projectId, m_projectInfo, m_makeElementList);
}

void KLCanvasMgr::onSelectChange(MATER_INFO info, QStringList ctypeList, QString plateType, bool bPrint)
{
    const QJsonObject makeInfo{{QStringLiteral("id"), info.id},
                               {QStringLiteral("localizedName"), info.localizedName},
                               {QStringLiteral("materialTypeId"), info.materialTypeId},
                               {QStringLiteral("localizedMaterialType"), info.localizedMaterialType},
                               {QStringLiteral("print"), bPrint}};
    const QJsonObject object{{QStringLiteral("makeInfo"), makeInfo},
                             {QStringLiteral("typeList"), QJsonArray::fromStringList(ctypeList)},
                             {QStringLiteral("plateType"), plateType}};
    // The alignment side learns the plate and types directly, while the page gets the same choice
    // as JSON.
    klSubWinManager::instance()->setCalibrationPlate(plateType, ctypeList);
    sendToMainPage(QStringLiteral("onMakeSelectChange"),
                   QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
}

void KLCanvasMgr::onMaterialChecking(bool state, bool bDefault)
{
    Q_UNUSED(bDefault)
    if (!state)
        return;
    qCDebug(lcProject) << "mat check done, step four";
    sendToMainPage(QStringLiteral("onMaterialCheckComplete"), QString());
}

void KLCanvasMgr::slot_autoCTypeSuccess()
{
    // Goes in without records, so the design is read anew and changed cut types are picked up.
    make();
}

void KLCanvasMgr::slot_sizeChange()
{
    if (View_MainWindow* design = makeDesignWindow())
        design->clearLayerItems();
}

// --- the Make press ----------------------------------------------------------------------------

void KLCanvasMgr::setMakeDesignWindow(View_MainWindow* design)
{
    m_makeDesignWindow = design;
}

View_MainWindow* KLCanvasMgr::makeDesignWindow() const
{
    // A window set explicitly wins over the main window's own. The result can be null, and callers
    // here check for it.
    if (m_makeDesignWindow)
        return m_makeDesignWindow;
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    return window ? window->getViewMainWindow() : nullptr;
}

QWidget* KLCanvasMgr::warningHost() const
{
    // The content frame is preferred as host, then the main window, then the top-level window
    // around the design. Null is possible, and showOverHost then leaves size and position alone.
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        return window->contentFrame() ? window->contentFrame() : window;
    View_MainWindow* design = makeDesignWindow();
    return design ? design->window() : nullptr;
}

void KLCanvasMgr::showWarning(const QString& title, const QString& content, const QSize& size)
{
    auto* warning = new KLWarningWidget(warningHost());
    warning->setTitle(title);
    warning->setContent(content);
    warning->setContentSize(size.width(), size.height());
    showOverHost(warning);
}

void KLCanvasMgr::showOverHost(KLWarningWidget* warning)
{
    // The mask covers its host; it follows the main window's later resizes.
    if (QWidget* host = warning->parentWidget()) {
        warning->setFixedSize(host->size());
        warning->move(0, 0);
    }
    // Shown first and raised after, so that it lies above its siblings in the host.
    warning->show();
    warning->raise();
}

void KLCanvasMgr::showNotDealWarning(const QString& content)
{
    showWarning(tr("cut_NotDeal"), content, QSize(538, 173));
}

// Elements and their children, counted up to limit.
static int countRecords(const QList<ELEMENT_DATA>& records, int limit, int depth = 0)
{
    int count = 0;
    for (const ELEMENT_DATA& record : records) {
        // Tested before counting, so the walk ends just past the limit: with limit 2 and five flat
        // elements the result is 3. A result above the limit means only "more than that".
        if (count > limit)
            break;
        ++count;
        // The children get what is left of the limit. When it is already exceeded this is
        // negative, and the inner call returns 0 at once.
        if (depth < kMaxDepth && !record.children.isEmpty())
            count += countRecords(record.children, limit - count, depth + 1);
    }
    return count;
}

void KLCanvasMgr::nextPressStep(std::function<void()> step)
{
    // A small press runs its step right here, before this call returns. Callers therefore make it
    // their last action and must not count on code after it running before or after the step.
    if (!m_bStagedPress) {
        step();
        return;
    }
    QPointer<KLCanvasMgr> self(this);
    // With this as context object the timer does not fire once the manager is destroyed.
    QTimer::singleShot(kPressStepMs, this, [self, step] {
        if (self)
            step();
    });
}

void KLCanvasMgr::endPress()
{
    // Does nothing for an unstaged press, whose mask is hidden elsewhere. That also makes a second
    // call harmless.
    if (!m_bStagedPress)
        return;
    // From here on a new press is accepted again and later steps run at once instead of by timer.
    m_bStagedPress = false;
    slot_hideLoading();
}

void KLCanvasMgr::onMakeBtnClick(const ProjectJsonInfo& info)
{
    // one press at a time: the loading mask covers the window meanwhile
    if (m_bStagedPress)
        return;
    // Each accepted press gets its own id, which toMakeTrack sends as cut_process_id.
    m_makeSessionId = QUuid::createUuid().toString();
    slot_showLoading();
    View_MainWindow* design = makeDesignWindow();
    // Comes before the list is read, so the records are taken after text or shape editing has
    // ended.
    if (design)
        design->exitEditing();
    const QList<ELEMENT_DATA> elements = design ? design->getElementDataList() : QList<ELEMENT_DATA>();
    // A big design goes on in steps, so that the window shows the mask and stays served.
    m_bStagedPress = countRecords(elements, kStagedPressElements) > kStagedPressElements;
    // The list is captured by value, so later steps work on these records. QList shares its data,
    // which keeps the copies cheap.
    nextPressStep([this, info, elements] { continueMakePress(info, elements, 0); });
}

void KLCanvasMgr::continueMakePress(const ProjectJsonInfo& info, const QList<ELEMENT_DATA>& elements, int from)
{
    // the flags of a big design over several steps
    const int end = m_bStagedPress ? std::min<int>(elements.size(), from + kPressStepElements) : elements.size();
    // Only the first step resets the flags; later ones add to them. With steps of 100, a design of
    // 250 goes 0 to 100, 100 to 200, 200 to 250.
    if (from == 0)
        startMakeTrackFlags();
    for (int i = from; i < end; ++i)
        collectElementTrackFlags(elements.at(i), 0);
    // An unstaged press has covered the whole list by now, so it does not come back here.
    if (end < elements.size()) {
        nextPressStep([this, info, elements, end] { continueMakePress(info, elements, end); });
        return;
    }
    nextPressStep([this, info, elements] { checkMakePress(info, elements); });
}

void KLCanvasMgr::checkMakePress(const ProjectJsonInfo& info, const QList<ELEMENT_DATA>& elements)
{
    View_MainWindow* design = makeDesignWindow();

    bool printCut = false;
    const bool makeable = findFirstMakeable(elements, &printCut) >= 0;
    // Comes after the flags are complete and before the makeable check, so a press that ends in a
    // warning is reported as well.
    toMakeTrack(info.projectId.isEmpty());
    Common* common = Common::Instance();
    if (printCut && common->currentMachineIsT8())
        KLMainFrame::instance()->reportEvent(QStringLiteral("PCElementClick"), canvasPage(), makeButton());
    if (m_makeTrackFlags.value(QStringLiteral("is_AImake"))) {
        QJsonArray resources;
        for (const AiStyleRecord& record : qAsConst(m_makeAiStyles)) {
            resources.append(QJsonObject{{QStringLiteral("resource_type"), QStringLiteral("AI创作")},
                                         {QStringLiteral("resource_id"), record.resourceId},
                                         {QStringLiteral("tag_id"), record.tagId}});
        }
        QJsonObject properties = makeButton();
        properties.insert(QStringLiteral("tag_resource_list"),
                          QString::fromUtf8(QJsonDocument(resources).toJson(QJsonDocument::Compact)));
        KLMainFrame::instance()->reportEvent(QStringLiteral("PCElementClick"), canvasPage(), properties);
    }

    if (!makeable) {
        // endPress would leave the mask up after an unstaged press, so the flag is cleared and the
        // mask hidden by hand for both kinds.
        m_bStagedPress = false;
        slot_hideLoading();
        // The design window's make records leave hidden elements out; its
        // shown records tell whether the design has any element at all.
        if (!elements.isEmpty() || (design && !design->getShownElementDataList().isEmpty()))
            showNotDealWarning(tr("cut_checkProject"));
        return;
    }
    // Set only once something is makeable, so a rejected press keeps the former list.
    m_makeElementList = elements;
    const bool t8 = common->currentMachineIsT8();
    const bool printRequest = t8 && std::any_of(m_makeElementList.cbegin(), m_makeElementList.cend(),
                                                [](const ELEMENT_DATA& e) { return isPrintThenCutElement(e); });
    Kalvo::KLConfigManager* config = Kalvo::KLConfigManager::instance();
    if (printRequest && config->isPrinterThenCut() && !config->isDesignToolModel() && !common->getGuideing()) {
        // Ending the press first means that the whole dispatch after this runs at once, without
        // timer steps.
        endPress();
        makePrintThenCut();
        return;
    }
    // The pointer refers to the lambda's own copy and is valid only during the call. makeWith
    // copies the records before it queues its next step.
    nextPressStep([this, elements] { makeWith(&elements); });
}

void KLCanvasMgr::makePrintThenCut()
{
    // An unstaged press still shows the mask at this point, as endPress did nothing for it.
    slot_hideLoading();
    if (!Common::Instance()->getCurrentDevice().connected) {
        qCDebug(lcProject) << "makePrintThenCut: no machine connected";
        if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
            devices->showDeviceConnectionView(true, false, false);
        return;
    }
    View_MainWindow* design = makeDesignWindow();
    m_makeElementList = design ? design->getElementDataList() : QList<ELEMENT_DATA>();
    dispatchMake(m_makeElementList);
}

void KLCanvasMgr::make()
{
    makeWith(nullptr);
}

// Null records mean that the design is read here. The checks go from connection to size to
// operations, and each way out other than the dispatch ends the press first.
void KLCanvasMgr::makeWith(const QList<ELEMENT_DATA>* records)
{
    // A staged press keeps its mask until endPress; otherwise the user could change the design
    // between two steps.
    if (!m_bStagedPress)
        slot_hideLoading();
    View_MainWindow* design = makeDesignWindow();
    // The press's records are the design's as they are now (the mask keeps
    // it unchanged): the check reads them instead of making them again.
    const QPointF oversize = design ? design->checkPlateFit(records) : QPointF(0, 0);
    Common* common = Common::Instance();
    if (common->getGuideing())
        Kalvo::KLBeginner::instance()->skip();
    if (!common->getCurrentDevice().connected) {
        endPress();
        qCDebug(lcProject) << "make: no machine connected";
        if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
            devices->showDeviceConnectionView(true, false, false);
        return;
    }
    // A zero point means that the design fits; two nonzero values are the size to report.
    if (oversize.x() != 0 && oversize.y() != 0) {
        endPress();
        qCDebug(lcProject) << "image wider than the mat";
        double width = oversize.x();
        double height = oversize.y();
        QString unit = tr("cut_cm");
        if (common->getMetric()) {
            width *= 0.39375;
            height *= 0.39375;
            unit = tr("cut_inch");
        }
        showWarning(tr("cut_SizeLarge"),
                    tr("cut_AdjustMaterial")
                        + QStringLiteral("%1*%2%3").arg(common->formatDouble(width, 2),
                                                        common->formatDouble(height, 2), unit),
                    QSize(538, 171));
        return;
    }
    // Without a design window there is nothing to object to, and the list is dispatched as it is,
    // possibly empty.
    if (!design || design->isOperationSupported()) {
        if (records)
            m_makeElementList = *records;
        else
            m_makeElementList = design ? design->getElementDataList() : QList<ELEMENT_DATA>();
        // The step reads the member when it runs, because records may be gone by then.
        nextPressStep([this] { dispatchMake(m_makeElementList); });
        return;
    }
    endPress();
    qCDebug(lcProject) << "an operation type this machine does not support";
    auto* warning = new KLWarningWidget(warningHost());
    warning->setTitle(tr("cut_UnSupTypeTitle"));
    warning->setContent(tr("cut_UnSupTypeTips"));
    warning->setOkText(tr("cut_ContinueToMake"));
    warning->setCancelText(tr("cut_UpgradeReconnect"));
    warning->setContentSize(480, 180);
    // Accepting goes on with the adapted elements; declining opens the device connection view
    // instead, and nothing is made.
    connect(warning, &KLWarningWidget::sig_ok, this, &KLCanvasMgr::makeWithAdaptedOperations);
    connect(warning, &KLWarningWidget::sig_cancel, this, [] {
        if (KLDeviceMgr* devices = KLMainFrame::instance()->deviceMgr())
            devices->showDeviceConnectionView(true, false, true);
    });
    showOverHost(warning);
}

void KLCanvasMgr::makeWithAdaptedOperations()
{
    View_MainWindow* design = makeDesignWindow();
    QList<ELEMENT_DATA> elements = design ? design->getElementDataList() : QList<ELEMENT_DATA>();
    // Adapting has to come before flattening: children take their fill from the container, and
    // print-then-cut merges turned into groups are opened only by the flattening. The changes are
    // made to this list, not written back to the design.
    for (ELEMENT_DATA& element : elements)
        element = adaptElementToMachine(element);
    m_makeElementList = flattenForMake(elements);
    dispatchMake(m_makeElementList);
}

// --- usage events ------------------------------------------------------------------------------

bool KLCanvasMgr::AiStyleRecord::operator<(const AiStyleRecord& other) const
{
    // Compares all three fields, resource id first, so two records are equal only when each field
    // matches. parseAiStyleInfo depends on this order for its sorted list.
    return std::tie(resourceId, resourceType, tagId) < std::tie(other.resourceId, other.resourceType, other.tagId);
}

void KLCanvasMgr::collectMakeTrackFlags()
{
    View_MainWindow* design = makeDesignWindow();
    collectMakeTrackFlags(design ? design->getElementDataList() : QList<ELEMENT_DATA>());
}

// Does in one go what a press does through startMakeTrackFlags and continueMakePress.
void KLCanvasMgr::collectMakeTrackFlags(const QList<ELEMENT_DATA>& records)
{
    startMakeTrackFlags();
    for (const ELEMENT_DATA& element : records)
        collectElementTrackFlags(element, 0);
}

void KLCanvasMgr::startMakeTrackFlags()
{
    m_makeTrackFlags.clear();
    // The flag is sent when the setting is off. It is set here because it does not depend on an
    // element.
    if (!Kalvo::KLConfigManager::instance()->isPrinterThenCut())
        m_makeTrackFlags.insert(QStringLiteral("is_with_guide_frame"), true);
    m_makeWrapIds.clear();
    m_makeAiStyles.clear();
}

void KLCanvasMgr::collectElementTrackFlags(const ELEMENT_DATA& element, int depth)
{
    auto set = [this](const char* key) { m_makeTrackFlags.insert(QLatin1String(key), true); };
    // With these four set the walk ends early and adds no further ids. is_print_cut needs no place
    // in the test, since is_flatten is only set for merges that set it too.
    const bool all = m_makeTrackFlags.value(QStringLiteral("is_AImake"))
                     && m_makeTrackFlags.value(QStringLiteral("is_text_curve_confirmed"))
                     && m_makeTrackFlags.value(QStringLiteral("is_warp"))
                     && m_makeTrackFlags.value(QStringLiteral("is_flatten"));
    if (all || depth > kMaxDepth)
        return;
    // A missing or unreadable value gives 0, but the texts "nan" and "inf" do convert, hence the
    // check for a finite number.
    const double curvature = element.attributes.value(QStringLiteral("text-curvature")).toDouble();
    if (curvature != 0.0 && std::isfinite(curvature))
        set("is_text_curve_confirmed");
    const auto distort = element.attributes.constFind(QStringLiteral("distortType"));
    if (distort != element.attributes.cend() && distort->toInt() > 0) {
        set("is_warp");
        // Each id is kept once. The list is sorted as text, so "10" comes before "2".
        if (!m_makeWrapIds.contains(*distort)) {
            m_makeWrapIds.append(*distort);
            m_makeWrapIds.sort();
        }
    }
    if (!element.aiStyleInfo.isEmpty()) {
        set("is_AImake");
        parseAiStyleInfo(element.aiStyleInfo);
    }
    // A merge's own ctype does not count, only its merge kind; its children are looked at below.
    if (isMergeOf(element, kPrintThenCutMerge) || (element.type != kMergeType && ctypeOf(element) == kPrintThenCut))
        set("is_print_cut");
    if (isMergeOf(element, kPrintThenCutMerge))
        set("is_flatten");
    for (const ELEMENT_DATA& child : element.children)
        collectElementTrackFlags(child, depth + 1);
}

void KLCanvasMgr::parseAiStyleInfo(const QString& text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    // Text that is not valid JSON gives an empty document, which is no array, so it is skipped
    // without an error.
    if (!document.isArray())
        return;
    for (const QJsonValue value : document.array()) {
        if (!value.isObject())
            continue;
        const QJsonObject object = value.toObject();
        AiStyleRecord record;
        // Going through QVariant accepts the id as a number or as a numeric string. A missing id
        // becomes 0.
        record.resourceId = object.value(QStringLiteral("resource_id")).toVariant().toLongLong();
        record.resourceType = object.value(QStringLiteral("resource_type")).toString();
        record.tagId = object.value(QStringLiteral("tag_id")).toVariant().toLongLong();
        // Keeps the list sorted and free of duplicates: with ids 5 and 9, a 7 goes in before the
        // 9, while a second, identical 9 is dropped because it is not less than the record found.
        const auto at = std::lower_bound(m_makeAiStyles.begin(), m_makeAiStyles.end(), record);
        if (at == m_makeAiStyles.end() || record < *at)
            m_makeAiStyles.insert(at, record);
    }
}

void KLCanvasMgr::toMakeTrack(bool bNoProjectId)
{
    qCDebug(lcProject) << "toMakeTrack";
    sensors_analytics::PropertiesNode properties;
    properties.SetString("project_id", m_projectInfo.projectId.toStdString());

    std::vector<std::string> ids;
    std::vector<std::string> kinds;
    // Ids and kinds are each made unique on their own, so the two lists do not match by position:
    // three images give three ids but one kind.
    auto add = [](std::vector<std::string>& list, const QString& value) {
        const std::string text = value.toStdString();
        if (std::find(list.begin(), list.end(), text) == list.end())
            list.push_back(text);
    };
    auto kindName = [](int kind, bool aiKnown) {
        switch (kind) {
        case 0: return QStringLiteral("图像");
        case 1: return QStringLiteral("短语");
        case 2: return QStringLiteral("字体");
        case 3: return QStringLiteral("形状");
        case 5: return QStringLiteral("用户上传的SVG");
        case 6:
            // Without aiKnown, kind 6 ends as the general project kind, as do numbers not listed.
            if (aiKnown)
                return QStringLiteral("AI创作");
            break;
        default: break;
        }
        return QStringLiteral("项目");
    };
    QStringList topics;
    if (View_MainWindow* design = makeDesignWindow()) {
        for (const GoodsInfo& goods : design->getGoodsInfoList()) {
            add(ids, goods.id);
            add(kinds, kindName(goods.type, true));
        }
        for (const GoodsInfo& goods : design->getParentInfoList()) {
            // Parents are added after the goods, so an id present in both keeps its first place.
            add(ids, goods.id);
            add(kinds, kindName(goods.type, false));
        }
        for (const QString& topic : design->getTopicInfoList()) {
            const QString trimmed = topic.trimmed();
            if (!trimmed.isEmpty() && !topics.contains(trimmed))
                topics.append(trimmed);
        }
    }
    // A design without a project id was started on the canvas, which is then reported as the
    // entry.
    properties.SetString("first_entry",
                         bNoProjectId ? std::string("画布") : m_projectInfo.firstEntry.toStdString());
    properties.SetString("cut_process_id", m_makeSessionId.toStdString());
    for (auto it = m_makeTrackFlags.cbegin(); it != m_makeTrackFlags.cend(); ++it) {
        if (!it.value())
            continue;
        // Besides the flag itself, warps report each distort id as a resource, and AI elements add
        // their tags to the topics.
        if (it.key() == QLatin1String("is_warp")) {
            for (const QString& id : qAsConst(m_makeWrapIds)) {
                add(ids, id);
                add(kinds, QStringLiteral("元素扭曲"));
            }
        } else if (it.key() == QLatin1String("is_AImake")) {
            for (const AiStyleRecord& record : qAsConst(m_makeAiStyles)) {
                const QString tag = QString::number(record.tagId);
                if (!topics.contains(tag))
                    topics.append(tag);
            }
        }
        // Reached for each set flag, the two special ones included, so the event holds a property
        // only for flags that apply.
        properties.SetString(it.key().toStdString(), std::string("是"));
    }
    properties.SetList("resource_id_list", ids);
    properties.SetList("resource_type_list", kinds);
    // Sorted so that the same set of topics gives the same string, whatever order the elements
    // had.
    topics.sort();
    properties.SetString("tag_id", topics.join(QLatin1Char(',')).toStdString());
    Kalvo::KLTrack::trackEvent("PCToMake", properties);
    Kalvo::KLTrack::flush();
}
