#include "svgdocument.h"

// The rotate and size commands of the property toolbar, the one routine
// that turns elements by an angle, the paint a released merge child takes
// over, and the shapes the drawing tools insert.

#include "svgeditutil.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svgelementundomanager.h"
#include "svgutil.h"
#include "undocommandadd.h"
#include "logcategories.h"
#include <QDebug>
#include <QPainterPath>
#include <QTimer>
#include <cmath>

using svgedit::asShape;

namespace {

// The tool codes that insert something.
constexpr int kToolRectangle = 9;
constexpr int kToolText = 12;
// Sizes the size command accepts stay within the coordinate limit.
constexpr int kMaxZoomSize = 1000000;

// The rotation centre follows t; the box moves with it.
void moveBox(CSVGElementShape* shape, const QTransform& t)
{
    const QPointF centre = shape->GetRotateCenter();
    const QPointF moved = t.map(centre);
    shape->SetRotateCenter(moved);
    shape->SetBoundRect(shape->GetBoundRect().translated(moved - centre));
}

void setAngle(CSVGElementShape* shape, float delta)
{
    const float angle = CSVGDocument::NormalizeAngle(shape->GetRotateAngle() + delta);
    shape->SetRotateAngle(angle);
    shape->SetAttributeNumber(L"angle", angle, true);
}

bool isContainer(const CSVGElement* element)
{
    const short type = element->GetType();
    return type == SVG_ELEM_G || type == SVG_ELEM_DISTORT
           || (type == SVG_ELEM_MERGE && (element->GetMergeType() == 6 || element->GetMergeType() == 7));
}

} // namespace

float CSVGDocument::NormalizeAngle(float angle)
{
    if (!std::isfinite(angle))
        return 0.0f;
    float a = std::fmod(angle, 360.0f);
    if (a < 0)
        a += 360.0f;
    return a;
}

void CSVGDocument::Rotate(float angle, bool)
{
    qCDebug(lcSvg) << __FILE__ << __LINE__ << Q_FUNC_INFO << "element:" << "rotate";
    if (m_listSelected.isEmpty() || !std::isfinite(angle))
        return;
    m_nMouseState = 3;
    BeginTransformCommand();
    CSVGElement* single = GetSingleSelected();
    if (single && single->IsEditing() && single->GetType() == SVG_ELEM_TEXT) {
        if (CSVGElementShape* shape = asShape(single)) {
            const float delta = angle - shape->GetRotateAngle();
            RotateElementBy(svgedit::rotationAbout(shape->GetRotateCenter(), delta), single, delta,
                            m_bCaptureBeforeState);
            ClampSelectionToCanvas({single});
        }
    } else if (CSVGElementShape* group = asShape(m_pSelectGroup)) {
        const float a = group->GetRotateAngle();
        m_fRotateAngle = a;
        const float delta = angle - a;
        RotateElementBy(svgedit::rotationAbout(group->GetRotateCenter(), delta), m_pSelectGroup, delta,
                        m_bCaptureBeforeState);
        for (CSVGElement* element : m_listSelected) {
            if (element && element->IsShape() && element->GetParent())
                UpdateElementBound(element->GetParent(), true);
        }
        ClampSelectionToCanvas(GetSelectedElements());
    }
    UpdateElementBound(m_pSelectGroup, true);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    m_nMouseState = 2;
    InvalidateElementLayer();
    m_bForegroundDirty = true;
    RefreshSelection();
    EndTransformCommand();
}

