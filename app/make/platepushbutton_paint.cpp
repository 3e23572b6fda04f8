// The plate card's thumbnail: the mat by kind, its rulers and marks, the sheet
// and the visible elements, scaled into 150 x 160.
#include "platepushbutton.h"

#include "common.h"
#include "logcategories.h"
#include "makepaint.h"
#include "makerecordutil.h"
#include "makeunits.h"
#include <QPainter>

using MakeUnits::isColorClose;
using MakeUnits::kUnitsPerCm;

namespace {
constexpr int kThumbWidth = 150;
constexpr int kThumbHeight = 160;
constexpr double kNoneFrame = 30;   // a "None" mat is drawn this much larger
constexpr double kInch = 72.009;
const QColor kContrast(QStringLiteral("#191A1A"));

// A colour from a mat record text ("#404040" when empty), with the opacity
// when one is given.
QColor matColour(const QString& text, float opacity, bool withOpacity)
{
    QColor colour = MakeUnits::recordColor(text, QColor(QStringLiteral("#404040")));
    // The opacity is limited first because setAlphaF takes 0 to 1 only; a record value of 1.4
    // gives a fully opaque colour.
    if (withOpacity)
        colour.setAlphaF(qBound(0.0f, opacity, 1.0f));
    return colour;
}

QRectF usableOf(const QRectF& mat, const QRectF& margins)
{
    return MakeUnits::insetByCm(mat, margins);
}
}

// Works out the mat size W x H and the sheet size w x h in units, fits the mat into the icon with
// one transform, then paints the mat by kind and the elements over it. The helpers draw in mat
// units and leave the scaling to that transform.
void PlatePushButton::drawCanvasImage()
{
    ++m_thumbnailDraws;
    const Common* common = Common::Instance();
    const QString& kind = m_plateData.plateType;
    const QRectF& margins = m_plateData.marginRect1;

    using MakeUnits::safeLength;
    double W = safeLength(m_plateData.plateWidth) * kUnitsPerCm;
    double H = safeLength(m_plateData.plateHeight) * kUnitsPerCm;
    if (kind == QLatin1String("None")) {
        // The width comes from the plate record but the height from m_plateSize. Both get the
        // extra frame, which drawNoneMat takes off again, so the two places must use the same
        // constant.
        W = safeLength(m_plateData.plateWidth) * kUnitsPerCm + kNoneFrame;
        H = safeLength(m_plateSize.height) * kUnitsPerCm + kNoneFrame;
    }
    double w = 0.0;
    double h = 0.0;
    // The sheet size has three sources: in paper mode a T8 looks up the plate's size name in the
    // paper's size list and other machines use the paper record itself; outside paper mode the
    // plate size counts.
    if (m_bPaperMode && common->currentMachineIsT8()) {
        const ADAPTER_SIZES_DATA size = findPaperSize(m_plateData.sizeName);
        w = safeLength(size.width) * kUnitsPerCm;
        h = safeLength(size.height) * kUnitsPerCm;
    } else if (m_bPaperMode) {
        w = safeLength(m_paperData.width) * kUnitsPerCm;
        h = safeLength(m_paperData.height) * kUnitsPerCm;
    } else {
        w = safeLength(m_plateSize.width) * kUnitsPerCm;
        h = safeLength(m_plateSize.height) * kUnitsPerCm;
    }
    // A sheet longer than the mat stretches the mat to the sheet plus the top and bottom margins,
    // which the rectangle keeps in y and height. With a sheet of 30 cm, a mat of 29 cm and margins
    // of 1 and 2 cm, H becomes 33 cm.
    if (h > H)
        H = h + (safeLength(margins.y()) + safeLength(margins.height())) * kUnitsPerCm;
    // Must be set before painting: the mat helpers take their rectangle from these two members,
    // not from arguments.
    m_matWidth = W;
    m_matHeight = H;

    const QTransform transform = MakePaint::thumbnailTransform(W, H, kThumbWidth, kThumbHeight, kind == QLatin1String("None"));
    m_thumbTransform = transform;

    QPixmap thumbnail(kThumbWidth, kThumbHeight);
    // Alpha 0 keeps the area around the mat see-through, so the button's own background shows
    // there.
    thumbnail.fill(QColor(100, 100, 100, 0));
    {
        QPainter painter(&thumbnail);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.setTransform(transform);
        if (kind == QLatin1String("General")) {
            if (!drawGeneralMat(painter, w, h))
                return;
        } else if (kind == QLatin1String("None")) {
            drawNoneMat(painter, w, h);
        } else if (kind == QLatin1String("Card")) {
            // A card type other than these two gets no mat, but its elements are still drawn.
            if (m_plateData.sizeRecord.cardType == QLatin1String("Single"))
                drawSingleCard(painter, w, h);
            else if (m_plateData.sizeRecord.cardType == QLatin1String("Four"))
                drawFourCard(painter, w, h);
        }
        if (!m_elementMap.isEmpty())
            drawElements(painter);
    }
    m_thumbnail = thumbnail;
    setIcon(QIcon(m_thumbnail));
}

