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
using MakeUnits::picture;

namespace {
constexpr int kThumbWidth = 150;
constexpr int kThumbHeight = 160;
constexpr double kNoneFrame = 30;   // a "None" mat is drawn this much larger
constexpr double kInch = 72.009;
const QColor kCardBlue(QStringLiteral("#0078D6"));
const QColor kCardArea(129, 177, 180);
const QColor kContrast(QStringLiteral("#191A1A"));

// A colour from a mat record text ("#404040" when empty), with the opacity
// when one is given.
QColor matColour(const QString& text, float opacity, bool withOpacity)
{
    QColor colour = MakeUnits::recordColor(text, QColor(QStringLiteral("#404040")));
    if (withOpacity)
        colour.setAlphaF(qBound(0.0f, opacity, 1.0f));
    return colour;
}

QRectF usableOf(const QRectF& mat, const QRectF& margins)
{
    return MakeUnits::insetByCm(mat, margins);
}
}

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
        W = safeLength(m_plateData.plateWidth) * kUnitsPerCm + kNoneFrame;
        H = safeLength(m_plateSize.height) * kUnitsPerCm + kNoneFrame;
    }
    double w = 0.0;
    double h = 0.0;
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
    if (h > H)
        H = h + (safeLength(margins.y()) + safeLength(margins.height())) * kUnitsPerCm;
    m_matWidth = W;
    m_matHeight = H;

    float sx = 1;
    float sy = 1;
    float t = kThumbWidth;
    float u = kThumbHeight;
    if (W > H) {
        sx = sy = float(kThumbWidth / W);
        u = float(sx * H);
    } else if (W < H) {
        sx = sy = float(kThumbHeight / H);
        t = float(sy * W);
    } else if (W > 0) {
        sx = float(kThumbWidth / W);
        sy = float(kThumbHeight / W);
        t = float(sx * W);
        u = float(sy * H);
    }
    QTransform transform;
    if (kind == QLatin1String("None"))
        transform.translate(20, 20);
    transform.scale(sx, sy);
    if (t > kThumbWidth) {
        const float v = kThumbWidth / t;
        t = kThumbWidth;
        u *= v;
        transform = transform * QTransform::fromScale(v, v);
    } else if (u > kThumbHeight) {
        const float v = kThumbHeight / u;
        u = kThumbHeight;
        t *= v;
        transform = transform * QTransform::fromScale(v, v);
    }
    if (kind == QLatin1String("None"))
        transform = transform * QTransform::fromScale(0.8666667, 0.875);
    transform = transform * QTransform::fromTranslate(75 - t / 2, 0);
    m_thumbTransform = transform;

    QPixmap thumbnail(kThumbWidth, kThumbHeight);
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

