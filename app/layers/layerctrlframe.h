#pragma once

#include "cutsize.h"
#include "elementdata.h"
#include "kldevicedata.h"

#include <QFrame>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantHash>
#include <QVector>
#include <functional>
#include <string>
#include <vector>

enum class LayerRowLinks : quint8;
class Dll_Dialog;
class ItemWarnFrame;
class KLPushButton;
class LayerCtrlFrameItem;
class QButtonGroup;
class QKeyEvent;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QShortcut;
class QStackedWidget;
class QTimer;

namespace Kalvo {
class KLFlowLayout;
class KLToolMenu;
}

// The layer panel beside the design canvas: a tool row of element commands,
// the design as a tree of rows (page 0) and the design by fill colour
// (page 1). It holds no document: the design window hands it element
// records and the document's tool state, and turns its signals into
// document commands. GUI thread; row pictures are drawn on the thread pool.
class LayerCtrlFrame : public QFrame
{
    Q_OBJECT
public:
    explicit LayerCtrlFrame(QWidget* parent = nullptr);
    ~LayerCtrlFrame() override;

    // Base width of a row, and the indent of each tree level (pixels).
    static constexpr int kBaseWidth = 260;
    static constexpr int kLevelIndent = 32;
    // Delay of the re-selection after a rebuild (ms).
    static constexpr int kReselectDelayMs = 20;
    // Rows more than this many screens above or below the visible part of
    // a list hand their widgets back.
    static constexpr int kFarScreens = 3;

    // The tool row and the merge menu from the document's tool-state hash.
    Q_INVOKABLE void toolBarChange(QVariantHash hash);

    // The tree kept in step with the document (layerctrlframe_tree.cpp).
    void addSvgRootElement(QList<ELEMENT_DATA> elementData, std::wstring rootId, QList<ELEMENT_DATA> selectInfos);
    void addElement(QVector<ELEMENT_DATA> elementDatas);
    void removeElement(ELEMENT_DATA elementData);
    // removeElement for each record; the rows of a big removal leave the
    // list in one pass, and the rows that go are deleted once the records
    // are all through.
    void removeElements(const QVector<ELEMENT_DATA>& elementDatas);
    void updateElementData(QVector<STRUCT_ELEMENT_DATA> elementDatas);
    void resetLayers(Kalvo::KL_DEVICE_DATA device = Kalvo::KL_DEVICE_DATA());
    void clearItems();
    QList<ELEMENT_DATA> getElementDataList() const { return m_elementDataList; }
    // The ripple and special-tool facts of getElementDataList, kept until it changes.
    bool hasRippleOfFill(const QString& fill) const;
    bool hasSpecialToolElement() const;

    // Selection (layerctrlframe_select.cpp).
    void selectElement(STRUCT_ELEMENT_DATA elementData, QString checked);
    void clearAllSelectElement();
    int getSelectCount() const;
    int refreshSelectedItems();

    int currentPage() const;
    // The tutorial button in the coordinates of the guide frame.
    QRect getGuideRect() const;
    // The frame the beginner guide is laid over (the main window's content
    // frame); without one the panel's own window.
    void setGuideFrameSource(std::function<QWidget*()> source) { m_guideFrameSource = std::move(source); }

    // Parts, for the design window and tests.
    LayerCtrlFrameItem* item(const QString& id) const { return m_itemMap.value(id); }
    QMap<QString, LayerCtrlFrameItem*> itemMap() const { return m_itemMap; }
    // The colour page's groups, built first when they are stale.
    QMap<QString, QList<LayerCtrlFrameItem*>> colorItemMap();
    QList<LayerCtrlFrameItem*> selectedItems() const { return m_selectedItems; }
    // The layer rows in list order, top first.
    QList<LayerCtrlFrameItem*> layerRows() const;
    QList<LayerCtrlFrameItem*> colorRows() const;
    int itemWidth() const { return m_nItemWidth; }
    int baseWidth() const { return m_nBaseWidth; }
    std::wstring rootId() const { return m_strRootId; }
    KLPushButton* toolButton(const QString& key) const;
    KLPushButton* newHandButton() const { return m_pNewHandBtn; }
    QPushButton* newHandCloseButton() const { return m_pNewHandClose; }
    QPushButton* layersTab() const { return m_pLayersPb; }
    QPushButton* colorSyncTab() const { return m_pColorSyncPb; }
    QWidget* operationRow() const { return m_pOperationRow; }
    QScrollArea* layerScrollArea() const { return m_pLayerScrollArea; }
    Kalvo::KLToolMenu* mergeMenu() const { return m_pMergeMenu; }
    // The merge menu's rows, in menu order, and the row of a command key.
    QList<KLPushButton*> mergeMenuRows() const;
    KLPushButton* mergeMenuRow(const QString& key) const;
    QScrollArea* colorScrollArea() const { return m_pColorScrollArea; }
    QTimer* scrollTimer() const { return m_pScrollTimer; }
    // 0 up, 1 still, 2 down.
    int scrollDirection() const { return m_nScrollDirection; }
    // The warning card and the dialog that carries it; null until the
    // first warning.
    ItemWarnFrame* itemWarnFrame() const { return m_pItemWarnFrame; }
    Dll_Dialog* warnDialog() const { return m_pWarnDialog; }

