#include "perspective.h"

#include "pathtext.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace cnc {

PerspectiveMatrix perspectiveMatrix(const std::vector<CNCPoint>& source, const std::vector<CNCPoint>& target)
{
    if (source.size() != 4 || target.size() != 4)
        throw std::runtime_error("a perspective transform needs four points");

    double a[8][8];
    double rhs[8];
    for (int i = 0; i < 4; ++i) {
        const double x = source[size_t(i)].x;
        const double y = source[size_t(i)].y;
        const double u = target[size_t(i)].x;
        const double v = target[size_t(i)].y;
        const double r0[8] = {x, y, 1, 0, 0, 0, -x * u, -y * u};
        const double r1[8] = {0, 0, 0, x, y, 1, -x * v, -y * v};
        for (int c = 0; c < 8; ++c) {
            a[2 * i][c] = r0[c];
            a[2 * i + 1][c] = r1[c];
        }
        rhs[2 * i] = u;
        rhs[2 * i + 1] = v;
    }
    // A pivot this small against its column's scale means the points leave
    // the mapping undetermined (three of them on one line). Row operations
    // keep each unnormalised row in its column's units, so the test holds
    // throughout the elimination.
    double columnScale[8] = {};
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 8; ++r)
            columnScale[c] = std::max(columnScale[c], std::fabs(a[r][c]));
    }

    for (int c = 0; c < 8; ++c) {
        int pivot = c;
        for (int r = c + 1; r < 8; ++r) {
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c]))
                pivot = r;
        }
        if (!(std::fabs(a[pivot][c]) > columnScale[c] * 1e-10))
            throw std::runtime_error("the four points give no perspective transform");
        if (pivot != c) {
            for (int k = c; k < 8; ++k)
                std::swap(a[c][k], a[pivot][k]);
            std::swap(rhs[c], rhs[pivot]);
        }
        const double d = a[c][c];
        for (int k = c; k < 8; ++k)
            a[c][k] /= d;
        rhs[c] /= d;
        for (int s = 0; s < 8; ++s) {
            if (s == c)
                continue;
            const double f = a[s][c];
            for (int k = c; k < 8; ++k)
                a[s][k] -= f * a[c][k];
            rhs[s] -= f * rhs[c];
        }
    }
    PerspectiveMatrix h;
    for (int i = 0; i < 8; ++i) {
        if (!std::isfinite(rhs[i]))
            throw std::runtime_error("the four points give no perspective transform");
        h[size_t(i)] = rhs[i];
    }
    h[8] = 1.0;
    return h;
}

CNCPoint applyPerspective(const PerspectiveMatrix& h, const CNCPoint& p)
{
    const double x = p.x;
    const double y = p.y;
    const double w = h[6] * x + h[7] * y + h[8];
    const double u = (h[0] * x + h[1] * y + h[2]) / w;
    const double v = (h[3] * x + h[4] * y + h[5]) / w;
    // A point near the line the mapping sends to infinity lands arbitrarily
    // far away; refuse it like a coordinate beyond the readers' range (twice
    // that range leaves room for the mirroring and the correction itself).
    if (std::fabs(u) > 2.0 * kMaxCoordinate || std::fabs(v) > 2.0 * kMaxCoordinate)
        throw std::out_of_range("coordinate out of range");
    return {truncToInt(u), truncToInt(v)};
}

}
