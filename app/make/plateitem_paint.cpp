// The mat button's thumbnail: the mat by kind, its area, rulers or grid, the
// family's marks and the visible elements, fitted into 113 x 120 and drawn
// anew on every paint.
#include "plateitem.h"

#include "common.h"
#include "makepaint.h"
#include "makerecordutil.h"
#include "makeunits.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

using MakeUnits::kUnitsPerCm;
using MakeUnits::safeLength;

namespace {
constexpr double kNoneFrame = 30;     // a "None" mat is measured this much larger
constexpr double kMaxPenWidth = 1000; // units; a record's stroke width beyond it is not drawn wider
const QColor kCardBlue(QStringLiteral("#0078D6"));
const QColor kCardBand(129, 177, 180, 255);
const QColor kContrast(QStringLiteral("#191A1A"));

// Callers pass the mat record's scale as the opacity. QColor takes alpha only from 0 to 1, so the
// value is clamped first: 1.5 becomes 1 and -0.2 becomes 0.
QColor colourFrom(const QString& text, float opacity)
{
    QColor colour = MakeUnits::recordColor(text, QColor(QStringLiteral("#404040")));
    colour.setAlphaF(qBound(0.0f, opacity, 1.0f));
    return colour;
}

// Margins (cm) a record may hold: not finite or negative ones count as 0.
QRectF safeMargins(const QRectF& m)
{
    return QRectF(safeLength(m.x()), safeLength(m.y()), safeLength(m.width()), safeLength(m.height()));
}

// The QRectF holds four margins, not a rectangle: x and width are the two across, y and height the
// two down. With x = 1 and width = 0.5 the sides take 1.5 cm, returned in drawing units.
double sideSum(const QRectF& m) { return (m.x() + m.width()) * kUnitsPerCm; }
double endSum(const QRectF& m) { return (m.y() + m.height()) * kUnitsPerCm; }

// Measured in the painter's current font, so the font has to be set before labels are placed with
// this.
double labelWidth(const QPainter& painter, const QString& label)
{
    return QFontMetricsF(painter.font()).boundingRect(label).width();
}

// Starts from the record's own pen and adjusts it by cut type; the pre-cut type counts only within
// "_ct_pc". There, text in an SVG font gets a thin line in its fill colour, a "_ct_hb" pre-cut
// takes its stroke attributes, and anything else has no outline.
QPen pathPen(const PATH_INFO& path)
{
    QPen pen = path.pen;
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    const QString& c = path.cutType;
    const QString& p = path.preCutType;
    const auto& attributes = path.elementData.attributes;
    if (c == QLatin1String("_ct_hb") || c == QLatin1String("_ct_vav")) {
        // unchanged
    } else if (c == QLatin1String("_ct_ck") || c == QLatin1String("_ct_yw") || c == QLatin1String("_ct_kh")) {
        pen.setWidthF(1.0);
    } else if (c == QLatin1String("_ct_yd")) {
        pen.setStyle(Qt::DashLine);
        pen.setColor(Qt::gray);
    } else if (c == QLatin1String("_ct_pc")) {
        if (path.elementData.usesSvgFont) {
            pen.setColor(QColor(attributes.value(QStringLiteral("fill"))));
            pen.setWidthF(1);
        } else if (p == QLatin1String("_ct_hb")) {
            pen.setColor(QColor(attributes.value(QStringLiteral("stroke"))));
            const double width = attributes.value(QStringLiteral("stroke-width")).toFloat();
            // Text that is not a number converts to 0, and a pen of width 0 is drawn by Qt as a
            // one-pixel line at any scale. So "2.5" stays 2.5, "abc" gives the one-pixel line and
            // "5000" is cut to 1000.
            pen.setWidthF(qIsFinite(width) && width > 0 ? qMin(width, kMaxPenWidth) : 0.0);
        } else {
            pen.setStyle(Qt::NoPen);
        }
    } else if (c == QLatin1String("_ct_ax")) {
        pen.setWidthF(2.0);
    } else {
        pen.setWidthF(1.0);
    }
    return pen;
}

// The cut types listed first are drawn as outlines without a fill. A Qt::NoBrush brush still
// reports black as its colour, which drawElements relies on when it compares the brush colour with
// white.
QBrush pathBrush(const PATH_INFO& path)
{
    const QString& c = path.cutType;
    if (c == QLatin1String("_ct_hb") || c == QLatin1String("_ct_vav") || c == QLatin1String("_ct_ck")
        || c == QLatin1String("_ct_yw") || c == QLatin1String("_ct_kh") || c == QLatin1String("_ct_ax")
        || c == QLatin1String("_ct_dk"))
        return Qt::NoBrush;
    QBrush brush = path.brush;
    if (c == QLatin1String("_ct_pc")) {
        if (path.elementData.usesSvgFont)
            return Qt::NoBrush;
        if (path.preCutType == QLatin1String("_ct_yd"))
            brush.setColor(QColor(QStringLiteral("#494949")));
    }
    return brush;
}
}

