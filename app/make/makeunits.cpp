/*
 * Turns record lengths, colours and picture names into the bounded values that drawing code needs.
 * Most functions depend on their arguments alone; the picture functions also use the Common
 * singleton for its cache, machine family and unit setting. rulerTicks takes its loop limit from
 * unitCount, which keeps a huge length from producing endless lines.
 */
#include "makeunits.h"

#include "common.h"
#include <QtMath>

namespace MakeUnits {

double safeLength(double cm)
{
    if (!qIsFinite(cm) || cm < 0)
        return 0.0;
    return qMin(cm, kMaxLengthCm);
}

int unitCount(double length, double unit)
{
    if (!qIsFinite(length) || !qIsFinite(unit) || length < 0 || unit <= 0)
        return 0;
    const double count = length / unit;
    // The limit is tested while the count is still a double, since converting a value beyond int's
    // range is undefined.
    return count >= kMaxLines ? kMaxLines : int(count);
}

double round2(double value)
{
    return QString::number(value, 'f', 2).toDouble();
}

QRectF insetByCm(const QRectF& rect, const QRectF& marginsCm)
{
    return rect.adjusted(marginsCm.x() * kUnitsPerCm, marginsCm.y() * kUnitsPerCm,
                         -marginsCm.width() * kUnitsPerCm, -marginsCm.height() * kUnitsPerCm);
}

bool isColorClose(const QColor& a, const QColor& b)
{
    constexpr double kLimit = 0.15;
    return qAbs(a.redF() - b.redF()) <= kLimit && qAbs(a.greenF() - b.greenF()) <= kLimit
        && qAbs(a.blueF() - b.blueF()) <= kLimit && qAbs(a.alphaF() - b.alphaF()) <= kLimit;
}

QColor penOffMat(const QColor& matColour)
{
    QColor opaque = matColour;
    // isColorClose compares alpha as well, so white at alpha 0.4 would count as far from white and
    // get a white pen.
    opaque.setAlphaF(1.0);
    return isColorClose(opaque, QColor(Qt::white)) ? QColor(QStringLiteral("#191A1A")) : QColor(Qt::white);
}

QColor recordColor(const QString& text, const QColor& fallback)
{
    if (text.isEmpty())
        return fallback;
    return QColor(text.contains(QLatin1Char('#')) ? text : QLatin1Char('#') + text);
}

QList<RulerTick> rulerTicks(double length, bool inch)
{
    // Half an inch is 1.27 cm, and 1.27 x 28.35 = 36.0045. As a float 28.35 is slightly too large,
    // so 85.05 units (3 cm) hold just under 3 of them and the count is 2.
    const float unit = inch ? 36.0045f : 28.35f;
    const int count = unitCount(length, double(unit));
    QList<RulerTick> ticks;
    for (int i = 0; i <= count; ++i) {
        QString label;
        if (i > 0 && !inch) {
            label = QString::number(i);
        } else if (i > 0) {
            const float value = i * 0.5f;
            // Halves are exact in binary, so the comparison is reliable: i = 3 gives 1.5 and no
            // label, i = 4 gives the label "2".
            if (value == float(int(value)))
                label = QString::number(value, 'g', 6);
        }
        ticks.append({i * double(unit), label});
    }
    return ticks;
}

QPixmap picture(const char* path)
{
    return Common::Instance()->get(QLatin1String(path));
}

QPixmap fittedPicture(const char* path, int w, int h)
{
    const QPixmap pixmap = picture(path);
    return pixmap.isNull() ? pixmap : pixmap.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString cardPicturePath(double cardWidth)
{
    const Common* common = Common::Instance();
    // getMetric() is true for inches.
    const bool inch = common->getMetric();
    if (common->currentMachineIsT8()) {
        // The width arrives as centimetres times 28.35, so it is compared with a tolerance instead
        // of for equality.
        if (qAbs(cardWidth - kCardWidth89) < 0.01)
            return inch ? QStringLiteral(":/images/Make_icon/CardPlate_inch1.png")
                        : QStringLiteral(":/images/Make_icon/CardPlate_cm1.png");
        return inch ? QStringLiteral(":/images/Make_icon/CardPlate_inch2.png")
                    : QStringLiteral(":/images/Make_icon/CardPlate_cm2.png");
    }
    if (common->currentMachineIsT7())
        return inch ? QStringLiteral(":/images/Make_icon/CardPlate_inch_T7.png")
                    : QStringLiteral(":/images/Make_icon/CardPlate_cm_T7.png");
    // The empty path tells the caller that this family has no card picture.
    return QString();
}

}
