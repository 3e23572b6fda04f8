/*
 * Converts canvas element records, nested groups included, into the tree of nodes that makes up a
 * project. Each top-level element starts with an identity transform and a parent angle of 0, and
 * its type picks the filler. Groups recurse: each hands its children a transform with its own turn
 * taken out, plus its own angle, so that a child's angle can be stored relative to its group.
 * Shapes, texts and groups share one step for pen and foil values, which reads the node's cut type
 * and may refine it, so the cut type has to be set first. A counter per thread limits the depth of
 * the recursion.
 */
#include "canvasnodefiller.h"

#include "common.h"
#include "svgcodes.h"
#include "svgcommon.h"
#include "svgmatrix.h"
#include "svgutil.h"
#include "logcategories.h"
#include <QDebug>
#include <QLatin1String>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// A missing attribute reads as an empty string, so callers treat missing and empty alike.
QString attr(const STRUCT_ELEMENT_DATA& element, const char* name)
{
    return element.attributes.value(QLatin1String(name));
}

// A double as a float; values a float cannot hold (and NaN) give 0.
float toFloat(double value)
{
    // The range is tested before the cast because converting a double beyond the float range is
    // undefined behaviour.
    if (!std::isfinite(value) || std::fabs(value) > double(FLT_MAX))
        return 0.0f;
    return float(value);
}

// The SVG number reading; empty text reads as 0.
float number(const QString& text)
{
    if (text.isEmpty())
        return 0.0f;
    const float value = g_svgUtil.StrToNumber(text.toStdWString());
    return std::isfinite(value) ? value : 0.0f;
}

// Plain decimal text; anything else (a unit suffix included) reads as 0.
float decimal(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? toFloat(value) : 0.0f;
}

