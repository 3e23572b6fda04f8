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
const QColor kBackground(QStringLiteral("#F7F7F7"));
const QColor kDarkFill(QStringLiteral("#404040"));
const QColor kCardFill(QStringLiteral("#404090"));
const QColor kUsableFrame(QStringLiteral("#707070"));
const QColor kCardBlue(QStringLiteral("#0078D6"));
const QColor kCardArea(129, 177, 180);
constexpr double kLabelGap = 3;   // ruler labels keep this much off the usable area

}

void CanvasView::drawCanvasImage()
{
    updateMatGeometry();
    m_canvasImage = QImage(int(m_imageRect.width()), int(m_imageRect.height()), QImage::Format_RGB32);
    if (m_canvasImage.isNull()) {
        qCCritical(lcMake) << "drawCanvasImage Failed to create image. Possible causes:";
        qCCritical(lcMake) << "- Invalid dimensions:" << int(m_imageRect.width()) << "x" << int(m_imageRect.height());
        return;
    }
    m_canvasImage.fill(kBackground);
    QPainter painter(&m_canvasImage);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(m_transform);
    const QColor gridColour = Common::Instance()->calculateLineColor(QColor(m_plateData.colour2));

    if (m_plateStyle == PLATE_STYLE_CARD) {
        if (m_plateData.sizeRecord.cardType == QLatin1String("Single"))
            drawSingleCard(painter, gridColour);
        else if (m_plateData.sizeRecord.cardType == QLatin1String("Four"))
            drawFourCard(painter);
    } else if (m_plateStyle >= 0) {
        drawPlainMat(painter, gridColour);
    }
}

void CanvasView::drawPlainMat(QPainter& painter, const QColor& gridColour)
{
    const Common* common = Common::Instance();
    const QRectF mat(0, 0, m_plateWidth, m_plateHeight);
    const double radius = common->currentMachineIsT7() ? 12 : 24;
    painter.setPen(Qt::NoPen);
    painter.setBrush(recordColor(m_plateData.colour1, kDarkFill));
    painter.drawRoundedRect(mat, radius, radius);

    QColor grid = gridColour;
    if (!m_bPaperMode) {
        painter.setBrush(recordColor(m_plateData.colour2, kDarkFill));
        painter.drawRect(m_paperRect);
    } else {
        grid = Qt::white;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(kUsableFrame);
        painter.drawRect(m_usableRect);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(m_paperRect);
    }
    drawRulers(painter, grid);
    if (m_plateStyle != PLATE_STYLE_NONE)
        drawFamilyIcons(painter);
    if (m_bPaperMode)
        drawRegistrationMarks(painter);
}

void CanvasView::drawRulers(QPainter& painter, const QColor& gridColour)
{
    const bool inch = Common::Instance()->getMetric();
    const QRectF& u = m_usableRect;
    const QRectF& m = m_plateData.marginRect1;
    const QColor labelColour = m_plateStyle != PLATE_STYLE_NONE ? QColor(QStringLiteral("#FFFFFF")) : QColor(QStringLiteral("#000000"));
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    painter.setBrush(Qt::NoBrush);

    const auto across = MakeUnits::rulerTicks(m_plateWidth - (m.x() + m.width()) * kUnitsPerCm, inch);
    for (const MakeUnits::RulerTick& tick : across) {
        const double x = u.x() + tick.offset;
        painter.setPen(gridColour);
        painter.drawLine(QPointF(x, u.y()), QPointF(x, u.y() + u.height()));
        if (tick.offset == 0.0) {
            const QString word = inch ? tr("inch") : tr("cm");
            painter.setPen(QColor(QStringLiteral("#FFFFFF")));
            painter.drawText(QPointF(u.x(), u.y() - kLabelGap), word);
            const double w = metrics.horizontalAdvance(word);
            painter.save();
            painter.translate(u.x() - 2, u.y() + w);
            painter.rotate(-90);
            painter.drawText(QPointF(0, 0), word);
            painter.restore();
        } else if (!tick.label.isEmpty()) {
            painter.setPen(labelColour);
            painter.drawText(QPointF(x - metrics.horizontalAdvance(tick.label) / 2, u.y() - kLabelGap), tick.label);
        }
    }

    const auto down = MakeUnits::rulerTicks(m_plateHeight - (m.y() + m.height()) * kUnitsPerCm, inch);
    for (const MakeUnits::RulerTick& tick : down) {
        const double y = u.y() + tick.offset;
        painter.setPen(gridColour);
        painter.drawLine(QPointF(u.x(), y), QPointF(u.x() + u.width(), y));
        if (!tick.label.isEmpty()) {
            painter.setPen(labelColour);
            painter.drawText(QPointF(u.x() - kLabelGap - metrics.horizontalAdvance(tick.label), y), tick.label);
        }
    }
}