void PlateItem::paintEvent(QPaintEvent* event)
{
    // the new-mat button shows only its face and caption
    if (isNewPlateButton())
        return;
    // Built anew before the base class paints, so a changed "enable" property, unit setting or
    // machine shows at the next paint without any cache to invalidate.
    drawThumbnail();
    // a new icon repaints the face, and with it this button: only on a change
    const QImage shown = m_thumbnail.toImage();
    // QImage compares pixels, so the repaint that setIcon causes yields an equal image and the
    // chain stops there.
    if (m_faceButton && shown != m_shownImage) {
        m_shownImage = shown;
        m_faceButton->setIcon(QIcon(m_thumbnail));
    }
    QPushButton::paintEvent(event);
}

// Works in drawing units: first the mat size W by H, then the material area wa by ha, then a
// transform that fits the mat into the pixmap, and last the drawing itself. The draw methods get
// these sizes and draw in mat coordinates, leaving the scaling to the painter.
void PlateItem::drawThumbnail()
{
    ++m_thumbnailDraws;
    const Common* common = Common::Instance();
    const QString& kind = m_plateData.plateType;
    const bool none = kind == QLatin1String("None");
    const QRectF margins = safeMargins(m_plateData.marginRect1);

    double W = safeLength(m_plateData.plateWidth) * kUnitsPerCm;
    double H = safeLength(m_plateData.plateHeight) * kUnitsPerCm;
    // A "None" mat takes its height from the adapter size instead of the plate record. The frame
    // added here only makes the mat count as larger when it is scaled; drawNoneMat takes it off
    // again.
    if (none) {
        H = safeLength(m_adapterSizeData.height) * kUnitsPerCm + kNoneFrame;
        W += kNoneFrame;
    }
    double wa = 0;
    double ha = 0;
    // With m_hasPCType set the area comes from the paper: on a T8 the size named by the plate
    // record, otherwise the paper's own size. A name that is not in the list gives an empty area,
    // not an error.
    if (m_hasPCType && common->currentMachineIsT8()) {
        const ADAPTER_SIZES_DATA size = findPaperSize(m_plateData.sizeName);
        wa = safeLength(size.width) * kUnitsPerCm;
        ha = safeLength(size.height) * kUnitsPerCm;
    } else if (m_hasPCType) {
        wa = safeLength(m_paperData.width) * kUnitsPerCm;
        ha = safeLength(m_paperData.height) * kUnitsPerCm;
    } else {
        wa = safeLength(m_adapterSizeData.width) * kUnitsPerCm;
        ha = safeLength(m_adapterSizeData.height) * kUnitsPerCm;
    }
    // A material taller than the mat stretches the mat to hold it with its top and bottom margins:
    // H = 300, ha = 320 and margins of 20 give 340. The width is not stretched.
    if (ha > H)
        H = ha + endSum(margins);

    float sx = 1;
    float sy = 1;
    float tw = kThumbWidth;
    float th = kThumbHeight;
    // The longer side sets one scale for both axes. A 400 by 300 mat gets 113 / 400 = 0.2825 and
    // is 84.75 pixels high; a 300 by 400 one gets 0.3 and is 90 wide. A square mat is scaled
    // separately on each axis and fills 113 by 120. A mat of zero size keeps scale 1, which avoids
    // a division by zero.
    if (W > H) {
        sx = sy = float(kThumbWidth / W);
        th = float(sx * H);
    } else if (H > W) {
        sx = sy = float(kThumbHeight / H);
        tw = float(sy * W);
    } else if (W > 0) {
        sx = float(kThumbWidth / W);
        sy = float(kThumbHeight / W);
        tw = float(sx * W);
        th = float(sy * H);
    }
    QTransform transform;
    if (none)
        transform.translate(20, 20);
    transform.scale(sx, sy);
    float s = 1;
    // Fitting the height to 120 can leave a nearly square mat too wide. At 390 by 400 the scale
    // 0.3 gives a width of 117, so s = 113 / 117, about 0.966, brings it to 113 and the height to
    // about 115.9.
    if (tw > kThumbWidth) {
        s = kThumbWidth / tw;
        tw = kThumbWidth;
        th *= s;
    } else if (th > kThumbHeight) {
        s = kThumbHeight / th;
        th = kThumbHeight;
        tw *= s;
    }
    // Factors multiplied on the right apply after what is already there, so a point is scaled to
    // pixels, shifted (for "None"), shrunk by s and only then moved into place. The order matters:
    // with s at 1, the 20-pixel shift of a "None" mat is itself reduced to about 16.5 across and
    // 16.7 down.
    transform *= QTransform::fromScale(s, s);
    if (none)
        transform *= QTransform::fromScale(0.8230088, 0.8333333);
    // Centres the mat across, around x = 56, but leaves it at the top: a mat 90 wide starts at 56
    // - 45 = 11.
    transform *= QTransform::fromTranslate(56 - tw / 2, 0);
    m_transform = transform;

    QPixmap thumbnail(kThumbWidth, kThumbHeight);
    thumbnail.fill(QColor(100, 100, 100, 0));
    {
        // The painter lives only in this block because it must have finished with the pixmap
        // before the pixmap is copied to m_thumbnail.
        QPainter painter(&thumbnail);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.setTransform(transform);
        const QColor line = common->calculateLineColor(QColor(m_plateData.colour2));
        // Opacity is painter state, so setting it ahead of the drawing dims the mat, its rulers
        // and the elements alike.
        if (!isAvailable())
            painter.setOpacity(0.4);
        // A kind or card type that matches none of these draws no mat, yet its elements still
        // appear.
        if (kind == QLatin1String("General")) {
            drawGeneralMat(painter, W, H, wa, ha, line);
        } else if (none) {
            drawNoneMat(painter, W, H, wa, ha);
        } else if (kind == QLatin1String("Card")) {
            if (m_plateData.sizeRecord.cardType == QLatin1String("Single"))
                drawSingleCard(painter, W, H, wa, ha);
            else if (m_plateData.sizeRecord.cardType == QLatin1String("Four"))
                drawFourCard(painter, W, H, wa, ha);
        }
        // Elements come last so that they lie on top of the mat; they share its transform.
        if (!m_elementInfoMap.isEmpty())
            drawElements(painter);
    }
    m_thumbnail = thumbnail;
}