// The whole text has to be a base 10 integer that fits an int; "3.5", "12px" and empty text all
// give 0.
int integer(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// (angle − parentAngle) modulo 360 with the sign of the dividend, moved
// into [0, 360).
float relativeAngle(float angle, float parentAngle)
{
    // An element at 30 in a parent at 90 gives -60 here, which the next steps move to 300.
    float a = std::fmod(angle - parentAngle, 360.0f);
    // An infinite or NaN angle makes fmod return NaN, so this one test covers bad input on either
    // side.
    if (!std::isfinite(a))
        return 0.0f;
    if (a < 0.0f)
        a += 360.0f;
    if (a >= 360.0f)   // a tiny negative rounds up to 360
        a -= 360.0f;
    // fmod(-360, 360) is -0.0; this returns a plain 0 for it, so no negative zero gets into the
    // project.
    return a == 0.0f ? 0.0f : a;
}

// The rotation by degrees about centre; positive turns clockwise on the
// canvas (y down).
QTransform rotationAbout(const QPointF& centre, double degrees)
{
    // QTransform calls take effect on a point in reverse order: the point is first moved by minus
    // the centre, then turned, then moved back.
    QTransform t;
    t.translate(centre.x(), centre.y());
    t.rotate(degrees);
    t.translate(-centre.x(), -centre.y());
    return t;
}

// The result has the form "#rrggbb" without alpha; callers cut the "#" off with mid(1).
QString colourName(const QColor& colour)
{
    return colour.name();
}

bool isFoilCut(int cutType)
{
    return cutType == FoilTransfer || cutType == FoilTransferMid || cutType == FoilTransferMin;
}

// The foil brush whose colour holds the foil colour, looked up in the foil
// table under the element's foil style.
void lookupFoilBrush(FoilTransferInfo& foil, const QString& style)
{
    // Without this return an empty colour would match the first table entry, since every string
    // contains the empty one.
    if (foil.color.isEmpty())
        return;
    const QHash<QString, STRUCT_BRUSH_DATA> foils = Common::Instance()->getVAVBrushData();
    const auto it = foils.constFind(style);
    if (it == foils.constEnd())
        return;
    // Both sides are upper-cased, and a contained match is enough, so "ffd700" finds "#FFD700".
    // The first match wins; without one the id and name stay as they were.
    const QString wanted = foil.color.toUpper();
    for (const BRUSH_COLOR_DATA& entry : it->colorList) {
        if (entry.color.toUpper().contains(wanted)) {
            foil.foilTransferId = QString::number(entry.colorId);
            foil.name = entry.colorLocalName;
            return;
        }
    }
}

// The values every kind but images shares: visibility, cut type with the
// foil style, pre-cut type, pen and foil values. penColour is the colour
// text with its "#" (or empty); a pen width of 0 becomes 1.0 for groups.
void fillHead(Node_JSON& node, const STRUCT_ELEMENT_DATA& element, bool readPreCutType, const QString& penColour,
              bool groupPen)
{
    const QString style = attr(element, "ft-style");
    float width = 0.0f;
    // The foil style may change the cut type here, so this has to come before the pen and foil
    // tests below. Such an element takes its width from the style; its "stroke-width" is not read.
    if (node.cutType == FoilTransfer) {
        if (style == QLatin1String("FM")) {
            node.cutType = FoilTransferMin;
            width = 1.0f;
        } else if (style == QLatin1String("FN")) {
            node.cutType = FoilTransferMid;
            width = 0.65f;
        } else {
            width = 1.3f;
        }
    } else {
        width = number(attr(element, "stroke-width"));
    }
    // The flag is false for top-level elements and becomes true inside a flattened group. When it
    // is false the node keeps its default pre-cut type.
    if (readPreCutType)
        node.preCutType = Common::Instance()->cutTypeStrToEnum(attr(element, "pre-ctype"));

    // A print-then-cut element gets pen values only if its stroke shows. A missing
    // "stroke-opacity" reads as 0 and so means no pen values.
    if (node.cutType == PenCut
        || (node.cutType == PrintThenCut && number(attr(element, "stroke-opacity")) != 0.0f)) {
        node.penInfo.color = penColour.mid(1);
        // A group without a stroke width is stored with 1.0, while a shape or text in the same
        // case keeps 0.
        node.penInfo.stroke = groupPen && width == 0.0f ? 1.0 : double(width);
        node.penInfo.groupId = attr(element, "pen-group-id");
        node.penInfo.penId = attr(element, "pen-color-id");
    }
    if (isFoilCut(node.cutType)) {
        node.foilTransferInfo.color = penColour.mid(1);
        node.foilTransferInfo.stroke = double(width);
        node.foilTransferInfo.code = style;
        lookupFoilBrush(node.foilTransferInfo, style);
    }
}

// A missing attribute means visible; any value other than "visible" hides the node.
bool isVisible(const STRUCT_ELEMENT_DATA& element)
{
    const QString visibility = attr(element, "visibility");
    return visibility.isEmpty() || visibility == QLatin1String("visible");
}

int cutTypeOf(const STRUCT_ELEMENT_DATA& element)
{
    return Common::Instance()->cutTypeStrToEnum(attr(element, "ctype"));
}

// The kind, name, visibility and cut type every leaf kind starts with.
void fillIdentity(Node_JSON& node, int type, const STRUCT_ELEMENT_DATA& element)
{
    node.type = type;
    node.name = attr(element, "name");
    node.visible = isVisible(element);
    // fillHead() reads this cut type, so fillIdentity() has to run before it.
    node.cutType = cutTypeOf(element);
}

// The goods, parent and topic lists of a leaf kind.
template<class Kind>
void fillLists(Kind& node, const STRUCT_ELEMENT_DATA& element)
{
    node.goodsInfo = element.goodsInfo;
    node.parentInfo = element.parentInfo;
    node.topicInfo = element.topicInfo;
}

// Shape and text colours: the brush colour, and the pen colour when the
// pen draws.
QString penColourOf(const STRUCT_ELEMENT_DATA& element)
{
    // Without a drawing pen the colour is empty, and mid(1) in fillHead() leaves it empty.
    return element.pen.style() != Qt::NoPen ? colourName(element.pen.color()) : QString();
}

QString materialColourOf(const STRUCT_ELEMENT_DATA& element)
{
    // An unfilled element has an empty material colour; otherwise it is six hex digits without the
    // "#".
    if (attr(element, "fill-opacity") == QLatin1String("0"))
        return QString();
    return colourName(element.brush.color()).mid(1);
}

// Angle, centre and outline of shapes and images: the outline is mapped
// through the parent transform and then turned back by the element's own
// relative angle about its centre.
void fillPlacement(QPointF& center, QString& path, double& angle, const QTransform& parentTransform,
                   const STRUCT_ELEMENT_DATA& element, float parentAngle)
{
    const float relative = relativeAngle(element.rotateAngle, parentAngle);
    angle = double(relative);
    center = parentTransform.map(element.rotateCenter);
    // In a QTransform product the left side is applied first, so the outline goes through the
    // parent transform and is then turned about the centre already mapped by it. For an element at
    // 120 in a top-level group at 90, the parent transform has taken out the 90 and this takes out
    // the remaining 30. The path is stored upright with angle 30.
    const QTransform full = parentTransform * rotationAbout(center, -double(relative));
    const std::wstring data = g_svgUtil.PainterPathToPathData(full.map(element.outlinePath));
    const std::wstring normalised = g_svgUtil.PathDataToPainterPathData(data);
    path = SVGCommon::instance()->formatPathData(QString::fromStdWString(normalised));
}

NodeTransform transformOf(const QTransform& t)
{
    // Each value passes through float, so it is stored with float precision and a value that is
    // not finite becomes 0.
    NodeTransform out;
    out.m11 = double(toFloat(t.m11()));
    out.m12 = double(toFloat(t.m12()));
    out.m21 = double(toFloat(t.m21()));
    out.m22 = double(toFloat(t.m22()));
    out.dx = double(toFloat(t.dx()));
    out.dy = double(toFloat(t.dy()));
    return out;
}

// With no "transform" attribute the matrix stays as its default constructor made it.
CSVGMatrix parsedTransform(const STRUCT_ELEMENT_DATA& element)
{
    CSVGMatrix matrix;
    const QString text = attr(element, "transform");
    if (!text.isEmpty())
        matrix.Parse(text.toStdWString());
    return matrix;
}

// Both places that choose a filler test this first; a type that is neither a group, a text nor an
// image ends up as a shape.
bool isGroupKind(int type)
{
    return type == SVG_ELEM_G || type == SVG_ELEM_MERGE || type == SVG_ELEM_DISTORT;
}

// Group levels being filled on this thread.
thread_local int t_groupDepth = 0;

// Counts one group level for as long as the object lives. The destructor also runs on the early
// return at the nesting limit and on an exception, so the count cannot stay raised for the next
// save on this thread.
struct GroupDepth
{
    GroupDepth() { ++t_groupDepth; }
    ~GroupDepth() { --t_groupDepth; }
};

} // namespace

