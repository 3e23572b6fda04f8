#include "gridlines.h"

// Grid lines painted once in the rows horizontal lines cross and in one other
// row, which is copied to the rest.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Rows painted around a needed one, so it is well inside its line pieces.
constexpr int kSlack = 4;

bool isVertical(const QLineF& line, int height)
{
    return line.x1() == line.x2() && line.y1() == 0.0 && line.y2() == double(height);
}

bool isHorizontal(const QLineF& line, int width)
{
    return line.y1() == line.y2() && line.x1() == 0.0 && line.x2() == double(width) && std::isfinite(line.y1());
}

} // namespace

void DrawGridLines(QPainter& painter, QImage& image, const QVector<QVector<QLineF>>& lists)
{
    const int width = image.width();
    const int height = image.height();
    const auto plain = [&] {
        for (const QVector<QLineF>& lines : lists)
            painter.drawLines(lines);
    };
    // A thin solid pen of one colour paints each row alike.
    const QPen pen = painter.pen();
    const bool thin = pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern && pen.widthF() <= 1.0;
    if (!thin || image.depth() != 32 || painter.device() != &image || !image.isDetached() || painter.hasClipping()
        || !painter.transform().isIdentity() || height < 8 * kSlack) {
        plain();
        return;
    }
    // The rows each horizontal line may touch (its antialiased edge and a
    // pixel more either side), and the first and last rows, where the
    // vertical lines end.
    std::vector<char> needed(size_t(height), 0);
    const auto need = [&needed, height](int from, int to) {
        for (int row = std::max(from, 0); row < std::min(to, height); ++row)
            needed[size_t(row)] = 1;
    };
    need(0, kSlack);
    need(height - kSlack, height);
    for (const QVector<QLineF>& lines : lists) {
        for (const QLineF& line : lines) {
            if (isHorizontal(line, width)) {
                const double y = std::floor(line.y1());
                if (y > -8.0 && y < double(height) + 8.0)
                    need(int(y) - 2, int(y) + 3);
            } else if (!isVertical(line, height)) {
                plain();
                return;
            }
        }
    }
    // The row copied to the others, away from every needed one.
    int copied = -1;
    for (int row = 2 * kSlack; row < height - 2 * kSlack && copied < 0; ++row) {
        bool clear = true;
        for (int near = row - 2 * kSlack; near <= row + 2 * kSlack && clear; ++near)
            clear = !needed[size_t(near)];
        if (clear)
            copied = row;
    }
    if (copied < 0) {
        plain();
        return;
    }
    needed[size_t(copied)] = 1;
    // Runs of needed rows, joined where their pieces would meet.
    std::vector<std::pair<int, int>> runs;
    for (int row = 0; row < height; ++row) {
        if (!needed[size_t(row)])
            continue;
        if (!runs.empty() && row - runs.back().second <= 2 * kSlack + 2)
            runs.back().second = row + 1;
        else
            runs.emplace_back(row, row + 1);
    }
    // Each vertical line in pieces over the runs, each piece a few rows
    // longer than its run (the lines' own ends at the first and last row).
    QVector<QVector<QLineF>> pieces;
    pieces.reserve(lists.size());
    for (const QVector<QLineF>& lines : lists) {
        QVector<QLineF> split;
        split.reserve(lines.size() * int(runs.size()));
        for (const QLineF& line : lines) {
            if (!isVertical(line, height)) {
                split << line;
                continue;
            }
            for (const auto& [first, end] : runs) {
                const double top = first == 0 ? 0.0 : double(first - kSlack);
                const double bottom = end == height ? double(height) : double(end + kSlack);
                split << QLineF(line.x1(), top, line.x1(), bottom);
            }
        }
        pieces << split;
    }
    for (const QVector<QLineF>& lines : pieces)
        painter.drawLines(lines);
    // The rows left: the copied row's pixels.
    const size_t bytes = size_t(width) * 4;
    const uchar* source = image.constScanLine(copied);
    for (int row = 0; row < height; ++row) {
        if (!needed[size_t(row)])
            std::memcpy(image.scanLine(row), source, bytes);
    }
}