void CanvasView::drawFamilyIcons(QPainter& painter)
{
    const Common* common = Common::Instance();
    const QRectF mat(0, 0, m_plateWidth, m_plateHeight);
    const QRectF& u = m_usableRect;
    const QRectF& p = m_paperRect;
    if (common->currentMachineIsT8()) {
        const QPixmap top = picture(":/images/Make_icon/plate_icon.png");
        painter.drawPixmap(int(mat.x() + mat.center().x() - top.width() / 2), int(mat.y() + 7), top);
        const QPixmap side = picture(":/images/Make_icon/plate_icon_1.png");
        const int x = int(mat.x() + 7);
        painter.drawPixmap(x, int(p.y() + 11), side);
        painter.drawPixmap(x, int(p.center().y() - side.height() / 2), side);
        painter.drawPixmap(x, int(p.bottom() - 11 - side.height()), side);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(16);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        painter.drawText(u.topRight() - QPointF(120, 37), tr("Insert Direction"));
        return;
    }
    if (common->currentMachineIsT7()) {
        const QPixmap arrow = MakeUnits::fittedPicture(":/images/Make_icon/JT_t7.png", 25, 38);
        painter.drawPixmap(int(u.x() - 25), int(mat.y() + 11.34), arrow);
        painter.drawPixmap(int(u.right()), int(u.bottom() + 14.175), arrow);
        painter.drawPixmap(int(u.x() + 11.34), int(mat.y() + 22.68), MakeUnits::fittedPicture(":/images/Make_icon/ferrow_T7.png", 80, 20));
        const QPixmap hold = MakeUnits::fittedPicture(":/images/Make_icon/FeatherHold_top.png", 90, 20);
        painter.drawPixmap(int(u.right() - hold.width()), int(mat.y() + 22.68), hold);
        const QPixmap text = MakeUnits::fittedPicture(":/images/Make_icon/text.png", 170, 20);
        painter.drawPixmap(int(p.left()), int(mat.bottom() - text.height() - 13), text);
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(int(mat.center().x() - 18), int(mat.bottom() - 34), 36, 18), 9, 9);
        return;
    }
    const QPixmap top = picture(":/images/Make_icon/top_T6.png");
    painter.drawPixmap(int(mat.center().x() - top.width() / 2), int(mat.y() + 9), top);
    const QPixmap holdTop = picture(":/images/Make_icon/FeatherHold_top.png");
    painter.drawPixmap(int(u.right() - holdTop.width()), int(mat.top() + 8), holdTop);
    const QPixmap holdBottom = picture(":/images/Make_icon/FeatherHold_bottom.png");
    painter.drawPixmap(int(p.left()), int(mat.bottom() - holdBottom.height() - 8), holdBottom);
}

void CanvasView::drawRegistrationMarks(QPainter& painter)
{
    const Common* common = Common::Instance();
    if (!common->currentMachineIsT8())
        MakePaint::drawRegistrationMarks(painter, m_paperRect, m_markRect, common->currentMachineIsT7());
}