// R is the whole mat, A what its margins leave free, and C the material, laid at A's top left
// corner with its own size, so C need not fill A. The rulers go over the material and the
// registration marks over the rulers, so the order of drawing matters.
void PlateItem::drawGeneralMat(QPainter& painter, double W, double H, double wa, double ha, const QColor& lineColour)
{
    const Common* common = Common::Instance();
    const QRectF R(0, 0, W, H);
    const QRectF A = MakeUnits::insetByCm(R, safeMargins(m_plateData.marginRect1));
    const QRectF C(A.x(), A.y(), wa, ha);
    QColor line = lineColour;

    painter.setPen(Qt::NoPen);
    painter.setBrush(colourFrom(m_plateData.colour1, m_plateData.scale));
    painter.drawRoundedRect(R, 24, 24);
    const QPixmap top = MakeUnits::picture(":/images/Make_icon/plate_icon.png");
    painter.drawPixmap(QPointF(int(R.x() + R.center().x() - top.width() / 2), int(R.y() + 7)), top);

    // Paper is drawn as a white sheet at full strength, without the record's opacity, and the free
    // area is outlined so that it stays visible around a smaller sheet. The white ruler lines then
    // do not show on the sheet itself.
    if (m_hasPCType) {
        line = Qt::white;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QColor(QStringLiteral("#707070")));
        painter.drawRect(A);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(C);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colourFrom(m_plateData.colour2, m_plateData.scale));
        painter.drawRect(C);
    }

    // The T7 test is reached only when currentMachineIsT6() is true; a machine for which that is
    // false gets the insert-direction marks whatever the T7 test would say.
    const bool t6 = common->currentMachineIsT6();
    if (!t6) {
        const QPixmap side = MakeUnits::picture(":/images/Make_icon/plate_icon_1.png");
        const int x = int(R.x() + 7);
        painter.drawPixmap(QPointF(x, int(C.y() + 11)), side);
        painter.drawPixmap(QPointF(x, int(C.center().y() - side.height() / 2)), side);
        // The lowest mark subtracts its own height so that its bottom edge, not its top, lies 11
        // units inside the material, mirroring the upper one.
        painter.drawPixmap(QPointF(x, int(C.bottom() - 11 - side.height())), side);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(16);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        painter.drawText(A.topRight() - QPointF(120, 37), tr("Insert Direction"));
    } else if (common->currentMachineIsT7()) {
        const QPixmap arrow = MakeUnits::fittedPicture(":/images/Make_icon/JT_t7.png", 25, 38);
        painter.drawPixmap(QPointF(int(A.x() - 25), int(R.y() + 11.34)), arrow);
        painter.drawPixmap(QPointF(int(A.right()), int(A.bottom() + 14.175)), arrow);
        painter.drawPixmap(QPointF(int(A.x() + 11.34), int(R.y() + 22.68)),
                           MakeUnits::fittedPicture(":/images/Make_icon/ferrow_T7.png", 80, 20));
        const QPixmap hold = MakeUnits::fittedPicture(":/images/Make_icon/FeatherHold_top.png", 90, 20);
        painter.drawPixmap(QPointF(int(A.right() - hold.width()), int(R.y() + 22.68)), hold);
        const QPixmap text = MakeUnits::fittedPicture(":/images/Make_icon/text.png", 170, 20);
        painter.drawPixmap(QPointF(int(C.left()), int(R.bottom() - text.height() - 13)), text);
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        // A radius of 9 on a height of 18 makes the ends full half circles; the shape is centred
        // across and ends 16 units above the mat's lower edge.
        painter.drawRoundedRect(QRectF(int(R.center().x() - 18), int(R.bottom() - 18 - 16), 36, 18), 9, 9);
    } else {
        const QPixmap holdTop = MakeUnits::picture(":/images/Make_icon/FeatherHold_top.png");
        painter.drawPixmap(QPointF(int(A.right() - holdTop.width()), int(R.top() + 8)), holdTop);
        const QPixmap holdBottom = MakeUnits::picture(":/images/Make_icon/FeatherHold_bottom.png");
        painter.drawPixmap(QPointF(int(C.left()), int(R.bottom() - holdBottom.height() - 8)), holdBottom);
    }

    drawGeneralRulers(painter, A, W, H, line);

    if (!m_hasPCType)
        return;
    // The mark frame is measured from the sheet C, not from the mat, so the marks follow the paper
    // size.
    const QRectF K = MakeUnits::insetByCm(C, safeMargins(m_paperData.markInsets));
    MakePaint::drawMachineRegistrationMarks(painter, C, K);
}

