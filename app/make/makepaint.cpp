/*
 * Paints the mats, sheets, rulers, marks and design entries, and works off a queue of costly
 * pictures one at a time. The painting functions keep no state between calls: they take the
 * caller's painter and rectangles in mat units, and can leave a changed pen, brush or font on it.
 * An entry's pen and brush are settled by styleByCutType, which hands print entries to stylePrint,
 * before drawEntry uses them. For a four-card holder the result of largestCard goes into both
 * fourCardSlot and drawFourCardSlot, so corners and strips agree. The queue lives for the whole
 * run and is driven by a timer, so it needs a running event loop.
 */
#include "makepaint.h"

#include "common.h"
#include "makeunits.h"
#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QTimer>

using MakeUnits::kUnitsPerCm;
using MakeUnits::picture;

namespace {

const QColor kCardBlue(QStringLiteral("#0078D6"));
const QColor kCardArea(129, 177, 180);
constexpr double kLabelGap = 3;   // ruler numbers keep this much off the usable area

// The card records hold centimetres while the painting works in mat units. Lengths pass through
// safeLength before scaling, so a new record field should come in through here as well.
double units(double cm)
{
    return MakeUnits::safeLength(cm) * kUnitsPerCm;
}

// Registration dots, 0.25 cm; T7 corner strokes 2 cm long and 0.2 cm wide.
constexpr double kMarkRadius = 7.0875;
// At 28.35 units to the centimetre, 2 cm gives 56.7 and 0.2 cm gives 5.67.
constexpr double kCornerLength = 56.7;
constexpr double kCornerWidth = 5.67;

// An L of the length at each corner of the frame, pointing inwards.
void drawCornerLines(QPainter& painter, const QRectF& f, double len)
{
    // Both strokes of an L start in the corner point itself. y grows downwards, so the bottom
    // corners take a negative length to point into the frame.
    painter.drawLine(f.topLeft(), f.topLeft() + QPointF(len, 0));
    painter.drawLine(f.topLeft(), f.topLeft() + QPointF(0, len));
    painter.drawLine(f.topRight(), f.topRight() + QPointF(-len, 0));
    painter.drawLine(f.topRight(), f.topRight() + QPointF(0, len));
    painter.drawLine(f.bottomLeft(), f.bottomLeft() + QPointF(len, 0));
    painter.drawLine(f.bottomLeft(), f.bottomLeft() + QPointF(0, -len));
    painter.drawLine(f.bottomRight(), f.bottomRight() + QPointF(-len, 0));
    painter.drawLine(f.bottomRight(), f.bottomRight() + QPointF(0, -len));
}

// The filled triangle whose apex is the box's top centre.
void drawMarkTriangle(QPainter& painter, const QRect& box)
{
    // QRect counts whole pixels, so its right and bottom edges lie one below x + width and y +
    // height: a box at x 100, 34 wide, ends at 133 and has its apex at 116.
    painter.drawPolygon(QPolygonF({QPointF(box.center().x(), box.top()), box.bottomRight(), box.bottomLeft()}));
}

}

namespace {

// The pictures waiting, in order, and the timer that draws the first each turn.
struct PictureQueue
{
    // The QPointer turns null when its owner is destroyed, which is how the timer knows to drop an
    // entry whose draw may refer to a dead object.
    QList<QPair<QPointer<QObject>, std::function<void()> > > waiting;
    QTimer timer;
};

// Made on the first call, which also ties the timer to the calling thread; drawInTurn has to be
// called from that same thread to start it.
PictureQueue& pictureQueue()
{
    // Never deleted: a static object would be destroyed at exit after the application object, with
    // a timer still inside it.
    static PictureQueue* queue = [] {
        auto* made = new PictureQueue;
        made->timer.setSingleShot(true);
        // a timer of its own: the event loop turns, and paints, between two pictures
        made->timer.setInterval(1);
        QObject::connect(&made->timer, &QTimer::timeout, [made] {
            // Entries of dead owners are dropped in the same turn until one living owner has been
            // drawn, so they cost no extra wait.
            while (!made->waiting.isEmpty()) {
                // Taken off the list before it is drawn, so draw may queue its own owner again;
                // the new entry then goes to the end.
                const auto next = made->waiting.takeFirst();
                if (next.first) {
                    next.second();
                    break;
                }
            }
            // The timer is single-shot and has to be started again for the next picture. With an
            // empty queue it rests until drawInTurn wakes it.
            if (!made->waiting.isEmpty())
                made->timer.start();
        });
        return made;
    }();
    return *queue;
}

}