void CanvasView::drawSingleCard(QPainter& painter, const QColor& gridColour)
{
    const QRectF mat(0, 0, m_plateWidth, m_plateHeight);
    if (!m_cardPixmap.isNull())
        painter.drawPixmap(mat, m_cardPixmap, QRectF(m_cardPixmap.rect()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(recordColor(m_plateData.colour2, kCardFill));
    painter.drawRect(m_paperRect);
    const double step = Common::Instance()->getMetric() ? kUnitsPerCm * 1.27 : kUnitsPerCm;
    const QRectF& u = m_usableRect;
    painter.setPen(gridColour);
    const int across = MakeUnits::unitCount(m_paperWidth, step);
    for (int i = 0; i <= across; ++i)
        painter.drawLine(QPointF(u.x() + i * step, u.y()), QPointF(u.x() + i * step, u.y() + m_paperHeight));
    const int down = MakeUnits::unitCount(m_paperHeight, step);
    for (int j = 0; j <= down; ++j)
        painter.drawLine(QPointF(u.x(), u.y() + j * step), QPointF(u.x() + m_paperWidth, u.y() + j * step));
}

void CanvasView::drawFourCard(QPainter& painter)
{
    const PLATE_SIZE_RECORD& card = m_plateData.sizeRecord;
    const double u = kUnitsPerCm;
    const QRectF mat(m_viewCenter.x() - MakeUnits::safeLength(m_plateData.plateWidth) / 2 * u, 0, m_plateWidth, m_plateHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCardBlue);
    painter.drawRoundedRect(mat, 2, 2);
    painter.setBrush(kCardArea);
    painter.drawRoundedRect(m_matRect, 2, 2);
    const QPixmap top = picture(":/images/Make_icon/top.png");
    if (!top.isNull())
        painter.drawPixmap(int(mat.x() + mat.width() / 2), 23, top.scaled(30, 22, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    double maxW = 0.0;
    double maxH = 0.0;
    for (const ADAPTER_SIZES_DATA& s : m_plateData.sizes) {
        maxW = qMax(maxW, s.width * u);
        maxH = qMax(maxH, s.height * u);
    }
    const QColor paperFill = recordColor(m_plateData.colour1, Qt::white);
    const QFontMetricsF metrics(painter.font());
    for (int cell = 0; cell < 4; ++cell) {
        const int r = cell / 2;
        const int c = cell % 2;
        const QPointF o = m_usableRect.topLeft()
            + QPointF(c * (card.d5 * u + maxW + card.d6 * u + card.d3 * u), r * (maxH + card.d7 * u + card.d4 * u));
        const QRectF leftStrip(o.x(), o.y(), card.d5 * u, maxH + card.d7 * u);
        const QRectF rightStrip(o.x() + card.d5 * u + maxW, o.y(), card.d6 * u, maxH + card.d7 * u);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kCardBlue);
        painter.drawRect(leftStrip);
        painter.drawRect(rightStrip);
        painter.setPen(Qt::white);
        painter.drawText(leftStrip.bottomRight() + QPointF(2, 0), QString::number(cell + 1));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(o.x() + card.d5 * u, o.y(), maxW, maxH));
        for (const ADAPTER_SIZES_DATA& s : m_plateData.sizes) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(paperFill);
            painter.drawRect(QRectF(o.x() + card.d5 * u, o.y(), m_paperWidth, m_paperHeight));
            const QRectF size(o.x() + card.d5 * u, o.y(), s.width * u, s.height * u);
            const QPointF lineEnd = size.topRight() + QPointF(0, maxH + card.d7 * u);
            painter.setPen(kCardBlue);
            painter.drawLine(size.topRight(), lineEnd);
            const QString name = QString(s.name).remove(QLatin1Char('R'));
            painter.setPen(Qt::white);
            painter.drawText(lineEnd - QPointF(metrics.horizontalAdvance(name), 0), name);
        }
    }
}