// Draws the grid and its labels over the free area A. Note that getMetric() returning true selects
// inches here. The tick offsets are measured from A's top left corner, and the pen is switched
// between line and label colour at each tick.
void PlateItem::drawGeneralRulers(QPainter& painter, const QRectF& A, double W, double H, const QColor& line)
{
    const bool inch = Common::Instance()->getMetric();
    const QRectF margins = safeMargins(m_plateData.marginRect1);
    const QString unit = inch ? QStringLiteral("inch") : QStringLiteral("cm");
    QFont font = painter.font();
    font.setBold(false);
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setBrush(Qt::NoBrush);
    const QTransform T = painter.transform();

    const QList<MakeUnits::RulerTick> columns = MakeUnits::rulerTicks(W - sideSum(margins), inch);
    for (const MakeUnits::RulerTick& tick : columns) {
        const QPointF P1 = A.topLeft() + QPointF(tick.offset, 0);
        painter.setPen(line);
        painter.drawLine(P1, P1 + QPointF(0, A.height()));
        painter.setPen(Qt::white);
        // The zero tick carries the unit name instead of a number: once above the corner and once
        // turned upright beside it.
        if (tick.offset == 0) {
            painter.drawText(QPointF(P1.x(), P1.y() - 3), unit);
            painter.save();
            painter.setWorldTransform(T);
            // After the turn by -90 degrees text runs upwards, so its start is moved down by the
            // label's width to make it end level with the top of the area. The save and restore
            // around this keep the turn away from the next ticks.
            painter.translate(P1.x() - 2, P1.y() + labelWidth(painter, unit));
            painter.rotate(-90);
            painter.drawText(QPointF(0, 0), unit);
            painter.restore();
        } else if (!tick.label.isEmpty()) {
            painter.drawText(QPointF(P1.x() - labelWidth(painter, tick.label) / 2, P1.y() - 3), tick.label);
        }
    }
    const QList<MakeUnits::RulerTick> rows = MakeUnits::rulerTicks(H - endSum(margins), inch);
    for (const MakeUnits::RulerTick& tick : rows) {
        const QPointF P1 = A.topLeft() + QPointF(0, tick.offset);
        painter.setPen(line);
        painter.drawLine(P1, P1 + QPointF(A.width(), 0));
        // The zero row has no label, since the column pass has already put the unit name at that
        // corner.
        if (tick.offset > 0 && !tick.label.isEmpty()) {
            painter.setPen(Qt::white);
            painter.drawText(QPointF(P1.x() - labelWidth(painter, tick.label) - 3, P1.y()), tick.label);
        }
    }
}