namespace MakePaint {

// Entries whose owner has died still count until the timer reaches them.
int waitingPictures()
{
    return pictureQueue().waiting.size();
}

// A second request for a waiting owner is dropped together with its function, and the first one
// runs. So draw should read the owner's state when it runs, not capture values that may change
// while it waits. A null owner is never drawn.
void drawInTurn(QObject* owner, std::function<void()> draw)
{
    PictureQueue& queue = pictureQueue();
    // Entries of destroyed owners hold null here, so a new object at a reused address isn't
    // mistaken for the old one.
    for (const auto& waiting : qAsConst(queue.waiting)) {
        if (waiting.first == owner)
            return;
    }
    queue.waiting.append({QPointer<QObject>(owner), std::move(draw)});
    if (!queue.timer.isActive())
        queue.timer.start();
}

// Fits the longer side first, then shrinks if the other side still sticks out. A 400 x 300 mat in
// 200 x 100 gets scale 0.5 and is 200 x 150; 100 / 150 shrinks it to 133.3 x 100, and a shift of
// 33.3 centres it. It stays at the top, as nothing is shifted down.
QTransform thumbnailTransform(double matWidth, double matHeight, int width, int height, bool none)
{
    const double W = matWidth;
    const double H = matHeight;
    float sx = 1;
    float sy = 1;
    float w = width;
    float h = height;
    if (W > H) {
        sx = sy = float(width / W);
        h = float(sx * H);
    } else if (W < H) {
        sx = sy = float(height / H);
        w = float(sy * W);
    } else if (W > 0) {
        // Equal sides get a scale for each direction, so the mat fills a thumbnail that isn't
        // square by stretching. A mat of 0 x 0 enters no branch and keeps scale 1, which avoids a
        // division by zero.
        sx = float(width / W);
        sy = float(height / W);
        w = float(sx * W);
        h = float(sy * H);
    }
    QTransform transform;
    // Qt's translate() and scale() act in front of what is already there, so points are scaled
    // first and then moved by 20 pixels. The *= steps below act afterwards and scale that shift
    // too.
    if (none)
        transform.translate(20, 20);
    transform.scale(sx, sy);
    // Catches tall mats, whose height was fitted first; the branch after it catches wide ones. The
    // side that was fitted equals the thumbnail's, so one correction is enough.
    if (w > width) {
        const float s = width / w;
        w = float(width);
        h *= s;
        transform *= QTransform::fromScale(s, s);
    } else if (h > height) {
        const float s = height / h;
        h = float(height);
        w *= s;
        transform *= QTransform::fromScale(s, s);
    }
    // Pulls the shifted picture back inside: at a width of 200, the span from 20 to 220 becomes 18
    // to 198.
    if (none)
        transform *= QTransform::fromScale((width - 20.0) / width, (height - 20.0) / height);
    transform *= QTransform::fromTranslate(width / 2.0 - w / 2, 0);
    return transform;
}

QPen outlinePen(QPen pen)
{
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    return pen;
}

// Leaves the pen alone without a fill, without a valid sheet colour, or when fill and sheet differ
// clearly.
void keepOffSheet(QPen& pen, const QBrush& brush, const QColor& sheet)
{
    if (brush.style() == Qt::NoBrush || !sheet.isValid())
        return;
    QColor fill = brush.color();
    // Opacity is taken out of fill, mat and line, so the comparisons judge the colour alone.
    fill.setAlphaF(1.0);
    QColor mat = sheet;
    mat.setAlphaF(1.0);
    if (!MakeUnits::isColorClose(fill, mat))
        return;
    QColor line = pen.color();
    line.setAlphaF(1.0);
    // A pen that already stands out keeps its colour and dashes; a missing or mat-like one is
    // replaced whole.
    if (pen.style() == Qt::NoPen || MakeUnits::isColorClose(line, mat))
        pen = QPen(MakeUnits::penOffMat(mat));
    // A cosmetic pen ignores the painter's scale, so the line stays one pixel wide in the smallest
    // thumbnail.
    pen.setCosmetic(true);
    pen.setWidthF(1.0);
}

double attributeWidth(const QString& text)
{
    const double width = text.toDouble();
    return qIsFinite(width) && width > 0 ? qMin(width, MakeUnits::kMaxLengthCm) : 0.0;
}

void stylePrint(const PATH_INFO& entry, QPen& pen, QBrush& brush)
{
    const QMap<QString, QString>& attributes = entry.elementData.attributes;
    if (entry.elementData.usesSvgFont) {
        pen.setColor(QColor(attributes.value(QStringLiteral("fill"))));
        pen.setWidthF(1);
        brush = Qt::NoBrush;
    } else if (entry.preCutType == QLatin1String("_ct_yd")) {
        // Changes the colour and keeps the brush style, so a brush that came in as NoBrush still
        // fills nothing.
        brush.setColor(QColor(QStringLiteral("#494949")));
    } else if (entry.preCutType == QLatin1String("_ct_hb")) {
        pen.setWidthF(attributeWidth(attributes.value(QStringLiteral("stroke-width"))));
        pen.setColor(QColor(attributes.value(QStringLiteral("stroke"))));
        brush = Qt::NoBrush;
    }
}

// Adjusts the pen and brush the caller prepared, so what a branch doesn't set shows through: the
// first one keeps the whole pen, and the last keeps the fill.
void styleByCutType(const PATH_INFO& entry, QPen& pen, QBrush& brush, double dashScale)
{
    const QString& type = entry.cutType;
    if (type == QLatin1String("_ct_hb") || type == QLatin1String("_ct_vav")) {
        brush = Qt::NoBrush;
    } else if (type == QLatin1String("_ct_ck")) {
        // Qt measures dashes in pen widths, so the width of 1 set next is what makes these numbers
        // plain units: scale 2 gives 10 and 5. Another width would stretch the dashes with it.
        pen.setDashPattern({5 * dashScale, 2.5 * dashScale});
        pen.setWidthF(1);
        brush = Qt::NoBrush;
    } else if (type == QLatin1String("_ct_yw") || type == QLatin1String("_ct_kh")) {
        pen.setDashPattern({10 * dashScale, 5 * dashScale});
        pen.setWidthF(1);
        brush = Qt::NoBrush;
    } else if (type == QLatin1String("_ct_yd")) {
        pen.setStyle(Qt::DashLine);
        pen.setColor(Qt::gray);
        brush = Qt::NoBrush;
    } else if (type == QLatin1String("_ct_pc")) {
        stylePrint(entry, pen, brush);
    } else if (type == QLatin1String("_ct_ax")) {
        pen.setWidthF(2);
        brush = Qt::NoBrush;
    } else if (type == QLatin1String("_ct_dk")) {
        pen.setWidthF(1);
        brush = Qt::NoBrush;
    } else {
        pen.setWidthF(1);
    }
}

void drawEntry(QPainter& painter, const PATH_INFO& entry, const QTransform& base)
{
    if (entry.elementData.type == kElementTypeImage) {
        // The entry's transform applies first and base after it. setTransform replaces the
        // painter's whole transform, so base is put back for the next entry. Outlines use the
        // transform already set, so the caller must have set base beforehand.
        painter.setTransform(entry.transform * base);
        painter.drawImage(QPointF(0, 0), entry.image);
        painter.setTransform(base);
    } else {
        painter.drawPath(entry.path);
    }
}

void drawRegistrationMarks(QPainter& painter, const QRectF& sheet, const QRectF& marks, bool corners)
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    if (corners) {
        // Square caps reach half the pen width, 2.835, past the ends, so the two strokes of an L
        // close its outer corner instead of leaving a notch.
        painter.setPen(QPen(Qt::black, kCornerWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        drawCornerLines(painter, marks, kCornerLength);
        painter.setPen(QPen(Qt::black, 1));
        drawMarkTriangle(painter, QRect(int(sheet.center().x() - 34.02), int(marks.top() - kCornerWidth - 17.01), 34, 17));
    } else {
        for (const QPointF& corner : {marks.topLeft(), marks.topRight(), marks.bottomLeft(), marks.bottomRight()})
            painter.drawEllipse(corner, kMarkRadius, kMarkRadius);
        // Lifted by the dot radius plus the triangle's height, so the triangle stands above the
        // dots' upper edge.
        drawMarkTriangle(painter, QRect(int(sheet.center().x() - 34.02), int(marks.top() - kMarkRadius - 14.175), 34, 14));
    }
}

void drawMachineRegistrationMarks(QPainter& painter, const QRectF& sheet, const QRectF& marks)
{
    const Common* common = Common::Instance();
    if (common->currentMachineIsT6())
        drawRegistrationMarks(painter, sheet, marks, false);
    else if (common->currentMachineIsT7())
        drawRegistrationMarks(painter, sheet, marks, true);
}

void drawSheet(QPainter& painter, const QRectF& usable, const QRectF& sheet, bool paperMode, const QColor& fill)
{
    if (paperMode) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(QStringLiteral("#707070")), 1));
        // The frame is drawn before the sheet, which covers the part they share. The pen is then
        // switched off so the white paper gets no border; fill isn't used in this mode.
        painter.drawRect(usable);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill);
    }
    painter.drawRect(sheet);
}