// Paints from back to front: mat, top picture, sheet, the parts of the current machine, rulers,
// and in paper mode the registration marks. The result is false only when the side grips of a T8
// cannot be drawn, and drawCanvasImage then drops the thumbnail.
bool PlatePushButton::drawGeneralMat(QPainter& painter, double w, double h)
{
    const Common* common = Common::Instance();
    const QRectF mat(0, 0, m_matWidth, m_matHeight);
    const QRectF usable = usableOf(mat, m_plateData.marginRect1);
    // The sheet starts at the corner of the usable area but keeps its own size, so it may be
    // smaller than that area.
    const QRectF sheet(usable.topLeft(), QSizeF(w, h));

    painter.setPen(Qt::NoPen);
    painter.setBrush(matColour(m_plateData.colour1, m_plateData.scale, true));
    painter.drawRoundedRect(mat, 24, 24);
    MakePaint::drawTopPicture(painter, mat, common->currentMachineIsT8());
    MakePaint::drawSheet(painter, usable, sheet, m_bPaperMode, matColour(m_plateData.colour2, m_plateData.scale, true));

    if (common->currentMachineIsT6()) {
        MakePaint::drawFeatherHolds(painter, mat, usable, sheet);
    } else if (common->currentMachineIsT7()) {
        MakePaint::drawT7Pictures(painter, mat, usable, sheet);
    } else if (common->currentMachineIsT8()) {
        if (!MakePaint::drawSideGrips(painter, mat, sheet)) {
            qCWarning(lcMake) << "Image failed to load:" << ":/images/Make_icon/plate_icon_1.png";
            return false;
        }
        MakePaint::drawInsertDirection(painter, usable, tr("Insert Direction"));
    }

    drawGeneralRulers(painter, usable);

    if (m_bPaperMode)
        MakePaint::drawMachineRegistrationMarks(painter, sheet, MakeUnits::insetByCm(sheet, m_paperData.markInsets));
    return true;
}