void CSVGDocument::RotateElementBy(QTransform t, CSVGElement* element, float delta, bool record)
{
    CSVGElementShape* shape = asShape(element);
    if (!shape || !std::isfinite(delta))
        return;
    static thread_local int depth = 0;
    if (depth > 256) {
        qCWarning(lcSvg) << "Rotation refused: content nested too deep";
        return;
    }
    ++depth;
    struct Leave
    {
        int& d;
        ~Leave() { --d; }
    } leave{depth};

    if (element == m_pSelectGroup) {
        const float angle = NormalizeAngle(shape->GetRotateAngle() + delta);
        shape->SetRotateAngle(angle);
        const QList<CSVGElement*> selected = m_listSelected;
        for (CSVGElement* s : selected)
            RotateElementBy(t, s, delta, false);
        return;
    }
    const short type = element->GetType();
    if (isContainer(element)) {
        const std::vector<CSVGElement*> children = element->GetChildren();
        for (CSVGElement* childElement : children) {
            CSVGElementShape* child = asShape(childElement);
            if (!child)
                continue;
            RecordChildTransform(child, record);
            switch (child->GetType()) {
            case SVG_ELEM_PATH:
                child->SetAuxFlag(false);
                RotateElementBy(t, child, delta, record);
                break;
            case SVG_ELEM_TEXT: {
                if (child->IsEditing())
                    return;
                auto* text = dynamic_cast<CSVGElementText*>(child);
                child->SetTotalTransform(child->GetTotalTransform() * t);
                child->SetOutlinePath(t.map(child->OutlinePath()));
                child->SetDistortPath(t.map(child->DistortPath()));
                if (text) {
                    text->TransformGlyphPaths(t);
                    text->TransformChildren(t);
                }
                setAngle(child, delta);
                child->SetAttribute(L"transform", child->GetTotalMatrix().ToString(), true);
                UpdateElementBound(child, false);
                break;
            }
            case SVG_ELEM_IMAGE:
                child->SetTotalTransform(child->GetTotalTransform() * t);
                setAngle(child, delta);
                child->SetAttribute(L"transform", child->GetTotalMatrix().ToString(), true);
                child->SetAuxFlag(false);
                child->TransformPaths(t);
                UpdateElementBound(child, false);
                break;
            case SVG_ELEM_LINE:
            case SVG_ELEM_G:
            case SVG_ELEM_DISTORT:
            case SVG_ELEM_MERGE:
                RotateElementBy(t, child, delta, record);
                break;
            default:
                break;
            }
        }
        setAngle(shape, delta);
        moveBox(shape, t);
        return;
    }
    switch (type) {
    case SVG_ELEM_MERGE: {
        const std::vector<CSVGElement*> children = element->GetChildren();
        for (CSVGElement* child : children) {
            if (child && child->IsShape())
                RecordChildTransform(child, record);
            RotateElementBy(t, child, delta, record);
        }
        setAngle(shape, delta);
        shape->SetAuxFlag(false);
        shape->TransformPaths(t);
        moveBox(shape, t);
        break;
    }
    case SVG_ELEM_PATH:
        shape->GetPainterPath();
        shape->SetAuxFlag(false);
        shape->TransformPaths(t);
        moveBox(shape, t);
        setAngle(shape, delta);
        shape->SetAuxFlag(false);
        break;
    case SVG_ELEM_TEXT: {
        if (shape->IsEditing())
            return;
        auto* text = dynamic_cast<CSVGElementText*>(shape);
        shape->SetTotalTransform(shape->GetTotalTransform() * t);
        shape->TransformPaths(t);
        if (text) {
            text->TransformGlyphPaths(t);
            text->TransformChildren(t);
        }
        setAngle(shape, delta);
        moveBox(shape, t);
        shape->SetAttribute(L"transform", shape->GetTotalMatrix().ToString(), true);
        break;
    }
    case SVG_ELEM_IMAGE:
        shape->SetTotalTransform(shape->GetTotalTransform() * t);
        setAngle(shape, delta);
        moveBox(shape, t);
        shape->SetAttribute(L"transform", shape->GetTotalMatrix().ToString(), true);
        shape->SetAuxFlag(false);
        shape->TransformPaths(t);
        break;
    case SVG_ELEM_LINE: {
        setAngle(shape, delta);
        const QPointF p1 = t.map(QPointF(shape->GetAttributeNumber(L"x1"), shape->GetAttributeNumber(L"y1")));
        const QPointF p2 = t.map(QPointF(shape->GetAttributeNumber(L"x2"), shape->GetAttributeNumber(L"y2")));
        shape->SetAttributeNumber(L"x1", float(p1.x()), true);
        shape->SetAttributeNumber(L"y1", float(p1.y()), true);
        shape->SetAttributeNumber(L"x2", float(p2.x()), true);
        shape->SetAttributeNumber(L"y2", float(p2.y()), true);
        moveBox(shape, t);
        shape->BuildPath();
        break;
    }
    default:
        break;
    }
}

