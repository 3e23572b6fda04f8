#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QVector>

// Where the T7 result picture draws its lines and their labels: 1 to 16
// under the top lines, A to P left of the right-hand lines. The numbers
// share one row where the font lets them stand apart, else they take two
// rows, odd numbers above, even ones below.
struct T7ResultLayout
{
    qreal top = 18;              // the top lines' band: from top to top + band
    qreal band = 36;
    QVector<qreal> columns;      // x of the 16 top lines
    QVector<QRectF> numbers;     // the box of each number, centred under its line
    qreal right = 0;             // the right-hand lines end here
    qreal length = 34;           // and are this long
    QVector<qreal> rows;         // y of the 16 right-hand lines
    QVector<QRectF> letters;     // the box of each letter, left of its line
};

T7ResultLayout t7ResultLayout(const QSizeF& size, const QFont& font);