// Takes the extra frame off W and H before laying out, so the mat is drawn at its real size within
// the larger measure. Its grid is in centimetres whatever the unit setting is.
void PlateItem::drawNoneMat(QPainter& painter, double W, double H, double wa, double ha)
{
    const QRectF margins = safeMargins(m_plateData.marginRect1);
    const QRectF R(0, 0, W - kNoneFrame, H - kNoneFrame);
    const QRectF A = MakeUnits::insetByCm(R, margins);
    const QRectF C(A.x(), A.y(), wa, ha);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colourFrom(m_plateData.colour1, m_plateData.scale));
    painter.drawRoundedRect(R, 2, 2);
    if (m_hasPCType) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QColor(QStringLiteral("#707070")));
        painter.drawRect(A);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
    } else {
        painter.setBrush(colourFrom(m_plateData.colour2, m_plateData.scale));
    }
    painter.drawRect(C);

    QFont font = painter.font();
    font.setPixelSize(6);
    painter.setFont(font);
    painter.setBrush(Qt::NoBrush);
    const double across = W - kNoneFrame - sideSum(margins);
    const double down = H - kNoneFrame - endSum(margins);
    const QColor white(QStringLiteral("#FFFFFF"));
    const QColor black(QStringLiteral("#000000"));
    const int n = MakeUnits::unitCount(across, kUnitsPerCm);
    QPointF P1 = A.topLeft();
    for (int k = 0; k <= n; ++k, P1 += QPointF(kUnitsPerCm, 0)) {
        painter.setPen(white);
        painter.drawLine(P1, P1 + QPointF(0, down));
        if (k > 0) {
            const QString label = QString::number(k);
            painter.setPen(black);
            painter.drawText(QPointF(P1.x() - labelWidth(painter, label) / 2, P1.y() - 3), label);
        }
    }
    const int m = MakeUnits::unitCount(down, kUnitsPerCm);
    P1 = A.topLeft();
    for (int l = 0; l <= m; ++l, P1 += QPointF(0, kUnitsPerCm)) {
        painter.setPen(white);
        painter.drawLine(P1, P1 + QPointF(across, 0));
        if (l > 0) {
            const QString label = QString::number(l);
            painter.setPen(black);
            painter.drawText(QPointF(P1.x() - labelWidth(painter, label) - 3, P1.y()), label);
        }
    }
}

