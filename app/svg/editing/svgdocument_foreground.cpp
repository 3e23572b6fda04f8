/*
 * Redraws the foreground image when the dirty flag is set: it clears what the last redraw painted,
 * then draws the frames and handles from the adornment cache, the caret, the rubber band and last
 * the rulers. Positions in canvas units go through the view transform first, while handle sizes
 * are fixed in view pixels, so handles look the same at any zoom. The region painted is kept in
 * m_layertopInk from one redraw to the next, so drawing has to stay inside it. Both rulers get
 * their marks from one shared computation.
 */
#include "svgdocument.h"

// The foreground layer: selection frames and handles, the size, position or
// angle label, the text caret, the rubber band and the rulers, cached in one
// image that is rebuilt only when something on it changed.

#include "common.h"
#include "svgeditutil.h"
#include "svgelementshape.h"
#include "logcategories.h"
#include <QDebug>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <cstring>

using svgedit::asShape;

namespace {

// Depth of a ruler in view pixels; ticks before this position are skipped too, which keeps the
// square where the rulers cross free of them.
constexpr int kRulerBand = 20;
// The bands the rulers draw in, their ticks and labels well inside.
constexpr int kRulerInk = kRulerBand + 12;
const QColor kRulerLine(QStringLiteral("#D4D4D4"));
const QColor kRulerFill(QStringLiteral("#FAFAFA"));
const QColor kLabelFill(QStringLiteral("#212121"));
const QColor kRubberLine(QStringLiteral("#4D4D4D"));
const QColor kRubberFill(188, 188, 188, 100);

// Canvas units per centimetre and per inch, and the ruler's major step.
constexpr double kUnitsPerCm = 28.35;
constexpr double kUnitsPerInch = 72.0;
// Ten display units: 283.5 / 28.35 is 10 cm and 720 / 72 is 10 inches, so the ten ticks of a step
// lie one unit apart.
constexpr double kMajorCm = 283.5;
constexpr double kMajorInch = 720.0;
// Equal to 28.35 / 72, so a value divided by kUnitsPerCm and multiplied by this comes out as if
// divided by kUnitsPerInch.
constexpr double kCmToInch = 0.39375;

bool isRotationZone(int code)
{
    return (code >= 10008 && code <= 10011) || (code >= 20005 && code <= 20008);
}

bool isEdgeHandle(int code)
{
    return code == 10001 || code == 10003 || code == 10005 || code == 10007 || (code >= 20001 && code <= 20004);
}

QPen solidPen(const QColor& colour, int width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(colour, Qt::SolidPattern), width, style, Qt::SquareCap, Qt::BevelJoin);
}

QPainterPath turned(const QRectF& rect, const QTransform& turn)
{
    QPainterPath path;
    path.addRect(rect);
    return turn.map(path);
}

// Whether any two of the shapes meet. Sorted by their left edge, only the
// shapes whose boxes overlap are compared exactly; the first meeting pair
// ends the search.
bool anyTwoMeet(const QList<QPainterPath>& shapes)
{
    QVector<QPair<QRectF, int>> boxes;
    boxes.reserve(shapes.size());
    for (int i = 0; i < shapes.size(); ++i)
        boxes.append(qMakePair(shapes[i].boundingRect(), i));
    std::sort(boxes.begin(), boxes.end(),
              [](const QPair<QRectF, int>& a, const QPair<QRectF, int>& b) { return a.first.left() < b.first.left(); });
    for (int i = 0; i < boxes.size(); ++i) {
        // Later boxes start further right still, so the first one beginning past this right edge
        // ends the inner loop.
        for (int j = i + 1; j < boxes.size() && boxes[j].first.left() <= boxes[i].first.right(); ++j) {
            const QRectF& a = boxes[i].first;
            const QRectF& b = boxes[j].first;
            if (a.top() > b.bottom() || b.top() > a.bottom())
                continue;
            if (shapes[boxes[i].second].intersects(shapes[boxes[j].second]))
                return true;
        }
    }
    return false;
}

