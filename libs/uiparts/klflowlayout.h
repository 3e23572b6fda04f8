#pragma once

#include "uiparts_global.h"

#include <QLayout>
#include <QList>
#include <QSet>
#include <QStyle>

namespace Kalvo {

// Places its items left to right and wraps to a new row when the next item
// would pass the right edge; its height depends on its width. Every widget in
// it carries the dynamic property "INDEX" with its position in the layout,
// kept up to date as items are added, inserted, moved or taken out.
class UIPARTS_EXPORT KLFlowLayout : public QLayout
{
public:
    KLFlowLayout(QWidget* parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit KLFlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~KLFlowLayout() override;

    // Stretch and alignment are accepted and not used.
    void addWidget(QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    // Adds the widget at the position, or moves it there when it is already
    // in the layout (the position then means "before the item that stood there").
    void insertWidget(int index, QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    // Takes the widget's item out and hides the widget; the widget stays
    // with its parent.
    void removeWidget(QWidget* widget);
    // removeWidget for each of widgets, in one pass over the items.
    void removeWidgets(const QSet<QWidget*>& widgets);
    // Moves the item at from to the position to; positions outside the list
    // leave it in place.
    void insertToWidget(int from, int to);
    void insertLayoutItem(int index, QLayoutItem* item);
    // Like insertLayoutItem, but numbers only the inserted item's widget.
    void insertLayout(int index, QLayoutItem* item);
    // A 0x0 spacer that wants to grow horizontally; it takes no room in the flow.
    void addStretch(int stretch = 0);
    void setSpacing(int spacing);
    int horizontalSpacing() const;
    int verticalSpacing() const;
    void updateItemIndex();

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int indexOf(QWidget* widget) const override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // Drops the kept sizes; Qt calls it whenever an item's size or
    // visibility changes.
    void invalidate() override;

private:
    int doLayout(const QRect& rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric metric) const;
    void renumber();
    void forgetSizes();

    QList<QLayoutItem*> m_itemList;
    int m_hSpace;
    int m_vSpace;
    // Each walks every item; a layout pass asks for them several times.
    mutable QSize m_minimumSize;
    mutable int m_heightWidth = -1;
    mutable int m_height = -1;
};

}
