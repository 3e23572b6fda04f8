#include "svgdocument.h"

// Quarter turns, mirrors, grouping and ungrouping of the selection, each
// one undo step.

#include "svgeditutil.h"
#include "svgelementshape.h"
#include "svgelementundomanager.h"
#include "undocommandcomposite.h"
#include "undocommanddelete.h"
#include "undocommangroup.h"
#include "undocommanungroup.h"
#include "logcategories.h"
#include <QDebug>
#include <unordered_set>

using svgedit::asShape;
using svgedit::isGroupLike;

namespace {

// Selected shapes in selection order, without those lying inside another
// of them (a group takes its selected descendants along as they are).
QVector<CSVGElement*> outermostShapes(const QList<CSVGElement*>& selected)
{
    std::unordered_set<const CSVGElement*> chosen;
    for (CSVGElement* element : selected) {
        if (element && element->IsShape())
            chosen.insert(element);
    }
    QVector<CSVGElement*> members;
    std::unordered_set<const CSVGElement*> taken;
    for (CSVGElement* element : selected) {
        if (!element || !element->IsShape() || !taken.insert(element).second)
            continue;
        bool inside = false;
        for (CSVGElement* up = element->GetParent(); up && !inside; up = up->GetParent())
            inside = chosen.count(up) != 0;
        if (!inside)
            members.append(element);
    }
    return members;
}

} // namespace

void CSVGDocument::TurnRight()
{
    TurnSelection(90.0f);
}

void CSVGDocument::TurnLeft()
{
    TurnSelection(-90.0f);
}

void CSVGDocument::TurnSelection(float angle)
{
    if (m_listSelected.isEmpty())
        return;
    CSVGElement* single = GetSingleSelected();
    if (single && single->IsEditing())
        return;
    BeginTransformCommand();
    const QList<CSVGElement*> selected = m_listSelected;
    {
        const EditBatch batch(this);
        for (CSVGElement* element : selected) {
            CSVGElementShape* shape = asShape(element);
            if (!shape)
                continue;
            // About the centre of its own turned box, in canvas units.
            const CSVGRect box = shape->GetRotatedBox();
            const QPointF centre(box.x + box.width / 2, box.y + box.height / 2);
            RotateElementBy(svgedit::rotationAbout(centre, angle), element, angle, m_bCaptureBeforeState);
            FollowEditedShape(element);
        }
    }
    UpdateElementBound(m_pSelectGroup, false);
    InvalidateElementLayer();
    m_bForegroundDirty = true;
    EndTransformCommand();
}

void CSVGDocument::MirrorRight()
{
    qCDebug(lcSvg) << "element:" << "flip vertically";
    MirrorSelection(-1.0, 1.0);
}

void CSVGDocument::MirrorBottom()
{
    qCDebug(lcSvg) << "element:" << "flip horizontally";
    MirrorSelection(1.0, -1.0);
}

void CSVGDocument::MirrorSelection(qreal sx, qreal sy)
{
    CSVGElementShape* group = asShape(m_pSelectGroup);
    if (m_listSelected.isEmpty() || !group)
        return;
    const QPointF c = group->GetRotateCenter();
    QTransform t;
    t.translate(c.x(), c.y());
    t.scale(sx, sy);
    t.translate(-c.x(), -c.y());
    BeginTransformCommand();
    BakeTransform(t, m_pSelectGroup, m_pSelectGroup, m_bCaptureBeforeState);
    InvalidateElementLayer();
    m_bForegroundDirty = true;
    EndTransformCommand();
    group->SetRotateAngle(0);
    UpdateElementBound(m_pSelectGroup, false);
}

bool CSVGDocument::HasGroupSelected() const
{
    for (CSVGElement* element : m_listSelected) {
        if (element && element->GetType() == SVG_ELEM_G)
            return true;
    }
    return false;
}

void CSVGDocument::Group()
{
    qCDebug(lcSvg) << "element:" << "group";
    if (m_listSelected.size() < 2 || !m_pSvgRoot)
        return;
    const QVector<CSVGElement*> members = outermostShapes(m_listSelected);
    if (members.isEmpty())
        return;

    // The group takes the place of the first member; later members that
    // stood right after it do not count as its place.
    CSVGElement* place = members.first()->GetParent();
    CSVGElement* sibling = members.first()->GetNextSibling();
    for (int i = 1; i < members.size(); ++i) {
        if (members[i] == sibling)
            sibling = members[i]->GetNextSibling();
    }
    if (!place)
        return;
    if (place->GetType() == SVG_ELEM_MERGE) {
        place = m_pSvgRoot;
        sibling = nullptr;
    }

    CSVGElement* group = CreateElement(L"g");
    if (!group)
        return;
    group->SetAttribute(L"id", MakeUniqueId(group->GetTagName()), false);
    group->SetAttribute(L"name", tr("cut_group").toStdWString(), false);

    auto* step = new UndoCommandComposite(this);
    step->addCommand(new UndoCommanGroup(this, place, group, members, sibling));
    // Groups the members leave empty go in the same step.
    RecordEmptiedGroups(step, members, place);
    if (place != m_pSvgRoot)
        RefreshElement(place);
    m_pUndoManager->push(step);

    InvalidateElementLayer();
    m_bForegroundDirty = true;
    RenumberElements();
    QList<ELEMENT_DATA> selected;
    if (CSVGElementShape* shape = asShape(group))
        selected.append(shape->getElementInfo());
    emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), selected);
    ClearSelection();
    AddToSelection(group, Qt::green, true);
}

void CSVGDocument::UnGroup()
{
    if (!HasGroupSelected() || !m_pSvgRoot)
        return;
    qCDebug(lcSvg) << "element:" << "ungroup";
    auto* step = new UndoCommandComposite(this);
    const QList<CSVGElement*> selected = m_listSelected;
    ClearSelection();
    {
        // Each group is taken apart as it is now, in selection order, so a
        // selected group inside another selected group is dissolved too.
        // Redoing the finished commands when the step is pushed changes
        // nothing; undo runs them backwards.
        const EditBatch batch(this);
        std::vector<CSVGElement*> formerParents;
        for (CSVGElement* element : selected) {
            if (!element || element->GetType() != SVG_ELEM_G || !element->GetParent())
                continue;
            formerParents.push_back(element->GetParent());
            auto* command = new UndoCommanUnGroup(this, element);
            command->redo();
            step->addCommand(command);
        }
        // A group left empty by an emptied group goes as well, and so up.
        for (CSVGElement* parent : formerParents) {
            while (parent && parent != m_pSvgRoot && parent->GetParent() && isGroupLike(parent)
                   && parent->IsShape() && parent->GetChildCount() == 0) {
                CSVGElement* up = parent->GetParent();
                auto* command = new UndoCommandDelete(this, parent);
                command->redo();
                step->addCommand(command);
                parent = up;
            }
        }
    }
    m_pUndoManager->push(step);
    RenumberElements();
    InvalidateElementLayer();
    m_bForegroundDirty = true;
    RefreshSelection();
    emit sig_svgRootElement(GetRootElementData(), m_pSvgRoot->GetId(), GetSelectElementData());
}
