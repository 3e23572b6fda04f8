#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QVector>

class QPainter;
class QQuickWindow;
class QSGImageNode;
class QSGNode;
class QTextLayout;

// What a text layout needs.
struct TextLayoutParams
{
    QString text;
    QFont font;
    double width = 1.0;
    double height = 0.0;        // box height for vertical alignment; 0: none
    double lineSpacing = 0.0;
    Qt::Alignment alignment = Qt::AlignLeft;
    int wrapMode = 4;           // QTextOption::WrapAtWordBoundaryOrAnywhere
};

// How an outline is painted.
struct OutlineStyle
{
    QColor outlineColor = Qt::white;
    double width = 0.0;         // paper pixels
    QColor fillColor;           // invalid or transparent: no fill
    bool underline = false;
    bool antialias = true;
    double resolution = 1.0;    // image pixels per paper pixel
};

void layoutTextLines(QTextLayout& layout, const TextLayoutParams& params, double* totalHeight = nullptr);
QPainterPath textToPath(const TextLayoutParams& params);
// One glyph of a laid-out text: its outline at the origin, where it stands,
// and a key naming the glyph of its font (empty: not cached). Stroking glyph
// by glyph is many times faster than stroking the whole text's path at once.
struct GlyphShape
{
    QPainterPath path;
    QPointF pos;
    QString key;
};
QVector<GlyphShape> textToGlyphShapes(const TextLayoutParams& params);
QRectF strokeBounds(const QPainterPath& path, double width);
void drawOutline(QPainter* painter, const QPainterPath& path, const OutlineStyle& style);
void drawOutline(QPainter* painter, const QVector<QPainterPath>& glyphs, const OutlineStyle& style);
bool renderPathToImage(const QPainterPath& path, const TextLayoutParams* underlineParams, const OutlineStyle& style,
                       QImage* image, QRectF* rect, int maxSide);
// Glyphs with keys are stroked and filled once per size, phase and colour
// and kept in a bounded process-wide cache, so that a keystroke re-renders
// only the glyphs it changed.
bool renderPathToImage(const QVector<GlyphShape>& glyphs, const TextLayoutParams* underlineParams,
                       const OutlineStyle& style, QImage* image, QRectF* rect, int maxSide);
bool renderTextToImage(const TextLayoutParams& params, const OutlineStyle& style, QImage* image, QRectF* rect,
                       int maxSide);

// The outline image of one text element: the glyph path, the rendering and
// its scene-graph node, with the states of the gestures that reuse, scale or
// cheapen it. The image is rendered on the GUI thread or in the node update;
// the node is made and removed only in the node update (syncNode).
class TextOutlineCache
{
public:
    void setOutlineColor(const QColor& c);
    void setOutlineWidth(double w);
    void setOutlineWidthQuiet(double w);
    void setSize(double w, double h);
    void setGestureMode(bool active, bool scaleImage, bool reflowText);
    void setScale(double k);
    bool reuseImage();
    bool takeScaleApplied();
    void invalidate();
    void setOutlineOnly(bool on);
    void markDirty() { m_dirty = true; }
    void dropImage();
    void forgetNodes();

    // Renders the image for the state (or clears it when nothing is to be
    // drawn); clears dirty. Pure CPU work.
    void render(const TextLayoutParams& params, const OutlineStyle& style, const QPointF& offset);
    // Brings the node under parent in line with the image. Node update only.
    void syncNode(QQuickWindow* window, QSGNode* parent);

    bool scalingMode() const { return m_gestureActive && m_scaling; }
    bool holdsImage() const { return m_hasImage && !m_image.isNull(); }
    bool isDirty() const { return m_dirty; }
    bool outlineOnly() const { return m_outlineOnly; }
    bool gestureActive() const { return m_gestureActive; }
    double outlineWidth() const { return m_outlineWidth; }
    double scale() const { return m_scale; }
    QImage image() const { return m_image; }
    QRectF imageRect() const { return m_imageRect; }
    // The rectangle the node shows: imageRect, scaled during a corner resize.
    QRectF shownRect() const;
    QSGImageNode* imageNode() const { return m_imageNode; }
    int renderCount() const { return m_renderCount; }

private:
    QColor m_outlineColor = Qt::white;
    double m_outlineWidth = 0.0;
    double m_width = 0.0;
    double m_height = 0.0;
    bool m_gestureActive = false;
    bool m_scaling = false;
    bool m_reflow = false;
    double m_scale = 1.0;
    bool m_hasImage = false;
    QRectF m_imageRect;
    bool m_scaleApplied = false;
    bool m_imageReusable = false;
    bool m_outlineOnly = false;
    bool m_dirty = true;
    QVector<GlyphShape> m_glyphs;   // the text's glyph outlines
    bool m_pathValid = false;
    TextLayoutParams m_layoutParams;
    QImage m_image;
    qint64 m_imageSerial = 0;       // bumped for every new image or its removal
    qint64 m_nodeSerial = -1;       // the serial the node shows
    QSGImageNode* m_imageNode = nullptr;
    QSGNode* m_parentNode = nullptr;
    int m_renderCount = 0;
};
