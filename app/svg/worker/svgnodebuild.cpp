/*
 * Turns project and phrase nodes into detached SVG elements. The two slots at the end start a
 * fresh node budget, pass each top node to BuildNode and hand the results to the document before
 * emitting them. BuildNode picks the builder by node kind, and BuildGroup calls back into it for
 * its children, passing down a transform and an angle that already include its own rotation.
 * Builders write attributes in a fixed order (fill, pen, foil, cut type), where a later step may
 * overwrite an earlier one. A node that cannot be built gives null, and refusals are counted in
 * m_refusedNodes for one warning per request.
 */
#include "svgparse.h"

// Elements from project and phrase nodes: the rules every builder shares
// (colours, pen, foil, cut type, visibility, angle, resource lists) and the
// shape, text, image and group builders.

#include "common.h"
#include "svgeditutil.h"
#include "svgelementdistort.h"
#include "svgelementimage.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svglimits.h"
#include "svgutil.h"
#include "logcategories.h"
#include <QDebug>
#include <QPolygonF>
#include <QtMath>
#include <algorithm>
#include <cfloat>
#include <cmath>

using svgedit::rotationAbout;

namespace {

// Characters of one text node, as for typed text.
constexpr int kMaxNodeTextLength = int(kMaxSvgTypedTextLength);

std::wstring w(const QString& text)
{
    return text.toStdWString();
}

// Null for a null element as well as for one that is no shape, so callers need a single test after
// creating an element.
CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

// Every write of a builder: the element is detached and owned by this
// thread, so nothing is announced to the document.
void put(CSVGElement* element, const wchar_t* name, const std::wstring& value)
{
    element->SetAttribute(name, value, false);
}

void put(CSVGElement* element, const wchar_t* name, const QString& value)
{
    element->SetAttribute(name, w(value), false);
}

void putNumber(CSVGElement* element, const wchar_t* name, float value)
{
    element->SetAttributeNumber(name, value, false);
}

// A value that fits a float and is a number.
bool usable(double value)
{
    // Being finite is not enough, because the builders narrow these values to float: 1e300 is a
    // finite double but lies beyond FLT_MAX.
    return std::isfinite(value) && std::fabs(value) <= double(FLT_MAX);
}

bool usable(const QPointF& p)
{
    return usable(p.x()) && usable(p.y());
}

bool usable(const NodeTransform& t)
{
    return usable(t.m11) && usable(t.m12) && usable(t.m21) && usable(t.m22) && usable(t.dx) && usable(t.dy);
}

// The pen widths are checked for every node kind, so a bad width refuses even an image, which
// draws with neither pen nor foil.
bool usableHead(const Node_JSON& node)
{
    return usable(node.penInfo.stroke) && usable(node.foilTransferInfo.stroke);
}

// Refuses a node whose numbers cannot be placed, with the reason.
bool refuseUnless(bool ok, const char* kind)
{
    if (!ok)
        qCWarning(lcSvg) << kind << "node refused: a number in it is not finite or out of range";
    return ok;
}

// A "#" anywhere in the text counts, so "#FF8800" stays as it is and "FF8800" becomes "#FF8800".
// Empty text would come out as a lone "#", which is why applyPen and applyMaterialFill test for it
// first.
QString withHash(const QString& colour)
{
    return colour.contains(QLatin1Char('#')) ? colour : QStringLiteral("#") + colour;
}

bool isFoilCut(int code)
{
    return code == FoilTransfer || code == FoilTransferMid || code == FoilTransferMin;
}

// The "ctype" value of a cut-type code, empty outside 1 to 13.
std::wstring cutTypeName(int code)
{
    switch (code) {
    case BaseCut: return L"_ct_jc";
    case RippleCut: return L"_ct_bw";
    case HoleCut: return L"_ct_ck";
    case PenCut: return L"_ct_hb";
    case AmbossingCut: return L"_ct_yw";
    case SunkenCut: return L"_ct_ax";
    case SculptureCut: return L"_ct_dk";
    case PrintThenCut: return L"_ct_pc";
    case FoilTransfer:
    case FoilTransferMid:
    case FoilTransferMin: return L"_ct_vav";
    case GuideCut: return L"_ct_yd";
    // Shares its name with AmbossingCut, so the "ctype" attribute alone does not tell the two
    // codes apart; both also get the same dash.
    case ScoringCut: return L"_ct_yw";
    default: return std::wstring();
    }
}

// The "stroke-dasharray" a cut-type code sets, empty for most.
std::wstring cutTypeDash(int code)
{
    switch (code) {
    case HoleCut: return L"10 5";
    case AmbossingCut:
    case ScoringCut: return L"20 10";
    default: return std::wstring();
    }
}

// An unknown code would write an empty "ctype". Callers prevent that: applyCutType falls back to
// BaseCut, and BuildGroup calls this only for a code that has a name.
void putCutType(CSVGElement* element, int code)
{
    put(element, L"ctype", cutTypeName(code));
    const std::wstring dash = cutTypeDash(code);
    if (!dash.empty())
        put(element, L"stroke-dasharray", dash);
}

// Pen width of a foil code, in millimetres.
float foilPenWidth(int code)
{
    switch (code) {
    case FoilTransfer: return 1.3f;
    case FoilTransferMid: return 1.0f;
    default: return 0.65f;
    }
}

void applyPen(CSVGElement* element, const PenInfo& pen)
{
    // No colour means no pen: nothing is written, and the fill set before stays visible. With a
    // pen the fill turns transparent, and a width of 0 becomes 1.
    if (pen.color.isEmpty())
        return;
    put(element, L"stroke", withHash(pen.color));
    put(element, L"stroke-opacity", L"1");
    putNumber(element, L"stroke-width", pen.stroke == 0.0 ? 1.0f : float(pen.stroke));
    put(element, L"fill-opacity", L"0");
    if (!pen.groupId.isEmpty())
        put(element, L"pen-group-id", pen.groupId);
    if (!pen.penId.isEmpty())
        put(element, L"pen-color-id", pen.penId);

    // The ids are stored above as plain text, but finding the colour name needs them as numbers. A
    // group id that is no number ends the search; a pen id that is none only leaves "color-name"
    // unset.
    bool groupOk = false;
    bool penOk = false;
    const int groupId = pen.groupId.toInt(&groupOk, 10);
    const int penId = pen.penId.toInt(&penOk, 10);
    if (!groupOk)
        return;
    const QList<STRUCT_BRUSH_DATA> brushes = Common::Instance(nullptr)->getBrushData();
    for (const STRUCT_BRUSH_DATA& brush : brushes) {
        if (brush.brushId != groupId)
            continue;
        if (penOk) {
            for (const BRUSH_COLOR_DATA& entry : brush.colorList) {
                if (entry.colorId == penId) {
                    put(element, L"color-name", entry.colorLocalName);
                    break;
                }
            }
        }
        // The first brush with the group id settles the search, even when none of its colours
        // matched.
        return;
    }
}

void applyFoil(CSVGElement* element, int cutType, const FoilTransferInfo& foil)
{
    if (!isFoilCut(cutType))
        return;
    // The width depends on the cut type alone, at 2.835 units per millimetre: FoilTransfer gives
    // 1.3 * 28.35 / 10 = 3.6855, FoilTransferMid 2.835.
    putNumber(element, L"stroke-width", foilPenWidth(cutType) * 28.35f / 10.0f);
    put(element, L"stroke", withHash(foil.color));
    put(element, L"stroke-opacity", L"1");
    put(element, L"fill-opacity", L"0");
    put(element, L"ft-style", foil.code);

    // The node's own foil name is the fallback. It gives way to the local name of the first
    // catalogue colour that contains the node's colour, ignoring case: "ffcc00" finds "#FFCC00",
    // while "#ffcc00" does not find "FFCC00". An unknown foil code yields an empty record and so
    // keeps the fallback.
    QString colourName = foil.name;
    if (!foil.color.isEmpty()) {
        const QString wanted = foil.color.toUpper();
        const STRUCT_BRUSH_DATA record = Common::Instance(nullptr)->getVAVBrushData().value(foil.code);
        for (const BRUSH_COLOR_DATA& entry : record.colorList) {
            if (entry.color.toUpper().contains(wanted)) {
                colourName = entry.colorLocalName;
                break;
            }
        }
    }
    put(element, L"color-name", colourName);
}

// The pen rule, then the foil rule.
void applyPenAndFoil(CSVGElement* element, const Node_JSON& node)
{
    // The order matters for a node with both: the foil overwrites the stroke colour, width and
    // "color-name" that the pen wrote.
    applyPen(element, node.penInfo);
    applyFoil(element, node.cutType, node.foilTransferInfo);
}

// "fill" with "#" and opaque; false (nothing written) without a colour.
bool applyMaterialFill(CSVGElement* element, const QString& colour)
{
    if (colour.isEmpty())
        return false;
    put(element, L"fill", withHash(colour));
    put(element, L"fill-opacity", L"1");
    return true;
}

// The cut type of shapes and texts; a text writes "pre-ctype" after the
// opacities (the values are the same either way).
void applyCutType(CSVGElement* element, const Node_JSON& node)
{
    // A code without a name is treated as BaseCut, so a shape or text ends up with a "ctype" in
    // every case. BuildGroup instead leaves the attribute out.
    const int code = cutTypeName(node.cutType).empty() ? int(BaseCut) : node.cutType;
    putCutType(element, code);
    const std::wstring ctype = cutTypeName(code);
    const std::wstring preCtype = cutTypeName(node.preCutType);
    if (!preCtype.empty())
        put(element, L"pre-ctype", preCtype);
    // Print-then-cut shows either the fill or the stroke, not both: the stroke when the earlier
    // cut type was the pen, otherwise the fill.
    if (ctype == L"_ct_pc") {
        const bool pen = preCtype == L"_ct_hb";
        put(element, L"fill-opacity", pen ? L"0" : L"1");
        put(element, L"stroke-opacity", pen ? L"1" : L"0");
    } else if (ctype == L"_ct_jc" || ctype == L"_ct_bw") {
        // With a pen, its colour and the transparent fill from applyPen stay; without one, the
        // element becomes opaque with a black outline.
        if (node.penInfo.color.isEmpty()) {
            put(element, L"fill-opacity", L"1");
            put(element, L"stroke", L"#000000");
        }
        // Reached with and without a pen, so the width applyPen took from the node is replaced by
        // 1 for these two cut types.
        put(element, L"stroke-opacity", L"1");
        put(element, L"stroke-width", L"1");
    }
}

void applyVisibility(CSVGElement* element, const Node_JSON& node)
{
    put(element, L"visibility", node.visible ? L"visible" : L"hidden");
}

// Lists A (goods), B (topics), C (parents) and D (parents of type 4, only
// without goods).
template<class Kind>
void applyLists(CSVGElement* element, const Kind& node)
{
    element->SetParentGoodsList(node.parentInfo);
    element->SetTopicList(node.topicInfo);
    element->SetGoodsList(node.goodsInfo);
    // With parents of types 2, 4 and 4 and no goods, the list holds the two of type 4. A single
    // goods entry leaves it empty, and the empty list is still set.
    QVector<GoodsInfo> projects;
    if (node.goodsInfo.isEmpty()) {
        for (const GoodsInfo& parent : node.parentInfo) {
            if (parent.type == 4)
                projects.append(parent);
        }
    }
    element->SetExtraGoodsList(projects);
}

// The node's path in canvas units, or an empty path for a path text over
// the bound.
QPainterPath nodePath(const QString& text, const QTransform& parentTransform)
{
    // The length is tested before parsing, so an oversized text costs no parsing work. The path
    // comes back already mapped by the parent transform; the node's own rotation is left to the
    // caller.
    if (size_t(text.size()) > kMaxSvgTextLength) {
        qCWarning(lcSvg) << "Node path refused:" << text.size() << "characters";
        return QPainterPath();
    }
    return parentTransform.map(g_svgUtil.PathDataToPainterPath(w(text), CubicPointOrder::EndPointFirst));
}

QString fontStyleName(int style)
{
    switch (style) {
    case StyleItalic: return QStringLiteral("Italic");
    case StyleBold: return QStringLiteral("Bold");
    case StyleMedium: return QStringLiteral("Medium");
    case StyleBlack: return QStringLiteral("Black");
    case StyleMediumItalic: return QStringLiteral("MediumItalic");
    case StyleBoldItalic: return QStringLiteral("BoldItalic");
    case StyleBlackItalic: return QStringLiteral("BlackItalic");
    default: return QStringLiteral("Regular");
    }
}

// Narrows to float, so the transform must have passed usable() first; the text and image builders
// check it before they create anything.
CSVGMatrix nodeMatrix(const NodeTransform& t)
{
    return CSVGMatrix(float(t.m11), float(t.m12), float(t.m21), float(t.m22), float(t.dx), float(t.dy));
}

// Degrees in [0, 360).
float wrapDegrees(float degrees)
{
    // fmod keeps the sign of the angle: 370 gives 10, while -30 stays -30 and becomes 330 by the
    // addition. An infinite angle gives NaN, which fails the comparison with 360 and ends as 0.
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f)
        a += 360.0f;
    // A tiny negative angle rounds up to 360; and no "-0".
    if (!(a < 360.0f) || a == 0.0f)
        a = 0.0f;
    return a;
}

