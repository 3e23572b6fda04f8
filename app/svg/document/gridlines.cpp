#include "gridlines.h"

// Grid lines painted into a compact image that keeps only the rows and
// columns lines come near (and one for each stretch between them), then
// spread over the whole image.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Rows (and columns) at the image's edges kept whole, where lines end.
constexpr int kEdge = 4;
// Pixels either side of the one a line lies in that are kept: a line at
// most a pixel wide covers half a pixel either side of its position.
constexpr int kReach = 1;

bool isVertical(const QLineF& line, int height)
{
    return line.x1() == line.x2() && line.y1() == 0.0 && line.y2() == double(height) && std::isfinite(line.x1());
}

bool isHorizontal(const QLineF& line, int width)
{
    return line.y1() == line.y2() && line.x1() == 0.0 && line.x2() == double(width) && std::isfinite(line.y1());
}

// One side of the image: the compact row (or column) of each one, and the
// compact length. Rows near a line keep one of their own; each stretch of
// rows between them shares one, with no line's pixels.
struct Side
{
    std::vector<int> compact;
    int length = 0;

    // The whole-pixel shift of a line at position into the compact image.
    double shiftOf(double position) const
    {
        const int last = int(compact.size()) - 1;
        const int at = int(std::clamp(std::floor(position), 0.0, double(last)));
        return double(at - compact[size_t(at)]);
    }
};

Side sideOf(int length, const std::vector<double>& across)
{
    std::vector<char> needed(size_t(length), 0);
    const auto need = [&needed, length](int from, int to) {
        for (int at = std::max(from, 0); at < std::min(to, length); ++at)
            needed[size_t(at)] = 1;
    };
    need(0, kEdge);
    need(length - kEdge, length);
    for (double position : across) {
        const double at = std::floor(position);
        if (at > -8.0 && at < double(length) + 8.0)
            need(int(at) - kReach, int(at) + kReach + 1);
    }
    Side side;
    side.compact.resize(size_t(length));
    for (int at = 0; at < length; ++at) {
        if (!needed[size_t(at)] && at > 0 && !needed[size_t(at - 1)])
            side.compact[size_t(at)] = side.length - 1;
        else
            side.compact[size_t(at)] = side.length++;
    }
    return side;
}

} // namespace

void DrawGridLines(QPainter& painter, QImage& image, const QVector<QVector<QLineF>>& lists, const QColor* ground)
{
    const int width = image.width();
    const int height = image.height();
    const auto plain = [&] {
        if (ground)
            painter.fillRect(QRect(0, 0, width, height), *ground);
        for (const QVector<QLineF>& lines : lists)
            painter.drawLines(lines);
    };
    // A thin solid pen of one colour paints each row (and column) alike.
    const QPen pen = painter.pen();
    const bool thin = pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern && pen.widthF() <= 1.0;
    if (!thin || image.depth() != 32 || (ground && ground->alpha() != 255) || painter.device() != &image || !image.isDetached() || painter.hasClipping()
        || !painter.transform().isIdentity() || height < 8 * kEdge || width < 8 * kEdge) {
        plain();
        return;
    }
    std::vector<double> xs, ys;
    for (const QVector<QLineF>& lines : lists) {
        for (const QLineF& line : lines) {
            if (isVertical(line, height)) {
                xs.push_back(line.x1());
            } else if (isHorizontal(line, width)) {
                ys.push_back(line.y1());
            } else {
                plain();
                return;
            }
        }
    }
    const Side rows = sideOf(height, ys);
    const Side columns = sideOf(width, xs);
    // Lines this close paint most of the image anyway.
    if (qint64(rows.length) * columns.length * 2 > qint64(width) * height) {
        plain();
        return;
    }

    // The compact image starts from the pixels it stands for, and gets the
    // lines shifted by whole pixels, so each keeps its pixels' coverage.
    QImage compact(columns.length, rows.length, image.format());
    if (compact.isNull()) {
        plain();
        return;
    }
    if (ground) {
        compact.fill(*ground);
    } else {
        std::vector<int> firstColumn(size_t(columns.length));
        for (int x = width - 1; x >= 0; --x)
            firstColumn[size_t(columns.compact[size_t(x)])] = x;
        int y = 0;
        for (int row = 0; row < rows.length; ++row) {
            while (rows.compact[size_t(y)] != row)
                ++y;
            const auto* from = reinterpret_cast<const quint32*>(image.constScanLine(y));
            auto* to = reinterpret_cast<quint32*>(compact.scanLine(row));
            for (int column = 0; column < columns.length; ++column)
                to[column] = from[firstColumn[size_t(column)]];
        }
    }
    {
        QPainter compactPainter(&compact);
        compactPainter.setRenderHints(painter.renderHints());
        compactPainter.setCompositionMode(painter.compositionMode());
        compactPainter.setOpacity(painter.opacity());
        compactPainter.setPen(pen);
        for (const QVector<QLineF>& lines : lists) {
            QVector<QLineF> shifted;
            shifted.reserve(lines.size());
            for (const QLineF& line : lines) {
                if (isVertical(line, height)) {
                    const double x = line.x1() - columns.shiftOf(line.x1());
                    shifted << QLineF(x, 0, x, rows.length);
                } else {
                    const double y = line.y1() - rows.shiftOf(line.y1());
                    shifted << QLineF(0, y, columns.length, y);
                }
            }
            compactPainter.drawLines(shifted);
        }
    }

    // Each compact row spread once over the width, then copied to the rows
    // that share it.
    const size_t bytes = size_t(width) * 4;
    int spread = -1; // the image row the last compact row was spread into
    for (int y = 0; y < height; ++y) {
        const int row = rows.compact[size_t(y)];
        if (spread >= 0 && rows.compact[size_t(spread)] == row) {
            std::memcpy(image.scanLine(y), image.constScanLine(spread), bytes);
            continue;
        }
        const auto* from = reinterpret_cast<const quint32*>(compact.constScanLine(row));
        auto* to = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = from[columns.compact[size_t(x)]];
        spread = y;
    }
}