// The ticks and labels of one ruler along an axis: origin is where canvas
// 0 lies on the view, length the view's extent along the axis.
struct RulerMarks
{
    QVector<double> forward;              // tick positions in drawing order
    QVector<double> backward;             // front-first
    // Runs parallel to the positions: entry i is the coordinate across the band at which tick i
    // ends.
    QVector<int> forwardEnds;
    QVector<int> backwardEnds;
    QVector<QPair<double, QString>> labels;
};

RulerMarks rulerMarks(double origin, double length, double step, double major, double unit)
{
    RulerMarks marks;
    // The loops below advance by step, so a zero, negative or tiny one would never end or would
    // flood the ruler with marks.
    if (!std::isfinite(origin) || !std::isfinite(step) || step < 1.0)
        return marks;
    const double minor = step / 10;
    const auto ticks = [&](double s, QVector<double>& at, QVector<int>& ends, bool front) {
        for (int i = 0; i < 10; ++i) {
            const double x = s + i * minor;
            if (x < kRulerBand)
                continue;
            // The band's inner edge is at 20: the first tick runs the full 20 pixels to 0, the
            // middle one 6 pixels to 14, and the others 2 pixels outwards to 22, which is why the
            // painted region must reach past the band.
            const int end = i == 0 ? 0 : (i == 5 ? 14 : 22);
            if (front) {
                at.prepend(x);
                ends.prepend(end);
            } else {
                at.append(x);
                ends.append(end);
            }
        }
    };
    // Steps wholly outside the view draw nothing; skip them in one go.
    double s = origin;
    long long k = 0;
    if (s < -step) {
        // With step 283.5 and s at -1000, n is 2: s becomes -433 and k becomes 2, so the step
        // after it, at -149.5, still counts as number 3.
        const double n = std::floor((-step - s) / step);
        s += n * step;
        k += static_cast<long long>(n);
    }
    for (; s < length; s += step, ++k) {
        ticks(s, marks.forward, marks.forwardEnds, false);
        // A step that starts before the view can still have visible ticks, but its label would
        // begin off the edge.
        if (s >= 0)
            marks.labels.append(qMakePair(s, QString::number(double(k) * major / unit, 'g', 6)));
    }
    // Canvas 0 itself belongs to the forward run, so this one starts a step before it with k at 1;
    // its labels are negative, the first being -10.
    s = origin - step;
    k = 1;
    if (s > length + step) {
        const double n = std::floor((s - length) / step);
        s -= n * step;
        k += static_cast<long long>(n);
    }
    for (; s >= -step; s -= step, ++k) {
        ticks(s, marks.backward, marks.backwardEnds, true);
        if (s >= 0)
            marks.labels.append(qMakePair(s, QString::number(-double(k) * major / unit, 'g', 6)));
    }
    return marks;
}

// Each tick is drawn down to its end and back along the band's edge.
QPolygonF tickLine(const QVector<double>& at, const QVector<int>& ends, bool horizontal)
{
    QPolygonF line;
    for (int i = 0; i < at.size(); ++i) {
        // For the vertical ruler the coordinates swap, so a full tick at 100 goes (20, 100), (0,
        // 100), (20, 100).
        const auto point = [horizontal](double along, double across) {
            return horizontal ? QPointF(along, across) : QPointF(across, along);
        };
        line << point(at[i], kRulerBand) << point(at[i], ends[i]) << point(at[i], kRulerBand);
    }
    return line;
}

// The marks of a ruler in the user's display unit at the view's zoom.
RulerMarks unitMarks(double origin, double length, double zoom)
{
    const bool inch = Common::Instance()->getMetric();
    // The step is scaled by the zoom but major is not, so at zoom 2 the centimetre steps are 567
    // pixels apart and still labelled in tens.
    const double major = inch ? kMajorInch : kMajorCm;
    return rulerMarks(origin, length, major * zoom, major, inch ? kUnitsPerInch : kUnitsPerCm);
}