void drawUnitRulers(QPainter& painter, const QRectF& usable, double across, double down, bool inch,
                    const QColor& lineColour, const QColor& labelColour, const QString& unitWord)
{
    const QRectF& u = usable;
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(false);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    painter.setBrush(Qt::NoBrush);
    const QColor white(QStringLiteral("#FFFFFF"));

    for (const MakeUnits::RulerTick& tick : MakeUnits::rulerTicks(across, inch)) {
        const double x = u.x() + tick.offset;
        painter.setPen(QPen(lineColour, 1));
        painter.drawLine(QPointF(x, u.y()), QPointF(x, u.y() + u.height()));
        // The line at offset 0 carries the unit word in place of a number, once above the area and
        // once turned along its left side.
        if (tick.offset == 0.0) {
            painter.setPen(white);
            painter.drawText(QPointF(u.x(), u.y() - kLabelGap), unitWord);
            painter.save();
            // After the turn by -90 degrees text runs upwards, so it starts its own width below
            // the top edge and ends level with it. save and restore keep the turn away from the
            // remaining ticks.
            painter.translate(u.x() - 2, u.y() + metrics.horizontalAdvance(unitWord));
            painter.rotate(-90);
            painter.drawText(QPointF(0, 0), unitWord);
            painter.restore();
        } else if (!tick.label.isEmpty()) {
            painter.setPen(labelColour);
            painter.drawText(QPointF(x - metrics.horizontalAdvance(tick.label) / 2, u.y() - kLabelGap), tick.label);
        }
    }
    for (const MakeUnits::RulerTick& tick : MakeUnits::rulerTicks(down, inch)) {
        const double y = u.y() + tick.offset;
        painter.setPen(QPen(lineColour, 1));
        painter.drawLine(QPointF(u.x(), y), QPointF(u.x() + u.width(), y));
        if (!tick.label.isEmpty()) {
            painter.setPen(labelColour);
            painter.drawText(QPointF(u.x() - kLabelGap - metrics.horizontalAdvance(tick.label), y), tick.label);
        }
    }
}

