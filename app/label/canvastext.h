#pragma once

#include "canvasitem.h"
#include "canvastextoutline.h"
#include "labellimits.h"
#include <QColor>
#include <QFont>
#include <QPointer>

class QTextDocument;

// The text element of a label: a text with its font, colour, spacing,
// alignment and optional outline, whose box fits the text, whose font
// scales with corner drags, and which is edited in place through a QML text
// area (its child item) that also shows the glyphs.
class CanvasText : public CanvasItem
{
    Q_OBJECT
    Q_PROPERTY(ItemFitTextType itemFitType READ itemFitType WRITE setItemFitType NOTIFY itemFitTypeChanged FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(QString fontFamily READ fontFamily WRITE setFontFamily NOTIFY fontFamilyChanged FINAL)
    Q_PROPERTY(QString fontDisplayName READ fontDisplayName NOTIFY fontFamilyChanged FINAL)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY fontSizeChanged FINAL)
    Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY boldChanged FINAL)
    Q_PROPERTY(bool italic READ italic WRITE setItalic NOTIFY italicChanged FINAL)
    Q_PROPERTY(bool underline READ underline WRITE setUnderline NOTIFY underlineChanged FINAL)
    Q_PROPERTY(double lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY lineSpacingChanged FINAL)
    Q_PROPERTY(double letterSpacing READ letterSpacing WRITE setLetterSpacing NOTIFY letterSpacingChanged FINAL)
    Q_PROPERTY(QColor outlineColor READ outlineColor WRITE setOutlineColor NOTIFY outlineColorChanged FINAL)
    Q_PROPERTY(double outlineWidth READ outlineWidth WRITE setOutlineWidth NOTIFY outlineWidthChanged FINAL)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged FINAL)
    Q_PROPERTY(int hAlign READ hAlign WRITE setHAlign NOTIFY alignmentChanged FINAL)
    Q_PROPERTY(int vAlign READ vAlign WRITE setVAlign NOTIFY alignmentChanged FINAL)

public:
    enum ItemFitTextType { ItemFixed = 0, ItemAutoFitWidth = 1, ItemAutoFitHeight = 2 };
    Q_ENUM(ItemFitTextType)

    static constexpr double kPadX = 14;
    static constexpr double kPadY = 12;
    static constexpr int kMaxTextLength = kMaxLabelTextLength;
    // A text's layout cost, as measured against its characters: one a
    // character (a tenth of the pixel size in type above 250 pixels, 60
    // points, whose glyphs pass the font engine's glyph cache and are read
    // from the font each time, longer the larger they are),
    // kLayoutCostOfLine a wrapped line and kLayoutCostOfText for the text
    // itself (its editor).
    static constexpr int kLargeTypePixels = 250;
    static constexpr qint64 kLayoutCostOfLine = 10;
    static constexpr qint64 kLayoutCostOfText = 200;

    explicit CanvasText(QQuickItem* parent = nullptr);
    ~CanvasText() override;

    // The placeholder a new text starts with, in the program's language.
    static QString placeholderText();
    // Registers the program's default font once; false when it is missing.
    static bool ensureBuiltInFontRegistered();
    static QString defaultFontFamily();
    static bool isDefaultFontFamily(const QString& family);
    // The family used when the built-in font cannot be read (a setting).
    static QString fallbackFamily();

    ItemFitTextType itemFitType() const { return m_itemFitType; }
    void setItemFitType(ItemFitTextType type);
    QString text() const { return m_text; }
    void setText(const QString& text);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QString fontFamily() const { return m_fontFamily; }
    void setFontFamily(const QString& family);
    QString fontDisplayName() const;
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size);
    bool bold() const { return m_bold; }
    void setBold(bool on);
    bool italic() const { return m_italic; }
    void setItalic(bool on);
    bool underline() const { return m_underline; }
    void setUnderline(bool on);
    double lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(double value);
    double letterSpacing() const { return m_letterSpacing; }
    void setLetterSpacing(double value);
    QColor outlineColor() const { return m_outlineColor; }
    void setOutlineColor(const QColor& color);
    double outlineWidth() const { return m_outlineWidth; }
    void setOutlineWidth(double width);
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);
    int hAlign() const { return int(m_alignment) & 0x1F; }
    void setHAlign(int value);
    int vAlign() const { return int(m_alignment) & 0x1E0; }
    void setVAlign(int value);

    Q_INVOKABLE void applyLoadedFont(const QString& renderFamily, const QString& displayName);
    Q_INVOKABLE void commitText(const QString& t);
    Q_INVOKABLE void commitText(const QString& before, const QString& after);
    Q_INVOKABLE void beginTextEdit();
    Q_INVOKABLE void endTextEdit();
    Q_INVOKABLE void beginStyleGesture();
    Q_INVOKABLE void endStyleGesture();
    Q_INVOKABLE void refreshCursorPosition();
    Q_INVOKABLE void beginOutlineWidthGesture();
    Q_INVOKABLE void endOutlineWidthGesture();
    Q_INVOKABLE void beginHandleDrag(int handleId) override;
    Q_INVOKABLE void endHandleDrag() override;

    void updateAutoSize();
    // While held, property writes leave the box as it is: for readers that
    // set the stored geometry right after the properties.
    void setLayoutHeld(bool held) { m_layoutHeld = held; }
    void setFontSizeFixed(int size);
    void finishEdit();
    void refreshTextArea();

    QFont buildFont() const;
    // The font sizes a text takes; others are held to them.
    static constexpr int kMinFontSize = 6;
    static constexpr int kMaxFontSize = 240;
    // The font of a text with these properties, as the item draws it (the
    // size held to the sizes a text takes).
    static QFont fontFor(const QString& family, int size, bool bold, bool italic, bool underline,
                         double letterSpacing);
    // What laying out and drawing a text in a box of the given width costs,
    // in the units of kMaxLabelLayoutCost.
    static qint64 layoutCost(const QString& text, const QFont& font, double boxWidth);
    qint64 layoutCost() const override;
    bool isAtMaxAutoWidth() const;
    QQuickItem* textArea() const { return m_textArea; }
    QQuickItem* editor() const { return m_editor; }
    const TextOutlineCache& outlineCache() const { return m_outlineCache; }
    double dragScale() const { return m_dragScale; }

    bool isEditing() const override { return m_editing; }
    QString itemType() const override;
    void onPlaced() override;
    void paint(QPainter* painter) override;
    QSizeF minimumSize() const override;
    QList<int> availableHandles() const override;
    void setupContentNodes(QSGNode* parent) override;
    void updateContentNodes() override;
    void renderContent() override;