void appendTo(CSVGElement* parent, CSVGElement* element)
{
    // A null parent leaves the element detached, as slot_parseProject wants for its top elements.
    if (parent && element)
        parent->AppendChild(element, true, false);
}

// Attributes an attach group hands on from its first cut leaf.
const std::vector<std::wstring>& spreadStyleNames()
{
    static const std::vector<std::wstring> names{L"stroke-dasharray", L"stroke", L"stroke-width", L"stroke-opacity",
                                                 L"fill", L"fill-opacity", L"color-name", L"style", L"opacity",
                                                 L"class"};
    return names;
}

bool isSpreadStyleName(const std::wstring& name)
{
    const auto& names = spreadStyleNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isCutLine(const std::wstring& ctype)
{
    return ctype == L"_ct_bw" || ctype == L"_ct_jc";
}

// Works in two passes: the style of the first cut leaf goes up to the group, then the group's
// style goes down to its texts. The children must already be in place, so BuildGroup calls this
// after its loop.
void spreadAttachStyle(CSVGElement* group)
{
    for (CSVGElement* leaf : group->GetShapeLeaves()) {
        if (!leaf || !isCutLine(leaf->GetAttribute(L"ctype")))
            continue;
        for (const auto& [id, value] : leaf->GetAttributes()) {
            const std::wstring name = g_svgUtil.GetAttributeName(id);
            if (isSpreadStyleName(name))
                group->SetAttribute(name, value, false);
        }
        // Only the first leaf with a cut-line type counts; later ones do not mix their styles in.
        break;
    }
    // Taken after the first pass, so it includes what the leaf handed up. Without such a leaf it
    // holds just the style BuildGroup wrote.
    const CSVGAttributeMap own = group->GetAttributes();
    for (CSVGElement* text : group->GetTextLeaves()) {
        if (!text || text->GetType() != SVG_ELEM_TEXT)
            continue;
        const std::wstring ctype = text->GetAttribute(L"ctype");
        if (ctype == L"_ct_pc")
            continue;
        for (const auto& [id, value] : own) {
            const std::wstring name = g_svgUtil.GetAttributeName(id);
            if (!isSpreadStyleName(name))
                continue;
            // A text that is itself a cut line takes every listed attribute, while one with
            // another cut type takes the fill alone. Print-then-cut texts were skipped above and
            // keep their own look.
            if (isCutLine(ctype) || name == L"fill")
                text->SetAttribute(name, value, false);
        }
    }
}

// The tag, merge type and default name key of a group's merge type; false
// for a type outside 0 to 8.
bool groupKind(int mergeType, std::wstring& tag, int& elementMergeType, const char*& nameKey)
{
    // Indexed by the merge type, so the order must follow the enum: type 6, attach, takes
    // "cut_attach". The range test has to come before the lookup.
    static const char* const keys[] = {"cut_group", "cut_weldResult", "cut_Unify", "cut_subtract",
                                       "cut_intersect", "cut_differenceSet", "cut_attach", "cut_Flatten",
                                       "cut_warp"};
    if (mergeType < MergeNormal || mergeType > MergeDistort)
        return false;
    nameKey = keys[mergeType];
    // Stays -1 for plain groups and distort groups, which tells BuildGroup not to set a merge type
    // on the element.
    elementMergeType = -1;
    if (mergeType == MergeNormal) {
        tag = L"g";
    } else if (mergeType == MergeDistort) {
        tag = L"distort";
    } else {
        tag = L"merge";
        elementMergeType = mergeType;
    }
    return true;
}

// Marks the styles of a finished tree for recomputation: its attributes were
// written without notification.
void finishTree(CSVGElement* element)
{
    if (element && element->IsStyleable())
        static_cast<CSVGElementStyleable*>(element)->InvalidateStyle(true);
}

} // namespace

