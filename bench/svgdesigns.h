#pragma once

// Drawings as users' files hold them, for the load benches: generated from
// a fixed seed, so every run and every build reads the same bytes.
//
// Both have their size in millimetres beside the view box, so every shape
// is scaled as it is read.
//
// writeDesign: count outlines on a grid, each row a group, inside it
// groups of 3 to 8 that carry a style their children inherit (a third
// moved by translate() or matrix()). Half the outlines are polygons of 40
// to 60 vertices, block letters whose edges are subdivided and slightly
// rough (as traced or hand-drawn outlines are), mostly written as path
// data in runs of relative lines; half cubic blobs of 13 to 20 segments;
// a quarter have holes (a reversed subpath, half of them with
// fill-rule="evenodd"); a fifth have a rotate() or translate() of their
// own. Styles come as attributes, as style="" and inherited, fill only and
// stroke only; path data mixes absolute and relative commands with
// implicit repeats.
//
// writeGlyphText: text turned into outlines, as drawing programs write it:
// glyphs as paths of lines and cubics with their counters as reversed
// subpaths, in lines that are groups with an aria-label, a quarter of the
// lines turned or sheared.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace svgdesigns {

// A small deterministic generator (the same numbers on every library).
class Random
{
public:
    explicit Random(unsigned seed) : m_state(seed * 2654435761u + 1) {}
    unsigned next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    // In [low, high].
    int between(int low, int high) { return low + int(next() % unsigned(high - low + 1)); }
    // In [low, high).
    double real(double low, double high) { return low + (high - low) * double(next() % 1000000u) / 1e6; }

private:
    unsigned m_state;
};

// Numbers as drawing programs write them: at most three decimals, no
// trailing zeros.
inline void put(std::string& out, double v)
{
    char buffer[32];
    int n = std::snprintf(buffer, sizeof buffer, "%.3f", v);
    while (n > 0 && buffer[n - 1] == '0')
        --n;
    if (n > 0 && buffer[n - 1] == '.')
        --n;
    if (n == 2 && buffer[0] == '-' && buffer[1] == '0')
        n = 1, buffer[0] = '0';
    out.append(buffer, size_t(n));
}

inline void putPair(std::string& out, double x, double y, char separator = ',')
{
    put(out, x);
    out += separator;
    put(out, y);
}

inline std::string colour(Random& random)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06x", random.next() & 0xFFFFFF);
    return buffer;
}

// A block letter's outline around (cx, cy) within radius r: n axis-parallel
// steps around the centre, n even.
inline void blockOutline(Random& random, double cx, double cy, double r, int n, double* xs, double* ys)
{
    const int spokes = n / 2;
    double py = 0;
    for (int i = 0; i < spokes; ++i) {
        const double a = -M_PI + (i + 0.5) * 2 * M_PI / spokes;
        const double reach = r * random.real(0.55, 1.0);
        const double x = cx + reach * std::cos(a), y = cy + reach * std::sin(a);
        if (i > 0) {
            // The corner between the last spoke and this one.
            xs[2 * i - 1] = x;
            ys[2 * i - 1] = py;
        }
        xs[2 * i] = x;
        ys[2 * i] = y;
        py = y;
    }
    xs[n - 1] = xs[0];
    ys[n - 1] = py;
}

// A block letter's outline of about n vertices with rough edges: fewer
// corners, each edge cut into pieces whose points stray a little from it.
inline int roughOutline(Random& random, double cx, double cy, double r, int n, double* xs, double* ys)
{
    const int pieces = random.between(3, 5);
    int corners = std::max(4, n / pieces);
    corners -= corners % 2;
    double cornerX[32], cornerY[32];
    corners = std::min(corners, 32);
    blockOutline(random, cx, cy, r, corners, cornerX, cornerY);
    int count = 0;
    for (int i = 0; i < corners && count < 60; ++i) {
        const int next = (i + 1) % corners;
        for (int k = 0; k < pieces && count < 60; ++k) {
            const double t = double(k) / pieces;
            const double jitter = k == 0 ? 0 : r * 0.02;
            xs[count] = cornerX[i] + (cornerX[next] - cornerX[i]) * t + random.real(-jitter, jitter);
            ys[count] = cornerY[i] + (cornerY[next] - cornerY[i]) * t + random.real(-jitter, jitter);
            ++count;
        }
    }
    return count;
}

// A blob's cubic outline around (cx, cy): segments pieces, absolute or
// relative, with implicit repeats of the command; reversed runs the
// other way round (for a hole).
inline void blobData(std::string& d, Random& random, double cx, double cy, double r, int segments, bool reversed)