void CSVGDocument::ZoomSize(int width, int height, bool finish)
{
    if (m_listSelected.isEmpty())
        return;
    if (width <= 0 || height <= 0 || width > kMaxZoomSize || height > kMaxZoomSize) {
        qCWarning(lcSvg) << "Size refused:" << width << height;
        return;
    }
    if (!finish)
        BeginTransformCommand();
    for (CSVGElement* element : m_listSelected) {
        CSVGElementShape* shape = asShape(element);
        if (!shape)
            continue;
        const CSVGRect b = shape->GetRotatedBox();
        if (!(b.width > 0) || !(b.height > 0))
            continue;
        const float cx = b.x + b.width / 2;
        const float cy = b.y + b.height / 2;
        CSVGMatrix m = element->GetCTM();
        m.Translate(-cx, -cy);
        m.Scale(float(width) / b.width, float(height) / b.height);
        m.Translate(cx, cy);
        element->SetAttribute(L"transform", m.ToString(), true);
        element->UpdateCTM(nullptr);
        m_adornmentCache.findOrCreateColored(element, Qt::green);
        m_bForegroundDirty = true;
    }
    InvalidateElementLayer();
    m_bForegroundDirty = true;
    EndTransformCommand();
}

void CSVGDocument::ApplyCutTypeStyle(void*, CSVGElement* source, CSVGElement* target)
{
    if (!source || !target)
        return;
    for (const wchar_t* name : {L"fill", L"fill-opacity", L"stroke", L"stroke-opacity", L"opacity"}) {
        const std::wstring value = source->GetAttribute(name);
        if (!value.empty() && target->GetAttribute(name).empty())
            target->SetAttribute(name, value, true);
    }
}

// --- drawing tools ---------------------------------------------------------------------------------