bool CSVGParse::IsPathClosed(const QPainterPath& path)
{
    // Each subpath is compared by its end points: (0,0) to (10,0) to (10,10) without a line back
    // is open. One open subpath makes the whole path open.
    for (const QPolygonF& polygon : path.toSubpathPolygons(QTransform())) {
        if (!polygon.isEmpty() && polygon.first() != polygon.last())
            return false;
    }
    return true;
}

float CSVGParse::NormalizedAngle(float parentAngle, double nodeAngle)
{
    return wrapDegrees(parentAngle + float(nodeAngle));
}

// True means the node may be built, in spite of the name; false means it was logged and counted
// here, and the builder returns null.
bool CSVGParse::Refused(bool ok, const char* kind)
{
    if (!refuseUnless(ok, kind)) {
        ++m_refusedNodes;
        return false;
    }
    return true;
}

// A refused group counts once, since its children are not visited. Blank texts and groups left
// without elements add nothing to the number.
void CSVGParse::ReportRefusedNodes()
{
    if (m_refusedNodes <= 0)
        return;
    // a catalogue without the key gives the key itself, with no place for the count
    const QString text = tr("cut_ProjectPartlyBuilt");
    emit sig_showWarnContent(text.contains(QLatin1String("%1")) ? text.arg(m_refusedNodes) : text);
}

