#pragma once

// Axis-aligned grid lines drawn fast into an image of their own.

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QVector>

// Draws the lists of lines in turn (each its vertical lines, from the top
// row to the bottom one, then its horizontal lines, from the left column to
// the right one) with the painter's pen, as painter.drawLines does each list,
// into image (the painter's own device, 32 bits, without clip or transform).
// Rows no horizontal line comes near get the same pixels from the vertical
// lines, and columns no vertical line comes near the same from the
// horizontal ones: the lines are painted into an image with one row (and
// column) for each stretch of those, which is spread over image. With ground
// (an opaque colour), image is first filled with it, as painter.fillRect
// over the whole image does; when the lines are spread, only the compact
// image is.
void DrawGridLines(QPainter& painter, QImage& image, const QVector<QVector<QLineF>>& lists,
                   const QColor* ground = nullptr);
