#include "svgglyphstore.h"

#include "svgfontsubstitutes.h"
#include "svgglyphunion.h"
#include "svgtightpath.h"
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <atomic>

namespace {

// Fonts the store keeps before it forgets them all.
constexpr int kMaxFonts = 512;

struct Store
{
    std::mutex lock;
    QHash<QFont, std::shared_ptr<SvgGlyphStore::Table>> tables;
    bool watching = false;
};

Store& store()
{
    static Store instance;
    return instance;
}

// The size of the glyphs added to the tables since the store last forgot
// them.
std::atomic<size_t>& keptBytes()
{
    static std::atomic<size_t> bytes{0};
    return bytes;
}

// About what a glyph takes: its paths' elements and the table's node.
size_t bytesOf(const SvgGlyph& glyph)
{
    return size_t(glyph.outline.elementCount() + glyph.solid.elementCount()) * sizeof(QPainterPath::Element) + 256;
}

// A path shared between threads has its boxes worked out first: a path
// works them out on first ask, writing into its shared data.
void settleBoxes(const QPainterPath& path)
{
    path.boundingRect();
    path.controlPointRect();
}

} // namespace

SvgGlyphStore::Table::Table(const QFont& font) : m_font(font)
{
    m_primaryValid = QRawFont::fromFont(font).isValid();
    const QFontMetricsF metrics(font);
    m_ascent = metrics.ascent();
    m_descent = metrics.descent();
    m_averageWidth = metrics.averageCharWidth();
}

const SvgGlyph* SvgGlyphStore::Table::Find(uint codePoint)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    const auto it = m_glyphs.find(codePoint);
    return it == m_glyphs.end() ? nullptr : &it->second;
}

const SvgGlyph& SvgGlyphStore::Table::Add(uint codePoint, SvgGlyph glyph)
{
    settleBoxes(glyph.outline);
    settleBoxes(glyph.solid);
    const size_t bytes = bytesOf(glyph);
    bool added = false;
    const SvgGlyph* kept = nullptr;
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        const auto [it, inserted] = m_glyphs.emplace(codePoint, std::move(glyph));
        added = inserted;
        kept = &it->second;
    }
    if (added && keptBytes().fetch_add(bytes) + bytes > kMaxBytes)
        Forget();
    return *kept;
}

size_t SvgGlyphStore::Table::KeyHash::operator()(const std::vector<qint64>& key) const
{
    quint64 hash = 1469598103934665603ull;
    for (const qint64 value : key)
        hash = (hash ^ quint64(value)) * 1099511628211ull;
    return size_t(hash);
}

std::optional<SvgGlyphStore::Table::Union> SvgGlyphStore::Table::FindUnion(const std::vector<qint64>& key)
{
    const std::lock_guard<std::mutex> hold(m_lock);
    const auto it = m_unions.find(key);
    if (it == m_unions.end())
        return std::nullopt;
    return it->second;
}

SvgGlyphStore::Table::Union SvgGlyphStore::Table::AddUnion(std::vector<qint64> key, const QPainterPath& united)
{
    settleBoxes(united);
    // A lone move is not kept: asked whether it is empty, a path of one
    // element writes its elements, which other threads may be copying.
    if (united.elementCount() == 1)
        return Union{united, SvgPathExtent::Of(united)};
    const size_t bytes = size_t(united.elementCount()) * sizeof(QPainterPath::Element) + key.size() * sizeof(qint64) + 256;
    bool added = false;
    Union kept;
    {
        Union made{united, SvgPathExtent::Of(united)};
        const std::lock_guard<std::mutex> hold(m_lock);
        const auto [it, inserted] = m_unions.emplace(std::move(key), std::move(made));
        added = inserted;
        kept = it->second;
    }
    if (added && keptBytes().fetch_add(bytes) + bytes > kMaxBytes)
        Forget();
    return kept;
}

std::shared_ptr<SvgGlyphStore::Table> SvgGlyphStore::TableOf(const QFont& font)
{
    Store& s = store();
    {
        const std::lock_guard<std::mutex> hold(s.lock);
        if (!s.watching && qGuiApp) {
            // A registered font may change what a family and style draw.
            QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, &SvgGlyphStore::Forget,
                             Qt::DirectConnection);
            s.watching = true;
        }
        const auto it = s.tables.constFind(font);
        if (it != s.tables.constEnd())
            return it.value();
    }
    // Made outside the lock: the font database may take a while.
    auto table = std::make_shared<Table>(font);
    const std::lock_guard<std::mutex> hold(s.lock);
    const auto it = s.tables.constFind(font);
    if (it != s.tables.constEnd())
        return it.value();
    if (s.tables.size() >= kMaxFonts) {
        s.tables.clear();
        keptBytes() = 0;
    }
    s.tables.insert(font, table);
    return table;
}

void SvgGlyphStore::Forget()
{
    Store& s = store();
    QHash<QFont, std::shared_ptr<Table>> old;
    {
        const std::lock_guard<std::mutex> hold(s.lock);
        old.swap(s.tables);
        keptBytes() = 0;
    }
    // The tables go outside the lock: a layout may still hold one.
}

SvgGlyph SvgGlyphStore::Make(const QFont& primaryFont, const QRawFont& primary, uint codePoint,
                             const QString& character)
{
    SvgGlyph glyph;
    QFont font = primaryFont;
    bool found = primary.isValid() && primary.supportsCharacter(codePoint);
    if (!found) {
        const QString family = SvgFallbackFamily(primaryFont.family(), codePoint);
        if (!family.isEmpty()) {
            font.setFamily(family);
            found = QRawFont::fromFont(font).supportsCharacter(codePoint);
        }
    }
    if (!found) {
        // Drawn as a crossed box of the average width.
        glyph.advance = glyph.intAdvance = QFontMetricsF(primaryFont).averageCharWidth();
        return glyph;
    }
    glyph.found = true;
    glyph.outline.addText(0, 0, font, character);
    glyph.outline = SvgTightPath::Copy(glyph.outline);
    glyph.bounds = glyph.outline.boundingRect();
    if (!glyph.outline.isEmpty()) {
        glyph.solid = SvgTightPath::Copy(SvgGlyphUnion::Solid(glyph.outline));
        glyph.solidExtent = SvgPathExtent::Of(glyph.solid);
    }
    const double ink = glyph.bounds.width();
    if (character.size() == 1) {
        const QChar ch = character.at(0);
        const QFontMetricsF metrics(font);
        const QFontMetrics intMetrics(font);
        glyph.advance = metrics.leftBearing(ch) + metrics.rightBearing(ch) + ink;
        glyph.intAdvance = intMetrics.leftBearing(ch) + intMetrics.rightBearing(ch) + ink;
    } else {
        // Outside the BMP the metrics take no single unit: the advance.
        glyph.advance = QFontMetricsF(font).horizontalAdvance(character);
        glyph.intAdvance = glyph.advance;
    }
    return glyph;
}
