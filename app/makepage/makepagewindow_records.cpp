// Element records of the make page: a design element as an ELEMENT_INFO with
// one cut path per tool stroke, the three ways of flattening grouped
// elements, and the cut-type questions about element lists.
#include "makepagewindow.h"
#include "makepagewindow_p.h"

#include "cuttypes.h"
#include "makeunits.h"
#include "svgmatrix.h"
#include "svgutil.h"

#include <QTransform>
#include <cmath>

using namespace makepage;

namespace {

// Turns design elements into the records the mats work with, and answers which cut types a list of
// elements needs. toElementInfo picks one of three cases by the element's merge kind, flattens the
// parts with the matching collector and has leafPath build an entry per leaf, while the joined
// outline supplies the box. The collectors and cut-type tests are depth-limited recursions without
// shared state, and they differ mainly in which containers they open. Changing what one of them
// opens changes which strokes reach a mat or which tools are asked for.
constexpr qint16 kImageType = 64;
// The records nest no deeper than the design; a record deeper than this is
// not descended into (its leaves are taken as they stand).
constexpr int kMaxDepth = 256;

QString attribute(const STRUCT_ELEMENT_DATA& element, const char* key)
{
    return element.attributes.value(QLatin1String(key));
}

QString cutTypeOf(const STRUCT_ELEMENT_DATA& element)
{
    return attribute(element, "ctype");
}

bool isMerge(const STRUCT_ELEMENT_DATA& element, int mergeType)
{
    // Both tests are needed: mergeType counts only on an element whose type says it is a merge.
    return element.type == cuttypes::kMergeType && element.mergeType == mergeType;
}

bool isAnyMerge(const STRUCT_ELEMENT_DATA& element)
{
    return element.type == cuttypes::kMergeType;
}

bool isGroupOrDistort(const STRUCT_ELEMENT_DATA& element)
{
    return element.type == cuttypes::kGroupType || element.type == cuttypes::kDistortType;
}

bool isHiddenElement(const STRUCT_ELEMENT_DATA& element)
{
    return cuttypes::isHiddenValue(attribute(element, "visibility"));
}

// A guide line or a hidden part: left out of merge wrappers.
bool isSkippedPart(const STRUCT_ELEMENT_DATA& element)
{
    return cutTypeOf(element) == cuttypes::kGuideLine || isHiddenElement(element);
}

QImage pictureOf(const STRUCT_ELEMENT_DATA& element)
{
    // The source image wins when there is one; the element's own image is the fallback.
    return element.sourceImage.isNull() ? element.image : element.sourceImage;
}

QTransform transformOf(const STRUCT_ELEMENT_DATA& element)
{
    const QString text = attribute(element, "transform");
    // No transform attribute means the identity, without going through the parser.
    if (text.isEmpty())
        return QTransform();
    CSVGMatrix matrix;
    matrix.Parse(text.toStdWString());
    return g_svgUtil.MatrixToQTransform(matrix);
}

// The pen a cut path of that cut type is drawn with on the mats.
QPen penFor(const STRUCT_ELEMENT_DATA& leaf, const QString& ctype, bool keepPrintPen)
{
    QPen pen = leaf.pen;
    if (ctype == cuttypes::kPenDrawing || ctype == cuttypes::kFoil) {
        // drawn in the element's own pen
    } else if (ctype == cuttypes::kGuideLine) {
        // A fresh pen drops the width and style of the leaf, so guide lines look the same whatever
        // they were drawn with.
        pen = QPen();
        pen.setColor(QColor(QStringLiteral("#0078D6")));
    } else if (ctype == cuttypes::kPrintThenCut) {
        if (!keepPrintPen)
            pen.setWidth(0);
    } else {
        pen.setColor(Qt::black);
    }
    // Cut lines must show against the fill: a nearly black brush gets a white line, any other a
    // black one. This comes last because it overrides the colour set above.
    if (ctype == cuttypes::kBasicCut || ctype == cuttypes::kRippleCut)
        pen.setColor(MakeUnits::isColorClose(leaf.brush.color(), QColor(Qt::black)) ? Qt::white : Qt::black);
    return pen;
}

// One cut path of a leaf: cut type, pen, brush, path, record and transform.
PATH_INFO leafPath(const STRUCT_ELEMENT_DATA& leaf, bool withPreCutType, bool keepPrintPen)
{
    // The transform is stored beside the path and not applied to it. Only image leaves get a
    // picture.
    PATH_INFO path;
    path.cutType = cutTypeOf(leaf);
    if (withPreCutType)
        path.preCutType = attribute(leaf, "pre-ctype");
    path.pen = penFor(leaf, path.cutType, keepPrintPen);
    path.brush = leaf.brush;
    path.path = leaf.path;
    path.elementData = leaf;
    if (leaf.type == kImageType)
        path.image = pictureOf(leaf);
    path.transform = transformOf(leaf);
    return path;
}

void collectMerged(const STRUCT_ELEMENT_DATA& element, QList<STRUCT_ELEMENT_DATA>& out, int depth)
{
    // Groups, distorts and the attach and print-then-cut merges are opened; a merge of another
    // kind comes out whole, as does a container at the depth limit.
    const bool descends = depth < kMaxDepth
        && (isGroupOrDistort(element) || isMerge(element, cuttypes::kAttachMerge)
            || isMerge(element, cuttypes::kPrintThenCutMerge));
    if (!descends) {
        out.append(element);
        return;
    }
    for (const STRUCT_ELEMENT_DATA& child : element.children) {
        // A child without children is taken as it stands, even when it is an empty group. An empty
        // container passed in at the top yields nothing instead.
        if (child.children.isEmpty())
            out.append(child);
        else
            collectMerged(child, out, depth + 1);
    }
}

void collectLeaves(const STRUCT_ELEMENT_DATA& element, QList<STRUCT_ELEMENT_DATA>& out, int depth)
{
    // The widest of the three collectors: it opens merges of any kind. A container without
    // children leaves no trace in the result.
    if (depth >= kMaxDepth || !(isGroupOrDistort(element) || isAnyMerge(element))) {
        out.append(element);
        return;
    }
    for (const STRUCT_ELEMENT_DATA& child : element.children) {
        if (isGroupOrDistort(child) || isAnyMerge(child))
            collectLeaves(child, out, depth + 1);
        else
            out.append(child);
    }
}

void collectCombined(const STRUCT_ELEMENT_DATA& element, QList<STRUCT_ELEMENT_DATA>& out, int depth)
{
    // Print-then-cut merges are deliberately not opened here: toElementInfo needs them whole to
    // wrap their leaves into a single entry.
    const auto qualifies = [](const STRUCT_ELEMENT_DATA& e) {
        return isGroupOrDistort(e) || isMerge(e, cuttypes::kAttachMerge);
    };
    if (depth >= kMaxDepth || !qualifies(element)) {
        out.append(element);
        return;
    }
    for (const STRUCT_ELEMENT_DATA& child : element.children) {
        if (qualifies(child))
            collectCombined(child, out, depth + 1);
        else
            out.append(child);
    }
}

void collectCutTypes(const STRUCT_ELEMENT_DATA& element, QStringList& out, int depth)
{
    // Merges of other kinds are not opened and count with their own ctype.
    const bool container = isMerge(element, cuttypes::kAttachMerge) || isMerge(element, cuttypes::kPrintThenCutMerge)
        || isGroupOrDistort(element);
    if (container && depth < kMaxDepth) {
        for (const STRUCT_ELEMENT_DATA& child : element.children)
            collectCutTypes(child, out, depth + 1);
        return;
    }
    const QString ctype = cutTypeOf(element);
    // Types keep the order in which they first appear, without duplicates. A leaf without a ctype
    // adds an empty string.
    if (!out.contains(ctype))
        out.append(ctype);
}

bool anyChild(const STRUCT_ELEMENT_DATA& element, bool (*test)(const STRUCT_ELEMENT_DATA&, int), int depth)
{
    // Stops at the first child that passes. The test may call back into this function for nested
    // merges, so depth + 1 is what ends the recursion at kMaxDepth.
    for (const STRUCT_ELEMENT_DATA& child : element.children) {
        if (test(child, depth + 1))
            return true;
    }
    return false;
}

bool cutOrRipple(const STRUCT_ELEMENT_DATA& element, int depth)
{
    // Only attach merges are looked into; a group is judged by its own ctype, whatever its
    // children are.
    if (isMerge(element, cuttypes::kAttachMerge))
        return depth < kMaxDepth && anyChild(element, cutOrRipple, depth);
    const QString ctype = cutTypeOf(element);
    return ctype == cuttypes::kBasicCut || ctype == cuttypes::kRippleCut;
}

bool printCut(const STRUCT_ELEMENT_DATA& element, int depth)
{
    // The merge kind settles it, without a look at the children.
    if (isMerge(element, cuttypes::kPrintThenCutMerge))
        return true;
    if (isMerge(element, cuttypes::kAttachMerge))
        return depth < kMaxDepth && anyChild(element, printCut, depth);
    return cutTypeOf(element) == cuttypes::kPrintThenCut;
}

}

