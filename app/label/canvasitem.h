#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QSizeF>

class QPainter;
class QSGImageNode;
class QSGOpacityNode;
class QSGRectangleNode;
class QSGTransformNode;
class CanvasBorderedRectNode;

// x, y, width, height (paper pixels) and rotation (degrees) of one item.
struct GeomSnapshot
{
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double rotation = 0;
    bool operator==(const GeomSnapshot& o) const;
    bool operator!=(const GeomSnapshot& o) const { return !(*this == o); }
};

// The base of every label element on the paper: geometry in paper pixels,
// selection, lock, the single-item gestures (move, eight resize handles, a
// rotate knob) and drawing through a cached content texture with an
// adornment layer of constant screen size.
class CanvasItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged FINAL)
    Q_PROPERTY(bool locked READ isLocked WRITE setLocked NOTIFY lockedChanged FINAL)
    Q_PROPERTY(QColor selectionColor READ selectionColor WRITE setSelectionColor NOTIFY selectionColorChanged FINAL)
    Q_PROPERTY(QString itemType READ itemType CONSTANT FINAL)
    Q_PROPERTY(int itemId READ itemId CONSTANT FINAL)
    Q_PROPERTY(double ix READ ix WRITE setIx NOTIFY ixChanged FINAL)
    Q_PROPERTY(double iy READ iy WRITE setIy NOTIFY iyChanged FINAL)
    Q_PROPERTY(double iw READ iw WRITE setIw NOTIFY iwChanged FINAL)
    Q_PROPERTY(double ih READ ih WRITE setIh NOTIFY ihChanged FINAL)
    Q_PROPERTY(double irot READ irot WRITE setIrot NOTIFY irotChanged FINAL)
    Q_PROPERTY(bool highlightOnly READ highlightOnly WRITE setHighlightOnly NOTIFY highlightOnlyChanged FINAL)
    Q_PROPERTY(bool dragging READ isDragging NOTIFY draggingChanged FINAL)
    Q_PROPERTY(bool rotating READ isRotating NOTIFY draggingChanged FINAL)
    Q_PROPERTY(bool resizing READ isResizing NOTIFY draggingChanged FINAL)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY editingChanged FINAL)

public:
    enum ItemHandle {
        None = 0,
        Move = 1,
        TopLeft = 2,
        Top = 3,
        TopRight = 4,
        Left = 5,
        Right = 6,
        BottomLeft = 7,
        Bottom = 8,
        BottomRight = 9,
        Rotate = 10
    };

    explicit CanvasItem(QQuickItem* parent = nullptr);
    ~CanvasItem() override;

    bool isSelected() const { return m_selected; }
    void setSelected(bool value);
    bool isLocked() const { return m_locked; }
    void setLocked(bool value);
    QColor selectionColor() const { return m_selectionColor; }
    void setSelectionColor(const QColor& value);
    bool highlightOnly() const { return m_highlightOnly; }
    void setHighlightOnly(bool value);
    int itemId() const { return m_itemId; }

    double ix() const { return x(); }
    double iy() const { return y(); }
    double iw() const { return width(); }
    double ih() const { return height(); }
    double irot() const { return rotation(); }
    void setIx(double value);
    void setIy(double value);
    void setIw(double value);
    void setIh(double value);
    void setIrot(double value);

    bool isDragging() const { return m_dragging; }
    bool isRotating() const { return m_dragging && m_activeHandle == Rotate; }
    bool isResizing() const { return m_dragging && m_activeHandle != Move && m_activeHandle != Rotate; }
    int activeHandle() const { return m_activeHandle; }

    void setItemGeometry(double x, double y, double width, double height, double rotation);
    void setItemGeometry(const GeomSnapshot& g);
    GeomSnapshot currentGeometry() const;
    void setDragging(bool value);

    // The parent's scale when it is above 0, else 1.
    double viewScale() const;

    virtual bool isEditing() const;
    virtual QString itemType() const;
    // What the item counts in the bound of one label (kMaxLabelLayoutCost):
    // kLabelElementCost and its content image at its finest.
    virtual qint64 layoutCost() const;
    static qint64 layoutCostFor(bool fine, double w, double h);
    virtual void onPlaced();
    virtual void paint(QPainter* painter);
    virtual bool isMovable() const;
    virtual QSizeF minimumSize() const;
    virtual QList<int> availableHandles() const;
    virtual void setupContentNodes(QSGNode* parent);
    virtual void updateContentNodes();

    Q_INVOKABLE int cursorShapeAt(double localX, double localY) const;
    Q_INVOKABLE int handleIdAt(double localX, double localY) const;
    Q_INVOKABLE virtual void beginHandleDrag(int handleId);
    Q_INVOKABLE void updateHandleDrag(double deltaX, double deltaY);
    Q_INVOKABLE virtual void endHandleDrag();

    static int cursorForHandle(int handleId, double rotation);

    // Renders the content image now (the node update does it when dirty).
    virtual void renderContent();
    void invalidateContent();
    void invalidateAdornment();
    QImage contentImage() const { return m_contentImage; }
    // Pixels of the content images that all items hold now.
    static qint64 totalContentPixels();
    // Pixels of the content image of an item of that size, drawn finer
    // than its units (shapes) or not, while all items together are within
    // their bound.
    static qint64 contentPixelsFor(bool fine, double w, double h);
    bool isContentDirty() const { return m_contentDirty; }

    // The adornment nodes, for inspection after a frame; null before it.
    QSGOpacityNode* adornmentNode() const { return m_adornmentNode; }
    CanvasBorderedRectNode* frameNode() const { return m_frameNode; }
    CanvasBorderedRectNode* handleNode(int handleId) const;
    QSGImageNode* rotateIconNode() const { return m_rotateIconNode; }
    QSGImageNode* contentImageNode() const { return m_contentImageNode; }

    bool contains(const QPointF& point) const override;

