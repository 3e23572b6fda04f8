/*
 * Draws a horizontal or vertical ruler in millimetres or inches, with a shaded fixed range and a
 * highlight inside it. Setters drop unchanged values, and the numeric scale, offset, range and
 * highlight setters also drop non-finite ones; an accepted value schedules a repaint and emits a
 * signal. Each paint asks layout() for bands, ticks and labels as pixel positions along the ruler,
 * then draws them back to front. Positions follow one mapping: pixel = millimetres * m_pxPerMm +
 * m_offset.
 */
#include "canvasruler.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>
#include <cmath>

namespace {

const QChar kMinus(0x2212);

// qFuzzyCompare is relative, so zero equals only zero here: going from 0 to 1e-15 counts as a
// change.
bool fuzzyEqual(double a, double b)
{
    return qFuzzyCompare(a, b) || (a == 0.0 && b == 0.0);
}

// The second test catches a positive value just short of a multiple: 9.9999 against 10 leaves a
// remainder of 9.9999, which is within 0.001 of the interval.
bool onInterval(double t, double interval, double eps)
{
    const double r = std::fmod(t, interval);
    return std::fabs(r) < eps || std::fabs(r - interval) < eps;
}

QString numberText(double t)
{
    const qint64 n = qint64(std::round(t));
    return n < 0 ? kMinus + QString::number(-n) : QString::number(n);
}

// Ticks drawn in one paint at most; a scale that asks for more is drawn
// without ticks (a view never needs that many along one edge).
constexpr int kMaxTicks = 20000;

}

CanvasRuler::CanvasRuler(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setFlag(ItemHasContents, true);
    setFillColor(m_bgColor);
    setAntialiasing(false);
    m_labelFont.setPixelSize(9);
    m_labelFont.setStyleStrategy(QFont::PreferAntialias);
    m_labelFont.setHintingPreference(QFont::PreferNoHinting);
}

void CanvasRuler::setOrientation(Qt::Orientation orientation)
{
    if (m_orientation == orientation)
        return;
    m_orientation = orientation;
    update();
    emit orientationChanged();
}

void CanvasRuler::setPxPerMm(double pxPerMm)
{
    // Written as a negated comparison so that NaN is refused too. A positive scale is what
    // layout() divides by.
    if (!(pxPerMm > 0) || !std::isfinite(pxPerMm) || fuzzyEqual(m_pxPerMm, pxPerMm))
        return;
    m_pxPerMm = pxPerMm;
    update();
    emit pxPerMmChanged();
}

void CanvasRuler::setUnitMode(int unitMode)
{
    if (m_unitMode == unitMode)
        return;
    m_unitMode = unitMode;
    update();
    emit unitModeChanged();
}

void CanvasRuler::setOffset(double offset)
{
    if (!std::isfinite(offset) || fuzzyEqual(m_offset, offset))
        return;
    m_offset = offset;
    update();
    emit offsetChanged();
}

void CanvasRuler::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void CanvasRuler::setBgColor(const QColor& color)
{
    if (m_bgColor == color)
        return;
    m_bgColor = color;
    // The base class fills the item with its own fill colour before paint(), so both colours are
    // kept equal.
    setFillColor(color);
    update();
    emit bgColorChanged();
}

// Minimum and maximum are set separately and may be in the wrong order in between; layout() shows
// no range until the maximum exceeds the minimum.
void CanvasRuler::setFixedRangeMin(double value)
{
    if (!std::isfinite(value) || fuzzyEqual(m_fixedRangeMin, value))
        return;
    m_fixedRangeMin = value;
    update();
    emit fixedRangeChanged();
}

void CanvasRuler::setFixedRangeMax(double value)
{
    if (!std::isfinite(value) || fuzzyEqual(m_fixedRangeMax, value))
        return;
    m_fixedRangeMax = value;
    update();
    emit fixedRangeChanged();
}

void CanvasRuler::setFixedRangeColor(const QColor& color)
{
    if (m_fixedRangeColor == color)
        return;
    m_fixedRangeColor = color;
    update();
    emit fixedRangeChanged();
}

void CanvasRuler::setHighlightPos(double value)
{
    if (!std::isfinite(value) || fuzzyEqual(m_highlightPos, value))
        return;
    m_highlightPos = value;
    update();
    emit highlightChanged();
}