void drawCmRulers(QPainter& painter, const QPointF& corner, double across, double down)
{
    QFont font = painter.font();
    font.setPixelSize(6);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    painter.setBrush(Qt::NoBrush);
    const QColor line(QStringLiteral("#FFFFFF"));
    const QColor number(QStringLiteral("#000000"));
    const int columns = MakeUnits::unitCount(across, kUnitsPerCm);
    // Runs to columns inclusive, since n units have n + 1 lines. Positions come from i and aren't
    // added up, so no rounding error builds along the ruler.
    for (int i = 0; i <= columns; ++i) {
        const QPointF top = corner + QPointF(i * kUnitsPerCm, 0);
        painter.setPen(QPen(line, 1));
        painter.drawLine(top, top + QPointF(0, down));
        if (i > 0) {
            const QString label = QString::number(i);
            painter.setPen(number);
            painter.drawText(QPointF(top.x() - metrics.horizontalAdvance(label) / 2, top.y() - kLabelGap), label);
        }
    }
    const int rows = MakeUnits::unitCount(down, kUnitsPerCm);
    for (int j = 0; j <= rows; ++j) {
        const QPointF left = corner + QPointF(0, j * kUnitsPerCm);
        painter.setPen(QPen(line, 1));
        painter.drawLine(left, left + QPointF(across, 0));
        if (j > 0) {
            const QString label = QString::number(j);
            painter.setPen(number);
            painter.drawText(QPointF(left.x() - kLabelGap - metrics.horizontalAdvance(label), left.y()), label);
        }
    }
}