void CSVGDocument::CreateShapeByTool(int tool, std::vector<std::wstring> names, std::vector<std::wstring> values,
                                     bool enterEdit, bool applyAttributes)
{
    if (!m_pSvgRoot)
        return;
    if (tool == kToolRectangle) {
        CSVGElement* path = CreateElement(L"path");
        CSVGElementShape* shape = asShape(path);
        if (!shape)
            return;
        path->SetAttribute(L"stroke", L"#000000", true);
        path->SetAttribute(L"stroke-width", L"1", true);
        path->SetAttribute(L"stroke-dasharray", L"", true);
        path->SetAttribute(L"stroke-opacity", L"1", true);
        path->SetAttribute(L"fill", L"#242421", true);
        path->SetAttribute(L"fill-opacity", L"1", true);
        path->SetAttribute(L"ctype", L"_ct_jc", true);
        const std::wstring id = MakeUniqueId(L"path");
        path->SetAttribute(L"id", id, false);
        path->SetAttribute(L"name", id, false);
        QPainterPath rectangle;
        rectangle.addRect(100, 100, 100, 50);
        path->SetAttribute(L"d", g_svgUtil.PainterPathToPathData(rectangle), true);
        const QRectF r = shape->GetPainterPath().boundingRect();
        const QRectF box(float(r.x()), float(r.y()), float(r.width()), float(r.height()));
        shape->SetBoundRect(box);
        svgedit::writeRectAttributes(path, box);
        shape->SetRotateCenter(box.center());
        m_pUndoManager->push(new UndoCommandAdd(this, m_pSvgRoot, path));
        RefreshElement(path);
        ClearSelection();
        AddToSelection(path, Qt::green, true);
        m_nMouseMode = 0;
        return;
    }
    if (tool != kToolText)
        return;

    m_bElementsDirty = true;
    CSVGElement* element = CreateElement(L"text");
    auto* text = dynamic_cast<CSVGElementText*>(element);
    if (!text)
        return;
    const std::wstring content = tr("cut_Text").toStdWString();
    text->SetAttribute(L"stroke", L"#000000", true);
    text->SetAttribute(L"stroke-width", L"1", true);
    text->SetAttribute(L"stroke-opacity", L"1", true);
    text->SetAttribute(L"fill-opacity", L"1", true);
    text->SetAttribute(L"fill", L"#4D4D4D", true);
    text->SetAttribute(L"font-size", L"72pt", true);
    text->SetAttribute(L"letter-spacing", L"0", true);
    text->SetAttribute(L"leading", L"0", true);
    text->SetAttributeNumber(L"x", 0, true);
    text->SetAttributeNumber(L"y", 0, true);
    text->SetAttribute(L"textContent", content, true);
    text->SetText(content, true);
    text->SetAttribute(L"ctype", L"_ct_jc", true);
    text->SetAttribute(L"font-family", L"Source Han Sans", true);
    text->SetAttribute(L"font-name", L"思源黑体", true);
    text->SetAttribute(L"font-id", L"-1", true);
    text->SetAttribute(L"json-font-id", L"-1", true);
    text->SetAttribute(L"font-style", L"Regular", true);
    // Attributes the caller gives (a chosen font) replace the defaults.
    if (applyAttributes && names.size() == values.size()) {
        for (size_t i = 0; i < names.size(); ++i) {
            if (!names[i].empty())
                text->SetAttribute(names[i], values[i], true);
        }
    }
    const std::wstring id = MakeUniqueId(L"text");
    text->SetAttribute(L"id", id, false);
    text->SetAttribute(L"layer-id", id, true);
    text->SetAttribute(L"name", text->GetText(), false);
    text->SetAttribute(L"color-name", L"黑色", true);
    text->SetAttribute(L"text-anchor", L"middle", true);

    ExitTextEdit();
    text->UpdateCTM(nullptr);
    text->UpdateLayoutTransform(true);
    UpdateRectAttributes(QTransform::fromTranslate(m_ptInsertPos.x(), m_ptInsertPos.y()), text, false);
    m_ptInsertPos += QPoint(20, 20);

    const QRectF r = text->GetPainterPath().boundingRect();
    const QTransform placed = QTransform::fromTranslate(r.x(), r.y());
    text->SetTotalTransform(placed);
    text->SetAttribute(L"transform", g_svgUtil.QTransformToMatrix(placed).ToString(), true);
    text->SetBoundRect(r);
    svgedit::writeRectAttributes(text, r);
    text->SetRotateCenter(r.center());

    RefreshElement(text);
    m_pUndoManager->push(new UndoCommandAdd(this, m_pSvgRoot, text));
    ClearSelection();
    AddToSelection(text, Qt::green, true);
    PlaceElementInCanvas(text);
    UpdateElementBound(m_pSelectGroup, true);
    m_adornmentCache.findOrCreate(m_pSelectGroup, -1);
    m_bCaretVisible = true;
    RenumberElements();
    RefreshSelection();

    QMap<int, QString> attributes;
    for (const auto& [attributeId, value] : text->GetAttributes())
        attributes.insert(attributeId, QString::fromStdWString(value));
    emit sig_textToolbarChange(attributes, true);
    ScrollIntoView(text);

    if (enterEdit) {
        m_nCaretIndex = int(content.size());
        QTimer::singleShot(0, this, [this] { EnterTextEdit(); });
    } else {
        m_nCaretIndex = -1;
    }
    m_nMouseMode = 0;
    emit sig_addElement(QVector<ELEMENT_DATA>{text->GetElementInfo()});
    emit sig_saveDoProject();
    const ELEMENT_DATA record = text->getElementInfo();
    QTimer::singleShot(20, this, [this, record] { emit sig_addSelectElement(record, true); });
}
