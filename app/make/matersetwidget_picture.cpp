// The mat picture of the card's preview: mat, rulers or grid, family and
// registration marks and the elements by cut type.
#include "matersetwidget.h"

#include "common.h"
#include "makepaint.h"
#include "makerecordutil.h"
#include "matercard.h"

#include <QLabel>
#include <QPainter>

using namespace matercard;

namespace {

// Size in pixels of the preview pixmap and of its dimmed copy. The mat is scaled to fit this box,
// so nothing is drawn at its size in units.
constexpr int kPictureWidth = 160;
constexpr int kPictureHeight = 170;

// A record length in units; what is not a sane length gives 0.
double units(double cm)
{
    return MakeUnits::safeLength(cm) * kUnitsPerCm;
}

// The mat's scale field serves as its opacity. It is clamped because an alpha must lie in 0 to 1:
// 1.7 gives 1.0, -0.2 gives 0.0, and a NaN or infinite value counts as fully opaque.
qreal opacityOf(const STRUCT_BASE_PLATE_DATA& plate)
{
    return qIsFinite(plate.scale) ? qBound(0.0, double(plate.scale), 1.0) : 1.0;
}

// A record colour: "#404040" when empty, "#" added where missing, then the
// mat's opacity.
QColor matColour(const QString& text, const STRUCT_BASE_PLATE_DATA& plate)
{
    QColor colour = MakeUnits::recordColor(text, QColor(QStringLiteral("#404040")));
    colour.setAlphaF(opacityOf(plate));
    return colour;
}

}