bool PlatePushButton::drawGeneralMat(QPainter& painter, double w, double h)
{
    const Common* common = Common::Instance();
    const QRectF mat(0, 0, m_matWidth, m_matHeight);
    const QRectF usable = usableOf(mat, m_plateData.marginRect1);
    const QRectF sheet(usable.topLeft(), QSizeF(w, h));

    painter.setPen(Qt::NoPen);
    painter.setBrush(matColour(m_plateData.colour1, m_plateData.scale, true));
    painter.drawRoundedRect(mat, 24, 24);

    if (common->currentMachineIsT8()) {
        const QPixmap top = picture(":/images/Make_icon/plate_icon.png");
        painter.drawPixmap(int(mat.left() + mat.center().x() - top.width() / 2.0), int(mat.top() + 7), top);
    } else {
        const QPixmap top = picture(":/images/Make_icon/top_T6.png");
        painter.drawPixmap(int(mat.center().x() - top.width() / 2.0), int(mat.top() + 9), top);
    }

    if (m_bPaperMode) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QColor(QStringLiteral("#707070")));
        painter.drawRect(usable);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRect(sheet);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(matColour(m_plateData.colour2, m_plateData.scale, true));
        painter.drawRect(sheet);
    }

    if (common->currentMachineIsT6()) {
        const QPixmap top = picture(":/images/Make_icon/FeatherHold_top.png");
        painter.drawPixmap(int(usable.right() - top.width()), int(mat.top() + 8), top);
        const QPixmap bottom = picture(":/images/Make_icon/FeatherHold_bottom.png");
        painter.drawPixmap(int(sheet.left()), int(mat.bottom() - 8 - bottom.height()), bottom);
    } else if (common->currentMachineIsT7()) {
        const QPixmap arrow = MakeUnits::fittedPicture(":/images/Make_icon/JT_t7.png", 25, 38);
        painter.drawPixmap(int(usable.left() - 25), int(mat.top() + 11.34), arrow);
        painter.drawPixmap(int(usable.right()), int(usable.bottom() + 14.175), arrow);
        painter.drawPixmap(int(usable.left() + 11.34), int(mat.top() + 22.68), MakeUnits::fittedPicture(":/images/Make_icon/ferrow_T7.png", 80, 20));
        const QPixmap hold = MakeUnits::fittedPicture(":/images/Make_icon/FeatherHold_top.png", 90, 20);
        painter.drawPixmap(int(usable.right() - hold.width()), int(mat.top() + 22.68), hold);
        const QPixmap text = MakeUnits::fittedPicture(":/images/Make_icon/text.png", 170, 20);
        painter.drawPixmap(int(sheet.left()), int(mat.bottom() - 13 - text.height()), text);
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(mat.center().x() - 18, mat.bottom() - 34, 36, 18), 9, 9);
    } else if (common->currentMachineIsT8()) {
        const QString path = QStringLiteral(":/images/Make_icon/plate_icon_1.png");
        const QPixmap side = Common::Instance()->get(path);
        if (side.isNull()) {
            qCWarning(lcMake) << "图片加载失败:" << path;
            return false;
        }
        const int x = int(mat.left() + 7);
        const QRect rects[] = {QRect(x, int(sheet.top() + 11), side.width(), side.height()),
                               QRect(x, int(sheet.center().y() - side.height() / 2.0), side.width(), side.height()),
                               QRect(x, int(sheet.bottom() - 11 - side.height()), side.width(), side.height())};
        for (const QRect& r : rects) {
            if (r.isValid())
                painter.drawPixmap(r.topLeft(), side);
        }
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(16);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        painter.drawText(usable.topRight() - QPointF(120, 37), tr("Insert Direction"));
    }

    drawGeneralRulers(painter, usable);

    if (m_bPaperMode) {
        const QRectF marks = MakeUnits::insetByCm(sheet, m_paperData.markInsets);
        MakePaint::drawMachineRegistrationMarks(painter, sheet, marks);
    }
    return true;
}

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
    const double across = m_matWidth - (m.x() + m.width()) * kUnitsPerCm;
    const double down = m_matHeight - (m.y() + m.height()) * kUnitsPerCm;

    const int n = MakeUnits::unitCount(across, kUnitsPerCm);
    for (int i = 0; i <= n; ++i) {
        const double x = usable.left() + i * kUnitsPerCm;
        painter.drawLine(QPointF(x, usable.top()), QPointF(x, usable.top() + 6));
        if (i >= 1) {
            const QString label = QString::number(i);
            painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2, usable.top() - 3), label);
        }
    }
    const int inchesAcross = MakeUnits::unitCount(across, kInch);
    for (int k = 0; k <= inchesAcross; ++k) {
        const double x = usable.right() - k * kInch;
        painter.drawLine(QPointF(x, usable.top()), QPointF(x, usable.bottom()));
        painter.drawLine(QPointF(x - kInch / 2, usable.top()), QPointF(x - kInch / 2, usable.bottom()));
        if (k >= 1) {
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
    const QRectF mat(0, 0, m_matWidth - kNoneFrame, m_matHeight - kNoneFrame);
    const QRectF usable = usableOf(mat, m_plateData.marginRect1);
    const QRectF sheet(usable.topLeft(), QSizeF(w, h));
    const QRectF& m = m_plateData.marginRect1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("#A5A5A5")));
    painter.drawRoundedRect(mat, 2, 2);
    if (m_bPaperMode) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QColor(QStringLiteral("#707070")));
        painter.drawRect(usable);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
    } else {
        painter.setBrush(matColour(m_plateData.colour2, m_plateData.scale, true));
    }
    painter.drawRect(sheet);

    QFont font;
    font.setPixelSize(6);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    painter.setBrush(Qt::NoBrush);
    const int n = MakeUnits::unitCount(mat.width() - (m.x() + m.width()) * kUnitsPerCm, kUnitsPerCm);
    for (int i = 0; i <= n; ++i) {
        const double x = usable.left() + i * kUnitsPerCm;
        painter.setPen(QColor(QStringLiteral("#FFFFFF")));
        painter.drawLine(QPointF(x, usable.top()), QPointF(x, usable.bottom()));
        if (i >= 1) {
            const QString label = QString::number(i);
            painter.setPen(QColor(QStringLiteral("#000000")));
            painter.drawText(QPointF(x - metrics.horizontalAdvance(label) / 2, usable.top() - 3), label);
        }
    }
    const int mDown = MakeUnits::unitCount(mat.height() - (m.y() + m.height()) * kUnitsPerCm, kUnitsPerCm);
    for (int j = 0; j <= mDown; ++j) {
        const double y = usable.top() + j * kUnitsPerCm;
        painter.setPen(QColor(QStringLiteral("#FFFFFF")));
        painter.drawLine(QPointF(usable.left(), y), QPointF(usable.right(), y));
        if (j >= 1) {
            const QString label = QString::number(j);
            painter.setPen(QColor(QStringLiteral("#000000")));
            painter.drawText(QPointF(usable.left() - 3 - metrics.horizontalAdvance(label), y), label);
        }
    }
}

