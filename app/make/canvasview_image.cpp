// The mat view's cached image: background, mat, rulers, family icons, paper,
// registration marks and the card layouts, drawn through the view transform.
#include "canvasview.h"

#include "common.h"
#include "logcategories.h"
#include "makepaint.h"
#include "makeunits.h"
#include <QPainter>

using MakeUnits::kUnitsPerCm;
using MakeUnits::picture;
using MakeUnits::recordColor;

namespace {
// The two fills below are passed to recordColor beside the record's own colour: kDarkFill for
// plain mats, kCardFill for the single card's paper.
const QColor kBackground(QStringLiteral("#F7F7F7"));
const QColor kDarkFill(QStringLiteral("#404040"));
const QColor kCardFill(QStringLiteral("#404090"));
}

// Rebuilds the cached picture that paintEvent copies to the screen. It runs when m_bRedrawCanvas
// is set, so code that changes the transform or the mat must set that flag.
void CanvasView::drawCanvasImage()
{
    // This has to come first: the drawing steps below read m_usableRect, m_paperRect and
    // m_markRect, and relayoutElements later reads the m_workRect found here.
    updateMatGeometry();
    // int() cuts the fraction off, so a width or height below 1 becomes 0 and QImage returns a
    // null image, which the next test catches.
    m_canvasImage = QImage(int(m_imageRect.width()), int(m_imageRect.height()), QImage::Format_RGB32);
    if (m_canvasImage.isNull()) {
        qCCritical(lcMake) << "drawCanvasImage Failed to create image. Possible causes:";
        qCCritical(lcMake) << "- Invalid dimensions:" << int(m_imageRect.width()) << "x" << int(m_imageRect.height());
        return;
    }
    // The fill ignores the painter's transform and covers the whole image, including the part
    // beside the mat.
    m_canvasImage.fill(kBackground);
    QPainter painter(&m_canvasImage);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // From here on, coordinates are mat units. The view's pan and zoom are baked into the pixels,
    // which is why a change of either needs a redraw.
    painter.setTransform(m_transform);
    const QColor gridColour = Common::Instance()->calculateLineColor(QColor(m_plateData.colour2));

    // A card type other than these two, or a negative plate style, leaves the plain background.
    if (m_plateStyle == PLATE_STYLE_CARD) {
        if (m_plateData.sizeRecord.cardType == QLatin1String("Single"))
            drawSingleCard(painter, gridColour);
        else if (m_plateData.sizeRecord.cardType == QLatin1String("Four"))
            drawFourCard(painter);
    } else if (m_plateStyle >= 0) {
        drawPlainMat(painter, gridColour);
    }
}

// Paints from back to front: mat body, sheet, rulers, icons, marks. A later step covers an earlier
// one, so the order matters.
void CanvasView::drawPlainMat(QPainter& painter, const QColor& gridColour)
{
    const Common* common = Common::Instance();
    const QRectF mat(0, 0, m_plateWidth, m_plateHeight);
    const double radius = common->currentMachineIsT7() ? 12 : 24;
    painter.setPen(Qt::NoPen);
    painter.setBrush(recordColor(m_plateData.colour1, kDarkFill));
    painter.drawRoundedRect(mat, radius, radius);
    MakePaint::drawSheet(painter, m_usableRect, m_paperRect, m_bPaperMode, recordColor(m_plateData.colour2, kDarkFill));
    // Paper mode uses white rulers; otherwise they take the colour that calculateLineColor derived
    // from colour2.
    drawRulers(painter, m_bPaperMode ? QColor(Qt::white) : gridColour);
    if (m_plateStyle != PLATE_STYLE_NONE)
        drawFamilyIcons(painter);
    if (m_bPaperMode)
        drawRegistrationMarks(painter);
}