void drawGrid(QPainter& painter, const QPointF& corner, double across, double down, double step)
{
    const int columns = MakeUnits::unitCount(across, step);
    for (int i = 0; i <= columns; ++i) {
        const QPointF top = corner + QPointF(i * step, 0);
        painter.drawLine(top, top + QPointF(0, down));
    }
    const int rows = MakeUnits::unitCount(down, step);
    for (int j = 0; j <= rows; ++j) {
        const QPointF left = corner + QPointF(0, j * step);
        painter.drawLine(left, left + QPointF(across, 0));
    }
}

void drawTopPicture(QPainter& painter, const QRectF& mat, bool t8)
{
    if (t8) {
        const QPixmap top = picture(":/images/Make_icon/plate_icon.png");
        painter.drawPixmap(int(mat.x() + mat.center().x() - top.width() / 2), int(mat.y() + 7), top);
    } else {
        const QPixmap top = picture(":/images/Make_icon/top_T6.png");
        painter.drawPixmap(int(mat.center().x() - top.width() / 2), int(mat.y() + 9), top);
    }
}

bool drawSideGrips(QPainter& painter, const QRectF& mat, const QRectF& sheet)
{
    const QPixmap side = picture(":/images/Make_icon/plate_icon_1.png");
    if (side.isNull())
        return false;
    // x is measured from the mat and y from the sheet. With a sheet 300 high and a picture 40
    // high, the grips start 11, 130 and 249 below the sheet's top.
    const int x = int(mat.x() + 7);
    painter.drawPixmap(x, int(sheet.y() + 11), side);
    painter.drawPixmap(x, int(sheet.center().y() - side.height() / 2), side);
    painter.drawPixmap(x, int(sheet.bottom() - 11 - side.height()), side);
    return true;
}

void drawInsertDirection(QPainter& painter, const QRectF& usable, const QString& text)
{
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    // The point is where the text's baseline starts, 120 left of the corner and 37 above it,
    // whatever the text's length; a longer translation runs on to the right.
    painter.drawText(usable.topRight() - QPointF(120, 37), text);
}

void drawFeatherHolds(QPainter& painter, const QRectF& mat, const QRectF& usable, const QRectF& sheet)
{
    const QPixmap top = picture(":/images/Make_icon/FeatherHold_top.png");
    painter.drawPixmap(int(usable.right() - top.width()), int(mat.top() + 8), top);
    const QPixmap bottom = picture(":/images/Make_icon/FeatherHold_bottom.png");
    painter.drawPixmap(int(sheet.left()), int(mat.bottom() - bottom.height() - 8), bottom);
}

void drawT7Pictures(QPainter& painter, const QRectF& mat, const QRectF& usable, const QRectF& sheet)
{
    const QPixmap arrow = MakeUnits::fittedPicture(":/images/Make_icon/JT_t7.png", 25, 38);
    painter.drawPixmap(int(usable.x() - 25), int(mat.y() + 11.34), arrow);
    painter.drawPixmap(int(usable.right()), int(usable.bottom() + 14.175), arrow);
    painter.drawPixmap(int(usable.x() + 11.34), int(mat.y() + 22.68),
                       MakeUnits::fittedPicture(":/images/Make_icon/ferrow_T7.png", 80, 20));
    const QPixmap hold = MakeUnits::fittedPicture(":/images/Make_icon/FeatherHold_top.png", 90, 20);
    // Uses the width of the picture as returned, so its right end meets the usable area's edge
    // even if it came out narrower than 90.
    painter.drawPixmap(int(usable.right() - hold.width()), int(mat.y() + 22.68), hold);
    const QPixmap text = MakeUnits::fittedPicture(":/images/Make_icon/text.png", 170, 20);
    painter.drawPixmap(int(sheet.left()), int(mat.bottom() - text.height() - 13), text);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    // The radius of 9 is half the height of 18, which makes both ends half circles.
    painter.drawRoundedRect(QRectF(int(mat.center().x() - 18), int(mat.bottom() - 34), 36, 18), 9, 9);
}