{
    struct P
    {
        double x, y;
    };
    P points[21];
    for (int i = 0; i <= segments; ++i) {
        const int k = reversed ? segments - i : i;
        const double a = k * 2 * M_PI / segments;
        const double reach = i == segments ? 0 : r * random.real(0.7, 1.0);
        points[i] = {cx + reach * std::cos(a), cy + reach * std::sin(a)};
    }
    points[segments] = points[0];
    const bool relative = random.next() % 2 == 0;
    // A relative move after another subpath would start from its end.
    d += relative && !reversed ? "m" : "M";
    putPair(d, points[0].x, points[0].y);
    P at = points[0];
    char last = 0;
    for (int i = 1; i <= segments; ++i) {
        const P from = points[i - 1], to = points[i];
        const double dx = to.x - from.x, dy = to.y - from.y;
        const P c1{from.x + dx / 3 - dy / 4, from.y + dy / 3 + dx / 4};
        const P c2{from.x + 2 * dx / 3 - dy / 4, from.y + 2 * dy / 3 + dx / 4};
        // Runs of one command, sometimes written once for the run.
        const bool rel = (i / 4) % 2 == (relative ? 0 : 1);
        const char command = rel ? 'c' : 'C';
        const bool repeat = command == last && random.next() % 3 != 0;
        if (!repeat)
            d += command;
        else
            d += ' ';
        const double ox = rel ? at.x : 0, oy = rel ? at.y : 0;
        putPair(d, c1.x - ox, c1.y - oy);
        d += ' ';
        putPair(d, c2.x - ox, c2.y - oy);
        d += ' ';
        putPair(d, to.x - ox, to.y - oy);
        last = command;
        at = to;
    }
    d += random.next() % 2 ? "Z" : "z";
}

// A rectangle's outline, reversed (a hole in a block letter), in
// relative lines.
inline void holeData(std::string& d, double x, double y, double w, double h)
{
    d += " M";
    putPair(d, x, y);
    d += "v";
    put(d, h);
    d += "h";
    put(d, w);
    d += "V";
    put(d, y);
    d += "z";
}

// The letter's outline as path data: absolute and relative lines, H and V
// where a step is axis-parallel, and implicit repeats; relative runs the
// rough outline as one relative move and its implicit lines, mostly.
inline void letterData(std::string& d, const double* xs, const double* ys, int n, bool relative = false)
{
    if (relative) {
        d += "m ";
        putPair(d, xs[0], ys[0]);
        for (int i = 1; i < n; ++i) {
            // Now and then an absolute vertex, then the relative run again.
            if (i % 17 == 0) {
                d += " L ";
                putPair(d, xs[i], ys[i]);
                d += " l";
            }
            d += ' ';
            putPair(d, xs[i] - xs[i - 1], ys[i] - ys[i - 1]);
        }
        d += " z";
        return;
    }
    d += "M";
    putPair(d, xs[0], ys[0]);
    for (int i = 1; i < n; ++i) {
        const double dx = xs[i] - xs[i - 1], dy = ys[i] - ys[i - 1];
        switch (i % 5) {
        case 0:
            d += "L";
            putPair(d, xs[i], ys[i]);
            break;
        case 1:
            d += "l";
            putPair(d, dx, dy);
            break;
        case 2:
            // The implicit repeat of the relative line before.
            d += ' ';
            putPair(d, dx, dy);
            break;
        case 3:
            if (dy == 0) {
                d += "h";
                put(d, dx);
            } else if (dx == 0) {
                d += "V";
                put(d, ys[i]);
            } else {
                d += "L";
                putPair(d, xs[i], ys[i]);
            }
            break;
        default:
            d += "L";
            putPair(d, xs[i], ys[i], ' ');
            break;
        }
    }
    d += "Z";
}

// The root element. With a size in millimetres, as drawing programs write
// it, the drawing's units are mm per unit of the view box: every shape is
// then scaled when it is read.
inline void svgHead(std::string& out, double width, double height, double mm = 0)
{
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
    put(out, mm > 0 ? width * mm : width);
    if (mm > 0)
        out += "mm";
    out += "\" height=\"";
    put(out, mm > 0 ? height * mm : height);
    if (mm > 0)
        out += "mm";
    out += "\" viewBox=\"0 0 ";
    put(out, width);
    out += ' ';
    put(out, height);
    out += "\">\n";
}