void drawTicks(QPainter* painter, const RulerMarks& marks, bool horizontal)
{
    painter->setPen(solidPen(kRulerLine, 1));
    painter->setBrush(Qt::white);
    painter->drawPolyline(tickLine(marks.forward, marks.forwardEnds, horizontal));
    painter->drawPolyline(tickLine(marks.backward, marks.backwardEnds, horizontal));
}

} // namespace

void CSVGDocument::ReDrawForeground()
{
    if (!m_bForegroundDirty)
        return;
    m_bForegroundDirty = false;
    // Kept from the last redraw while the view keeps its size.
    if (m_layertopImage.size() != QSize(m_nViewWidth, m_nViewHeight)) {
        m_layertopImage = QImage(m_nViewWidth, m_nViewHeight, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has uninitialised pixels, so all of it counts as painted and is cleared.
        m_layertopInk = QRegion(m_layertopImage.rect());
    }
    if (m_layertopImage.isNull()) {
        qCWarning(lcSvg) << "m_layertopImage failed to initialize!" << m_nViewWidth << m_nViewHeight;
        return;
    }
    // With only the rulers to draw, only their bands are cleared, drawn and
    // later put on the view; the rest of the image stays transparent.
    const QRect whole = m_layertopImage.rect();
    bool rulersOnly = !(std::fabs(m_rcRubberBand.width) >= 1 && std::fabs(m_rcRubberBand.height) >= 1)
                      && !(m_bCaretVisible && m_adornmentCache.findVisible());
    for (ElementAdornment* record : qAsConst(m_adornmentCache))
        rulersOnly = rulersOnly && record->outlines().isEmpty() && record->handles().isEmpty();
    const QRegion ink = rulersOnly ? (QRegion(0, 0, m_nViewWidth, kRulerInk) | QRegion(0, 0, kRulerInk, m_nViewHeight))
                                         & QRegion(whole)
                                   : QRegion(whole);
    if (m_layertopInk == QRegion(whole)) {
        m_layertopImage.fill(Qt::transparent);
    } else {
        // m_layertopInk still describes the previous redraw here; it must not be replaced before
        // this loop has cleared it. Four zero bytes make one transparent pixel.
        for (const QRect& rect : m_layertopInk) {
            const QRect inside = rect & whole;
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                std::memset(m_layertopImage.scanLine(y) + size_t(inside.left()) * 4, 0, size_t(inside.width()) * 4);
        }
    }
    m_layertopInk = ink;
    QPainter painter(&m_layertopImage);
    if (!painter.isActive()) {
        qCWarning(lcSvg) << "ReDrawForeground(): QPainter failed to initialize!";
        m_layertopInk = QRegion(whole);
        return;
    }
    // Anything painted outside ink would survive the next clearing, so the clip enforces the
    // region.
    if (rulersOnly)
        painter.setClipRegion(ink);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

    if (m_bShowRuler)
        DrawRulerCorner(&painter);

    const QTransform view = GetViewTransform();
    for (ElementAdornment* record : qAsConst(m_adornmentCache)) {
        for (const OutlineRecord& outline : record->outlines()) {
            painter.setPen(solidPen(outline.color, outline.penWidth, Qt::PenStyle(outline.penStyle)));
            painter.drawLine(view.map(QPointF(outline.segment.x1, outline.segment.y1)),
                             view.map(QPointF(outline.segment.x2, outline.segment.y2)));
        }
        // Collected first and drawn after the loop, since whether any handle is drawn depends on
        // all of this record's handles.
        QList<QPainterPath> shapes;
        for (const HandleHit& handle : record->handles()) {
            if (isRotationZone(handle.code) || !handle.element)
                continue;
            CSVGElementShape* owner = asShape(handle.element);
            const float angle = owner ? owner->GetRotateAngle() : 0.0f;
            const QRectF bound = owner ? owner->GetBoundRect() : QRectF();
            const QPointF p = view.map(QPointF(handle.pos.x, handle.pos.y));
            const QTransform turn = svgedit::rotationAbout(p, angle);
            // The label is drawn at once and takes no part in the overlap test.
            if (handle.code == 10012) {
                DrawSelectionLabel(painter, p, angle, bound);
                continue;
            }
            const QRectF square(p.x() - 5, p.y() - 5, 10, 10);
            if (!isEdgeHandle(handle.code)) {
                shapes.append(turned(square, turn));
                continue;
            }
            const bool lineLike =
                (bound.width() < 1 && bound.height() > 1) || (bound.width() > 1 && bound.height() < 1);
            if (lineLike)
                shapes.append(turned(square, turn));
            // A locked size drops the edge marks that follow; the other handles were added above.
            if (handle.element->IsSizeLocked())
                continue;
            if (handle.code == 10001 || handle.code == 10005)
                shapes.append(turned(QRectF(p.x() - 10, p.y() - 3, 32, 6), turn));
            else if (handle.code == 10003 || handle.code == 10007)
                shapes.append(turned(QRectF(p.x() - 3, p.y() - 10, 6, 32), turn));
            else
                shapes.append(turned(square, turn));
        }
        // Handles of an element too small on screen would cover each other.
        if (!anyTwoMeet(shapes)) {
            painter.setPen(Qt::gray);
            painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
            for (const QPainterPath& shape : qAsConst(shapes))
                painter.drawPath(shape);
        }
    }

    if (const CaretRecord* caret = m_adornmentCache.findVisible(); caret && m_bCaretVisible) {
        painter.setPen(solidPen(caret->color, caret->penWidth));
        painter.drawLine(view.map(QPointF(caret->segment.x1, caret->segment.y1)),
                         view.map(QPointF(caret->segment.x2, caret->segment.y2)));
    }

    // Already in view pixels, hence not mapped; the extent is negative when the drag goes left or
    // up.
    if (std::fabs(m_rcRubberBand.width) >= 1 && std::fabs(m_rcRubberBand.height) >= 1) {
        painter.setPen(solidPen(kRubberLine, 1));
        painter.setBrush(kRubberFill);
        painter.drawRect(int(m_rcRubberBand.x), int(m_rcRubberBand.y), int(m_rcRubberBand.width),
                         int(m_rcRubberBand.height));
    }

    // The rulers are always drawn; the ruler switch only adds the corner.
    DrawHorizontalRuler(&painter);
    // The rulers come last so that their filled bands cover frames and handles reaching beneath
    // them.
    DrawVerticalRuler(&painter);
}

QString CSVGDocument::SelectionLabelText(float angle, QRectF bound)
{
    const bool inch = Common::Instance()->getMetric();
    const auto toUnit = [inch](double value) {
        // A width of 283.5 units gives 10.00 cm or 3.94 inches.
        return inch ? value / kUnitsPerCm * kCmToInch : value / kUnitsPerCm;
    };
    QString text;
    // A rotation shows the angle, a move the position, and states 0 and 2 the size; any other
    // state gives an empty text, for which DrawSelectionLabel draws nothing.
    switch (m_nMouseState) {
    case 3:
        text = QStringLiteral("%1%2").arg(double(angle), 0, 'f', 2).arg(QChar(0x00B0));
        break;
    case 0:
    case 2: {
        CSVGElementShape* single = asShape(GetSingleSelected());
        if (single && (single->GetType() == SVG_ELEM_LINE || single->GetLineKind() != 0)) {
            const QRectF own = single->GetBoundRect();
            // A line of kind 2 shows only its width and one of kind 1 only its height, each cut to
            // whole units.
            if (single->GetLineKind() == 2)
                bound = QRectF(0, 0, int(own.width()), 0);
            else if (single->GetLineKind() == 1)
                bound = QRectF(0, 0, 0, int(own.height()));
        }
        text = QStringLiteral("%1*%2%3")
                   .arg(toUnit(bound.width()), 0, 'f', 2)
                   .arg(toUnit(bound.height()), 0, 'f', 2)
                   .arg(inch ? tr("cut_Inch") : tr("cut_Cm"));
        break;
    }
    case 1: {
        // The union runs over the whole selection; with no shown leaf it stays empty and the label
        // reads zero for both.
        QRectF sum;
        bool any = false;
        for (CSVGElement* selected : qAsConst(m_listSelected)) {
            if (!selected)
                continue;
            for (CSVGElement* leafElement : selected->GetOutlineLeaves()) {
                CSVGElementShape* leaf = asShape(leafElement);
                if (!leaf || !svgedit::isShown(leaf))
                    continue;
                leaf->SetAuxFlag(false);
                sum = svgedit::unitedBounds(sum, any, leaf->GetPainterPath());
            }
        }
        text = QStringLiteral("x=%1 y=%2")
                   .arg(toUnit(int(sum.left())), 0, 'f', 2)
                   .arg(toUnit(int(sum.top())), 0, 'f', 2);
        break;
    }
    default:
        break;
    }
    return text;
}

void CSVGDocument::DrawSelectionLabel(QPainter& painter, const QPointF& at, float angle, QRectF bound)
{
    const QString text = SelectionLabelText(angle, bound);
    const QFontMetrics metrics(painter.font());
    const int w = int(metrics.boundingRect(text).width());
    const int h = int(metrics.height());
    // Checked before the casts below, since converting a NaN or infinite double to int is
    // undefined.
    if (!std::isfinite(at.x()) || !std::isfinite(at.y()) || !std::isfinite(angle) || text.isEmpty() || w <= 0
        || h <= 0)
        return;
    const QRect box(int(at.x()) - w / 2, int(at.y()) - h / 2, w, h);
    const QTransform turn = svgedit::rotationAbout(at, angle);
    QPainterPath background;
    background.addRoundedRect(QRectF(box).adjusted(-5, -3, 5, 5), 10, 10, Qt::AbsoluteSize);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLabelFill);
    painter.drawPath(turn.map(background));
    QPainterPath glyphs;
    // addText takes the baseline, here 3 pixels above the box's bottom; as a path the text turns
    // with its background.
    glyphs.addText(box.x(), box.y() + h - 3, painter.font(), text);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    painter.drawPath(turn.map(glyphs));
}