signals:
    void selectedChanged();
    void lockedChanged();
    void selectionColorChanged();
    void ixChanged();
    void iyChanged();
    void iwChanged();
    void ihChanged();
    void irotChanged();
    void clicked(CanvasItem* item);
    void geometryCommitted(CanvasItem* item, GeomSnapshot before, GeomSnapshot after);
    void highlightOnlyChanged();
    void draggingChanged();
    void doubleClicked(CanvasItem* item);
    void multiDragStarted(CanvasItem* item);
    void multiDragMoved(QPointF delta);
    void multiDragFinished();
    void rightClicked(CanvasItem* item);
    void editingChanged();

protected:
    virtual void applyHandleDrag(double dx, double dy);
    void commitGeometry();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData* data) override;

    // Render scale of the content: 4 for shapes outside gestures, lowered
    // until the image holds at most 2^24 pixels, below 1 for larger items.
    double contentRenderScale(double w, double h) const;
    // A shape (drawn finer than its units), not a picture or a text.
    bool isShape() const;
    static double renderScaleFor(bool fine, double w, double h);
    void releaseContentImage();

    bool m_moved = false;
    GeomSnapshot m_startGeometry;

private:
    void updateContentTexture();
    void buildAdornmentNodes();
    void refreshAdornmentStyles();
    void layoutAdornment();
    bool highlightMode() const;
    bool frameAntialiased() const;
    static QImage paintRotateIcon();

    bool m_selected = false;
    bool m_highlightOnly = false;
    bool m_locked = false;
    QColor m_selectionColor = QColor(48, 204, 216, 255);
    int m_itemId = 0;

    QImage m_contentImage;
    qint64 m_contentPixels = 0;   // counted in the items' common bound
    bool m_contentDirty = true;
    bool m_adornmentDirty = true;
    QSGRectangleNode* m_rootNode = nullptr;
    QSGTransformNode* m_contentGroupNode = nullptr;
    QSGImageNode* m_contentImageNode = nullptr;
    QSGOpacityNode* m_adornmentNode = nullptr;
    CanvasBorderedRectNode* m_frameNode = nullptr;
    CanvasBorderedRectNode* m_cornerHandleNodes[4] = {};
    CanvasBorderedRectNode* m_edgeHandleNodes[4] = {};
    QSGOpacityNode* m_handleGroupNode = nullptr;   // hides the handles and knob as one, so hidden nodes cost no draw
    QSGImageNode* m_rotateIconNode = nullptr;
    QImage m_rotateIcon;

    int m_activeHandle = None;
    QPointF m_pressWindowPos;
    bool m_dragging = false;
    bool m_overrideCursorActive = false;
};
