#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QString>


// Lengths and colours shared by the mat view and the plate cards.
namespace MakeUnits {
constexpr double kUnitsPerCm = 28.35;        // mat units per centimetre
constexpr double kCardWidth89 = 252.315;     // an 8.9 cm card, in units

// A record length (cm) as the views use it: not finite or negative gives 0,
// and no length exceeds kMaxLengthCm (a mat is far smaller).
constexpr double kMaxLengthCm = 10000.0;
double safeLength(double cm);
// The number of whole units in a length, 0 for a non-finite or negative
// length and at most kMaxLines, so no record makes a drawing loop run away.
constexpr int kMaxLines = 20000;
int unitCount(double length, double unit);
// Rounded to two decimals the way the records are written out.
double round2(double value);
// The rectangle inset by a margin holder (x left, y top, width right,
// height bottom, in cm).
QRectF insetByCm(const QRectF& rect, const QRectF& marginsCm);
// Every channel (0..1) within 0.15 of the other colour's.
bool isColorClose(const QColor& a, const QColor& b);
// The pen of an outline too close to its mat's colour: white, or on a mat
// close to white the dark contrast pen "#191A1A".
QColor penOffMat(const QColor& matColour);
// A fill colour from a record text: the fallback when empty, "#" added when missing.
QColor recordColor(const QString& text, const QColor& fallback);
// One line of a ruler: its offset from the ruler's start and its label
// (empty where none is drawn; the first line carries the unit word instead).
struct RulerTick
{
    double offset;
    QString label;
};
// The lines of a ruler over a length (units): every cm, or every half inch
// labelled on whole inches. The unit is held in single precision, so a length
// of exactly k cm gets lines at 0 .. k - 1 cm.
QList<RulerTick> rulerTicks(double length, bool inch);
// A picture of the make page's bundle through the framework's cache, and the
// same scaled to fit w x h (aspect kept, smooth); null when missing.
QPixmap picture(const char* path);
QPixmap fittedPicture(const char* path, int w, int h);
// The card-mat picture path for a card of that width (units), by family and unit.
QString cardPicturePath(double cardWidth);
}