// Width and height are maximised separately, so the result may match no single card: 6 x 9 and 8 x
// 5 give 8 x 9. An empty list gives 0 x 0.
QSizeF largestCard(const QList<ADAPTER_SIZES_DATA>& sizes)
{
    double width = 0.0;
    double height = 0.0;
    for (const ADAPTER_SIZES_DATA& size : sizes) {
        width = qMax(width, units(size.width));
        height = qMax(height, units(size.height));
    }
    return QSizeF(width, height);
}

QRectF fourCardArea(const QRectF& mat, const PLATE_SIZE_RECORD& card)
{
    return mat.adjusted(units(card.d1), 0, -units(card.d2), 0);
}

// Slot 3 is row 1, column 1. A column step spans left strip, largest card, right strip and the gap
// d3: with 1, 10, 1 and 2 cm it is 14 cm. The slot isn't range-checked.
QPointF fourCardSlot(const QPointF& usableCorner, const PLATE_SIZE_RECORD& card, const QSizeF& largest, int slot)
{
    const int row = slot / 2;
    const int column = slot % 2;
    const double columnStep = units(card.d5) + largest.width() + units(card.d6) + units(card.d3);
    const double rowStep = largest.height() + units(card.d7) + units(card.d4);
    return usableCorner + QPointF(column * columnStep, row * rowStep);
}

QRectF drawFourCardHolder(QPainter& painter, const QRectF& mat, const PLATE_SIZE_RECORD& card)
{
    const QRectF area = fourCardArea(mat, card);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCardBlue);
    // The blue covers the whole mat first; the card area painted over it leaves blue bars d1 and
    // d2 wide at the sides.
    painter.drawRoundedRect(mat, 2, 2);
    painter.setBrush(kCardArea);
    painter.drawRoundedRect(area, 2, 2);
    return area;
}

void drawFourCardSlot(QPainter& painter, const QPointF& slotCorner, const PLATE_SIZE_RECORD& card,
                      const QSizeF& largest, int slot, const QSizeF& sheet, const QColor& sheetFill,
                      const QList<ADAPTER_SIZES_DATA>& sizes)
{
    const QPointF& o = slotCorner;
    const double stripLeft = units(card.d5);
    // The strips reach d7 below the largest card, which leaves room for the size names under it.
    const double stripHeight = largest.height() + units(card.d7);
    const QRectF leftStrip(o.x(), o.y(), stripLeft, stripHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCardBlue);
    painter.drawRect(leftStrip);
    painter.drawRect(QRectF(o.x() + stripLeft + largest.width(), o.y(), units(card.d6), stripHeight));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawText(leftStrip.bottomRight() + QPointF(2, 0), QString::number(slot + 1));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    const QPointF cardCorner(o.x() + stripLeft, o.y());
    painter.drawRect(QRectF(cardCorner, largest));
    const QFontMetricsF metrics(painter.font());
    // The sheet is painted within this loop, so an empty size list leaves just the white room.
    for (const ADAPTER_SIZES_DATA& size : sizes) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(sheetFill);
        painter.drawRect(QRectF(cardCorner, sheet));
        const QRectF sized(cardCorner, QSizeF(units(size.width), units(size.height)));
        const QPointF end = sized.topRight() + QPointF(0, stripHeight);
        painter.setPen(QPen(kCardBlue, 1));
        painter.drawLine(sized.topRight(), end);
        // Works on a copy because remove changes the string in place. Every capital R goes, so a
        // name such as "R20" reads "20".
        const QString name = QString(size.name).remove(QLatin1Char('R'));
        painter.setPen(QPen(Qt::white, 1));
        // Moved left by its own width so the name ends at its line.
        painter.drawText(end - QPointF(metrics.horizontalAdvance(name), 0), name);
    }
}

}