void CSVGParse::ResetNodeBudget()
{
    m_refusedNodes = 0;
    m_nodeBudget = m_maxBuiltNodes;
    m_budgetWarned = false;
    m_depthWarned = false;
}

// The budget is unsigned, so it is tested before it is lowered and cannot wrap. Builders take
// their unit before checking numbers, so a refused node uses one up: with a limit of 2, a bad node
// and a good one leave nothing for a third. The log warning comes once per request, but each node
// turned away is counted.
bool CSVGParse::TakeNodeBudget()
{
    if (m_nodeBudget > 0) {
        --m_nodeBudget;
        return true;
    }
    if (!m_budgetWarned) {
        qCWarning(lcSvg) << "Project nodes refused: one request builds at most" << m_maxBuiltNodes << "elements";
        m_budgetWarned = true;
    }
    ++m_refusedNodes;
    return false;
}

CSVGElement* CSVGParse::BuildShapeElement(const ShapeNode_JSON& node, const QTransform& parentTransform,
                                          CSVGElement* parent, float parentAngle)
{
    // The order of the tests keeps the count right: once the budget is spent the numbers are no
    // longer checked, so a node is counted as refused only once.
    if (!m_document || !TakeNodeBudget()
        || !Refused(usableHead(node) && usable(node.center) && usable(node.angle), "Shape"))
        return nullptr;
    CSVGElementShape* element = asShape(m_document->CreateElement(L"path"));
    if (!element)
        return nullptr;
    put(element, L"id", m_document->MakeUniqueId(element->GetTagName()));
    put(element, L"name", node.name);

    // No material means opaque white. A known colour keyword is written unchanged, as a "#" in
    // front would break it; other values pass through withHash.
    if (node.materialColor.isEmpty()) {
        put(element, L"fill-opacity", L"1");
        put(element, L"fill", L"#FFFFFF");
    } else {
        const bool keyword = !g_svgUtil.LookupColorKeyword(w(node.materialColor)).empty();
        put(element, L"fill", keyword ? node.materialColor : withHash(node.materialColor));
        put(element, L"fill-opacity", L"1");
    }
    applyPenAndFoil(element, node);
    if (!node.id.isEmpty())
        put(element, L"layer-id", node.id);
    // Must follow applyPenAndFoil, because it replaces the opacities and the width written there
    // for some cut types. The outline-only rule below comes later still, so that its transparent
    // fill wins.
    applyCutType(element, node);
    applyVisibility(element, node);
    // A shape saved as an outline is drawn without fill.
    if (node.fillNone)
        put(element, L"fill-opacity", L"0");

    const QPointF centre = parentTransform.map(node.center);
    element->SetRotateCenter(centre);
    // The stored angle includes the groups above, but the path below is turned by the node's own
    // angle only: the parent transform already carries the groups' rotations.
    element->SetRotateAngle(NormalizedAngle(parentAngle, node.angle));
    if (!node.aiStyleInfoList.isEmpty())
        put(element, L"aiStyleInfo", node.aiStyleInfoList);
    applyLists(element, node);

    QPainterPath path = nodePath(node.path, parentTransform);
    // An empty path leaves "d" unset, and the element is still built.
    if (!path.isEmpty()) {
        if (node.angle != 0.0)
            path = rotationAbout(centre, node.angle).map(path);
        put(element, L"d", g_svgUtil.PainterPathToPathData(path));
    }
    // Open outlines: straight vertical (1), straight horizontal (2), other (3).
    const bool closed = IsPathClosed(path);
    // The box is measured with the node's rotation undone; "d" is already written and keeps it. A
    // line from (0,0) to (100,0) turned by 90 degrees is drawn upright, yet measures 100 by 0 and
    // gets kind 2.
    if (node.angle != 0.0)
        path = rotationAbout(centre, -node.angle).map(path);
    const QRectF box = path.boundingRect();
    // The first two tests look at the box alone, so a closed outline less than one unit wide and
    // more than one unit high gets kind 1 too. An empty path counts as closed and gets no kind.
    if (box.width() < 1.0 && box.height() > 1.0)
        element->SetLineKind(1);
    else if (box.width() > 1.0 && box.height() < 1.0)
        element->SetLineKind(2);
    else if (!closed)
        element->SetLineKind(3);

    element->BuildPath();
    m_document->UpdateElementBound(element, true);
    appendTo(parent, element);
    return element;
}

