#pragma once

#include "svgpoint.h"
#include "svgpointpair.h"
#include <QColor>
#include <QList>
#include <QVector>

class CSVGElement;
class CSVGMatrix;
class QRectF;

// One grabbable handle of a selection frame (codes: see the document's
// handle code list; -1 = no handle).
struct HandleHit
{
    HandleHit() = default;
    HandleHit(const CSVGPoint& point, int handleCode, int sub, CSVGElement* owner, const QColor& colour)
        : pos(point), color(colour), code(handleCode), subIndex(sub), element(owner)
    {
    }

    CSVGPoint pos;                 // canvas units
    QColor color = Qt::green;
    int code = -1;
    int subIndex = -1;
    CSVGElement* element = nullptr; // not owned
};

// One straight frame edge or centre-cross arm, drawn by the foreground layer.
struct OutlineRecord
{
    OutlineRecord() = default;
    OutlineRecord(const CSVGPointPair& seg, const QColor& colour) : segment(seg), color(colour) {}

    CSVGPointPair segment; // canvas units
    int penWidth = 2;      // view pixels
    QColor color;
    int penStyle = 1;      // Qt::SolidLine
};

// The caret line of a text under inline edit.
struct CaretRecord
{
    CSVGPointPair segment;
    int penWidth = 4;
    QColor color = QColor(QStringLiteral("#000000"));
};

// Everything the canvas needs to draw and grab the frame of one element.
class ElementAdornment
{
public:
    explicit ElementAdornment(CSVGElement* element);
    ~ElementAdornment();
    ElementAdornment(const ElementAdornment&) = delete;
    ElementAdornment& operator=(const ElementAdornment&) = delete;

    CSVGElement* element() const { return m_element; }
    QVector<HandleHit> handles() const { return m_handles; }
    QVector<OutlineRecord> outlines() const { return m_outlines; }
    CaretRecord* caret() const { return m_caret; }
    // Recomputes the record from its element; caretIndex >= 0 places the
    // caret of a text under inline edit.
    void rebuild(int caretIndex);

private:
    struct Box; // corners and edge middles of a frame

    void addHandle(const CSVGPoint& point, int code);
    void addOutline(const CSVGPoint& from, const CSVGPoint& to, const QColor& colour);
    void addBoxHandles(const Box& box);
    void addZoneHandles(const Box& box, const CSVGMatrix* turn);
    void addFrame(const Box& box, const QColor& colour);
    void addCross(const CSVGPoint& centre, const CSVGMatrix& turn, const QColor& colour);
    void buildTurnedBox(const QRectF& rect, const CSVGPoint& centre, float angle, bool frameOnly);
    void buildLine();
    void buildBox(float x, float y, float w, float h, const QColor& colour);
    void buildPolygon();
    void buildPolyline();
    void buildPath();
    void buildText(int caretIndex);
    void buildGroup();

    CSVGElement* m_element = nullptr;
    QColor m_color = Qt::white;
    QVector<HandleHit> m_handles;     // hit-test priority order
    QVector<OutlineRecord> m_outlines;
    CaretRecord* m_caret = nullptr;  // owned
};

// The document's selection adornments: at most one record per element,
// in creation order; owns its records.
class ElementAdornmentCache : public QList<ElementAdornment*>
{
public:
    ElementAdornmentCache() = default;
    ~ElementAdornmentCache();
    ElementAdornmentCache(const ElementAdornmentCache&) = delete;
    ElementAdornmentCache& operator=(const ElementAdornmentCache&) = delete;

    ElementAdornment* findOrCreate(CSVGElement* element, int caretIndex);
    ElementAdornment* findOrCreateColored(CSVGElement* element, const QColor& colour);
    void rebuildAll();
    void remove(CSVGElement* element);
    void clear();
    CaretRecord* findVisible() const;
    // The handle of element's record under viewPoint (view pixels), or an
    // empty HandleHit.
    HandleHit hitTestHandle(CSVGElement* element, const CSVGPoint& viewPoint) const;

private:
    ElementAdornment* findOrMake(CSVGElement* element, int caretIndex);
};