QList<STRUCT_ELEMENT_DATA> MakePageWindow::collectMergedLeaves(STRUCT_ELEMENT_DATA element)
{
    QList<STRUCT_ELEMENT_DATA> out;
    collectMerged(element, out, 0);
    return out;
}

QList<STRUCT_ELEMENT_DATA> MakePageWindow::collectLeafElements(STRUCT_ELEMENT_DATA element)
{
    QList<STRUCT_ELEMENT_DATA> out;
    collectLeaves(element, out, 0);
    return out;
}

QList<STRUCT_ELEMENT_DATA> MakePageWindow::collectCombinedParts(STRUCT_ELEMENT_DATA element)
{
    QList<STRUCT_ELEMENT_DATA> out;
    collectCombined(element, out, 0);
    return out;
}

QStringList MakePageWindow::getCutTypes(QList<STRUCT_ELEMENT_DATA> elements)
{
    QStringList out;
    for (const STRUCT_ELEMENT_DATA& element : qAsConst(elements))
        collectCutTypes(element, out, 0);
    return out;
}

bool MakePageWindow::hasPrintCutElement(QList<STRUCT_ELEMENT_DATA> elements)
{
    // Goes by the leaves' cut types, unlike isPrintCutElement: a print-then-cut merge without
    // children is false here and true there.
    return getCutTypes(elements).contains(cuttypes::kPrintThenCut);
}