// Draws centimetres as short ticks along the top and left edges and inches as lines over the whole
// usable area, with half-inch lines between. Labels are centred or right-aligned by measuring them
// in the font just set on the painter.
void PlatePushButton::drawGeneralRulers(QPainter& painter, const QRectF& usable)
{
    const QRectF& m = m_plateData.marginRect1;
    QFont font;
    font.setPixelSize(6);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const QColor white(QStringLiteral("#FFFFFF"));
    painter.setPen(white);
    painter.setBrush(Qt::NoBrush);
    // The margin rectangle holds four distances in cm: x and width are left and right, y and
    // height top and bottom. This leaves the usable width.
    const double across = m_matWidth - (m.x() + m.width()) * kUnitsPerCm;
    const double down = m_matHeight - (m.y() + m.height()) * kUnitsPerCm;

    const int n = MakeUnits::unitCount(across, kUnitsPerCm);
    for (int i = 0; i <= n; ++i) {
        const double x = usable.left() + i * kUnitsPerCm;
        painter.drawLine(QPointF(x, usable.top()), QPointF(x, usable.top() + 6));
        // The tick at zero has no number.
        if (i >= 1) {
            const QString label = QString::number(i);
            painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2, usable.top() - 3), label);
        }
    }
    const int inchesAcross = MakeUnits::unitCount(across, kInch);
    for (int k = 0; k <= inchesAcross; ++k) {
        // Inch lines are placed from the right edge leftwards, unlike the centimetre ticks, which
        // start at the left.
        const double x = usable.right() - k * kInch;
        painter.drawLine(QPointF(x, usable.top()), QPointF(x, usable.bottom()));
        painter.drawLine(QPointF(x - kInch / 2, usable.top()), QPointF(x - kInch / 2, usable.bottom()));
        if (k >= 1) {
            // Counting backwards makes the numbers rise from left to right although k runs the
            // other way: with 12 inches, k = 1 next to the right edge gets 12 and k = 12 gets 1.
            const QString label = QString::number(inchesAcross + 1 - k);
            painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2, usable.bottom() + 7), label);
        }
    }
    const int mDown = MakeUnits::unitCount(down, kUnitsPerCm);
    for (int j = 0; j <= mDown; ++j) {
        const double y = usable.top() + j * kUnitsPerCm;
        painter.drawLine(QPointF(usable.left(), y), QPointF(usable.left() + 6, y));
        if (j >= 1) {
            const QString label = QString::number(j);
            painter.drawText(QPointF(usable.left() - 3 - metrics.horizontalAdvance(label), y), label);
        }
    }
    const int inchesDown = MakeUnits::unitCount(down, kInch);
    for (int k = 0; k <= inchesDown; ++k) {
        const double y = usable.top() + k * kInch;
        // Both tests keep lines off the lower margin. With a usable height of 5.3 inches, the line
        // at 5 is drawn, and the half line at 5.5 ends the loop.
        if (y > usable.bottom())
            break;
        painter.drawLine(QPointF(usable.left(), y), QPointF(usable.right(), y));
        if (y + kInch / 2 > usable.bottom())
            break;
        painter.drawLine(QPointF(usable.left(), y + kInch / 2), QPointF(usable.right(), y + kInch / 2));
    }
}

void PlatePushButton::drawNoneMat(QPainter& painter, double w, double h)
{
    // Removing the frame gives back the true mat size; the frame only makes the thumbnail
    // transform leave room around it.
    const QRectF mat(0, 0, m_matWidth - kNoneFrame, m_matHeight - kNoneFrame);
    const QRectF usable = usableOf(mat, m_plateData.marginRect1);
    const QRectF sheet(usable.topLeft(), QSizeF(w, h));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#A5A5A5")));
    painter.drawRoundedRect(mat, 2, 2);
    MakePaint::drawSheet(painter, usable, sheet, m_bPaperMode, matColour(m_plateData.colour2, m_plateData.scale, true));
    MakePaint::drawCmRulers(painter, usable.topLeft(), usable.width(), usable.height());
}

void PlatePushButton::drawSingleCard(QPainter& painter, double w, double h)
{
    const QRectF mat(0, 0, m_matWidth, m_matHeight);
    const QRectF usable = usableOf(mat, m_plateData.marginRect1);
    // With no card picture the sheet and the grid are still drawn, on a transparent ground.
    if (!m_cardPixmap.isNull())
        painter.drawPixmap(mat, m_cardPixmap, QRectF(m_cardPixmap.rect()));
    painter.setPen(Qt::NoPen);
    // The sheet colour is used without the record's opacity here, unlike on the other mats.
    painter.setBrush(matColour(m_plateData.colour2, m_plateData.scale, false));
    painter.drawRect(QRectF(usable.topLeft(), QSizeF(w, h)));
    const double step = Common::Instance()->getMetric() ? kUnitsPerCm * 1.27 : kUnitsPerCm;
    // The pen was switched off for the sheet and has to be set again before the grid lines.
    painter.setPen(QColor(QStringLiteral("#FFFFFF")));
    MakePaint::drawGrid(painter, usable.topLeft(), usable.width(), usable.height(), step);
}