CSVGElement* CSVGParse::BuildTextElement(const TextNode_JSON& node, const QTransform& parentTransform,
                                         CSVGElement* parent)
{
    // Blank text is dropped before the budget is touched, so it neither uses up a unit nor counts
    // as refused.
    if (!m_document || node.text.trimmed().isEmpty() || !TakeNodeBudget()
        || !Refused(usableHead(node) && usable(node.fontSize) && usable(node.leading) && usable(node.kerning)
                             && usable(node.transform),
                         "Text"))
        return nullptr;
    // Counted by hand, since Refused() would log a reason about numbers.
    if (node.text.size() > kMaxNodeTextLength) {
        qCWarning(lcSvg) << "Text node refused:" << node.text.size() << "characters";
        ++m_refusedNodes;
        return nullptr;
    }
    auto* element = dynamic_cast<CSVGElementText*>(m_document->CreateElement(L"text"));
    if (!element)
        return nullptr;
    const std::wstring id = m_document->MakeUniqueId(element->GetTagName());
    put(element, L"id", id);
    put(element, L"layer-id", id);
    put(element, L"name", node.name.isEmpty() ? node.text : node.name);

    // Without a material the fill is white but transparent, and applyCutType can still change
    // that: with BaseCut and no pen the text ends opaque white with a black outline of width 1.
    if (!applyMaterialFill(element, node.materialColor)) {
        put(element, L"fill", L"#FFFFFF");
        put(element, L"fill-opacity", L"0");
    }
    applyPenAndFoil(element, node);
    putNumber(element, L"font-size", float(node.fontSize));
    if (node.fontId == QLatin1String("-1")) {
        put(element, L"font-family", L"Source Han Sans");
        put(element, L"font-name", L"思源黑体");
    } else {
        put(element, L"font-family", node.fontName);
        put(element, L"font-name", node.fontName);
    }
    if (node.curveValue != 0)
        put(element, L"text-curvature", g_svgUtil.IntToStr(node.curveValue));
    putNumber(element, L"letter-spacing", float(node.kerning));
    putNumber(element, L"leading", float(node.leading));
    // The position stays at zero because the whole placement, offset included, is in the transform
    // written below.
    putNumber(element, L"x", 0.0f);
    putNumber(element, L"y", 0.0f);
    put(element, L"textcontent", node.text);
    put(element, L"font-style", fontStyleName(node.style));
    element->SetText(w(node.text), false);
    applyCutType(element, node);
    put(element, L"text-anchor",
        node.textAligment == TextAlignCenter ? L"middle" : node.textAligment == TextAlignRight ? L"end" : L"start");
    applyVisibility(element, node);
    put(element, L"json-font-id", node.fontId);

    // The node's own matrix first, the parent transform after it.
    const QTransform combined = g_svgUtil.MatrixToQTransform(nodeMatrix(node.transform)) * parentTransform;
    put(element, L"transform", g_svgUtil.QTransformToMatrix(combined).ToString());
    // The angle is read from where the combined matrix sends the x axis, so group rotations are
    // included and no parent angle has to be passed in. A pure rotation by 30 degrees has m11 =
    // cos 30 and m12 = sin 30 and gives 30; -90 wraps to 270.
    element->SetRotateAngle(wrapDegrees(float(qRadiansToDegrees(std::atan2(combined.m12(), combined.m11())))));
    element->SetTotalTransform(combined);
    element->UpdateLayoutTransform(true);
    element->UpdateTextTransform(true);
    m_document->UpdateElementBound(element, true);
    applyLists(element, node);
    appendTo(parent, element);
    return element;
}

