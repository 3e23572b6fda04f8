#pragma once

#include "cutsize.h"
#include "elementdata.h"

#include <QColor>
#include <QFrame>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <string>

// The signals of a row the panel connects (LayerCtrlFrameItem::setFrameLinks):
// a layer row's, a print-then-cut row's (no visibility or layer updates), a
// colour row's.
enum class LayerRowLinks : quint8 { None, Tree, TreeWithoutVisibility, Colour };

class ItemLabel;
class LayerCtrlFrame;
class QDropEvent;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QMimeData;
class QPushButton;
class QShortcut;

// One row of the layer panel. An element row (type 0) stands for one element
// of the design: open arrow, picture, name, and at the right edge an eye and
// a warning button. A colour row (type 1) belongs to the colour page. Rows
// keep their own parent and child links; the panel makes, lays out and
// deletes them. A row never calls the document: user actions leave as
// signals. A row keeps what it shows (name, picture, eye, warning, open
// arrow) in its own members and makes its child widgets only when it comes
// into view (ensureParts) or one of them is asked for; its picture is
// requested then too. GUI thread, except the picture, which is drawn on the
// global thread pool. A plain widget with its style sheet background: a
// frame asks the style sheet for its margins as it is made, a rule match of
// its own for every row, thrown away when the row is first polished.
class LayerCtrlFrameItem : public QWidget
{
    Q_OBJECT
    // The style sheet's selection and hover marks. Declared, so that a write
    // or read by name finds them first, not after QWidget's.
    Q_PROPERTY(QString checked READ checkedMark WRITE setChecked)
    Q_PROPERTY(QString hover READ hoverMark WRITE setHover)
public:
    enum RowType { ElementRow = 0, ColourRow = 1 };

    LayerCtrlFrameItem(QWidget* parent, LayerCtrlFrameItem* parentItem, int type);
    ~LayerCtrlFrameItem() override;

    void setLayerCtrlFrame(LayerCtrlFrame* frame) { m_pLayerCtrlFrame = frame; }
    LayerCtrlFrame* layerCtrlFrame() const { return m_pLayerCtrlFrame; }
    // Which of the row's signals the panel takes. The panel's connections
    // are made just before the row first sends one of them, once: a design
    // has thousands of rows and a user reaches few of them. Every send of
    // one of these signals is preceded by linkToFrame(). Ignored once the
    // row is linked.
    void setFrameLinks(LayerRowLinks links);
    bool isLinkedToFrame() const { return m_bLinked; }
    int rowType() const { return m_nType; }

    void setItemId(const QString& id) { m_strId = id; }
    QString itemId() const { return m_strId; }
    void setItemName(const QString& name);
    QString itemName() const { return m_strName; }
    void setElementType(short type);
    short elementType() const { return m_elementType; }
    void setLevel(int level);
    int level() const { return m_nLevel; }
    int dropLevel() const { return m_nDropLevel; }
    void setElementData(const STRUCT_ELEMENT_DATA& data);
    STRUCT_ELEMENT_DATA elementData() const { return m_elementData; }
    // The stored record without a copy.
    const STRUCT_ELEMENT_DATA& record() const { return m_elementData; }
    // Picture and name from a new record.
    void updateElement(const STRUCT_ELEMENT_DATA& data);
    // Picture and name from the stored record; no new picture is drawn.
    void updateKindAndName();
    // An image element's own image, or a picture drawn on the thread pool.
    void updateThumbnail();
    void setItemPixmap(const QPixmap& pixmap);
    // The number of the latest picture request; older results are dropped.
    quint64 thumbnailGeneration() const { return m_thumbnailGeneration; }

    void setParentItem(LayerCtrlFrameItem* item);
    LayerCtrlFrameItem* parentItem() const { return m_pParentItem; }
    LayerCtrlFrameItem* rootItem();
    void setChildItems(const QList<LayerCtrlFrameItem*>& items) { m_childItems = items; }
    QList<LayerCtrlFrameItem*> childItems() const { return m_childItems; }
    void appendChildItem(LayerCtrlFrameItem* item) { m_childItems.append(item); }
    void removeChildItem(LayerCtrlFrameItem* item) { m_childItems.removeOne(item); }
    LayerCtrlFrameItem* childAt(int index) const { return m_childItems.at(index); }
    int childCount() const { return m_childItems.size(); }
    // Descendants depth first, each before its children.
    QList<LayerCtrlFrameItem*> allChildItems() const;
    QStringList allChildIds() const;
    bool containsItem(const LayerCtrlFrameItem* item) const;
    void setChildrenChecked(const QString& value);

    void setItemVisible(bool visible);
    bool isItemVisible() const { return m_bVisible; }
    void applyVisible(bool visible);
    void toggleOpen();
    bool isOpen() const { return m_bOpen; }
    void startRename();
    bool isEditing() const { return m_bEditing; }
    void setOptionOffset(int offset);
    void updateItemLayout();