void PlatePushButton::drawFourCard(QPainter& painter, double w, double h)
{
    const PLATE_SIZE_RECORD& card = m_plateData.sizeRecord;
    // The middle of the button places the mat: at a width of 184 it is 91, so a mat 100 units wide
    // starts at x = 41.
    const int c = rect().center().x();
    const QRectF mat(c - m_matWidth / 2, 50, m_matWidth, m_matHeight);
    // The margins are applied to the rectangle the holder returns, not to the mat itself.
    const QRectF usable = usableOf(MakePaint::drawFourCardHolder(painter, mat, card), m_plateData.marginRect1);
    // The slots are placed by the largest size in the list, so choosing a smaller card does not
    // move them.
    const QSizeF largest = MakePaint::largestCard(m_plateData.sizes);
    // The chosen card (w x h) in every slot, once per size as the holder lists them.
    for (int slot = 0; slot < 4; ++slot) {
        MakePaint::drawFourCardSlot(painter, MakePaint::fourCardSlot(usable.topLeft(), card, largest, slot), card,
                                    largest, slot, QSizeF(w, h), QColor(QStringLiteral("#404040")), m_plateData.sizes);
    }
}

// Draws the shown entries over the mat with colours that stay visible on the sheet. Each entry
// works on copies of its pen and brush, so the stored records keep their own. The colour steps
// build on each other and their order matters.
void PlatePushButton::drawElements(QPainter& painter)
{
    QColor sheetColour(m_plateData.colour2);
    sheetColour.setAlphaF(qBound(0.0f, m_plateData.scale, 1.0f));
    // Taken before the first entry and handed to each one, so an entry starts from the thumbnail
    // transform and not from what the one before it left.
    const QTransform base = painter.transform();
    const QColor white(QStringLiteral("#FFFFFF"));

    MakePaint::forEachShownEntry(m_elementMap, [&](const PATH_INFO& path, bool child) {
        QPen pen = MakePaint::outlinePen(path.pen);
        QBrush brush = path.brush;
        MakePaint::styleByCutType(path, pen, brush, 1);
        const bool print = path.cutType == QLatin1String("_ct_pc");
        // A print outline of its own (no child of a flatten merge) draws black
        // unless it is single-line text or a stroke.
        if (print && !child && !path.elementData.usesSvgFont && path.preCutType != QLatin1String("_ct_hb"))
            pen = QPen(Qt::black);
        // Comes after the black print outline is set, so that on a dark sheet the black is
        // replaced as well.
        if (isColorClose(pen.color(), sheetColour))
            pen.setColor(MakeUnits::penOffMat(sheetColour));
        // Print fills are left alone, since they are the artwork's own colours; only other entries
        // may have their fill changed.
        if (!print)
            MakePaint::keepOffSheet(pen, brush, sheetColour);
        if (print) {
            const bool whiteFill = brush.color() == white;
            // A print entry that is no child gets a fresh solid pen of width 1, dark if the fill
            // is pure white and in the colour chosen so far otherwise. A child keeps its width and
            // dash pattern and changes colour only on a white fill.
            if (!child)
                pen = QPen(whiteFill ? kContrast : pen.color(), 1);
            else if (whiteFill)
                pen.setColor(kContrast);
        }
        painter.setPen(pen);
        painter.setBrush(brush);
        MakePaint::drawEntry(painter, path, base);
    });
}
