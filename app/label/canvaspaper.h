/*
 * Holds a label while it is edited: item list, selection, sheet measures, undo stack and drawing
 * nodes sit in one object that QML reaches through properties and invokable methods. Pointer input
 * arrives through the event overrides or through methods taking view coordinates, and the drag,
 * outer-handle and rubber-band members carry a gesture's state from one call to the next. Changes
 * are told by signals, some shared by several properties. Node pointers and dirty flags are kept
 * between frames for updatePaintNode. Copied items leave as bytes from itemsToJson, return through
 * itemsFromJson and join the paper in addPastedItems.
 */
#pragma once

#include "canvasitem.h"
#include "labellimits.h"
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QUrl>
#include <QVariantList>
#include <QVector>

class CanvasCommand;
class CanvasCommandStack;
class CanvasText;
class CanvasBorderedRectNode;
class QSGGeometryNode;
class QSGImageNode;
class QSGRectangleNode;

// The label's paper: its elements in stacking order (bottom first) as child
// items, its size in millimetres and paper pixels (300 dots per inch), the
// sheet colour and image, the guide settings shared through the framework
// configuration, the selection, and the label's undo history.
class CanvasPaper : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged FINAL)
    Q_PROPERTY(QUrl paperImage READ paperImage WRITE setPaperImage NOTIFY paperImageChanged FINAL)
    Q_PROPERTY(bool useImageFill READ useImageFill WRITE setUseImageFill NOTIFY useImageFillChanged FINAL)
    Q_PROPERTY(double paperW READ paperW WRITE setPaperW NOTIFY paperSizeChanged FINAL)
    Q_PROPERTY(double paperH READ paperH WRITE setPaperH NOTIFY paperSizeChanged FINAL)
    Q_PROPERTY(double paperWmm READ paperWmm WRITE setPaperWmm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(double paperHmm READ paperHmm WRITE setPaperHmm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(double safeWmm READ safeWmm WRITE setSafeWmm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(double safeHmm READ safeHmm WRITE setSafeHmm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(double bleedTopMm READ bleedTopMm WRITE setBleedTopMm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(double bleedBottomMm READ bleedBottomMm WRITE setBleedBottomMm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(double bleedLeftMm READ bleedLeftMm WRITE setBleedLeftMm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(double bleedRightMm READ bleedRightMm WRITE setBleedRightMm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(double pxPerMm READ pxPerMm WRITE setPxPerMm NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(bool showBleedLines READ showBleedLines WRITE setShowBleedLines NOTIFY showBleedLinesChanged FINAL)
    Q_PROPERTY(QColor bleedLineColor READ bleedLineColor WRITE setBleedLineColor NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(QColor safeAreaColor READ safeAreaColor WRITE setSafeAreaColor NOTIFY bleedLayoutChanged FINAL)
    Q_PROPERTY(CanvasItem* selectedItem READ selectedItem NOTIFY selectedItemChanged FINAL)
    Q_PROPERTY(QVariantList selectedItems READ selectedItems NOTIFY selectedItemChanged FINAL)
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemCountChanged FINAL)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged FINAL)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY canRedoChanged FINAL)
    Q_PROPERTY(QColor selectionColor READ selectionColor WRITE setSelectionColor NOTIFY selectionColorChanged FINAL)
    Q_PROPERTY(bool dragging READ isDragging NOTIFY draggingChanged FINAL)
    Q_PROPERTY(bool rubberBandActive READ rubberBandActive NOTIFY rubberBandActiveChanged FINAL)
    Q_PROPERTY(bool outerResizing READ outerResizing NOTIFY draggingChanged FINAL)
    Q_PROPERTY(bool spacePanning READ spacePanning NOTIFY spacePanningChanged FINAL)
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged FINAL)
    Q_PROPERTY(int zoomPercent READ zoomPercent WRITE setZoomPercent NOTIFY zoomPercentChanged FINAL)
    Q_PROPERTY(int minZoomPercent READ minZoomPercent CONSTANT)
    Q_PROPERTY(int maxZoomPercent READ maxZoomPercent CONSTANT)
    Q_PROPERTY(bool autoFit READ autoFit WRITE setAutoFit NOTIFY autoFitChanged FINAL)
    Q_PROPERTY(int unitMode READ unitMode WRITE setUnitMode NOTIFY unitModeChanged FINAL)
    Q_PROPERTY(QString currentFile READ currentFile NOTIFY currentFileChanged FINAL)

public:
    explicit CanvasPaper(QQuickItem* parent = nullptr);
    ~CanvasPaper() override;

    // An inch is 25.4 mm, so 300 dots per inch give about 11.811 pixels per millimetre: a 10 mm
    // line is about 118 pixels long. The division is in floating point; whole numbers would lose
    // the fraction.
    static constexpr double kDefaultPxPerMm = 300.0 / 25.4;
    // About 59.06 pixels. pasteItems and duplicateSelectedItems add it to both x and y, so a copy
    // lands to the right of and below the place it came from. It is fixed and does not follow
    // m_pxPerMm.
    static constexpr double kCascadeStep = 5 * 300.0 / 25.4;   // 5 mm at 300 dots per inch
    // This is 268,435,456 bytes. For the clipboard it works on both sides: copySelectedItems
    // refuses a longer text and itemsFromJson hands it to the reader as the text limit. The two
    // must keep the same value, or a copy could be taken that cannot be pasted.
    static constexpr qint64 kMaxLabelFileBytes = 256LL * 1024 * 1024;
    // Paste looks for this type alone on the system clipboard, so plain text or a picture copied
    // in another program does not count as clipboard data here. Changing the name cuts the
    // exchange with running programs that still use the old one.
    static constexpr const char* kClipboardMime = "application/x-vuzide-divi-items";
    // Pixels of all the pictures one paste decodes, as for one label file.
    static constexpr qint64 kMaxPastePixels = kMaxLabelPicturePixels;

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& c);
    QUrl paperImage() const { return m_paperImage; }
    void setPaperImage(const QUrl& url);
    QImage paperImageData() const { return m_paperImageData; }
    bool useImageFill() const { return m_useImageFill; }
    void setUseImageFill(bool on);
    double paperW() const { return m_paperW; }
    void setPaperW(double v);
    double paperH() const { return m_paperH; }
    void setPaperH(double v);
    double paperWmm() const { return m_paperWmm; }
    void setPaperWmm(double v);
    double paperHmm() const { return m_paperHmm; }
    void setPaperHmm(double v);
    double safeWmm() const { return m_safeWmm; }
    void setSafeWmm(double v);
    double safeHmm() const { return m_safeHmm; }
    void setSafeHmm(double v);
    double bleedTopMm() const { return m_bleedTopMm; }
    void setBleedTopMm(double v);
    double bleedBottomMm() const { return m_bleedBottomMm; }
    void setBleedBottomMm(double v);
    double bleedLeftMm() const { return m_bleedLeftMm; }
    void setBleedLeftMm(double v);
    double bleedRightMm() const { return m_bleedRightMm; }
    void setBleedRightMm(double v);
    double pxPerMm() const { return m_pxPerMm; }
    void setPxPerMm(double v);
    bool showBleedLines() const { return m_showBleedLines; }
    void setShowBleedLines(bool on);
    QColor bleedLineColor() const { return m_bleedLineColor; }
    void setBleedLineColor(const QColor& c);
    QColor safeAreaColor() const { return m_safeAreaColor; }
    void setSafeAreaColor(const QColor& c);
    CanvasItem* selectedItem() const { return m_selectedItem; }
    QVariantList selectedItems() const;
    // selection() and items() return copies that share their data until one side changes, so a
    // caller can loop over the result while items are attached, detached or deselected. The
    // pointers in it are plain ones and go stale when an item is deleted.
    QList<CanvasItem*> selection() const { return m_selection; }
    QList<CanvasItem*> items() const { return m_items; }
    int itemCount() const { return m_items.size(); }
    bool canUndo() const;
    bool canRedo() const;
    QColor selectionColor() const { return m_selectionColor; }
    void setSelectionColor(const QColor& c);
    bool isDragging() const { return m_dragging; }
    // The numbers combine like bits: KindNoText 1 and KindTextOnly 2 together make KindMixed 3.
    enum OuterSelectionKind { KindNone = 0, KindNoText = 1, KindTextOnly = 2, KindMixed = 3 };
    // The order counts. The eight resize handles must stay one unbroken run from OuterTopLeft (1)
    // to OuterBottomRight (8), as outerResizing tests that range and outerHandleNode turns the
    // value into an array index. OuterMove is 9 and so falls outside both.
    enum OuterHandle {
        OuterNone = 0, OuterTopLeft, OuterTop, OuterTopRight, OuterLeft, OuterRight,
        OuterBottomLeft, OuterBottom, OuterBottomRight, OuterMove
    };
    bool rubberBandActive() const { return m_rubberBandActive; }
    // True for a resize handle only, not for OuterNone (0) or OuterMove (9). The property is
    // announced by draggingChanged, so a change of m_activeOuterHandle reaches QML bindings only
    // when that signal is emitted.
    bool outerResizing() const { return m_activeOuterHandle >= OuterTopLeft && m_activeOuterHandle <= OuterBottomRight; }
    bool spacePanning() const { return m_spacePanning; }
    OuterSelectionKind outerSelectionKind() const;
    // The pointer may travel in any direction from the anchor, so the raw rectangle can have
    // negative sides. From anchor (50, 50) to (20, 80) the width is -30; normalized() gives x 20,
    // y 50 and a size of 30 by 30.
    QRectF rubberBandRect() const { return QRectF(m_bandAnchor, m_bandCurrent).normalized(); }
    Q_INVOKABLE void startRubberBandAt(double viewX, double viewY);
    Q_INVOKABLE void updateRubberBandAt(double viewX, double viewY);
    Q_INVOKABLE void finishRubberBandAt(double viewX, double viewY);
    Q_INVOKABLE void handlePressAt(double viewX, double viewY);
    Q_INVOKABLE void handleMoveAt(double viewX, double viewY);
    Q_INVOKABLE void handleReleaseAt(double viewX, double viewY);
    Q_INVOKABLE int hitTestOuterHandleAt(double viewX, double viewY) const;
    Q_INVOKABLE int outerHandleCursorShape(int handleId) const;
    Q_INVOKABLE int cursorShapeAtView(double viewX, double viewY) const;
    int outerHandleAtLocal(const QPointF& p) const;
    // Dash segments (pairs of points) along one line; the line starts and
    // ends with a whole dash, dash and gap stretched to fit.
    static void appendDashedLine(QVector<QPointF>& points, const QPointF& from, const QPointF& to, double dash,
                                 double gap);
    QRectF trimRect() const;
    // With bleed lines shown the sheet covers the whole item; without them it is the trim
    // rectangle. Switching showBleedLines thus changes the sheet's area as well as the lines.
    QRectF sheetRect() const { return m_showBleedLines ? QRectF(0, 0, width(), height()) : trimRect(); }
    // The drawing's nodes, for inspection after a frame; null before it.
    QSGRectangleNode* sheetNode() const { return m_sheetNode; }
    QSGImageNode* paperImageNode() const { return m_imageNode; }
    QSGGeometryNode* safeLinesNode() const { return m_linesNode; }
    QSGImageNode* rubberBandNode() const { return m_bandNode; }
    CanvasBorderedRectNode* outerFrameNode() const { return m_frameNode; }
    CanvasBorderedRectNode* outerHandleNode(int handleId) const
    {
        // Handles are stored from index 0, so the id is lowered by one: OuterTopLeft (1) reads
        // slot 0 and OuterBottomRight (8) slot 7. The range check comes first, so that OuterNone
        // or OuterMove gives null instead of reading outside the array.
        return handleId >= OuterTopLeft && handleId <= OuterBottomRight ? m_handleNodes[handleId - 1] : nullptr;
    }
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    int zoomPercent() const { return qRound(m_zoom * 100); }
    void setZoomPercent(int percent);
    // The bounds stand for zoom factors 0.16 and 4.0. Both properties are declared CONSTANT, so
    // QML does not watch them; limits that vary at run time would need a notify signal.
    int minZoomPercent() const { return 16; }
    int maxZoomPercent() const { return 400; }
    bool autoFit() const { return m_autoFit; }
    void setAutoFit(bool on);
    // The step is added to the factor, not multiplied: 0.1 takes 1.0 to 1.1 and 2.0 to 2.1. No
    // bound is applied to the sum here.
    Q_INVOKABLE void zoomAt(double step, double cx, double cy) { zoomToAt(m_zoom + step, cx, cy); }
    Q_INVOKABLE void zoomToAt(double newZoom, double cx, double cy);
    int unitMode() const { return m_unitMode; }
    void setUnitMode(int mode);
    QString currentFile() const { return m_currentFile; }
    CanvasCommandStack* commandStack() const { return m_commandStack; }
    bool appCursorActive() const { return m_appCursorActive; }

    Q_INVOKABLE void applyCachedSettings();
    Q_INVOKABLE CanvasItem* createText(double x = -1, double y = -1);
    Q_INVOKABLE CanvasItem* createShape(int shapeType, double x = -1, double y = -1);
    Q_INVOKABLE CanvasItem* createImage(const QUrl& source = QUrl(), double x = -1, double y = -1);
    Q_INVOKABLE CanvasItem* createSvgShape(const QString& svgFilePath = QString(), double x = -1, double y = -1);
    Q_INVOKABLE void deleteItem(CanvasItem* item);
    Q_INVOKABLE void clearAll();
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE void selectItem(CanvasItem* item);
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void toggleItemSelection(CanvasItem* item);
    Q_INVOKABLE void deleteSelectedItems();
    Q_INVOKABLE QRectF outerSelectionRect() const { return m_outerRect; }
    Q_INVOKABLE void bringSelectionToFront();
    Q_INVOKABLE void sendSelectionToBack();
    Q_INVOKABLE void raiseSelection();
    Q_INVOKABLE void lowerSelection();
    Q_INVOKABLE void layerBringToFront(CanvasItem* item);
    Q_INVOKABLE void layerSendToBack(CanvasItem* item);
    Q_INVOKABLE void layerRaise(CanvasItem* item);
    Q_INVOKABLE void layerLower(CanvasItem* item);
    Q_INVOKABLE void setAppCursor(int shape);
    Q_INVOKABLE void clearAppCursor();
    // The item clipboard: the selected items as the clipboard's own JSON, on
    // the system clipboard under kClipboardMime and kept by the paper, which
    // from its first copy on pastes only its own copy.
    Q_INVOKABLE void copySelectedItems();
    Q_INVOKABLE void cutSelectedItems();
    Q_INVOKABLE void pasteItems();
    Q_INVOKABLE void duplicateSelectedItems();
    Q_INVOKABLE bool hasClipboardData() const;
    Q_INVOKABLE bool saveToFile(const QString& filePath);
    Q_INVOKABLE bool loadFromFile(const QString& filePath);

    void pushCommand(CanvasCommand* command);
    // The selection's can... tests are plain methods, not properties, so a binding does not learn
    // of changes by itself. This signal is the cue to ask them again; copying emits it too, since
    // the answer of hasClipboardData may have changed.
    void notifyActionAvailability() { emit actionAvailabilityChanged(); }
    // Pasting calls it with both keep flags true: the item already has its copied geometry, and x
    // and y are its worked-out place.
    CanvasItem* finishCreateItem(CanvasItem* item, double x, double y, bool keepGeometry, bool keepPosition);
    void rememberLastOfType(CanvasItem* item);
    void attachItem(CanvasItem* item) { attachItemAt(item, -1); }
    void attachItemAt(CanvasItem* item, int index);
    void detachItem(CanvasItem* item);
    void applyItemOrder(const QList<CanvasItem*>& order);
    void selectSingle(CanvasItem* item);
    void finishTextEdits(const QList<CanvasItem*>& list);
    // Delete, copy, cut and duplicate ask only whether something is selected; whether an item is
    // locked plays no part in the answer.
    bool canDeleteSelection() const { return !m_selection.isEmpty(); }
    bool canCopySelection() const { return !m_selection.isEmpty(); }
    bool canCutSelection() const { return !m_selection.isEmpty(); }
    bool canDuplicateSelection() const { return !m_selection.isEmpty(); }
    bool canBringSelectionToFront() const;
    bool canSendSelectionToBack() const;
    bool canRaiseSelection() const { return canBringSelectionToFront(); }
    bool canLowerSelection() const { return canSendSelectionToBack(); }
    // Whether any text on the paper is being edited in place.
    bool isEditingText() const;
    // One macro of geometry changes for the items that moved; none when none did.
    void commitGeometryMacro(const QString& text, const QList<CanvasItem*>& items, const QList<GeomSnapshot>& starts);

signals:
    void backgroundColorChanged();
    void paperImageChanged();
    void useImageFillChanged();
    void paperSizeChanged();
    void bleedLayoutChanged();
    void showBleedLinesChanged();
    // Announces selectedItem and selectedItems together. It has to be emitted as well when only
    // the list changes and the main selected item stays, or QML keeps showing the old list.
    void selectedItemChanged();
    void itemCountChanged();
    void canUndoChanged();
    void canRedoChanged();
    void selectionColorChanged();
    void draggingChanged();
    void unitModeChanged();
    void rubberBandActiveChanged();
    void spacePanningChanged();
    void zoomChanged();
    // A zoom going from 1.001 to 1.004 changes the factor but leaves the rounded percentage at
    // 100, so the two values do not always change together.
    void zoomPercentChanged();
    void autoFitChanged();
    void currentFileChanged();
    void actionAvailabilityChanged();
    void itemAdded(CanvasItem* item);
    void itemRemoved(CanvasItem* item);
    void contextMenuRequested(double screenX, double screenY);
    void textEditRequested(CanvasItem* item);
    // A word for the user about an edit that was refused or cut.
    void noticeRequested(const QString& message);
    // The undo (or redo) keys pressed in a text being typed, which takes them
    // from the window's shortcuts.
    void historyKeyPressed(bool undo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    // The scene graph may call this on its render thread while the GUI thread waits, which is what
    // allows it to read the paper's members without a lock. Code running outside the scene graph's
    // own calls must not change the nodes.
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

private:
    void updatePaperPixelSize();
    // Millimetres held so that they give at most kMaxLabelPaperExtent pixels.
    static double boundedPaperMm(double mm, double pxPerMm);
    // The word for pictures a load or paste left out, each larger alone
    // than one picture may be (bySize) or past the cap of all together
    // (bySum); empty when none was.
    static QString picturesLeftOutNotice(int bySize, int bySum);
    void markSheetDirty();
    void updateOuterSelection();
    void updateDraggingState();
    QPointF placeNewItem(const QString& type, double w, double h, double x, double y) const;
    void connectItem(CanvasItem* item);
    void onItemClicked(CanvasItem* item);
    void onItemGeometryCommitted(CanvasItem* item, const GeomSnapshot& before, const GeomSnapshot& after);
    void deselectAndFinish(CanvasItem* item);
    void pushOrder(const QList<CanvasItem*>& order);
    static QImage readCappedImage(const QString& path);
    static QString localPath(const QString& filePath);
    // The nearest ancestor with contentX and contentWidth (the view's Flickable).
    QQuickItem* findFlickable() const;
    bool handlePinch(QEvent* event);
    QPointF viewToPaper(double viewX, double viewY) const;
    QRectF selectionBounds() const;
    void pressAt(const QPointF& p);
    void beginBand(const QPointF& p);
    void finishBand(const QPointF& end);
    void releaseOuter();
    void groupMove(const QPointF& p);
    void groupResize(const QPointF& p);
    bool textInputHasFocus() const;
    // The clipboard text of the items, in list order; empty when it cannot be
    // written. Reads the items only.
    QByteArray itemsToJson(const QList<CanvasItem*>& items) const;
    // New items of the text, owned by the paper but not yet on it, not
    // selected and not recorded; none for a text that is malformed or past
    // a bound (logged), and none for entries of unknown kinds.
    QList<CanvasItem*> itemsFromJson(const QByteArray& data);
    void addPastedItems(const QList<CanvasItem*>& items, const QPointF& delta);

    QColor m_backgroundColor = Qt::white;
    QUrl m_paperImage;
    QImage m_paperImageData;
    bool m_useImageFill = false;
    bool m_sheetDirty = true;
    QColor m_selectionColor = QColor(48, 204, 216, 255);
    // Pixel size and millimetre size are both stored and must agree: 100 mm by 223 mm at the
    // default density are about 1181.1 by 2633.9 pixels. A change of the millimetres or of
    // m_pxPerMm has to bring the pixels along.
    double m_paperW = 100 * kDefaultPxPerMm;
    double m_paperH = 223 * kDefaultPxPerMm;
    double m_paperWmm = 100.0;
    double m_paperHmm = 223.0;
    double m_safeWmm = 94.0;
    double m_safeHmm = 200.0;
    double m_bleedTopMm = 3.0;
    double m_bleedBottomMm = 3.0;
    double m_bleedLeftMm = 3.0;
    double m_bleedRightMm = 3.0;
    double m_pxPerMm = kDefaultPxPerMm;
    bool m_loadingItems = false;   // a label's items are being added
    bool m_showBleedLines = true;
    QColor m_bleedLineColor = QColor(220, 60, 60, 255);
    // Alpha 102 of 255 makes this black 40 percent opaque, so what lies under it shows through.
    QColor m_safeAreaColor = QColor(0, 0, 0, 102);
    QList<CanvasItem*> m_items;
    // A plain pointer, like those in m_items and m_selection: nothing resets it when the item is
    // destroyed, so an item has to be taken out of all three before it goes.
    CanvasItem* m_selectedItem = nullptr;
    QList<CanvasItem*> m_selection;
    CanvasCommandStack* m_commandStack = nullptr;
    QRectF m_outerRect;
    bool m_dragging = false;
    bool m_multiDragActive = false;
    QList<CanvasItem*> m_multiDragItems;
    QList<GeomSnapshot> m_multiDragStartGeometry;
    int m_unitMode = 0;
    double m_zoom = 1.0;
    int m_activeOuterHandle = OuterNone;
    bool m_outerMove = false;
    QPointF m_pressPoint;
    QRectF m_startOuterRect;
    QList<CanvasItem*> m_dragItems;
    QList<GeomSnapshot> m_startSnapshots;
    QList<int> m_startFontSizes;
    bool m_rubberBandActive = false;
    // Kept as two raw corners and not as a rectangle, because the anchor must stay fixed whichever
    // way the band is drawn.
    QPointF m_bandAnchor;
    QPointF m_bandCurrent;
    bool m_spacePanning = false;
    bool m_autoFit = false;
    QString m_currentFile;
    bool m_appCursorActive = false;
    QByteArray m_localClipboard;   // the text of this paper's last copy or cut
    // This field and the next two belong together. pasteItems cascades from m_lastPastePos only
    // when m_hasLastPaste is set and the text to paste equals m_lastPasteData. A new copy clears
    // the text and the flag, and a paste that brings no items leaves all three as they were.
    QByteArray m_lastPasteData;    // the text of the last paste, for the cascade
    QPointF m_lastPastePos;        // where that paste put the group's top-left corner
    bool m_hasLastPaste = false;
    // QPointer turns null by itself when its item is destroyed, so an entry may outlive the item
    // and a lookup has to check for null.
    QHash<QString, QPointer<CanvasItem>> m_lastCreatedByType;
    QSGRectangleNode* m_sheetNode = nullptr;
    QSGImageNode* m_imageNode = nullptr;
    QSGGeometryNode* m_linesNode = nullptr;
    QSGImageNode* m_bandNode = nullptr;
    CanvasBorderedRectNode* m_frameNode = nullptr;
    // The empty braces set all eight pointers to null, so outerHandleNode gives null for each
    // handle until a node is stored.
    CanvasBorderedRectNode* m_handleNodes[8] = {};
    // The dirty flags start true, as no node exists yet and the first frame has everything to
    // build.
    bool m_imageDirty = true;
    bool m_linesDirty = true;
    bool m_bandDirty = true;
    bool m_overlayDirty = true;
    void updateSelectionOverlay();
};