    void setWarnVisible(bool visible);
    bool isWarnVisible() const;
    void setWarnTypes(const QStringList& types)
    {
        m_warnTypes = types;
        updateWarnTip();
    }
    // The warning's tooltip: what cannot be made, or that the layer is too large.
    QString warnTip() const;
    QStringList warnTypes() const { return m_warnTypes; }
    void setWarnRect(const QRectF& rect);
    QRectF warnRect() const { return m_warnRect; }
    // Stores the machine-support and size verdicts in the records of this
    // row and of every descendant.
    void refreshWarnState();

    // The verdicts over the row's own record (layerctrlframeitem_warn.cpp).
    bool checkMachineSupport() const;
    bool isPrintThenCut() const;
    QString checkSizeWarning() const;
    static bool hasRippleCut(const STRUCT_ELEMENT_DATA& record);
    static bool hasSpecialToolCut(const STRUCT_ELEMENT_DATA& record);
    static QList<STRUCT_ELEMENT_DATA> collectLeafRecords(const STRUCT_ELEMENT_DATA& record);
    static QStringList collectCutTypes(const STRUCT_ELEMENT_DATA& record);
    static QList<STRUCT_ELEMENT_DATA> leafElements(const STRUCT_ELEMENT_DATA& record);

    // The print-then-cut pseudo row below a flatten merge.
    bool isPrintThenCutRow() const;

    // Dragging rows (layerctrlframeitem_input.cpp). The drag data of this
    // row: "application/layer-item", "start-x" and the row's "INDEX" as text.
    QMimeData* createDragData() const;
    // The row a drag comes from: the event's source, or the row named by
    // drag data this process made; null for data from anywhere else.
    static QWidget* dragSourceOf(const QDropEvent* event);
    // The drop indicator, set by the panel while a drag runs.
    void setDropIndicator(bool show, const QColor& colour);
    // Accepted and ignored: the row keeps the side of its own drag handling.
    void setDropAbove(bool top);
    bool isDropAbove() const { return m_bDropTop; }
    bool isDropLineShown() const { return m_bShowDropLine; }
    QColor dropLineColor() const { return m_dropLineColor; }
    // Whether the pointer has moved far enough from the press to drag.
    bool isDragArmed() const { return m_bDragStart; }
    // Whether the record is the last visible row of this row's top-level
    // subtree (a drop below it may leave the subtree).
    bool isLastVisibleInTree(const STRUCT_ELEMENT_DATA& record) const;
    // The row's keys as commands; at most one command a press.
    void handleKeyPress(QKeyEvent* event);
    // The row's seven shortcuts; made when the focus first enters the row.
    void initShortcuts();
    bool hasShortcuts() const { return !m_shortcuts.isEmpty(); }

    // Back to the state of a row just made, keeping its widgets, picture and
    // shortcuts, for a rebuild that keeps the row: open, not selected, shown
    // as visible, no warning, no drag, the given parent and no children.
    void resetForReuse(LayerCtrlFrameItem* parentItem);

    // The child widgets, made once: when the row comes into view, or when
    // one of them is asked for.
    void ensureParts();
    bool hasParts() const { return m_pLayout != nullptr; }
    // Hands the child widgets back (the row keeps what they show); not while
    // the focus is in the row or its name is being edited. Returns whether
    // they went.
    bool releaseParts();
    // Takes up the row's "checked" and "hover" marks under the style sheet.
    // A panel's row out of its list's view takes them when it comes near
    // the view (takeUpLook) or is painted: a polish and repaint of each of
    // thousands of rows held the window.
    void repolish();
    // The marks taken up now, when they changed since the last polish.
    void takeUpLook();
    bool isLookStale() const { return m_bLookStale; }
    // The row's "checked" and "hover" properties.
    const QString& checkedMark() const { return m_checkedMark; }
    const QString& hoverMark() const { return m_hoverMark; }
    // Whether the eye button shows (hover, selection, a hidden element).
    bool isEyeShown() const { return m_bEyeShown; }
    // The row's current picture.
    QPixmap picture() const;
    // Draws the row's picture from the row once it is first shown or asked
    // for; a picture set before then replaces it.
    using PictureMaker = QPixmap (*)(const LayerCtrlFrameItem& row);
    void setPictureMaker(PictureMaker maker) { m_pictureMaker = maker; }