CSVGElement* CSVGParse::BuildImageElement(const ImageNode_JSON& node, const QTransform& parentTransform,
                                          CSVGElement* parent, float parentAngle)
{
    if (!m_document || !TakeNodeBudget()
        || !Refused(usableHead(node) && usable(node.center) && usable(node.angle) && usable(node.srcWidth)
                             && usable(node.srcHeight) && usable(node.transform),
                         "Image"))
        return nullptr;
    auto* element = dynamic_cast<CSVGElementImage*>(m_document->CreateElement(L"image"));
    if (!element)
        return nullptr;
    // The outline comes from the node, not from tracing the picture.
    element->SetOutlineQueried(true);
    const std::wstring id = m_document->MakeUniqueId(element->GetTagName());
    put(element, L"id", id);
    put(element, L"layer-id", id);
    put(element, L"name", node.name);
    put(element, L"href", node.srcImage);
    putNumber(element, L"width", node.srcWidth);
    putNumber(element, L"height", node.srcHeight);
    // Fixed for images: the node's pen, foil and cut type are not applied.
    put(element, L"ctype", L"_ct_pc");
    applyVisibility(element, node);

    const QPointF centre = parentTransform.map(node.center);
    element->SetRotateCenter(centre);
    element->SetRotateAngle(NormalizedAngle(parentAngle, node.angle));
    QPainterPath path = nodePath(node.path, parentTransform);
    // As for shapes, only the node's own angle is applied here. The outline is then written to "d"
    // even when it is empty.
    if (node.angle != 0.0)
        path = rotationAbout(centre, node.angle).map(path);
    put(element, L"d", g_svgUtil.PainterPathToPathData(path));

    // The picture's own matrix; the parent transform is in the outline only.
    const CSVGMatrix own = nodeMatrix(node.transform);
    put(element, L"transform", own.ToString());
    element->SetTotalTransform(g_svgUtil.MatrixToQTransform(own));
    element->BuildPath();
    m_document->UpdateElementBound(element, true);
    if (!node.aiStyleInfoList.isEmpty())
        put(element, L"aiStyleInfo", node.aiStyleInfoList);
    applyLists(element, node);
    appendTo(parent, element);
    return element;
}