void CanvasView::drawRulers(QPainter& painter, const QColor& gridColour)
{
    // A true getMetric() stands for inches here: it picks the "inch" label, and drawSingleCard
    // picks its 1.27 cm step by the same test.
    const bool inch = Common::Instance()->getMetric();
    const QRectF& m = m_plateData.marginRect1;
    const QColor labelColour = m_plateStyle != PLATE_STYLE_NONE ? QColor(QStringLiteral("#FFFFFF")) : QColor(QStringLiteral("#000000"));
    // The margins are in centimetres, with x and y as the left and top inset and width and height
    // as the right and bottom one. A 30 cm mat with x = 1 and width = 2 gets a 27 cm ruler.
    MakePaint::drawUnitRulers(painter, m_usableRect, m_plateWidth - (m.x() + m.width()) * kUnitsPerCm,
                              m_plateHeight - (m.y() + m.height()) * kUnitsPerCm, inch, gridColour, labelColour,
                              inch ? tr("inch") : tr("cm"));
}

void CanvasView::drawFamilyIcons(QPainter& painter)
{
    const Common* common = Common::Instance();
    const QRectF mat(0, 0, m_plateWidth, m_plateHeight);
    // T8 is tested first, then T7; other machines get the top picture and the feather holds.
    if (common->currentMachineIsT8()) {
        MakePaint::drawTopPicture(painter, mat, true);
        MakePaint::drawSideGrips(painter, mat, m_paperRect);
        MakePaint::drawInsertDirection(painter, m_usableRect, tr("Insert Direction"));
    } else if (common->currentMachineIsT7()) {
        MakePaint::drawT7Pictures(painter, mat, m_usableRect, m_paperRect);
    } else {
        MakePaint::drawTopPicture(painter, mat, false);
        MakePaint::drawFeatherHolds(painter, mat, m_usableRect, m_paperRect);
    }
}

void CanvasView::drawRegistrationMarks(QPainter& painter)
{
    const Common* common = Common::Instance();
    // T8 mats get no marks, although updateMatGeometry computes m_markRect for them in paper mode
    // too.
    if (!common->currentMachineIsT8())
        MakePaint::drawRegistrationMarks(painter, m_paperRect, m_markRect, common->currentMachineIsT7());
}

void CanvasView::drawSingleCard(QPainter& painter, const QColor& gridColour)
{
    const QRectF mat(0, 0, m_plateWidth, m_plateHeight);
    // The card picture is stretched over the whole mat and goes down first, so that paper and grid
    // stay on top of it.
    if (!m_cardPixmap.isNull())
        painter.drawPixmap(mat, m_cardPixmap, QRectF(m_cardPixmap.rect()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(recordColor(m_plateData.colour2, kCardFill));
    painter.drawRect(m_paperRect);
    // 1.27 cm is half an inch, so the grid has two steps to the inch, or one to the centimetre.
    const double step = Common::Instance()->getMetric() ? kUnitsPerCm * 1.27 : kUnitsPerCm;
    painter.setPen(gridColour);
    MakePaint::drawGrid(painter, m_usableRect.topLeft(), m_paperWidth, m_paperHeight, step);
}

void CanvasView::drawFourCard(QPainter& painter)
{
    const PLATE_SIZE_RECORD& card = m_plateData.sizeRecord;
    // The holder is centred on the view: a 30 cm plate starts 15 cm left of m_viewCenter.
    // updateMatGeometry uses the same expression, and the two must stay equal or the work areas
    // drift off the drawn slots.
    const QRectF mat(m_viewCenter.x() - MakeUnits::safeLength(m_plateData.plateWidth) / 2 * kUnitsPerCm, 0,
                     m_plateWidth, m_plateHeight);
    MakePaint::drawFourCardHolder(painter, mat, card);
    const QPixmap top = picture(":/images/Make_icon/top.png");
    if (!top.isNull())
        painter.drawPixmap(int(mat.x() + mat.width() / 2), 23, top.scaled(30, 22, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    const QSizeF largest = MakePaint::largestCard(m_plateData.sizes);
    const QColor paperFill = recordColor(m_plateData.colour1, Qt::white);
    // Cell numbers and slot origins match those in updateMatGeometry, which files the work areas
    // in m_cardCellRects under the same 0 to 3.
    for (int cell = 0; cell < 4; ++cell) {
        MakePaint::drawFourCardSlot(painter, MakePaint::fourCardSlot(m_usableRect.topLeft(), card, largest, cell),
                                    card, largest, cell, QSizeF(m_paperWidth, m_paperHeight), paperFill,
                                    m_plateData.sizes);
    }
}
