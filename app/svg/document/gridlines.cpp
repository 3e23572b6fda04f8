#include "gridlines.h"

// Grid lines painted only where lines cross or end, and in one plain row and
// one plain column, which are copied to the rest.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Pixels painted beyond a needed one, so it lies well inside its line piece.
constexpr int kSlack = 4;

bool isVertical(const QLineF& line, int height)
{
    return line.x1() == line.x2() && line.y1() == 0.0 && line.y2() == double(height) && std::isfinite(line.x1());
}

bool isHorizontal(const QLineF& line, int width)
{
    return line.y1() == line.y2() && line.x1() == 0.0 && line.x2() == double(width) && std::isfinite(line.y1());
}

// The rows (or columns) of one side of the image: those lines across it may
// touch (and the first and last few, where the lines along it end), one
// plain one more to copy from, and the runs lines along it are painted over.
struct Side
{
    std::vector<char> needed;
    int copied = -1;
    std::vector<std::pair<int, int>> runs;
};

Side sideOf(int length, const std::vector<double>& across)
{
    Side side;
    side.needed.assign(size_t(length), 0);
    const auto need = [&side, length](int from, int to) {
        for (int at = std::max(from, 0); at < std::min(to, length); ++at)
            side.needed[size_t(at)] = 1;
    };
    need(0, kSlack);
    need(length - kSlack, length);
    // A thin line touches the pixel it lies in and its neighbours; one more
    // either side is kept.
    for (double position : across) {
        const double at = std::floor(position);
        if (at > -8.0 && at < double(length) + 8.0)
            need(int(at) - 2, int(at) + 3);
    }
    for (int at = 2 * kSlack; at < length - 2 * kSlack && side.copied < 0; ++at) {
        bool clear = true;
        for (int near = at - 2 * kSlack; near <= at + 2 * kSlack && clear; ++near)
            clear = !side.needed[size_t(near)];
        if (clear)
            side.copied = at;
    }
    // Without a plain one, every one is painted.
    if (side.copied < 0)
        side.needed.assign(size_t(length), 1);
    else
        side.needed[size_t(side.copied)] = 1;
    // Runs of needed ones, joined where their pieces would meet.
    for (int at = 0; at < length; ++at) {
        if (!side.needed[size_t(at)])
            continue;
        if (!side.runs.empty() && at - side.runs.back().second <= 2 * kSlack + 2)
            side.runs.back().second = at + 1;
        else
            side.runs.emplace_back(at, at + 1);
    }
    return side;
}

// A line's pieces over the runs, each a few pixels longer than its run (the
// line's own ends at the first and last pixel).
void addPieces(QVector<QLineF>& pieces, const QLineF& line, const Side& side, int length, bool vertical)
{
    for (const auto& [first, end] : side.runs) {
        const double from = first == 0 ? 0.0 : double(first - kSlack);
        const double to = end == length ? double(length) : double(end + kSlack);
        pieces << (vertical ? QLineF(line.x1(), from, line.x1(), to) : QLineF(from, line.y1(), to, line.y1()));
    }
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
    // A thin solid pen of one colour paints each row (and column) alike.
    const QPen pen = painter.pen();
    const bool thin = pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern && pen.widthF() <= 1.0;
    if (!thin || image.depth() != 32 || painter.device() != &image || !image.isDetached() || painter.hasClipping()
        || !painter.transform().isIdentity() || height < 8 * kSlack || width < 8 * kSlack) {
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

    QVector<QVector<QLineF>> pieces;
    pieces.reserve(lists.size());
    for (const QVector<QLineF>& lines : lists) {
        QVector<QLineF> split;
        split.reserve(lines.size() * int(std::max(rows.runs.size(), columns.runs.size())));
        for (const QLineF& line : lines) {
            if (isVertical(line, height))
                addPieces(split, line, rows, height, true);
            else
                addPieces(split, line, columns, width, false);
        }
        pieces << split;
    }
    for (const QVector<QLineF>& lines : pieces)
        painter.drawLines(lines);

    // In a painted row, the columns left take the plain column's pixel; the
    // rows left then take the plain row's pixels.
    if (columns.copied >= 0) {
        for (int row = 0; row < height; ++row) {
            if (!rows.needed[size_t(row)])
                continue;
            auto* line = reinterpret_cast<quint32*>(image.scanLine(row));
            const quint32 pixel = line[columns.copied];
            for (int column = 0; column < width; ++column) {
                if (!columns.needed[size_t(column)])
                    line[column] = pixel;
            }
        }
    }
    if (rows.copied >= 0) {
        const size_t bytes = size_t(width) * 4;
        const uchar* source = image.constScanLine(rows.copied);
        for (int row = 0; row < height; ++row) {
            if (!rows.needed[size_t(row)])
                std::memcpy(image.scanLine(row), source, bytes);
        }
    }
}
