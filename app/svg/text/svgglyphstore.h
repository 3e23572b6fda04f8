#pragma once

#include "svgpathextent.h"
#include <QFont>
#include <QPainterPath>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

// How one character is drawn in a system font.
struct SvgGlyph
{
    bool found = false;       // some installed font has the character
    QPainterPath outline;     // at the pen position (0, 0)
    QPainterPath solid;       // the outline with its own overlaps removed (its union)
    std::optional<SvgPathExtent::Extent> solidExtent;   // the solid's, when it is all lines
    QRectF bounds;            // the outline's box
    double advance = 0.0;     // pen advance, from the bearings and the ink
    double intAdvance = 0.0;  // the same with whole-pixel bearings (line widths)
};

// The glyphs of the system fonts, each made once per font and character and
// kept for every later layout (a design repeats few fonts and characters).
// A character the font lacks comes from the installed font that fontconfig
// offers for it; a character drawn by a bitmap font (colour emoji) has no
// outline. The store forgets everything when the font database changes
// (a font registered) and when its glyphs' paths pass kMaxBytes. Safe from any
// thread: a glyph, once made, never changes, and its paths' boxes are
// worked out before it is shared.
class SvgGlyphStore
{
public:
    // The glyphs of one font. Tables are shared: one a layout holds stays
    // usable after the store forgot it.
    class Table
    {
    public:
        explicit Table(const QFont& font);
        Table(const Table&) = delete;
        Table& operator=(const Table&) = delete;

        // The glyph of a code point, null before it is added. A glyph
        // stays where it is as long as the table.
        const SvgGlyph* Find(uint codePoint);
        // Keeps glyph for the code point, unless one is kept already; the
        // one kept.
        const SvgGlyph& Add(uint codePoint, SvgGlyph glyph);
        // A union of glyphs and its extent, when it is all lines.
        struct Union
        {
            QPainterPath path;
            std::optional<SvgPathExtent::Extent> extent;
        };
        // A union of glyphs of this font kept by its key (code points and
        // distances, as UniteGlyphs makes it); null when none is kept.
        std::optional<Union> FindUnion(const std::vector<qint64>& key);
        // Keeps the union under its key, unless one is kept already; the
        // one kept.
        Union AddUnion(std::vector<qint64> key, const QPainterPath& united);
        const QFont& Font() const { return m_font; }
        // The font itself loads.
        bool PrimaryValid() const { return m_primaryValid; }
        double Ascent() const { return m_ascent; }
        double Descent() const { return m_descent; }
        double AverageCharWidth() const { return m_averageWidth; }

    private:
        const QFont m_font;
        bool m_primaryValid = false;
        double m_ascent = 0.0;
        double m_descent = 0.0;
        double m_averageWidth = 0.0;
        std::mutex m_lock;
        // Nodes: glyphs stay where they are as the table grows.
        std::unordered_map<uint, SvgGlyph> m_glyphs;
        struct KeyHash
        {
            size_t operator()(const std::vector<qint64>& key) const;
        };
        std::unordered_map<std::vector<qint64>, Union, KeyHash> m_unions;
    };

    // The size of the paths the store keeps (glyphs and the unions of
    // neighbours), all fonts together, before it forgets them (a few
    // thousand glyphs of text sizes; fewer huge ones).
    static constexpr size_t kMaxBytes = 32u * 1024u * 1024u;

    // The table of a font, made on first use.
    static std::shared_ptr<Table> TableOf(const QFont& font);
    // Forgets every table (layouts that hold one keep it).
    static void Forget();
    // Makes the glyph of a code point (character holds it as UTF-16) in
    // font, whose raw font is primary (QRawFont is not shared between
    // threads, so the caller makes it).
    static SvgGlyph Make(const QFont& font, const QRawFont& primary, uint codePoint, const QString& character);
};