signals:
    void textChanged();
    void colorChanged();
    void fontFamilyChanged();
    void fontSizeChanged();
    void boldChanged();
    void italicChanged();
    void underlineChanged();
    void lineSpacingChanged();
    void letterSpacingChanged();
    void outlineColorChanged();
    void outlineWidthChanged();
    void alignmentChanged();
    void textEditCommitted(CanvasText* item, QString before, QString after);
    void itemFitTypeChanged();

private slots:
    void syncModelTextFromArea(const QString& text);
    void onTextAreaEscape();
    void onTextAreaFocusChanged();
    void onTextLimitReached();
    void onHistoryKeyPressed(bool undo);

protected:
    void applyHandleDrag(double dx, double dy) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void ensureTextArea();
    QTextDocument* textDocument() const;
    void pushTextToArea();
    void syncTextAreaStyle();
    void syncTextAreaState();
    void fitWidthToText();
    void fitHeightToText();
    double paperPxPerMm() const;
    void beginResizeTracking();
    void endResizeTracking();
    void scheduleOutlineRefresh();
    void repaint() { invalidateContent(); }
    void emitPaperAvailability();
    // The outline image for the current state, on the thread that asks.
    void renderOutlineImage();

    bool m_editing = false;
    bool m_layoutInProgress = false;
    bool m_layoutHeld = false;
    bool m_syncingToArea = false;
    bool m_endingEdit = false;
    bool m_styleGestureActive = false;
    bool m_outlineWidthGestureActive = false;
    int m_outlineRefreshGeneration = 0;
    int m_savedCursorPosition = -1;
    int m_savedSelectionStart = -1;
    int m_savedSelectionEnd = -1;
    ItemFitTextType m_itemFitType = ItemAutoFitWidth;
    int m_dragStartFontSize = 0;
    double m_dragStartOutlineWidth = 0.0;
    double m_dragScale = 1.0;
    QString m_text;
    QColor m_color = QColor(0, 0, 0, 255);
    QString m_fontFamily;
    QString m_loadedDisplayName;
    int m_fontSize = 34;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    double m_lineSpacing = 0.0;
    double m_letterSpacing = 0.0;
    QColor m_outlineColor = QColor(255, 255, 255, 255);
    double m_outlineWidth = 0.0;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    QString m_editStartText;
    QPointer<QQuickItem> m_textArea;
    QPointer<QQuickItem> m_editor;
    // What syncTextAreaStyle last gave the text area's document.
    struct StyledState
    {
        const QTextDocument* document = nullptr;
        int revision = -1;
        int characters = -1;
        QString text;
        QFont font;
        QColor color;
        bool glyphsShown = false;
        bool underline = false;
        double lineSpacing = 0;
        int hAlign = 0;
        double textWidth = 0;
        bool operator==(const StyledState& o) const
        {
            return document == o.document && revision == o.revision && characters == o.characters
                   && text == o.text && font == o.font && color == o.color && glyphsShown == o.glyphsShown
                   && underline == o.underline && lineSpacing == o.lineSpacing && hAlign == o.hAlign
                   && textWidth == o.textWidth;
        }
    };
    StyledState m_styled;
    TextOutlineCache m_outlineCache;
    QSGNode* m_contentNode = nullptr;
};
