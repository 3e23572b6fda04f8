// The mat picture of the card's preview: mat, rulers or grid, family and
// registration marks and the elements by cut type.
#include "matersetwidget.h"

#include "common.h"
#include "makepaint.h"
#include "makerecordutil.h"
#include "matercard.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

using namespace matercard;

namespace {

constexpr int kPictureWidth = 160;
constexpr int kPictureHeight = 170;

// A record length in units; what is not a sane length gives 0.
double units(double cm)
{
    return MakeUnits::safeLength(cm) * kUnitsPerCm;
}

QRectF sizeRect(double x, double y, const ADAPTER_SIZES_DATA& size)
{
    return QRectF(x, y, units(size.width), units(size.height));
}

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

void drawPixmapAt(QPainter& painter, double x, double y, const QPixmap& pixmap)
{
    if (!pixmap.isNull())
        painter.drawPixmap(QPointF(int(x), int(y)), pixmap);
}

// A ruler's lines over a length from a start, one step apart, and the text of
// each line (empty where none is written).
struct Ruler
{
    double step;
    int count;
};

Ruler ruler(double length, double step)
{
    return Ruler{step, MakeUnits::unitCount(length, step)};
}

QString rulerLabel(int i, bool inch)
{
    if (i == 0)
        return QString();
    if (!inch)
        return QString::number(i);
    const float value = i * 0.5f;
    return value == float(int(value)) ? QString::number(value, 'g', 6) : QString();
}

double textWidth(const QPainter& painter, const QString& text)
{
    return QFontMetricsF(painter.font()).boundingRect(text).width();
}

QPen plainPen(const QColor& colour)
{
    return QPen(colour, 1);
}

}