CSVGElement* CSVGParse::BuildGroupElement(const GroupNode_JSON& node, const QTransform& parentTransform,
                                          CSVGElement* parent, float parentAngle)
{
    return BuildGroup(node, parentTransform, parent, parentAngle, 1);
}

CSVGElement* CSVGParse::BuildGroup(const GroupNode_JSON& node, const QTransform& parentTransform,
                                   CSVGElement* parent, float parentAngle, int depth)
{
    std::wstring tag;
    int mergeType = -1;
    const char* nameKey = nullptr;
    // A group without child nodes or with an unknown merge type is dropped here without using
    // budget or counting as refused.
    if (!m_document || node.children.isEmpty() || !groupKind(node.mergeType, tag, mergeType, nameKey))
        return nullptr;
    // Top groups have depth 1 and each nested group one more, so a group exactly at
    // kMaxNodeNesting is still built. The test stops the recursion before the children are
    // visited.
    if (depth > kMaxNodeNesting) {
        if (!m_depthWarned)
            qCWarning(lcSvg) << "Group node refused: groups nested deeper than" << kMaxNodeNesting << "levels";
        m_depthWarned = true;
        ++m_refusedNodes;
        return nullptr;
    }
    if (!TakeNodeBudget() || !Refused(usableHead(node) && usable(node.center) && usable(node.angle), "Group"))
        return nullptr;
    CSVGElementShape* element = asShape(m_document->CreateElement(tag));
    if (!element)
        return nullptr;
    if (mergeType > 0)
        element->SetMergeType(mergeType);
    put(element, L"name", node.name.isEmpty() ? tr(nameKey) : node.name);
    if (node.mergeType == MergeDistort) {
        put(element, L"distortType", g_svgUtil.IntToStr(node.distortInfo.distortType));
        put(element, L"distortValue", g_svgUtil.IntToStr(node.distortInfo.distortValue));
    }
    put(element, L"id", m_document->MakeUniqueId(element->GetTagName()));

    // Types from weld to attach get a white fill when they have no material; plain, flatten and
    // distort groups get none.
    if (!applyMaterialFill(element, node.materialColor) && node.mergeType >= MergeWeld
        && node.mergeType <= MergeAttach)
        put(element, L"fill", L"#FFFFFF");
    applyPenAndFoil(element, node);

    const std::wstring ctype = cutTypeName(node.cutType);
    if (!ctype.empty())
        putCutType(element, node.cutType);
    // Without a pen, a print-then-cut group gets an opaque fill and a black stroke that stays
    // transparent, while the two cut-line types show that stroke. With a pen, its colour and
    // transparent fill stay and the stroke is visible.
    const bool noPen = node.penInfo.color.isEmpty();
    if (ctype == L"_ct_hb") {
        put(element, L"fill-opacity", L"0");
    } else if (ctype == L"_ct_jc" || ctype == L"_ct_pc" || ctype == L"_ct_bw") {
        if (noPen) {
            put(element, L"fill-opacity", L"1");
            put(element, L"stroke", L"#000000");
        }
        put(element, L"stroke-opacity", ctype == L"_ct_pc" && noPen ? L"0" : L"1");
        put(element, L"stroke-width", L"1");
    }
    const std::wstring preCtype = cutTypeName(node.preCutType);
    if (!preCtype.empty())
        put(element, L"pre-ctype", preCtype);
    applyVisibility(element, node);

    const QPointF centre = parentTransform.map(node.center);
    QTransform childTransform = parentTransform;
    // QTransform products apply the left factor first, so children are placed by the parent and
    // then turned about the group's centre in canvas units.
    if (node.angle != 0.0)
        childTransform = parentTransform * rotationAbout(centre, node.angle);
    // Children receive this summed angle: a group turned by 30 inside one at 340 passes on 10.
    const float angle = NormalizedAngle(parentAngle, node.angle);
    putNumber(element, L"angle", angle);
    element->SetRotateAngle(angle);
    element->SetRotateCenter(centre);

    for (const QSharedPointer<Node_JSON>& child : node.children) {
        if (const auto* shape = nodeAs<ShapeNode_JSON>(child.data()); shape && shape->penInfo.color.isEmpty()) {
            // A shape without a pen of its own draws with the group's; the
            // node itself stays as the loader made it.
            ShapeNode_JSON withPen = *shape;
            // Only direct child shapes inherit the pen. A nested group is built from its own node,
            // so this pen does not reach the shapes inside it.
            withPen.penInfo = node.penInfo;
            BuildShapeElement(withPen, childTransform, element, angle);
        } else {
            BuildNode(child.data(), childTransform, element, angle, depth + 1);
        }
    }
    // Happens when all children were refused or blank. The element has no parent yet and was not
    // handed over, so it must be freed here; its budget unit stays spent.
    if (element->GetChildCount() == 0) {
        // Nothing to group: no element rather than an empty one.
        CSVGElement::DeleteDetachedTree(element);
        return nullptr;
    }

    element->SetAuxFlag(true);
    element->BuildPath();
    m_document->UpdateElementBound(element, true);
    if (node.mergeType == MergeAttach)
        spreadAttachStyle(element);
    if (node.mergeType == MergeDistort) {
        if (auto* distort = dynamic_cast<CSVGElementDistort*>(element))
            distort->UpdateDistortGeometry(true);
    }
    // Appended last, so a nested group is complete before its parent builds its own path from the
    // loop's result.
    appendTo(parent, element);
    return element;
}