// The design of count outlines as SVG text.
inline std::string design(int count)
{
    Random random{unsigned(count)};
    const int side = int(std::ceil(std::sqrt(double(count))));
    const double cell = 12;
    std::string out;
    out.reserve(size_t(count) * 900);
    // A quarter of a millimetre a unit: 10,000 outlines in 30 cm square.
    svgHead(out, side * cell, side * cell, 0.25);
    double xs[60], ys[60];
    int shape = 0;
    for (int row = 0; shape < count; ++row) {
        out += "<g id=\"row";
        out += std::to_string(row);
        out += "\">\n";
        for (int column = 0; column < side && shape < count;) {
            const int members = std::min(random.between(3, 8), side - column);
            // The group's style, inherited by its children: as attributes
            // or as a style text.
            const std::string fill = colour(random);
            out += "<g";
            switch (random.next() % 3) {
            case 0:
                out += " fill=\"" + fill + "\" stroke=\"#1a1a1a\" stroke-width=\"0.4\"";
                break;
            case 1:
                out += " style=\"fill:" + fill + ";stroke:#202020;stroke-width:0.3\"";
                break;
            default:
                out += " fill=\"" + fill + "\"";
                break;
            }
            // A third of the groups are moved: translate() or matrix().
            if (random.next() % 3 == 0) {
                if (random.next() % 2) {
                    out += " transform=\"translate(";
                    putPair(out, random.real(-1, 1), random.real(-1, 1));
                    out += ")\"";
                } else {
                    const double a = random.real(-0.03, 0.03);
                    out += " transform=\"matrix(";
                    put(out, std::cos(a));
                    out += ',';
                    put(out, std::sin(a));
                    out += ',';
                    put(out, -std::sin(a));
                    out += ',';
                    put(out, std::cos(a));
                    out += ',';
                    put(out, random.real(-1, 1));
                    out += ',';
                    put(out, random.real(-1, 1));
                    out += ")\"";
                }
            }
            out += ">\n";
            for (int m = 0; m < members && shape < count; ++m, ++column, ++shape) {
                const double cx = column * cell + cell / 2, cy = row * cell + cell / 2, r = cell * 0.42;
                const bool letter = shape % 2 == 0;
                // A quarter have holes: one letter in four, one blob in four.
                const bool holed = shape % 8 == 0 || shape % 8 == 3;
                std::string geometry;
                if (letter) {
                    // Three letters in four with rough edges, as path data.
                    const bool rough = shape % 8 != 6;
                    int n = 2 * random.between(20, 30);
                    if (rough)
                        n = roughOutline(random, cx, cy, r, n, xs, ys);
                    else
                        blockOutline(random, cx, cy, r, n, xs, ys);
                    if (rough || holed) {
                        geometry = "<path d=\"";
                        letterData(geometry, xs, ys, n, rough);
                        if (holed)
                            holeData(geometry, cx - r * 0.2, cy - r * 0.2, r * 0.4, r * 0.4);
                    } else {
                        geometry = "<polygon points=\"";
                        for (int i = 0; i < n; ++i) {
                            if (i > 0)
                                geometry += i % 7 == 0 ? "\n" : " ";
                            putPair(geometry, xs[i], ys[i], i % 3 == 0 ? ' ' : ',');
                        }
                    }
                } else {
                    geometry = "<path d=\"";
                    blobData(geometry, random, cx, cy, r, random.between(13, 20), false);
                    if (holed) {
                        geometry += ' ';
                        blobData(geometry, random, cx, cy, r * 0.35, random.between(13, 20), true);
                    }
                }
                out += geometry;
                out += '"';
                if (holed && shape % 16 < 8)
                    out += " fill-rule=\"evenodd\"";
                out += " id=\"";
                out += letter ? "letter" : "blob";
                out += std::to_string(shape);
                out += '"';
                // The shape's own style: none (the group's), attributes, a
                // style text, fill only or stroke only.
                switch (random.next() % 5) {
                case 0:
                    break;
                case 1:
                    out += " fill=\"" + colour(random) + "\" stroke=\"#000000\" stroke-width=\"0.25\"";
                    break;
                case 2:
                    out += " style=\"fill:" + colour(random) + ";fill-opacity:1;stroke:#000000;stroke-width:0.35\"";
                    break;
                case 3:
                    out += " fill=\"" + colour(random) + "\" stroke=\"none\"";
                    break;
                default:
                    out += " fill=\"none\" stroke=\"" + colour(random) + "\" stroke-width=\"0.5\"";
                    break;
                }
                // A fifth turned about their centre or moved.
                if (shape % 5 == 4) {
                    if (random.next() % 2) {
                        out += " transform=\"translate(";
                        putPair(out, cx, cy);
                        out += ") rotate(";
                        put(out, random.real(-40, 40));
                        out += ") translate(";
                        putPair(out, -cx, -cy);
                        out += ")\"";
                    } else {
                        out += " transform=\"translate(";
                        put(out, random.real(-1.5, 1.5));
                        out += ' ';
                        put(out, random.real(-1.5, 1.5));
                        out += ")\"";
                    }
                }
                out += "/>\n";
            }
            out += "</g>\n";
        }
        out += "</g>\n";
    }
    out += "</svg>\n";
    return out;
}