void PlatePushButton::drawSingleCard(QPainter& painter, double w, double h)
{
    const QRectF mat(0, 0, m_matWidth, m_matHeight);
    const QRectF usable = usableOf(mat, m_plateData.marginRect1);
    const QRectF& m = m_plateData.marginRect1;
    if (!m_cardPixmap.isNull())
        painter.drawPixmap(mat, m_cardPixmap, QRectF(m_cardPixmap.rect()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(matColour(m_plateData.colour2, m_plateData.scale, false));
    painter.drawRect(QRectF(usable.topLeft(), QSizeF(w, h)));
    const double step = Common::Instance()->getMetric() ? kUnitsPerCm * 1.27 : kUnitsPerCm;
    painter.setPen(QColor(QStringLiteral("#FFFFFF")));
    const int n = MakeUnits::unitCount(m_matWidth - (m.x() + m.width()) * kUnitsPerCm, step);
    for (int i = 0; i <= n; ++i)
        painter.drawLine(QPointF(usable.left() + i * step, usable.top()), QPointF(usable.left() + i * step, usable.bottom()));
    const int mDown = MakeUnits::unitCount(m_matHeight - (m.y() + m.height()) * kUnitsPerCm, step);
    for (int j = 0; j <= mDown; ++j)
        painter.drawLine(QPointF(usable.left(), usable.top() + j * step), QPointF(usable.right(), usable.top() + j * step));
}

void PlatePushButton::drawFourCard(QPainter& painter, double w, double h)
{
    const PLATE_SIZE_RECORD& card = m_plateData.sizeRecord;
    const double u = kUnitsPerCm;
    const int c = rect().center().x();
    const QRectF mat(c - m_matWidth / 2, 50, m_matWidth, m_matHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kCardBlue);
    painter.drawRoundedRect(mat, 2, 2);
    const QRectF band = mat.adjusted(card.d1 * u, 0, -card.d2 * u, 0);
    painter.setBrush(kCardArea);
    painter.drawRoundedRect(band, 2, 2);
    const QRectF usable = usableOf(band, m_plateData.marginRect1);
    double D = 0.0;
    double E = 0.0;
    for (const ADAPTER_SIZES_DATA& s : m_plateData.sizes) {
        D = qMax(D, s.width * u);
        E = qMax(E, s.height * u);
    }
    const double columnStep = card.d5 * u + D + card.d6 * u + card.d3 * u;
    const double rowStep = E + card.d7 * u + card.d4 * u;
    const QFontMetricsF metrics(painter.font());
    int slot = 0;
    for (int r = 0; r < 2; ++r) {
        for (int k = 0; k < 2; ++k) {
            ++slot;
            const QPointF g = usable.topLeft() + QPointF(k * columnStep, r * rowStep);
            const QRectF strip(g.x(), g.y(), card.d5 * u, E + card.d7 * u);
            painter.setPen(Qt::NoPen);
            painter.setBrush(kCardBlue);
            painter.drawRect(strip);
            painter.drawRect(QRectF(g.x() + card.d5 * u + D, g.y(), card.d6 * u, E + card.d7 * u));
            painter.setPen(Qt::white);
            painter.drawText(strip.bottomRight() + QPointF(2, 0), QString::number(slot));
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            painter.drawRect(QRectF(g.x() + card.d5 * u, g.y(), D, E));
            for (const ADAPTER_SIZES_DATA& s : m_plateData.sizes) {
                // The chosen card (w x h), once per size as the holder lists them.
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(QStringLiteral("#404040")));
                painter.drawRect(QRectF(g.x() + card.d5 * u, g.y(), w, h));
                const QRectF size(g.x() + card.d5 * u, g.y(), s.width * u, s.height * u);
                const QPointF end = size.topRight() + QPointF(0, E + card.d7 * u);
                painter.setPen(kCardBlue);
                painter.drawLine(size.topRight(), end);
                const QString name = QString(s.name).remove(QLatin1Char('R'));
                painter.setPen(Qt::white);
                painter.drawText(end - QPointF(metrics.horizontalAdvance(name), 0), name);
            }
        }
    }
}

void PlatePushButton::drawElements(QPainter& painter)
{
    QColor sheetColour(m_plateData.colour2);
    sheetColour.setAlphaF(qBound(0.0f, m_plateData.scale, 1.0f));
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
        if (isColorClose(pen.color(), sheetColour))
            pen.setColor(Qt::white);
        if (print) {
            const bool whiteFill = brush.color() == white;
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