// Paints in mat units through one transform, with a branch for each kind of mat, then lays the
// elements on top. Besides the pixmap it sets m_workRect in the general, roll and single-card
// branches, so a repaint can replace the area that arrangeElements stored.
void MaterSetWidget::drawPlateImage()
{
    Common* common = Common::Instance();
    const QString kind = kindOf(m_plateData);
    const bool none = isNone(kind);
    const bool t8 = common->currentMachineIsT8();
    // A true getMetric() selects inches here: it labels the rulers "inch" and picks the half-inch
    // grid.
    const bool inch = common->getMetric();
    const QRectF& border = m_plateData.marginRect1;
    const QRectF& content = m_plateData.marginRect2;
    // The margin rectangles hold four margins, not a position and a size: x is left, y is top,
    // width is right and height is bottom. Margins of 1 cm left and 2 cm right therefore take 3 cm
    // from the mat's width.
    const double borderH = units(border.x()) + units(border.width());
    const double borderV = units(border.y()) + units(border.height());

    // Mat extent; a roll shows its chosen length and a frame of 30 units.
    double W = units(m_plateData.plateWidth);
    double H = units(m_plateData.plateHeight);
    if (none) {
        // The 30 units added to both sides are taken off again in the roll's branch, which leaves
        // room around it in the picture.
        H = units(m_adapterSizeData.height) + 30;
        W += 30;
    }
    double wa = 0;
    double ha = 0;
    if (m_paperMode && t8) {
        // On a T8 the sheet's extent depends on the mat's size name; on the other machines it
        // comes from the chosen paper record.
        const ADAPTER_SIZES_DATA area = getPaperAreaSize(m_plateData.sizeName);
        wa = units(area.width);
        ha = units(area.height);
    } else if (m_paperMode) {
        wa = units(m_paperData.width);
        ha = units(m_paperData.height);
    } else {
        wa = units(m_adapterSizeData.width);
        ha = units(m_adapterSizeData.height);
    }
    // A sheet longer than the mat stretches the drawn mat to the sheet plus its top and bottom
    // margins: a 30 cm sheet on a 24 cm mat with margins of 1 cm each gives 32 cm. This has to
    // come before the transform, which is fitted to W and H.
    if (ha > H)
        H = ha + borderV;

    const QTransform M = MakePaint::thumbnailTransform(W, H, kPictureWidth, kPictureHeight, none);

    m_previewPixmap = QPixmap(kPictureWidth, kPictureHeight);
    m_previewPixmap.fill(QColor(100, 100, 100, 0));
    QPainter painter(&m_previewPixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QColor line = common->calculateLineColor(QColor(m_plateData.colour2));
    // From here on coordinates are mat units; the painter scales them down to the thumbnail.
    painter.setTransform(M);

    if (isGeneral(kind)) {
        const QRectF R(0, 0, W, H);
        const QRectF A = shrink(R, border);
        const QRectF C(A.x(), A.y(), wa, ha);
        painter.setPen(Qt::NoPen);
        painter.setBrush(matColour(m_plateData.colour1, m_plateData));
        painter.drawRoundedRect(R, 24, 24);
        MakePaint::drawTopPicture(painter, R, t8);
        if (m_paperMode)
            line = Qt::white;
        // A is the mat inside its margins. C is the sheet or cutting size, laid into A's top-left
        // corner.
        MakePaint::drawSheet(painter, A, C, m_paperMode, matColour(m_plateData.colour2, m_plateData));
        // The family's marks: T6 names the grips, the others the way in.
        if (!common->currentMachineIsT6()) {
            MakePaint::drawSideGrips(painter, R, C);
            MakePaint::drawInsertDirection(painter, A, QStringLiteral("Insert Direction"));
        } else {
            MakePaint::drawFeatherHolds(painter, R, A, C);
        }
        MakePaint::drawUnitRulers(painter, A, W - borderH, H - borderV, inch, line, QColor(QStringLiteral("#FFFFFF")),
                                  inch ? QStringLiteral("inch") : QStringLiteral("cm"));

        // The work area is found by nesting: the sheet, less the mark insets, less the work
        // insets. A T8 takes the area's size from its table instead and uses the insets just for
        // the corner. Without paper, only the mat's content margins come off.
        QRectF work;
        if (m_paperMode) {
            const QRectF K = shrink(C, m_paperData.markInsets);
            MakePaint::drawMachineRegistrationMarks(painter, C, K);
            if (t8) {
                const ADAPTER_SIZES_DATA size = getPaperWorkSize(m_plateData.sizeName);
                work = QRectF(A.x() + units(m_paperData.workInsets.x()), A.y() + units(m_paperData.workInsets.y()),
                              units(size.width), units(size.height));
            } else {
                work = shrink(K, m_paperData.workInsets);
            }
        } else {
            work = shrink(C, content);
        }
        // Rounded as in arrangeElements, so that both methods store the same kind of value; the
        // roll's area stays unrounded in both.
        m_workRect = round2(work);
    } else if (none) {
        const QRectF R(0, 0, W - 30, H - 30);
        const QRectF A = shrink(R, border);
        const QRectF C(A.x(), A.y(), wa, ha);
        m_workRect = shrink(C, content);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(QStringLiteral("#A5A5A5")));
        painter.drawRoundedRect(R, 2, 2);
        MakePaint::drawSheet(painter, A, C, m_paperMode, matColour(m_plateData.colour2, m_plateData));
        // Centimetre rulers whatever the unit, small black numbers.
        MakePaint::drawCmRulers(painter, A.topLeft(), W - 30 - borderH, H - 30 - borderV);
    } else if (isCard(kind) && m_plateData.sizeRecord.cardType == QLatin1String("Single")) {
        const QRectF R(0, 0, W, H);
        const QRectF A = shrink(R, border);
        const QColor area = MakeUnits::recordColor(m_plateData.colour2, QColor(QStringLiteral("#404040")));
        // The card picture is stretched over the whole mat and has to come first, as the card area
        // and the grid are painted over it. Without a picture those two are still drawn.
        if (!m_cardPlatePixmap.isNull())
            painter.drawPixmap(R, m_cardPlatePixmap, QRectF(m_cardPlatePixmap.rect()));
        const QRectF C(A.x(), A.y(), wa, ha);
        painter.setPen(Qt::NoPen);
        painter.setBrush(area);
        painter.drawRect(C);
        // One grid cell is 1.27 cm, half an inch, in inch mode and 1 cm otherwise.
        const double g = inch ? kUnitsPerCm * 1.27 : kUnitsPerCm;
        painter.setPen(QPen(QColor(QStringLiteral("#FFFFFF")), 1));
        MakePaint::drawGrid(painter, A.topLeft(), W - borderH, H - borderV, g);
        m_workRect = round2(shrink(C, content));
    } else if (isCard(kind) && m_plateData.sizeRecord.cardType == QLatin1String("Four")) {
        const PLATE_SIZE_RECORD& layout = m_plateData.sizeRecord;
        const QRectF R(rect().center().x() - W / 2, 50, W, H);
        const QRectF S = shrink(MakePaint::drawFourCardHolder(painter, R, layout), border);
        // The largest card is worked out once and given to all four slots, so each slot is laid
        // out from the same measure.
        const QSizeF largest = MakePaint::largestCard(m_plateData.sizes);
        for (int slot = 0; slot < 4; ++slot) {
            MakePaint::drawFourCardSlot(painter, MakePaint::fourCardSlot(S.topLeft(), layout, largest, slot), layout,
                                        largest, slot, QSizeF(wa, ha), QColor(QStringLiteral("#404040")),
                                        m_plateData.sizes);
        }
    }

    // Elements in the pens of their cut types.
    QColor contrast(m_plateData.colour2);
    contrast.setAlphaF(opacityOf(m_plateData));
    const QColor white(QStringLiteral("#FFFFFF"));
    MakePaint::forEachShownEntry(m_elementInfoMap, [&](const PATH_INFO& x, bool) {
        QPen pen = MakePaint::outlinePen(x.pen);
        QBrush brush = x.brush;
        // The order matters: the cut type sets pen and brush first, and the colour checks below
        // then judge the result. A pen too close to the mat's colour is replaced, or the outline
        // would vanish against it.
        MakePaint::styleByCutType(x, pen, brush, 1);
        if (isColorClose(contrast, pen.color()))
            pen.setColor(MakeUnits::penOffMat(contrast));
        if (x.cutType != QLatin1String("_ct_pc"))
            MakePaint::keepOffSheet(pen, brush, contrast);
        // Print paths skip keepOffSheet, so a white fill stays white; the dark outline is what
        // makes it visible.
        if (x.cutType == QLatin1String("_ct_pc") && brush.color() == white)
            pen.setColor(QColor(QStringLiteral("#191A1A")));
        painter.setPen(pen);
        painter.setBrush(brush);
        MakePaint::drawEntry(painter, x, M);
    });
    // The painter must be finished here, because the pixmap is read and may be replaced below,
    // which must not happen while it is being painted on.
    painter.end();

    // A card neither checked nor under the pointer shows its whole picture
    // at 40 %, however many layers it has.
    if (!isChecked() && !m_hovered) {
        QPixmap dimmed(kPictureWidth, kPictureHeight);
        dimmed.fill(Qt::transparent);
        QPainter dimmer(&dimmed);
        dimmer.setOpacity(0.4);
        dimmer.drawPixmap(0, 0, m_previewPixmap);
        dimmer.end();
        m_previewPixmap = dimmed;
    }

    if (m_previewLabel)
        m_previewLabel->setPixmap(m_previewPixmap);
}