// The picture is stretched over the whole card; without one the card's background stays undrawn
// and just the material and grid appear. The material colour is used directly here, so the
// record's scale does not make it translucent.
void PlateItem::drawSingleCard(QPainter& painter, double W, double H, double wa, double ha)
{
    const QRectF margins = safeMargins(m_plateData.marginRect1);
    const QRectF R(0, 0, W, H);
    const QRectF A = MakeUnits::insetByCm(R, margins);
    if (!m_cardImage.isNull())
        painter.drawPixmap(R, m_cardImage, QRectF(m_cardImage.rect()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(MakeUnits::recordColor(m_plateData.colour2, QColor(QStringLiteral("#404040"))));
    painter.drawRect(QRectF(A.x(), A.y(), wa, ha));

    // With inches chosen the step is 1.27 cm, which is half an inch; otherwise it is one
    // centimetre. The grid has no labels.
    const double g = Common::Instance()->getMetric() ? kUnitsPerCm * 1.27 : kUnitsPerCm;
    const double down = H - endSum(margins);
    const double across = W - sideSum(margins);
    painter.setPen(QColor(QStringLiteral("#FFFFFF")));
    const int n = MakeUnits::unitCount(across, g);
    for (int i = 0; i <= n; ++i) {
        const QPointF P1 = A.topLeft() + QPointF(i * g, 0);
        painter.drawLine(P1, P1 + QPointF(0, down));
    }
    const int m = MakeUnits::unitCount(down, g);
    for (int j = 0; j <= m; ++j) {
        const QPointF P1 = A.topLeft() + QPointF(0, j * g);
        painter.drawLine(P1, P1 + QPointF(across, 0));
    }
}

// Draws a blue holder with a lighter band inside it and, within the band's margins, two rows of
// two card slots. Each slot has room for the largest card size and marks the right edge of every
// size in the record.
void PlateItem::drawFourCard(QPainter& painter, double W, double H, double wa, double ha)
{
    const PLATE_SIZE_RECORD& card = m_plateData.sizeRecord;
    const double u = kUnitsPerCm;
    const double d1 = safeLength(card.d1) * u;
    const double d2 = safeLength(card.d2) * u;
    const double d3 = safeLength(card.d3) * u;
    const double d4 = safeLength(card.d4) * u;
    const double d5 = safeLength(card.d5) * u;
    const double d6 = safeLength(card.d6) * u;
    const double d7 = safeLength(card.d7) * u;
    // Centres the holder on x = 176: a width of 300 runs from 26 to 326.
    const QRectF R(176 - W / 2, 50, W, H);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCardBlue);
    painter.drawRoundedRect(R, 2, 2);
    const QRectF S = R.adjusted(d1, 0, -d2, 0);
    painter.setBrush(kCardBand);
    painter.drawRoundedRect(S, 2, 2);
    const QRectF B = MakeUnits::insetByCm(S, safeMargins(m_plateData.marginRect1));
    double maxW = 0;
    double maxH = 0;
    // Width and height are maximised separately, so they may come from different sizes: 5 by 7 and
    // 6 by 4 give a slot of 6 by 7. An empty list leaves both at 0.
    for (const ADAPTER_SIZES_DATA& size : m_plateData.sizes) {
        maxW = qMax(maxW, safeLength(size.width) * u);
        maxH = qMax(maxH, safeLength(size.height) * u);
    }
    int slot = 0;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            ++slot;
            // The slot step is one whole slot plus the gap to the next. With side strips of 10
            // each, a widest card of 100 and a gap of 5, the second column starts 125 to the
            // right. Slots are numbered row by row: 1 and 2 above, 3 and 4 below.
            const QPointF O = B.topLeft() + QPointF((d5 + maxW + d6 + d3) * c, (maxH + d7 + d4) * r);
            const QRectF numbers(O.x(), O.y(), d5, maxH + d7);
            painter.setPen(Qt::NoPen);
            painter.setBrush(kCardBlue);
            painter.drawRect(numbers);
            painter.drawRect(QRectF(O.x() + d5 + maxW, O.y(), d6, maxH + d7));
            painter.setPen(Qt::white);
            painter.drawText(numbers.bottomRight() + QPointF(2, 0), QString::number(slot));
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawRect(QRectF(O.x() + d5, O.y(), maxW, maxH));
            for (const ADAPTER_SIZES_DATA& size : m_plateData.sizes) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(QStringLiteral("#404040")));
                painter.drawRect(QRectF(O.x() + d5, O.y(), wa, ha));
                const QRectF Z(O.x() + d5, O.y(), safeLength(size.width) * u, safeLength(size.height) * u);
                // The line starts at this size's top right corner and runs past the slot's full
                // height through the strip below, so lines of short and tall sizes all end level.
                // The name is then placed to finish at the line.
                const QPointF end = Z.topRight() + QPointF(0, maxH + d7);
                painter.setPen(kCardBlue);
                painter.drawLine(Z.topRight(), end);
                // Removes each capital R from a copy, so "5R" is shown as "5" and the record keeps
                // its name.
                const QString name = QString(size.name).remove(QLatin1Char('R'));
                painter.setPen(Qt::white);
                painter.drawText(end - QPointF(labelWidth(painter, name), 0), name);
            }
        }
    }
}

