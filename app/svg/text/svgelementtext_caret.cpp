/*
 * Passes questions on to the text content children and merges their answers in child order. The
 * selection is the one piece of state written here: SelectCharsInRect fills it and
 * GetSelectedCharRange reads it later. Character boxes go from the children through
 * CollectCharBoxes into GetCharBoxesBound, which gives hit testing its frame during editing.
 */
#include "svgelementtext.h"

// The inline editor's queries: character under a point, caret box,
// characters in a drag rectangle, the selection and the character boxes.

#include "svgelementtextcontent.h"

int CSVGElementText::HitTestCharacter(float x, float y)
{
    for (CSVGElementTextContent* content : ContentChildren()) {
        const int index = content->HitTestCharacter(x, y);
        if (index >= 0)
            return index;
    }
    // No child claimed the point, so the whole frame is tested: 0 means inside the frame, -1
    // outside it.
    double angle = m_fRotateAngle;
    QRectF frame = m_rcBound;
    QPointF centre = m_ptRotateCenter;
    if (IsEditing()) {
        angle = 0.0;
        frame = GetCharBoxesBound();
        centre = frame.center();
    }
    QTransform rotation;
    rotation.translate(centre.x(), centre.y());
    rotation.rotate(angle);
    rotation.translate(-centre.x(), -centre.y());
    // mapRect gives the upright box around the turned frame: 100 by 20 turned by 90 degrees is
    // tested as 20 by 100.
    return rotation.mapRect(frame).contains(QPointF(x, y)) ? 0 : -1;
}

CSVGRect CSVGElementText::GetCaretRect(int index) const
{
    // A caret box is given only when a text content is the sole child; otherwise the box is all
    // zero.
    if (GetChildCount() == 1 && GetChild(0) && GetChild(0)->GetType() == SVG_ELEM_TEXTCONTENT) {
        if (auto* content = dynamic_cast<CSVGElementTextContent*>(GetChild(0)))
            return content->GetCaretRect(index);
    }
    return CSVGRect(0, 0, 0, 0);
}

void CSVGElementText::SelectCharsInRect(const CSVGRect& rect)
{
    m_selectedIndices.clear();
    for (CSVGElementTextContent* content : ContentChildren())
        m_selectedIndices += content->SelectCharsInRect(rect);
}

QList<int> CSVGElementText::GetSelectedCharRange() const
{
    QList<int> range;
    if (m_selectedIndices.isEmpty())
        return range;
    // Fills the gaps between the first and last stored index: 3 and 5 give 3, 4, 5.
    for (int index = m_selectedIndices.first(); index <= m_selectedIndices.last(); ++index)
        range.append(index);
    return range;
}

QMap<int, QString> CSVGElementText::CollectCharData() const
{
    QMap<int, QString> characters;
    for (CSVGElementTextContent* content : ContentChildren()) {
        for (int index = 1; index <= content->GetCharCount(); ++index)
            characters.insert(index, content->GetCharAt(index));
    }
    return characters;
}

QMap<int, CSVGRect> CSVGElementText::CollectCharBoxes() const
{
    QMap<int, CSVGRect> boxes;
    for (CSVGElementTextContent* content : ContentChildren()) {
        const QMap<int, CSVGRect> own = content->GetCharBoxes();
        for (auto it = own.constBegin(); it != own.constEnd(); ++it)
            boxes.insert(it.key(), it.value());
    }
    return boxes;
}

QRectF CSVGElementText::GetCharBoxesBound() const
{
    const QTransform unturn = m_fRotateAngle != 0.0f ? RotationTransform(-m_fRotateAngle) : QTransform();
    const QMap<int, CSVGRect> boxes = CollectCharBoxes();
    if (boxes.isEmpty())
        return QRectF(0, 0, 0, 0);
    QPainterPath area;
    for (const CSVGRect& box : boxes) {
        // Only the centre is turned back and the box keeps its width and height; mapping the whole
        // rectangle would enlarge it at slanted angles.
        const QPointF centre = unturn.map(QPointF(box.x + box.width / 2.0, box.y + box.height / 2.0));
        area.addRect(QRectF(centre.x() - box.width / 2.0, centre.y() - box.height / 2.0, box.width,
                            box.height));
    }
    return area.boundingRect();
}