void CSVGDocument::DrawRulerCorner(QPainter* painter)
{
    if (!painter)
        return;
    painter->setBrush(QColor(255, 255, 255));
    painter->setPen(kRulerLine);
    painter->drawRect(QRect(0, 0, kRulerBand, kRulerBand));
}

void CSVGDocument::DrawHorizontalRuler(QPainter* painter)
{
    if (!painter)
        return;
    const RulerMarks marks = unitMarks(GetViewTransform().map(QPointF(0, 0)).x(), m_nViewWidth, m_dScale);

    painter->setPen(solidPen(kRulerLine, 1));
    painter->setBrush(kRulerFill);
    painter->drawRect(QRect(0, 0, m_nViewWidth, kRulerBand));
    for (const auto& [at, label] : marks.labels)
        painter->drawText(QPointF(at, 14), label);
    drawTicks(painter, marks, true);
}

void CSVGDocument::DrawVerticalRuler(QPainter* painter)
{
    if (!painter)
        return;
    const RulerMarks marks = unitMarks(GetViewTransform().map(QPointF(0, 0)).y(), m_nViewHeight, m_dScale);

    painter->setPen(kRulerLine);
    painter->setBrush(kRulerFill);
    painter->drawRect(QRectF(0, 0, kRulerBand, m_nViewHeight));
    for (const auto& [at, label] : marks.labels) {
        // The label reads downwards along the band.
        painter->translate(2, at + 2);
        painter->rotate(90);
        painter->translate(2, -(at + 2));
        // With these transforms the text starts at (2, at + 6): for at = 100, (2, 102) moves to
        // (4, 0), turns to (0, 4) and lands at (2, 106).
        painter->drawText(QPointF(2, at + 2), label);
        // Resets to identity, so a transform set by the caller would be lost.
        painter->resetTransform();
    }
    drawTicks(painter, marks, false);
}