void CanvasRuler::setHighlightSize(double value)
{
    if (!std::isfinite(value) || fuzzyEqual(m_highlightSize, value))
        return;
    m_highlightSize = value;
    update();
    emit highlightChanged();
}

void CanvasRuler::setHighlightVisible(bool visible)
{
    if (m_highlightVisible == visible)
        return;
    m_highlightVisible = visible;
    update();
    emit highlightChanged();
}

// Computes everything paint() needs without drawing. L is the length along the ruler, T its
// thickness and M the longest tick: a thickness of 24 gives M = 10. An empty item yields a default
// Layout.
CanvasRuler::Layout CanvasRuler::layout() const
{
    Layout out;
    const bool horizontal = m_orientation == Qt::Horizontal;
    const double W = width();
    const double H = height();
    if (W <= 0 || H <= 0)
        return out;
    const double L = horizontal ? W : H;
    const double T = horizontal ? H : W;
    const double M = T - 1 - 13;
    const double s = m_pxPerMm;
    if (s <= 0)
        return out;

    // The range is clipped to the visible ruler. With 4 pixels per mm, offset 20, range 0 to 50
    // and L = 200, it runs from 20 to 220 and is cut to a length of 180.
    if (m_fixedRangeMax > m_fixedRangeMin) {
        const double a = m_fixedRangeMin * s + m_offset;
        const double c = m_fixedRangeMax * s + m_offset;
        const double start = qMax(0.0, a);
        const double length = qMin(L, c) - start;
        if (length > 0) {
            out.fixedStart = start;
            out.fixedLength = length;
        }
        // Nested on purpose of the result: the highlight is clipped to the fixed range and is
        // absent when there is none.
        if (m_highlightVisible && m_highlightSize > 0) {
            const double hs = qMax(m_highlightPos * s + m_offset, a);
            const double he = qMin((m_highlightPos + m_highlightSize) * s + m_offset, c);
            if (he > hs) {
                out.highlightStart = hs;
                out.highlightLength = he - hs;
            }
        }
    }

    const bool inch = m_unitMode == 1;
    const double f = inch ? 25.4 : 1.0;
    // p is pixels per displayed unit. At 2 pixels per mm an inch is 50.8 pixels, so ticks fall
    // every quarter inch and labels every inch.
    const double p = s * f;
    double step, labelInterval;
    if (inch) {
        if (p >= 40) { step = 0.25; labelInterval = 1; }
        else if (p >= 20) { step = 0.5; labelInterval = 1; }
        else if (p >= 10) { step = 1; labelInterval = 1; }
        else if (p >= 5) { step = 1; labelInterval = 2; }
        else { step = 2; labelInterval = 4; }
    } else {
        if (s >= 5) step = 1;
        else if (s >= 2.5) step = 2;
        else if (s >= 1.5) step = 5;
        else step = 10;
        labelInterval = 10;
    }
    out.step = step;
    out.labelInterval = labelInterval;
    const double majorInterval = step * 10;
    const double middleInterval = step * 5;

    // u0 and u1 are the unit values at the two ends of the ruler. With offset 20, 4 pixels per mm
    // and L = 200 they are -5 and 45; at step 2 the ticks then run from -8 to 48, one spare step
    // beyond each end.
    const double u0 = -m_offset / s / f;
    const double u1 = L / s / f + u0;
    const double t0 = std::floor(u0 / step) * step - step;
    const double t1 = std::ceil(u1 / step) * step + step;
    // Leaving here still returns the bands and intervals found so far, just no ticks.
    if ((t1 - t0) / step > kMaxTicks)
        return out;

    const QFontMetricsF metrics(m_labelFont);
    // The larger end value, rounded up and given a minus sign, stands in for the widest label. If
    // it plus a 4 pixel gap exceeds the label spacing, every second label is dropped.
    const double maxAbs = qMax(std::fabs(u0), std::fabs(u1));
    const QString sample = kMinus + QString::number(qMax<qint64>(1, qint64(std::ceil(maxAbs))));
    const double sampleWidth = qMax(metrics.boundingRect(sample).width(), metrics.horizontalAdvance(sample));
    out.crowded = sampleWidth + 4 > labelInterval * p;

    const double eps = step * 0.001;
    for (int i = 0;; ++i) {
        // Multiplying by the index instead of adding the step repeatedly avoids accumulated
        // rounding error.
        const double t = t0 + i * step;
        if (t > t1 + eps)
            break;
        const double x = t * f * s + m_offset;
        if (x < -1 || x > L + 1)
            continue;
        double length = 0.35 * M;
        if (onInterval(t, majorInterval, eps))
            length = M;
        else if (onInterval(t, middleInterval, eps))
            length = 0.6 * M;
        Tick tick{x, length, QString()};
        if (onInterval(t, labelInterval, eps)) {
            // The index counts from zero on the scale, not from the first visible tick, so the
            // same labels survive while scrolling: 0, 20 and 40 when the interval is 10.
            const qint64 index = qint64(std::round(t / labelInterval));
            if (!out.crowded || index % 2 == 0)
                tick.label = numberText(t);
        }
        out.ticks.append(tick);
    }
    return out;
}