// The map is walked in ascending key order, so elements with higher keys cover those with lower
// ones. A hidden element drops all its paths, and a hidden path drops its children too.
void PlateItem::drawElements(QPainter& painter)
{
    const QTransform base = painter.transform();
    const QColor white(QStringLiteral("#FFFFFF"));
    auto drawPath = [&](const PATH_INFO& path) {
        QPen pen = pathPen(path);
        const QBrush brush = pathBrush(path);
        // A white fill gets a dark outline colour to stay visible. This changes the colour but not
        // the style, so a path whose pen is Qt::NoPen remains without an outline.
        if (path.cutType == QLatin1String("_ct_pc") && brush.color() == white)
            pen.setColor(kContrast);
        else if (path.cutType != QLatin1String("_ct_pc"))
            MakePaint::keepOffSheet(pen, brush, QColor(m_plateData.colour2));
        if (path.elementData.type == kElementTypeImage) {
            // The image's own transform applies first and the mat's fit second, so the factors
            // cannot be swapped. The base is put back at once because ordinary paths are drawn
            // with the mat's transform alone.
            painter.setTransform(path.transform * base);
            painter.drawImage(QPointF(0, 0), path.image);
            painter.setTransform(base);
        } else {
            painter.setPen(pen);
            painter.setBrush(brush);
            painter.drawPath(path.path);
        }
    };
    // qAsConst keeps the loop from detaching, and so copying, the shared map.
    for (const ELEMENT_INFO& element : qAsConst(m_elementInfoMap)) {
        if (!element.isVisible)
            continue;
        for (const PATH_INFO& path : element.pathList) {
            if (!path.isVisible)
                continue;
            // A flattened merge is drawn through its children, one level deep, in place of its own
            // path.
            if (isFlattenMerge(path)) {
                for (const PATH_INFO& child : path.childList)
                    drawPath(child);
            } else {
                drawPath(path);
            }
        }
    }
}