// With a parent angle of 0, a top-level element's relative angle is its own angle brought into [0,
// 360).
QSharedPointer<Node_JSON> CanvasNodeFiller::nodeFromElement(const STRUCT_ELEMENT_DATA& element)
{
    const int type = element.type;
    if (isGroupKind(type)) {
        auto node = QSharedPointer<GroupNode_JSON>::create();
        fillGroupNode(*node, QTransform(), element, 0.0f, false);
        return node;
    }
    if (type == SVG_ELEM_TEXT) {
        auto node = QSharedPointer<TextNode_JSON>::create();
        fillTextNode(*node, QTransform(), element, false);
        return node;
    }
    if (type == SVG_ELEM_IMAGE) {
        auto node = QSharedPointer<ImageNode_JSON>::create();
        fillImageNode(*node, QTransform(), element, 0.0f, false);
        return node;
    }
    auto node = QSharedPointer<ShapeNode_JSON>::create();
    fillShapeNode(*node, QTransform(), element, 0.0f, false);
    return node;
}

// One node per element in the same order, since a type without a filler of its own becomes a shape
// and is not skipped.
NodeList CanvasNodeFiller::nodesFromElements(const QList<STRUCT_ELEMENT_DATA>& elements)
{
    NodeList nodes;
    nodes.reserve(elements.size());
    for (const STRUCT_ELEMENT_DATA& element : elements)
        nodes.append(nodeFromElement(element));
    return nodes;
}