void CanvasRuler::paint(QPainter* painter)
{
    const double W = width();
    const double H = height();
    if (W <= 0 || H <= 0)
        return;
    painter->fillRect(QRectF(0, 0, W, H), m_bgColor);
    const bool horizontal = m_orientation == Qt::Horizontal;
    const double L = horizontal ? W : H;
    const double T = horizontal ? H : W;
    const double b = T - 1;
    const Layout lay = layout();

    auto band = [&](double start, double length) {
        return horizontal ? QRectF(start, 0, length, T) : QRectF(0, start, T, length);
    };
    if (lay.fixedLength > 0)
        painter->fillRect(band(lay.fixedStart, lay.fixedLength), m_fixedRangeColor);
    if (lay.highlightLength > 0) {
        QColor c = m_highlightColor;
        // The fixed opacity replaces any alpha in the highlight colour and lets the range below
        // show through.
        c.setAlphaF(0.4);
        painter->fillRect(band(lay.highlightStart, lay.highlightLength), c);
    }

    painter->setFont(m_labelFont);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QFontMetricsF metrics(m_labelFont);
    QPen pen(m_color, 1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    for (const Tick& tick : lay.ticks) {
        painter->setPen(pen);
        // Snaps the line to the middle of its pixel, so 12.7 becomes 12.5 and a one-pixel tick
        // stays sharp. Labels keep the exact position.
        const double q = std::floor(tick.pos) + 0.5;
        if (horizontal)
            painter->drawLine(QPointF(q, b - tick.length), QPointF(q, b));
        else
            painter->drawLine(QPointF(b - tick.length, q), QPointF(b, q));
        if (tick.label.isEmpty())
            continue;
        const QRectF r = metrics.boundingRect(tick.label);
        const double x = tick.pos;
        if (horizontal) {
            const double w = r.width();
            // A label is skipped only when it lies wholly outside the ruler; one cut by an end is
            // still drawn.
            if (x + w / 2 + 1 > 0 && x - (w / 2 + 1) < L) {
                painter->setPen(m_color);
                painter->drawText(QRectF(x - w / 2 - 1, 1, w + 2, 11), Qt::AlignCenter | Qt::TextDontClip, tick.label);
            }
        } else {
            const double w = qMax(r.width(), metrics.horizontalAdvance(tick.label));
            const double h = qMax(r.height(), metrics.height());
            if (x + w / 2 + 1 > 0 && x - (w / 2 + 1) < L) {
                painter->save();
                // The origin moves to the label's centre and turns by -90 degrees, so the text
                // reads upwards. The text offset then cancels the bounding box's own origin, since
                // drawText places the baseline and not the box. save and restore keep this from
                // affecting later ticks.
                painter->translate(h / 2 + 1, x);
                painter->rotate(-90);
                painter->setPen(m_color);
                painter->drawText(QPointF(-r.x() - r.width() / 2, -r.y() - r.height() / 2), tick.label);
                painter->restore();
            }
        }
    }

    // The border comes last because the bands span the full thickness and would otherwise cover
    // it.
    QPen edge(QColor(QStringLiteral("#ECEEF1")), 1);
    edge.setCosmetic(true);
    edge.setCapStyle(Qt::FlatCap);
    painter->setPen(edge);
    if (horizontal)
        painter->drawLine(QPointF(0, H - 0.5), QPointF(W, H - 0.5));
    else
        painter->drawLine(QPointF(W - 0.5, 0), QPointF(W - 0.5, H));
}
