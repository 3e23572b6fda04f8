#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>

class Common;
class CSVGElement;

// Mat and paper areas in centimetres shared by the make checks.
namespace platearea {

// 28.35 canvas units make one centimetre.
constexpr double kUnitsPerCm = 28.35;

// Rounded to two decimals through the two-decimal text form.
double round2(double value);
// Width and height of a mat or paper after both margin holders.
QSizeF workArea(double width, double height, const QRectF& margins1, const QRectF& margins2);
// The area a print-then-cut leaf may use: on T8 a paper size, elsewhere the
// paper's work area.
QSizeF printArea(Common* common);
// The outline of a leaf as made, turned back by its rotation, in canvas
// units; none for a leaf that is not measured (hidden, a guide text, no shape).
std::optional<QPainterPath> leafMakeOutline(CSVGElement* leaf);
// The process a leaf is measured by: its cut type, or for an attach merge
// "_ct_pc", "_ct_dk" or "_ct_jc" from the cut types of its leaves.
QString leafProcess(CSVGElement* leaf);

} // namespace platearea
