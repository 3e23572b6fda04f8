/*
 * Works out the T7 result picture's geometry from the top down: the font gives the number boxes,
 * and the rows share the height left below them. A second row of numbers therefore moves the
 * letters down and packs them closer.
 */
#include "resultpicturelayout.h"

#include <QFontMetricsF>
#include <QtMath>

T7ResultLayout t7ResultLayout(const QSizeF& size, const QFont& font)
{
    T7ResultLayout layout;
    const QFontMetricsF metrics(font);
    const qreal margin = 10;
    // Sixteen lines have fifteen gaps: a width of 320 gives a step of 20, with x from 10 to 310.
    const qreal step = (size.width() - 2 * margin) / 15.0;
    qreal widest = 0;
    for (int n = 1; n <= 16; ++n)
        widest = qMax(widest, metrics.horizontalAdvance(QString::number(n)));
    // a pixel of air on either side of each number
    const qreal boxWidth = qCeil(widest) + 2;
    const qreal boxHeight = qMax<qreal>(10, qCeil(metrics.height()));
    const bool twoRows = boxWidth > step;
    const qreal firstRow = layout.top + layout.band + 1;
    for (int n = 0; n < 16; ++n) {
        const qreal x = margin + n * step;
        const qreal y = twoRows && n % 2 == 1 ? firstRow + boxHeight : firstRow;
        layout.columns << x;
        layout.numbers << QRectF(x - boxWidth / 2, y, boxWidth, boxHeight);
    }
    const qreal numbersBottom = firstRow + (twoRows ? 2 : 1) * boxHeight;
    layout.right = size.width() - margin;
    // the letters' rows take the height that is left, 8 px above the bottom
    const qreal first = numbersBottom + 6;
    // With one row of 10 px numbers, first is 71; a height of 229 gives steps of 10 and a last row
    // at 221.
    const qreal rowStep = (size.height() - first - 8) / 15.0;
    for (int l = 0; l < 16; ++l) {
        const qreal y = first + l * rowStep;
        layout.rows << y;
        layout.letters << QRectF(layout.right - layout.length - 14, y - 5, 12, 10);
    }
    return layout;
}