    // The panel's keys as commands (layerctrlframe_keys.cpp); at most one
    // command a press.
    void handlePanelKey(QKeyEvent* event);

    // Rows make their widgets only in view: a row that is shown or moved asks
    // for the rows in view (and a screen above and below) to be made once
    // the current event is done (layerctrlframe_tree.cpp).
    void requestRowsInView();
    void makeRowsInView();
    // Connects the row's signals that the panel takes (a row asks for it
    // before it first sends one: LayerCtrlFrameItem::setFrameLinks).
    void linkRow(LayerCtrlFrameItem* row, LayerRowLinks links);

signals:
    void sig_mergeType(QString mergeType, QString keyEventText = QString());
    void sig_selectElement(QStringList ids);
    void sig_updateLayer(QList<std::wstring> ids, std::wstring attrKey, std::wstring attrValue, bool bChange = true);
    void sig_appendChild(std::wstring fromParentId, std::wstring toParentId, std::wstring fromId, std::wstring toId,
                         bool toTop);
    void sig_elementVisible(QList<std::wstring> idList, std::wstring visible);
    void sig_changePage();
    void sig_autoSize(std::wstring id, QRectF rect, CUTSIZE size);
    void sig_changeLayerName(QString name, ELEMENT_DATA elementData);
    void sig_LayerCtrlFramHelp();
    void sig_menuShow();
    void sig_updateItemPixmap(std::wstring id, ELEMENT_DATA elementData);

public slots:
    // Shows the tutorial button (the canvas guide is about to show).
    void showNewHandButton();
    // Row channels: drag and drop, selection, visibility, the warning card
    // and renames.
    void slot_OnDragItem(int from, int to, bool top, int type);
    void slot_OnDragPosItem(int from, int to, bool top, int type);
    void slot_OnMouseDropPos(QPoint pos);
    void slot_OnClickedItem(LayerCtrlFrameItem* clickItem, QString id, QString checked, int type, bool bCtrl,
                            bool bShift);
    void slot_scrollBarValueChange(bool change);
    void slot_OnItemVisible(QString id, bool visible);
    void slot_moveOver(int type);
    void slot_showWarn(QString itemId, QString title, QString content, int type, std::wstring id, QRectF rect,
                       CUTSIZE size);
    void slot_updateLayerName(QString id);
    void scrollDown();
    void stopScrolling();
    void slot_updateItemOptPos(int value);
    void slot_menuShow();
    void slot_image(std::wstring id, QPixmap pixmap);
    void slot_openChange(QString id, bool bOpen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Construction (layerctrlframe.cpp).
    void buildForm();
    void initLayerCtrlFrameNewHand();
    KLPushButton* createToolButton(const QString& key, const QString& icon);
    void setButtonTip(KLPushButton* button, const char* title, const char* text, const QString& animation);
    void createToolRow();
    void createLists();
    void createMergeMenu();
    void createShortcuts();
    void onToolClicked();
    void showMergeMenu();
    void applyToggle(const QVariantHash& hash, KLPushButton* button, const QString& on, const QString& off);

    // The merge menu (layerctrlframe_menu.cpp).
    void onMergeRowClicked(KLPushButton* row);
    void updateMergeMenu(const QVariantHash& hash);

    // Drag and drop (layerctrlframe_drag.cpp).
    static bool isChildItem(const LayerCtrlFrameItem* parent, const LayerCtrlFrameItem* item);
    static bool isPrintThenCutItem(const LayerCtrlFrameItem* item);
    static bool isMergeDropBlocked(const LayerCtrlFrameItem* from, const LayerCtrlFrameItem* to);
    static bool isRefusedTarget(const LayerCtrlFrameItem* from, const LayerCtrlFrameItem* to);
    static LayerCtrlFrameItem* rowAt(Kalvo::KLFlowLayout* layout, int index);
    // Scrolls the list while the pointer is near its top or bottom edge.
    void autoScroll(QScrollArea* area);
    void dropOnColourPage(int from, int to);

    // The warning card (layerctrlframe_warn.cpp).
    void closeWarnDialog();
    void placeWarnDialogOnResize();

    // The tree (layerctrlframe_tree.cpp).
    LayerCtrlFrameItem* createLayerItem(const ELEMENT_DATA& record, int level, LayerCtrlFrameItem* parentItem);
    // A row for the record: one kept from before the rebuild (reused set)
    // or a new one.
    LayerCtrlFrameItem* newLayerRow(const ELEMENT_DATA& record, const QString& id, short type, int level,
                                    LayerCtrlFrameItem* parentItem, const QString& name, bool* reused = nullptr);
    // A rebuild keeps the rows of the ids it finds again when most of them
    // come back; it returns the rows to take from, by id.
    QHash<QString, LayerCtrlFrameItem*> reusableRows(const QList<ELEMENT_DATA>& records) const;
    LayerCtrlFrameItem* takeReusableRow(const ELEMENT_DATA& record, const QString& id, short type);
    void connectLayerRow(LayerCtrlFrameItem* row, bool withVisibility);
    void placeLayerRow(LayerCtrlFrameItem* row, int level);
    void removeLayerRow(LayerCtrlFrameItem* row);
    // Deletes each row once, many in the order of frame's children. The
    // rows are out of frame's layout already.
    static void deleteInChildOrder(QWidget* frame, std::vector<LayerCtrlFrameItem*>& rows);
    // Deletes rows of frame that are out of its layout once the event that
    // let them go is over, as their own deleteLater would.
    static void deleteRowsLater(QWidget* frame, std::vector<LayerCtrlFrameItem*> rows);
    // Takes the entries of the records, and of those under them, out of
    // the top-level record list.
    void dropTopRecords(const QVector<ELEMENT_DATA>& records);
    void removeElementAt(const ELEMENT_DATA& elementData, int depth);
    void refreshItemWarnings();
    // The cut types among the row's rows that the machine does not make, from
    // the verdicts of the row's last refreshWarnState.
    QStringList collectUnsupportedTypes(LayerCtrlFrameItem* row) const;
    QList<ELEMENT_DATA> collectOversizeRecords(LayerCtrlFrameItem* row, int depth = 0) const;
    void updateItemWidths();
    void restoreOpenStates();
    // A fresh, empty flow layout for a list (layout its current one). A list
    // of many rows keeps its frame; the rows go later when rowsLeft is
    // RowsGo (they may still be in the middle of an event), else they stay
    // for the caller to lay out again. A short list gets a fresh frame, and
    // the old one goes later with any rows still in it.
    enum RowsLeft { RowsGo, RowsStay };
    Kalvo::KLFlowLayout* renewListFrame(QScrollArea* area, Kalvo::KLFlowLayout* layout, RowsLeft rowsLeft);
    // Moves the focus to the panel when it is inside frame.
    void leaveListFocus(QWidget* frame);
    // An empty flow layout of a list on frame, sized to its rows.
    static Kalvo::KLFlowLayout* newListLayout(QWidget* frame);
    // Puts rows into the layout at the given positions in one pass, numbering
    // the layout once.
    void insertRows(Kalvo::KLFlowLayout* layout, const QList<LayerCtrlFrameItem*>& rows, int first);
    void flushLayerRows();
    // Row widths follow the lists' visible widths.
    void listResized(QObject* viewport);
    int colourRowWidth() const;
    void fitColorRows();
    int horizontalOffset() const;

    // The colour page (layerctrlframe_colour.cpp).
    void offerColorLeaves(const ELEMENT_DATA& record);
    void createColorItems(const ELEMENT_DATA& record);
    void removeColorItem(const ELEMENT_DATA& record);
    void clearColorPage();
    void flushColorRows();
    // The colour page is emptied and built again when it is next shown or
    // read: from the top-level records in list order, or (after an update)
    // from the top-level rows in id order.
    void markColorPageStale(bool fromRows);
    void ensureColorPage();
    // Top-level records with a ripple cut by their fill, and whether one has
    // another special tool, as the size verdict of plain and pen cuts asks.
    struct ToolFills
    {
        QSet<QString> rippleFills;   // case-folded
        bool specialTool = false;
    };
    const ToolFills& toolFills() const;
    void elementListChanged() { m_toolFillsValid = false; }
    void connectColorRow(LayerCtrlFrameItem* row);

    // The form.
    QStackedWidget* m_pStackedWidget = nullptr;
    QPushButton* m_pLayersPb = nullptr;
    QPushButton* m_pColorSyncPb = nullptr;
    QButtonGroup* m_pButtonGroup = nullptr;
    QHBoxLayout* m_pToolRowLayout = nullptr;     // "horizontalLayout"
    QHBoxLayout* m_pOperationLayout = nullptr;   // "layerOptHlay"
    QWidget* m_pOperationRow = nullptr;
    QWidget* m_pLayerPage = nullptr;
    QWidget* m_pColorPage = nullptr;
    QLabel* m_pColorHint = nullptr;

    QScrollArea* m_pLayerScrollArea = nullptr;
    Kalvo::KLFlowLayout* m_pLayerFlowLayout = nullptr;
    QScrollArea* m_pColorScrollArea = nullptr;
    Kalvo::KLFlowLayout* m_pColorFlowLayout = nullptr;
    KLPushButton* m_pNewHandBtn = nullptr;
    QPushButton* m_pNewHandClose = nullptr;
    KLPushButton* m_pUndoBtn = nullptr;
    KLPushButton* m_pRedoBtn = nullptr;
    KLPushButton* m_pGroupBtn = nullptr;
    KLPushButton* m_pUngroupBtn = nullptr;
    KLPushButton* m_pCopyPasteBtn = nullptr;
    KLPushButton* m_pDeleteBtn = nullptr;
    KLPushButton* m_pSliceBtn = nullptr;
    KLPushButton* m_pMergeBtn = nullptr;
    KLPushButton* m_pAttachBtn = nullptr;
    KLPushButton* m_pFlatBtn = nullptr;
    Kalvo::KLToolMenu* m_pMergeMenu = nullptr;
    QList<QShortcut*> m_shortcuts;

    QMap<QString, LayerCtrlFrameItem*> m_itemMap;
    QMap<QString, QList<LayerCtrlFrameItem*>> m_colorItemMap;
    QList<LayerCtrlFrameItem*> m_selectedItems;
    std::wstring m_strRootId;
    QList<ELEMENT_DATA> m_elementDataList;
    Dll_Dialog* m_pWarnDialog = nullptr;
    ItemWarnFrame* m_pItemWarnFrame = nullptr;
    QTimer* m_pScrollTimer = nullptr;
    int m_nScrollDirection = 0;
    int m_nBaseWidth = kBaseWidth;
    int m_nItemWidth = kBaseWidth;
    int m_nInsertIndex = 0;
    QHash<QString, bool> m_openStateHash;
    std::function<QWidget*()> m_guideFrameSource;
    // Rows made by the running operation, in list order, put into the
    // layout at its end; the colour page's rows in their layout order.
    QList<QList<LayerCtrlFrameItem*>> m_pendingBlocks;
    QList<LayerCtrlFrameItem*> m_pendingBlock;
    // The colour page's layout order: the groups in the order their colours
    // came, each block its head first.
    QStringList m_colorKeyOrder;
    QHash<QString, QList<LayerCtrlFrameItem*>> m_colorBlocks;
    QList<LayerCtrlFrameItem*> colorLayoutOrder() const;
    bool m_colorStale = false;
    bool m_colorFromRows = false;
    mutable ToolFills m_toolFills;
    mutable bool m_toolFillsValid = false;
    // Numbers the rebuilds; a re-selection of an older one is dropped.
    quint64 m_rebuild = 0;
    bool m_rowsInViewAsked = false;
    // The rows a running rebuild may keep, by id.
    QHash<QString, LayerCtrlFrameItem*> m_reusePool;
    QSet<LayerCtrlFrameItem*> m_reusedRows;
    // Rows a removal took out of the list already, and the rows it lets go,
    // deleted in one pass at its end (removeElements).
    QSet<QWidget*> m_rowsOutOfList;
    std::vector<LayerCtrlFrameItem*> m_rowsToDelete;
};