bool MakePageWindow::isCutOrRippleElement(STRUCT_ELEMENT_DATA element)
{
    return cutOrRipple(element, 0);
}

bool MakePageWindow::isPrintCutElement(STRUCT_ELEMENT_DATA element)
{
    return printCut(element, 0);
}

// Builds the mat record of one design element. The number becomes its index; the corners and
// centre come from the joined outline, in the design's own coordinates.
ELEMENT_INFO MakePageWindow::toElementInfo(STRUCT_ELEMENT_DATA element, int number)
{
    ELEMENT_INFO info;
    QPainterPath outline;

    if (isMerge(element, cuttypes::kAttachMerge)) {
        for (const STRUCT_ELEMENT_DATA& part : collectCombinedParts(element)) {
            if (isMerge(part, cuttypes::kPrintThenCutMerge)) {
                // A nested print-then-cut merge becomes one entry: its path joins the leaves, and
                // childList keeps them apart for drawing with their own pens and brushes.
                PATH_INFO wrapper;
                wrapper.cutType = cuttypes::kPrintThenCut;
                wrapper.elementData = part;
                for (const STRUCT_ELEMENT_DATA& leaf : collectMergedLeaves(part)) {
                    // Skipped leaves stay out of the outline as well, so a hidden part can't
                    // enlarge the element's box.
                    if (isSkippedPart(leaf))
                        continue;
                    PATH_INFO child = leafPath(leaf, true, false);
                    wrapper.path.addPath(child.path);
                    outline.addPath(child.path);
                    wrapper.childList.append(child);
                }
                info.pathList.append(wrapper);
            } else if (!isSkippedPart(part)) {
                PATH_INFO path = leafPath(part, false, false);
                outline.addPath(path.path);
                info.pathList.append(path);
            }
        }
    } else if (isMerge(element, cuttypes::kPrintThenCutMerge)) {
        // When the element itself is the print-then-cut merge no wrapper is made: its leaves
        // become the entries directly.
        for (const STRUCT_ELEMENT_DATA& leaf : collectMergedLeaves(element)) {
            if (isSkippedPart(leaf))
                continue;
            // A leaf that was a pen drawing before it became print-then-cut keeps its pen width,
            // because the stroke is part of the print.
            const bool keepPen = cutTypeOf(leaf) == cuttypes::kPrintThenCut
                && attribute(leaf, "pre-ctype") == cuttypes::kPenDrawing;
            PATH_INFO path = leafPath(leaf, true, keepPen);
            outline.addPath(path.path);
            info.pathList.append(path);
        }
    } else {
        PATH_INFO path = leafPath(element, false, false);
        // Outside merges a hidden element is kept but marked invisible, and its path still counts
        // for the box.
        path.isVisible = !isHiddenElement(element);
        if (element.type == kImageType)
            path.brush.setColor(Qt::black);
        outline.addPath(path.path);
        info.pathList.append(path);
    }

    // The design's outline already carries the element's rotation (its
    // angle only names it): the element lies on the mat as the design shows it.

    QRectF box = outline.boundingRect();
    // A nearly straight line gets some body across its length: 200 x 0 at y = 50 becomes 200 x 20
    // from y = 40. Only the corners and centre see this; info.path stays as it is. A box no larger
    // than 1 both ways is left alone.
    if (box.height() < 1 && box.width() > 1)
        box.adjust(0, -10, 0, 10);
    else if (box.width() < 1 && box.height() > 1)
        box.adjust(-10, 0, 10, 0);

    info.id = attribute(element, "id");
    info.index = number;
    info.topLeft = box.topLeft();
    info.topRight = box.topRight();
    info.bottomLeft = box.bottomLeft();
    info.bottomRight = box.bottomRight();
    info.isSelected = false;
    info.isVisible = true;
    info.path = outline;
    info.center = box.center();
    info.angle = 0;
    info.elementData = element;
    return info;
}