void CanvasNodeFiller::fillShapeNode(ShapeNode_JSON& node, QTransform parentTransform,
                                     const STRUCT_ELEMENT_DATA& element, float parentAngle, bool readPreCutType)
{
    fillIdentity(node, ShapeNode, element);
    fillHead(node, element, readPreCutType, penColourOf(element), false);
    node.materialColor = materialColourOf(element);
    // An outline (no fill) stays one when the project is read back.
    node.fillNone = attr(element, "fill-opacity") == QLatin1String("0") || attr(element, "fill") == QLatin1String("none");
    node.id = attr(element, "layer-id");
    fillPlacement(node.center, node.path, node.angle, parentTransform, element, parentAngle);
    fillLists(node, element);
    node.aiStyleInfoList = element.aiStyleInfo;
}

// Takes no parent angle: unlike shapes and images, a text carries its placement entirely in its
// transform matrix, which includes the parent's.
void CanvasNodeFiller::fillTextNode(TextNode_JSON& node, QTransform parentTransform,
                                    const STRUCT_ELEMENT_DATA& element, bool readPreCutType)
{
    fillIdentity(node, TextNode, element);
    // An editable text is named by its text, not by the attribute.
    if (element.textEditable)
        node.name.clear();
    fillHead(node, element, readPreCutType, penColourOf(element), false);
    node.materialColor = materialColourOf(element);

    node.fontSize = double(number(attr(element, "font-size")));
    node.kerning = double(number(attr(element, "letter-spacing")));
    node.leading = double(number(attr(element, "leading")));
    node.fontName = attr(element, "font-name");
    node.fontId = attr(element, "json-font-id");
    node.text = element.text;
    node.textAligment = Common::Instance()->textAlignStrToEnum(attr(element, "text-anchor"));
    node.style = Common::Instance()->textStyleStrToEnum(attr(element, "font-style"));
    const float curvature = number(attr(element, "text-curvature"));
    if (curvature != 0.0f) {
        // The fraction is cut towards zero, so -12.7 becomes -12. The limits are tested on the
        // double because converting a value beyond the int range is undefined; 3000000000 is
        // stored as 2147483647.
        const double whole = std::trunc(double(curvature));
        node.curveValue = whole > double(std::numeric_limits<int>::max())   ? std::numeric_limits<int>::max()
                          : whole < double(std::numeric_limits<int>::min()) ? std::numeric_limits<int>::min()
                                                                            : int(whole);
    }
    // The element's own transform first, then the parent's.
    const QTransform own = g_svgUtil.MatrixToQTransform(parsedTransform(element));
    node.transform = transformOf(own * parentTransform);

    fillLists(node, element);
}

void CanvasNodeFiller::fillImageNode(ImageNode_JSON& node, QTransform parentTransform,
                                     const STRUCT_ELEMENT_DATA& element, float parentAngle, bool readPreCutType)
{
    // Images do not go through fillHead(), so they get no pen, foil or pre-cut values and the flag
    // has no effect.
    Q_UNUSED(readPreCutType);
    fillIdentity(node, ImageNode, element);
    fillPlacement(node.center, node.path, node.angle, parentTransform, element, parentAngle);
    const CSVGMatrix own = parsedTransform(element);
    // The image's own matrix is stored as parsed. The parent transform reaches an image through
    // the centre and path set by fillPlacement().
    node.transform = NodeTransform{double(own.a), double(own.b), double(own.c),
                                   double(own.d), double(own.e), double(own.f)};
    node.srcImage = element.imageHref;
    node.srcWidth = decimal(attr(element, "width"));
    node.srcHeight = decimal(attr(element, "height"));
    fillLists(node, element);
    node.aiStyleInfoList = element.aiStyleInfo;
}