CSVGElement* CSVGParse::BuildNode(const Node_JSON* node, const QTransform& parentTransform, CSVGElement* parent,
                                  float parentAngle, int depth)
{
    if (const auto* shape = nodeAs<ShapeNode_JSON>(node))
        return BuildShapeElement(*shape, parentTransform, parent, parentAngle);
    if (const auto* text = nodeAs<TextNode_JSON>(node))
        return BuildTextElement(*text, parentTransform, parent);
    if (const auto* image = nodeAs<ImageNode_JSON>(node))
        return BuildImageElement(*image, parentTransform, parent, parentAngle);
    if (const auto* group = nodeAs<GroupNode_JSON>(node))
        return BuildGroup(*group, parentTransform, parent, parentAngle, depth);
    return nullptr;
}

void CSVGParse::slot_parseProject(QVector<QSharedPointer<Node_JSON>> datas, ProjectJsonInfo projectInfo,
                                  bool bEditProject, bool bDefault)
{
    QVector<CSVGElement*> elements;
    elements.reserve(datas.size());
    ResetNodeBudget();
    for (const QSharedPointer<Node_JSON>& node : datas) {
        // Top nodes start with the identity transform, no parent and angle 0, and each has its own
        // nesting depth.
        CSVGElement* element = BuildNode(node.data(), QTransform(), nullptr, 0.0f, 1);
        finishTree(element);
        if (m_document)
            m_document->HandOverResult(element);
        // Nulls are kept so that entry i of the result belongs to node i of the request. Without a
        // document each entry is null, and the signal is still sent.
        elements.append(element);
    }
    ReportRefusedNodes();
    emit sig_parseProjectResult(elements, projectInfo, bEditProject, bDefault);
    Pause();
}

void CSVGParse::slot_parsePhrase(QVector<QSharedPointer<Node_JSON>> datas)
{
    if (!m_document)
        return;
    // The holding group is not taken from the budget and is sent even when no node yields an
    // element. Unlike a project, refused nodes leave no gap in it.
    CSVGElement* group = m_document->CreateElement(L"g");
    ResetNodeBudget();
    for (const QSharedPointer<Node_JSON>& node : datas)
        BuildNode(node.data(), QTransform(), group, 0.0f, 1);
    finishTree(group);
    m_document->HandOverResult(group);
    ReportRefusedNodes();
    emit sig_parsePhraseResult(group);
    Pause();
}