    // Children, for the panel and tests; asking makes them.
    QPushButton* openButton() const { return madePart(m_pOpenBtn); }
    QPushButton* visibleButton() const { return madePart(m_pVisibleBtn); }
    QPushButton* warnButton() const { return madePart(m_pWarnBtn); }
    QLabel* iconLabel() const { return madePart(m_pIconLabel); }
    ItemLabel* nameLabel() const { return madePart(m_pNameLabel); }
    QFrame* optionFrame() const { return madePart(m_pOptFrame); }

signals:
    void signalOnDragItem(int from, int to, bool top, int type);
    void sig_onDragPosItem(int from, int to, bool top, int type);
    void sig_mouseDragPos(QPoint pos);
    void signalOnClickedItem(LayerCtrlFrameItem* item, QString id, QString checked, int type, bool bCtrl, bool bShift);
    void sig_scrollBarValueChange(bool change);
    void sig_itemVisible(QString id, bool visible);
    void sig_updateLayer(QList<std::wstring> ids, std::wstring attrKey, std::wstring attrValue, bool bChange = true);
    void sig_moveOver(int type);
    void sig_showWarn(QString itemID, QString title, QString content, int type, std::wstring id, QRectF rect,
                      CUTSIZE size);
    void sig_updateLayerName(QString id);
    void sig_mergeType(QString mergeType, QString keyEventText = QString());
    void sig_changeLayerName(QString name, ELEMENT_DATA elementData);
    void sig_updateItemPixmap(std::wstring id, ELEMENT_DATA elementData);
    void sig_openChange(QString id, bool bOpen);

public slots:
    void slot_visibleClicked();
    void slot_openClicked();
    // Sends the warning of the row's current verdicts (sig_showWarn).
    void slot_warnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // The open arrow's side, also where the drop indicator starts.
    static constexpr int kOpenArrowSize = 18;
    void initUi();
    // part once the row's parts are made (made first when they are not).
    template <typename Part>
    Part* madePart(Part* const& part) const
    {
        const_cast<LayerCtrlFrameItem*>(this)->ensureParts();
        return part;
    }
    // The panel's connections of setFrameLinks, made now if still to make.
    void linkToFrame();
    // Asks the panel to make the parts of the rows in view; a row without a
    // panel makes its own when shown.
    void requestParts();
    void requestPicture();
    // What the parts show, kept in members and passed on once they exist.
    void setEyeShown(bool shown);
    void setLabelName(const QString& name);
    void setNameEditable(bool editable);
    void setNameItemEnabled(bool enabled);
    void setNameEnabled(bool enabled);
    void setOpenIcon(const QString& path);
    void setChecked(const QString& value);
    void setHover(const QString& value);
    // The style sheet's look of the row taken up now (no repaint asked).
    void polishLook();
    // Whether some of the row lies in its list's visible part.
    bool isInView() const;
    // Selects the row ("checked" true, descendants "child_true").
    void selectRow(const QString& hover);
    // The id a selection of this row reports: a flatten merge's for its
    // print-then-cut row.
    QString selectionId() const;
    void setTreeVisible(LayerCtrlFrameItem* from, bool visible, int depth = 0);
    void setEyeIcon(bool visible);
    void onNameChange(const QString& name);
    void onNameSelect(bool bCtrl, bool bShift);
    void onNameHover();
    // Whether the drag of the event may drop here: row data from a row of
    // the same list.
    bool acceptsDragFrom(const QDropEvent* event) const;
    void startDrag(const QPoint& hotSpot);
    // The largest size (centimetres) the oversize element may take.
    QSizeF warnTargetSize() const;
    void updateWarnTip();

    QHBoxLayout* m_pLayout = nullptr;
    QPushButton* m_pOpenBtn = nullptr;
    QLabel* m_pIconLabel = nullptr;
    ItemLabel* m_pNameLabel = nullptr;
    QFrame* m_pOptFrame = nullptr;
    QPushButton* m_pVisibleBtn = nullptr;
    QPushButton* m_pWarnBtn = nullptr;
    LayerCtrlFrame* m_pLayerCtrlFrame = nullptr;
    LayerRowLinks m_frameLinks = LayerRowLinks::None;
    bool m_bLinked = false;
    int m_nLevel = 0;
    int m_nDropLevel = 0;
    double m_dIndent = 0;
    short m_elementType = 0;
    QString m_strId;
    QString m_strName;
    QString m_strMimeType;
    bool m_bDragStart = false;
    QPointF m_pressPos;
    QPointF m_dragPos;
    bool m_bPressed = false;
    bool m_bShowDropLine = false;
    bool m_bDropTop = false;
    QColor m_dropLineColor = Qt::black;
    bool m_bVisible = true;
    bool m_bOpen = true;
    bool m_bEditing = false;
    QPointer<LayerCtrlFrameItem> m_pParentItem;
    QList<LayerCtrlFrameItem*> m_childItems;
    int m_nType = 0;
    STRUCT_ELEMENT_DATA m_elementData;
    QStringList m_warnTypes;
    QRectF m_warnRect;
    int m_nOptOffset = 0;
    quint64 m_thumbnailGeneration = 0;
    // Whether the newest picture is still to be requested (parts not made).
    bool m_bPictureWanted = false;
    // Whether the marks changed since the row was last polished.
    bool m_bLookStale = false;
    mutable QPixmap m_picture;
    mutable PictureMaker m_pictureMaker = nullptr;
    QString m_labelName;
    QString m_openIcon;
    bool m_bCanOpen = false;
    bool m_bNameEditable = true;
    bool m_bNameItemEnabled = true;
    bool m_bNameEnabled = true;
    bool m_bEyeShown = false;
    bool m_bEyeOpen = true;
    bool m_bWarnShown = false;
    QList<QShortcut*> m_shortcuts;
    QString m_checkedMark = QStringLiteral("false");
    QString m_hoverMark = QStringLiteral("false");
};
