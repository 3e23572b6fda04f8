/*
 * Keeps a flat list of owned items and computes their rows in doLayout, which serves both for
 * measuring a height and for placing the items. Methods that change the list drop the kept sizes
 * and bring the "INDEX" properties up to date, then most ask Qt for a new layout pass. Spacing is
 * taken from the layout's own values first, then from the parent, and last from a widget's style.
 */
#include "klflowlayout.h"

#include <QSet>
#include <QSpacerItem>
#include <QVariant>
#include <QWidget>

namespace Kalvo {

namespace {

const char* const kIndexProperty = "INDEX";

}

KLFlowLayout::KLFlowLayout(QWidget* parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    // A negative margin leaves the default margins in place; a negative spacing is looked up later
    // by smartSpacing.
    if (margin >= 0)
        setContentsMargins(margin, margin, margin, margin);
}

KLFlowLayout::KLFlowLayout(int margin, int hSpacing, int vSpacing)
    : m_hSpace(hSpacing)
    , m_vSpace(vSpacing)
{
    if (margin >= 0)
        setContentsMargins(margin, margin, margin, margin);
}

KLFlowLayout::~KLFlowLayout()
{
    // No renumbering on the way out: a long list would take quadratic time.
    const QList<QLayoutItem*> items = m_itemList;
    m_itemList.clear();
    qDeleteAll(items);
}

void KLFlowLayout::addWidget(QWidget* widget, int stretch, Qt::Alignment alignment)
{
    insertWidget(count(), widget, stretch, alignment);
}

void KLFlowLayout::insertWidget(int index, QWidget* widget, int /*stretch*/, Qt::Alignment /*alignment*/)
{
    if (!widget)
        return;
    index = qBound(0, index, count());
    const int existing = indexOf(widget);
    if (existing < 0) {
        // Makes the widget a child of the layout's parent widget and takes it out of any other
        // layout it was in.
        addChildWidget(widget);
        m_itemList.insert(index, new QWidgetItem(widget));
    } else if (existing == index) {
        return;
    } else {
        QLayoutItem* item = m_itemList.takeAt(existing);
        // Taking the item out moved everything behind it down by one. With A B C D and
        // insertWidget(3, A), the list becomes B C D, the index drops to 2, and the result is B C
        // A D: A stands before D, as asked.
        if (existing < index)
            --index;
        m_itemList.insert(index, item);
    }
    renumber();
    update();
    // Also forgets the kept sizes, which update() alone does not do.
    invalidate();
}

void KLFlowLayout::removeWidget(QWidget* widget)
{
    const int index = indexOf(widget);
    if (index < 0)
        return;
    QLayoutItem* item = takeAt(index);
    // The widget is still a child of its parent and would otherwise stay visible at its last
    // place.
    widget->hide();
    delete item;
}

void KLFlowLayout::removeWidgets(const QSet<QWidget*>& widgets)
{
    // Splitting the list once and renumbering once avoids the full renumbering that takeAt does
    // for each single item.
    QList<QLayoutItem*> kept;
    QList<QLayoutItem*> taken;
    kept.reserve(m_itemList.size());
    for (QLayoutItem* item : qAsConst(m_itemList)) {
        QWidget* widget = item->widget();
        if (widget && widgets.contains(widget))
            taken.append(item);
        else
            kept.append(item);
    }
    if (taken.isEmpty())
        return;
    m_itemList.swap(kept);
    forgetSizes();
    renumber();
    update();
    // An item listed twice is deleted once.
    const QSet<QLayoutItem*> unique(taken.cbegin(), taken.cend());
    // Must come before the deletes, because the widgets are reached through the items.
    for (QLayoutItem* item : taken)
        item->widget()->hide();
    qDeleteAll(unique);
}

void KLFlowLayout::insertToWidget(int from, int to)
{
    const int n = m_itemList.size();
    if (from < 0 || from >= n || to < 0 || to >= n)
        return;
    // The item ends up exactly at the target position, unlike in insertWidget. Moving 0 to 2 in A
    // B C D gives B C A D, where insertWidget(2, A) would give B A C D.
    m_itemList.move(from, to);
    forgetSizes();
    renumber();
    update();
}

void KLFlowLayout::insertLayoutItem(int index, QLayoutItem* item)
{
    if (!item)
        return;
    // The layout now owns the item, but the parent of its widget is left as it is; only
    // insertWidget sets that.
    m_itemList.insert(qBound(0, index, m_itemList.size()), item);
    forgetSizes();
    renumber();
    update();
}

void KLFlowLayout::insertLayout(int index, QLayoutItem* item)
{
    if (!item)
        return;
    index = qBound(0, index, m_itemList.size());
    // Items behind this one keep their old numbers: inserting at 0 before A (0) and B (1) leaves
    // both unchanged. updateItemIndex corrects them, so a series of inserts can be followed by one
    // renumbering.
    m_itemList.insert(index, item);
    forgetSizes();
    if (QWidget* widget = item->widget())
        widget->setProperty(kIndexProperty, index);
    update();
}

void KLFlowLayout::addStretch(int /*stretch*/)
{
    addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void KLFlowLayout::setSpacing(int spacing)
{
    m_hSpace = spacing;
    m_vSpace = spacing;
    QLayout::setSpacing(spacing);
    invalidate();
}

int KLFlowLayout::horizontalSpacing() const
{
    return m_hSpace >= 0 ? m_hSpace : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int KLFlowLayout::verticalSpacing() const
{
    return m_vSpace >= 0 ? m_vSpace : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

void KLFlowLayout::updateItemIndex()
{
    renumber();
    update();
}

void KLFlowLayout::addItem(QLayoutItem* item)
{
    if (!item)
        return;
    m_itemList.append(item);
    forgetSizes();
    // Appending moves no other item, so numbering the last one is enough.
    if (QWidget* widget = item->widget())
        widget->setProperty(kIndexProperty, m_itemList.size() - 1);
}

QLayoutItem* KLFlowLayout::itemAt(int index) const
{
    // Null for a position outside the list, which is how Qt's own loops over a layout find the
    // end.
    return m_itemList.value(index, nullptr);
}

QLayoutItem* KLFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_itemList.size())
        return nullptr;
    // Ownership of the item passes to the caller.
    QLayoutItem* item = m_itemList.takeAt(index);
    forgetSizes();
    renumber();
    update();
    return item;
}

int KLFlowLayout::indexOf(QWidget* widget) const
{
    // Without this check a null argument would match the first item that has no widget, such as a
    // spacer.
    if (!widget)
        return -1;
    for (int i = 0; i < m_itemList.size(); ++i) {
        if (m_itemList.at(i)->widget() == widget)
            return i;
    }
    return -1;
}

int KLFlowLayout::count() const
{
    return m_itemList.size();
}

QSize KLFlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize KLFlowLayout::minimumSize() const
{
    // A default QSize is invalid and stands for "not computed yet".
    if (m_minimumSize.isValid())
        return m_minimumSize;
    QSize size;
    for (const QLayoutItem* item : m_itemList) {
        // The largest single width and height count, not their sum, since items can wrap: 80x30
        // and 60x40 give 80x40 before margins.
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const int left = contentsMargins().left();
    m_minimumSize = size + QSize(2 * left, 2 * left);
    return m_minimumSize;
}

Qt::Orientations KLFlowLayout::expandingDirections() const
{
    return Qt::Horizontal;
}

void KLFlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

bool KLFlowLayout::hasHeightForWidth() const
{
    return true;
}

int KLFlowLayout::heightForWidth(int width) const
{
    // Only the result for the last width asked is kept; another width measures again.
    if (width != m_heightWidth || m_height < 0) {
        m_height = doLayout(QRect(0, 0, width, 0), true);
        m_heightWidth = width;
    }
    return m_height;
}

void KLFlowLayout::invalidate()
{
    forgetSizes();
    QLayout::invalidate();
}

void KLFlowLayout::forgetSizes()
{
    m_minimumSize = QSize();
    m_heightWidth = -1;
    m_height = -1;
}

// Returns the height the rows need at this rect's width, and moves the items only if testOnly is
// false.
int KLFlowLayout::doLayout(const QRect& rect, bool testOnly) const
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect effective = rect.adjusted(left, top, -right, -bottom);
    int x = effective.x();
    int y = effective.y();
    int lineHeight = 0;

    for (QLayoutItem* item : m_itemList) {
        // Hidden widgets and spacers count as empty, so they leave no gap.
        if (item->isEmpty())
            continue;
        const QWidget* widget = item->widget();
        int spaceX = horizontalSpacing();
        // Neither the layout nor its parent gave a spacing, so the widget's style is asked for its
        // gap between two push buttons.
        if (spaceX == -1) {
            spaceX = widget ? widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                                             Qt::Horizontal)
                            : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
        }
        int spaceY = verticalSpacing();
        if (spaceY == -1) {
            spaceY = widget ? widget->style()->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton,
                                                             Qt::Vertical)
                            : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
        }
        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + spaceX;
        // A row's first item never wraps, however wide it is.
        if (x + hint.width() > effective.right() && lineHeight > 0) {
            // Example: width 100, no margins, items 40x30, spacing 10. They start at x = 0 and 50;
            // the third would end at 100 + 40 = 140, past right() = 99, so it goes to x = 0, y =
            // 40, and the height is 70.
            x = effective.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // y already includes the top margin, so only the bottom one is added. Subtracting rect.y()
    // makes the result independent of the position.
    return y + lineHeight - rect.y() + bottom;
}

int KLFlowLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    QObject* parentObject = parent();
    if (!parentObject)
        return -1;
    if (parentObject->isWidgetType()) {
        auto* parentWidget = static_cast<QWidget*>(parentObject);
        return parentWidget->style()->pixelMetric(metric, nullptr, parentWidget);
    }
    // A layout's parent is either a widget or another layout, so this one is a layout.
    return static_cast<QLayout*>(parentObject)->spacing();
}

void KLFlowLayout::renumber()
{
    // An item listed twice keeps the number of its first place.
    QSet<QLayoutItem*> seen;
    for (int i = 0; i < m_itemList.size(); ++i) {
        QLayoutItem* item = m_itemList.at(i);
        if (seen.contains(item))
            continue;
        seen.insert(item);
        if (QWidget* widget = item->widget())
            widget->setProperty(kIndexProperty, i);
    }
}

}