void MaterSetWidget::drawPlateImage()
{
    Common* common = Common::Instance();
    const QString kind = kindOf(m_plateData);
    const bool none = isNone(kind);
    const bool t8 = common->currentMachineIsT8();
    const bool inch = common->getMetric();
    const QRectF& border = m_plateData.marginRect1;
    const QRectF& content = m_plateData.marginRect2;
    const double borderH = units(border.x()) + units(border.width());
    const double borderV = units(border.y()) + units(border.height());

    // Mat extent; a roll shows its chosen length and a frame of 30 units.
    double W = units(m_plateData.plateWidth);
    double H = units(m_plateData.plateHeight);
    if (none) {
        H = units(m_adapterSizeData.height) + 30;
        W += 30;
    }
    double wa = 0;
    double ha = 0;
    if (m_paperMode && t8) {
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
    if (ha > H)
        H = ha + borderV;

    // Fit into 160 x 170; a square mat fills the picture.
    float sx = 1;
    float sy = 1;
    float tw = kPictureWidth;
    float th = kPictureHeight;
    if (W > H) {
        sx = sy = float(kPictureWidth / W);
        th = float(sx * H);
    } else if (W < H) {
        sx = sy = float(kPictureHeight / H);
        tw = float(sy * W);
    } else if (W > 0) {
        sx = float(kPictureWidth / W);
        sy = float(kPictureHeight / W);
        tw = float(sx * W);
        th = float(sy * H);
    }
    QTransform M;
    if (none)
        M.translate(20, 20);
    M.scale(sx, sy);
    float s = 1;
    if (tw > kPictureWidth) {
        s = kPictureWidth / tw;
        tw = kPictureWidth;
        th = th * s;
    } else if (th > kPictureHeight) {
        s = kPictureHeight / th;
        th = kPictureHeight;
        tw = tw * s;
    }
    M *= QTransform::fromScale(s, s);
    if (none)
        M *= QTransform::fromScale(0.875, 0.88235295);
    M *= QTransform::fromTranslate(80 - tw / 2, 0);

    m_previewPixmap = QPixmap(kPictureWidth, kPictureHeight);
    m_previewPixmap.fill(QColor(100, 100, 100, 0));
    QPainter painter(&m_previewPixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    QColor line = common->calculateLineColor(QColor(m_plateData.colour2));
    painter.setTransform(M);

    if (isGeneral(kind)) {
        const QRectF R(0, 0, W, H);
        const QRectF A = shrink(R, border);
        const QRectF C(A.x(), A.y(), wa, ha);
        painter.setPen(Qt::NoPen);
        painter.setBrush(matColour(m_plateData.colour1, m_plateData));
        painter.drawRoundedRect(R, 24, 24);
        if (t8) {
            const QPixmap top = common->get(QStringLiteral(":/images/Make_icon/plate_icon.png"));
            drawPixmapAt(painter, R.x() + R.center().x() - top.width() / 2, R.y() + 7, top);
        } else {
            const QPixmap top = common->get(QStringLiteral(":/images/Make_icon/top_T6.png"));
            drawPixmapAt(painter, R.center().x() - top.width() / 2, R.y() + 9, top);
        }
        if (m_paperMode) {
            line = Qt::white;
            painter.setBrush(Qt::NoBrush);
            painter.setPen(plainPen(QColor(QStringLiteral("#707070"))));
            painter.drawRect(A);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawRect(C);
        } else {
            painter.setBrush(matColour(m_plateData.colour2, m_plateData));
            painter.drawRect(C);
        }
        // The family's marks: T6 names the grips, the others the way in.
        if (!common->currentMachineIsT6()) {
            const QPixmap grip = common->get(QStringLiteral(":/images/Make_icon/plate_icon_1.png"));
            drawPixmapAt(painter, R.x() + 7, C.y() + 11, grip);
            drawPixmapAt(painter, R.x() + 7, C.center().y() - grip.height() / 2, grip);
            drawPixmapAt(painter, R.x() + 7, C.bottom() - 11 - grip.height(), grip);
            QFont font = painter.font();
            font.setPixelSize(16);
            font.setBold(true);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.setBrush(Qt::white);
            painter.drawText(A.topRight() - QPointF(120, 37), QStringLiteral("Insert Direction"));
        } else {
            const QPixmap top = common->get(QStringLiteral(":/images/Make_icon/FeatherHold_top.png"));
            drawPixmapAt(painter, A.right() - top.width(), R.top() + 8, top);
            const QPixmap bottom = common->get(QStringLiteral(":/images/Make_icon/FeatherHold_bottom.png"));
            drawPixmapAt(painter, C.left(), R.bottom() - bottom.height() - 8, bottom);
        }

        // Rulers: every cm, or every half inch labelled on whole inches.
        QFont rulerFont = painter.font();
        rulerFont.setPixelSize(10);
        rulerFont.setBold(false);
        painter.setFont(rulerFont);
        const float step = inch ? 36.0045f : 28.35f;
        const QString unitText = inch ? QStringLiteral("inch") : QStringLiteral("cm");
        const Ruler columns = ruler(W - borderH, double(step));
        QPointF p1 = A.topLeft();
        QPointF p2 = p1 + QPointF(0, A.height());
        for (int i = 0; i <= columns.count; ++i) {
            painter.setPen(plainPen(line));
            painter.drawLine(p1, p2);
            if (i == 0) {
                painter.setPen(QColor(QStringLiteral("#FFFFFF")));
                painter.drawText(QPointF(p1.x(), p1.y() - 3), unitText);
                painter.save();
                painter.setWorldTransform(M);
                painter.translate(p1.x() - 2, p1.y() + textWidth(painter, unitText));
                painter.rotate(-90);
                painter.drawText(QPointF(0, 0), unitText);
                painter.restore();
            } else {
                const QString label = rulerLabel(i, inch);
                if (!label.isEmpty()) {
                    painter.setPen(QColor(QStringLiteral("#FFFFFF")));
                    painter.drawText(QPointF(p1.x() - textWidth(painter, label) / 2, p1.y() - 3), label);
                }
            }
            p1 += QPointF(columns.step, 0);
            p2 += QPointF(columns.step, 0);
        }
        const Ruler rows = ruler(H - borderV, double(step));
        p1 = A.topLeft();
        p2 = p1 + QPointF(A.width(), 0);
        for (int j = 0; j <= rows.count; ++j) {
            painter.setPen(plainPen(line));
            painter.drawLine(p1, p2);
            const QString label = rulerLabel(j, inch);
            if (!label.isEmpty()) {
                painter.setPen(QColor(QStringLiteral("#FFFFFF")));
                painter.drawText(QPointF(p1.x() - textWidth(painter, label) - 3, p1.y()), label);
            }
            p1 += QPointF(0, rows.step);
            p2 += QPointF(0, rows.step);
        }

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
        m_workRect = round2(work);
    } else if (none) {
        const QRectF R(0, 0, W - 30, H - 30);
        const QRectF A = shrink(R, border);
        const QRectF C(A.x(), A.y(), wa, ha);
        m_workRect = shrink(C, content);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(QStringLiteral("#A5A5A5")));
        painter.drawRoundedRect(R, 2, 2);
        if (m_paperMode) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(plainPen(QColor(QStringLiteral("#707070"))));
            painter.drawRect(A);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawRect(C);
        } else {
            painter.setBrush(matColour(m_plateData.colour2, m_plateData));
            painter.drawRect(C);
        }
        // Centimetre rulers whatever the unit, small black numbers.
        QFont rulerFont = painter.font();
        rulerFont.setPixelSize(6);
        painter.setFont(rulerFont);
        const double across = W - 30 - borderH;
        const double down = H - 30 - borderV;
        const Ruler columns = ruler(across, kUnitsPerCm);
        QPointF p1 = A.topLeft();
        QPointF p2 = p1 + QPointF(0, down);
        for (int k = 0; k <= columns.count; ++k) {
            painter.setPen(plainPen(QColor(QStringLiteral("#FFFFFF"))));
            painter.drawLine(p1, p2);
            if (k > 0) {
                const QString label = QString::number(k);
                painter.setPen(QColor(QStringLiteral("#000000")));
                painter.drawText(QPointF(p1.x() - textWidth(painter, label) / 2, p1.y() - 3), label);
            }
            p1 += QPointF(kUnitsPerCm, 0);
            p2 += QPointF(kUnitsPerCm, 0);
        }
        const Ruler rows = ruler(down, kUnitsPerCm);
        p1 = A.topLeft();
        p2 = p1 + QPointF(across, 0);
        for (int l = 0; l <= rows.count; ++l) {
            painter.setPen(plainPen(QColor(QStringLiteral("#FFFFFF"))));
            painter.drawLine(p1, p2);
            if (l > 0) {
                const QString label = QString::number(l);
                painter.setPen(QColor(QStringLiteral("#000000")));
                painter.drawText(QPointF(p1.x() - textWidth(painter, label) - 3, p1.y()), label);
            }
            p1 += QPointF(0, kUnitsPerCm);
            p2 += QPointF(0, kUnitsPerCm);
        }
    } else if (isCard(kind) && m_plateData.sizeRecord.cardType == QLatin1String("Single")) {
        const QRectF R(0, 0, W, H);
        const QRectF A = shrink(R, border);
        const QColor area = MakeUnits::recordColor(m_plateData.colour2, QColor(QStringLiteral("#404040")));
        if (!m_cardPlatePixmap.isNull())
            painter.drawPixmap(R, m_cardPlatePixmap, QRectF(m_cardPlatePixmap.rect()));
        const QRectF C(A.x(), A.y(), wa, ha);
        painter.setPen(Qt::NoPen);
        painter.setBrush(area);
        painter.drawRect(C);
        const double g = inch ? kUnitsPerCm * 1.27 : kUnitsPerCm;
        const double across = W - borderH;
        const double down = H - borderV;
        painter.setPen(plainPen(QColor(QStringLiteral("#FFFFFF"))));
        const Ruler columns = ruler(across, g);
        for (int i = 0; i <= columns.count; ++i) {
            const QPointF top = A.topLeft() + QPointF(i * g, 0);
            painter.drawLine(top, top + QPointF(0, down));
        }
        const Ruler rows = ruler(down, g);
        for (int j = 0; j <= rows.count; ++j) {
            const QPointF left = A.topLeft() + QPointF(0, j * g);
            painter.drawLine(left, left + QPointF(across, 0));
        }
        m_workRect = round2(shrink(C, content));
    } else if (isCard(kind) && m_plateData.sizeRecord.cardType == QLatin1String("Four")) {
        const PLATE_SIZE_RECORD& layout = m_plateData.sizeRecord;
        const QRectF R(rect().center().x() - W / 2, 50, W, H);
        const QRectF F = R.adjusted(units(layout.d1), 0, -units(layout.d2), 0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(QStringLiteral("#0078D6")));
        painter.drawRoundedRect(R, 2, 2);
        painter.setBrush(QColor(129, 177, 180, 255));
        painter.drawRoundedRect(F, 2, 2);
        const QRectF S = shrink(F, border);
        const double gapX = units(layout.d3);
        const double gapY = units(layout.d4);
        const double stripL = units(layout.d5);
        const double stripR = units(layout.d6);
        const double extra = units(layout.d7);
        double maxW = 0;
        double maxH = 0;
        for (const ADAPTER_SIZES_DATA& size : m_plateData.sizes) {
            maxW = qMax(maxW, units(size.width));
            maxH = qMax(maxH, units(size.height));
        }
        for (int slot = 0; slot < 4; ++slot) {
            const int r = slot / 2;
            const int c = slot % 2;
            const QPointF P = S.topLeft()
                + QPointF((stripL + maxW + stripR + gapX) * c, (maxH + extra + gapY) * r);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(QStringLiteral("#0078D6")));
            const QRectF left(P.x(), P.y(), stripL, maxH + extra);
            painter.drawRect(left);
            painter.drawRect(QRectF(P.x() + stripL + maxW, P.y(), stripR, maxH + extra));
            painter.setPen(plainPen(Qt::white));
            painter.drawText(left.bottomRight() + QPointF(2, 0), QString::number(slot + 1));
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawRect(QRectF(P.x() + stripL, P.y(), maxW, maxH));
            for (const ADAPTER_SIZES_DATA& size : m_plateData.sizes) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(QStringLiteral("#404040")));
                painter.drawRect(QRectF(P.x() + stripL, P.y(), wa, ha));
                const QRectF O = sizeRect(P.x() + stripL, P.y(), size);
                const QPointF end = O.topRight() + QPointF(0, maxH + extra);
                painter.setPen(plainPen(QColor(QStringLiteral("#0078D6"))));
                painter.drawLine(O.topRight(), end);
                QString name = size.name;
                name.remove(QLatin1Char('R'));
                painter.setPen(plainPen(Qt::white));
                painter.drawText(end - QPointF(textWidth(painter, name), 0), name);
            }
        }
    }

    // Elements in the pens of their cut types.
    QColor contrast(m_plateData.colour2);
    contrast.setAlphaF(opacityOf(m_plateData));
    const QColor white(QStringLiteral("#FFFFFF"));
    MakePaint::forEachShownEntry(m_elementInfoMap, [&](const PATH_INFO& x, bool) {
        QPen pen = MakePaint::outlinePen(x.pen);
        QBrush brush = x.brush;
        MakePaint::styleByCutType(x, pen, brush, 1);
        if (isColorClose(contrast, pen.color()))
            pen.setColor(Qt::white);
        if (x.cutType == QLatin1String("_ct_pc") && brush.color() == white)
            pen.setColor(QColor(QStringLiteral("#191A1A")));
        painter.setPen(pen);
        painter.setBrush(brush);
        MakePaint::drawEntry(painter, x, M);
    });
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