// One glyph's outline as a drawing program writes text turned into paths:
// relative commands, lines and cubics; a counter (a reversed subpath) in
// some.
inline void glyphData(std::string& d, Random& random, double x, double baseline, double w, double h)
{
    const int pieces = random.between(8, 16);
    const double cx = x + w / 2, cy = baseline - h / 2;
    double px = 0, py = 0, startX = 0, startY = 0;
    for (int i = 0; i <= pieces; ++i) {
        const double a = M_PI / 2 + i * 2 * M_PI / pieces;
        const double reach = i == pieces ? 1 : random.real(0.75, 1.0);
        double qx = cx + (w / 2) * reach * std::cos(a), qy = cy + (h / 2) * reach * std::sin(a);
        if (i == 0) {
            d += "m ";
            putPair(d, qx, qy);
            startX = qx;
            startY = qy;
        } else {
            if (i == pieces) {
                d += " z";
                break;
            }
            const double dx = qx - px, dy = qy - py;
            const unsigned kind = random.next() % 4;
            if (kind == 0) {
                d += " h ";
                put(d, dx);
                qy = py;
            } else if (kind == 1) {
                d += " l ";
                putPair(d, dx, dy);
            } else {
                d += " c ";
                putPair(d, dx * 0.3 - dy * 0.2, dy * 0.3 + dx * 0.2);
                d += ' ';
                putPair(d, dx * 0.7 - dy * 0.2, dy * 0.7 + dx * 0.2);
                d += ' ';
                putPair(d, dx, dy);
            }
        }
        px = qx;
        py = qy;
    }
    if (random.next() % 5 < 2) {
        // The counter, the other way round, moved to from where the
        // outline closed.
        const double rw = w * 0.18, rh = h * 0.2;
        d += " m ";
        putPair(d, cx - rw - startX, cy - startY);
        d += " c ";
        putPair(d, 0, rh * 0.55);
        d += ' ';
        putPair(d, rw * 0.45, rh);
        d += ' ';
        putPair(d, rw, rh);
        d += ' ';
        putPair(d, rw * 0.55, 0);
        d += ' ';
        putPair(d, rw, -rh * 0.45);
        d += ' ';
        putPair(d, rw, -rh);
        d += " 0,-0.55 -0.45,-1 -1,-1 z";
    }
}

// glyphs outlines in lines groups.
inline std::string glyphText(int glyphs, int lines)
{
    Random random{unsigned(glyphs + lines)};
    const double advance = 11, size = 14, leading = 40;
    static const char* const words[] = {"cut", "plot", "vinyl", "sticker", "label", "Mat", "blade",
                                        "pen", "shape", "outline", "weld", "design", "paper"};
    // Each line's words, with as many letters as its share of the glyphs.
    std::vector<std::string> labels;
    size_t widest = 0;
    for (int line = 0, left = glyphs; line < lines; ++line) {
        const int target = left / (lines - line);
        std::string label;
        int letters = 0;
        for (int w = 0; letters < target; ++w) {
            for (const char* c = words[(line * 5 + w * 3) % 13]; *c && letters < target; ++c, ++letters)
                label += *c;
            if (letters < target)
                label += ' ';
        }
        left -= letters;
        widest = std::max(widest, label.size());
        labels.push_back(label);
    }
    std::string out;
    out.reserve(size_t(glyphs) * 420);
    svgHead(out, double(widest) * advance + 40, lines * leading + 40, 0.2);
    int glyph = 0;
    for (int line = 0; line < lines; ++line) {
        const std::string& label = labels[size_t(line)];
        out += "<g aria-label=\"" + label + "\" id=\"text" + std::to_string(line)
               + "\" style=\"font-size:18.6667px;line-height:1.25;font-family:sans-serif;fill:#000000;"
                 "fill-opacity:1;stroke:none;stroke-width:0.75\"";
        const double baseline = 30 + line * leading;
        // A quarter of the lines turned or sheared.
        if (line % 4 == 3) {
            switch ((line / 4) % 3) {
            case 0:
                out += " transform=\"rotate(";
                put(out, random.real(-3, 3));
                out += ' ';
                putPair(out, 20, baseline, ' ');
                out += ")\"";
                break;
            case 1:
                out += " transform=\"skewX(-12) translate(";
                put(out, baseline * std::tan(12 * M_PI / 180));
                out += ",0)\"";
                break;
            default:
                out += " transform=\"matrix(0.9848,-0.1736,0.1736,0.9848,";
                putPair(out, -baseline * 0.1736, 20 * 0.1736);
                out += ")\"";
                break;
            }
        }
        out += ">\n";
        for (size_t k = 0; k < label.size(); ++k) {
            if (label[k] == ' ')
                continue;
            out += "<path d=\"";
            glyphData(out, random, 20 + k * advance, baseline, advance * 0.8, size);
            out += "\" id=\"path";
            out += std::to_string(1000 + glyph++);
            out += "\"/>\n";
        }
        out += "</g>\n";
    }
    out += "</svg>\n";
    return out;
}

} // namespace svgdesigns
