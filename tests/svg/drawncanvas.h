#pragma once

#include "svgdocument.h"

#include <QImage>
#include <QPainter>

// The document's whole view drawn over black, as the canvas shows it.
inline QImage drawnCanvas(CSVGDocument& doc)
{
    QImage canvas(doc.GetViewWidth(), doc.GetViewHeight(), QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    QPainter painter(&canvas);
    doc.RenumberIfNeeded();
    doc.Draw(&painter);
    painter.end();
    return canvas;
}