void CanvasNodeFiller::fillGroupNode(GroupNode_JSON& node, QTransform parentTransform,
                                     const STRUCT_ELEMENT_DATA& element, float parentAngle, bool readPreCutType)
{
    const GroupDepth depth;
    // An angle that is not finite counts as 0. The cleaned value is also what the children receive
    // as parent angle, so one bad group does not spoil their relative angles.
    const float groupAngle = std::isfinite(element.rotateAngle) ? element.rotateAngle : 0.0f;
    const QPointF centre = parentTransform.map(element.rotateCenter);
    const float relative = relativeAngle(groupAngle, parentAngle);
    // The children lose the group's turn relative to its parent. (Testing
    // the relative angle rather than the group's own keeps a group at 0
    // inside a turned group right.)
    QTransform childTransform = parentTransform;
    if (relative != 0.0f)
        childTransform = parentTransform * rotationAbout(centre, -double(relative));

    node.type = GroupNode;
    node.visible = isVisible(element);
    const bool merge = element.type == SVG_ELEM_MERGE;
    const bool attach = merge && element.mergeType == MergeAttach;
    const bool flatten = merge && element.mergeType == MergeFlatten;
    // Only a merge that is neither attached nor flattened has a cut type of its own. The other
    // groups get EmptyCut, for which fillHead() writes no pen or foil values.
    node.cutType = merge && !attach && !flatten ? cutTypeOf(element) : int(EmptyCut);
    fillHead(node, element, readPreCutType, attr(element, "stroke"), true);
    if (element.type == SVG_ELEM_DISTORT) {
        node.distortInfo.distortType = integer(attr(element, "distortType"));
        node.distortInfo.distortValue = integer(attr(element, "distortValue"));
    }
    node.name = attr(element, "name");
    // Plain, distorted and flattened groups have no material colour. The remaining merges take
    // theirs from the "fill" attribute, unless they are unfilled.
    if (element.type == SVG_ELEM_G || element.type == SVG_ELEM_DISTORT || flatten)
        node.materialColor.clear();
    else if (attr(element, "fill-opacity") == QLatin1String("0"))
        node.materialColor.clear();
    else
        node.materialColor = attr(element, "fill").mid(1);
    node.mergeType = getElementMergeType(element);
    node.angle = double(relative);
    node.center = centre;

    // Needs the merge type set just above. Once a flattened group turns the flag on, it stays on
    // for everything nested below it.
    const bool childPreCut = node.mergeType == MergeFlatten ? true : readPreCutType;
    // The counter already includes this group. A group at the limit therefore keeps its own values
    // but gets no children, which bounds the recursion on the stack.
    if (t_groupDepth >= kMaxNodeNesting) {
        if (!element.children.isEmpty())
            qCWarning(lcProject) << "project nodes: group content nested deeper than" << kMaxNodeNesting
                       << "levels left out";
        return;
    }
    node.children.reserve(element.children.size());
    for (const STRUCT_ELEMENT_DATA& child : element.children) {
        if (isGroupKind(child.type)) {
            auto group = QSharedPointer<GroupNode_JSON>::create();
            // The group's full angle is passed on, not the relative one, because relativeAngle()
            // subtracts it from the child's own full angle: a child at 90 in a group at 90 gets 0.
            fillGroupNode(*group, childTransform, child, groupAngle, childPreCut);
            node.children.append(group);
        } else if (child.type == SVG_ELEM_TEXT) {
            auto text = QSharedPointer<TextNode_JSON>::create();
            fillTextNode(*text, childTransform, child, childPreCut);
            node.children.append(text);
        } else if (child.type == SVG_ELEM_IMAGE) {
            auto image = QSharedPointer<ImageNode_JSON>::create();
            fillImageNode(*image, childTransform, child, groupAngle, childPreCut);
            node.children.append(image);
        } else {
            auto shape = QSharedPointer<ShapeNode_JSON>::create();
            fillShapeNode(*shape, childTransform, child, groupAngle, childPreCut);
            node.children.append(shape);
        }
    }
}

int CanvasNodeFiller::getElementMergeType(const STRUCT_ELEMENT_DATA& element)
{
    switch (element.type) {
    case SVG_ELEM_MERGE:
        // The range test relies on the merge kinds from MergeWeld to MergeFlatten being numbered
        // in one run; a value outside it is stored as MergeNormal.
        return element.mergeType >= MergeWeld && element.mergeType <= MergeFlatten ? element.mergeType
                                                                                    : int(MergeNormal);
    case SVG_ELEM_DISTORT:
        return MergeDistort;
    default:
        return MergeNormal;
    }
}
