#include "svgdocument.h"

// Reading SVG text into elements, the import normaliser's entry points, new
// canvases and the loaders that give the records of SVG material.

#include "canvastile.h"
#include "svgelementclippath.h"
#include "svgelementshape.h"
#include "svgelementundomanager.h"
#include "svgimportnormalizer.h"
#include "svglimits.h"
#include "svgparallel.h"
#include "svgparse.h"
#include "svgrecordattributesahead.h"
#include "svgutil.h"
#include "undocommandcomposite.h"
#include "logcategories.h"
#include <QDebug>
#include <QMetaMethod>
#include <QFile>
#include <QFileInfo>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#ifdef __unix__
#include <sys/mman.h>
#endif

namespace {

CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

bool isHidden(const CSVGElement* element)
{
    const std::wstring visibility = element->GetAttribute(L"visibility");
    return visibility == L"hidden" || visibility == L"none";
}

// A root's size in points is held to this, and the scale of its view box
// to these bounds; beyond them the root's units are not applied.
constexpr double kMaxRootPoints = 1.0e7;
constexpr double kMinRootScale = 1.0e-4;
constexpr double kMaxRootScale = 1.0e4;

// A design of at least this many ids gives its memory back to the system
// when it goes (smaller ones, and the writer's scratch designs, leave it to
// the heap).
constexpr size_t kTrimAfterIds = 1000;

// Characters widened at a time by one of the load's threads.
constexpr size_t kWidenPiece = 256 * 1024;

// A wide text of at least this many bytes is held in pages of its own.
constexpr size_t kMappedTextBytes = 1 << 20;

// A file's text as wide characters, 0-terminated. Its room is not filled
// beforehand: four bytes a character, its pages are first touched by the
// threads that widen the file into it, side by side, not by one fill. A
// big text's room is mapped from the system rather than taken from the
// heap, so that it is given back whole once spent: the heap keeps freed
// room for the thread that took it, and the rest of the load allocates on
// its other threads too.
class WideText
{
public:
    WideText() = default;
    WideText(const WideText&) = delete;
    WideText& operator=(const WideText&) = delete;
    ~WideText() { Release(); }

    // Room for size characters (and the 0 after them).
    wchar_t* Allocate(size_t size)
    {
        Release();
        const size_t bytes = (size + 1) * sizeof(wchar_t);
#ifdef __unix__
        if (bytes >= kMappedTextBytes) {
            void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (pages != MAP_FAILED) {
                m_chars = static_cast<wchar_t*>(pages);
                m_mappedBytes = bytes;
            }
        }
#endif
        if (!m_chars)
            m_chars = new wchar_t[size + 1];
        m_chars[size] = L'\0';
        m_size = size;
        return m_chars;
    }
    void Assign(const std::wstring& text) { std::copy(text.begin(), text.end(), Allocate(text.size())); }
    void Release()
    {
#ifdef __unix__
        if (m_mappedBytes)
            munmap(m_chars, m_mappedBytes);
        else
#endif
            delete[] m_chars;
        m_chars = nullptr;
        m_mappedBytes = 0;
        m_size = 0;
    }
    const wchar_t* Chars() const { return m_chars ? m_chars : L""; }
    size_t Size() const { return m_size; }

private:
    wchar_t* m_chars = nullptr;
    size_t m_mappedBytes = 0; // 0 when m_chars is the heap's
    size_t m_size = 0;
};

// out[i] = in[i] for the size units, a piece at a time on the load's threads.
template <typename Unit>
void widen(const Unit* in, size_t size, wchar_t* out)
{
    SvgParallel::For(int((size + kWidenPiece - 1) / kWidenPiece), 1, [in, out, size](int first, int last) {
        const size_t stop = std::min(size, size_t(last) * kWidenPiece);
        for (size_t i = size_t(first) * kWidenPiece; i < stop; ++i)
            out[i] = wchar_t(in[i]);
    });
}

// A file's text: its own bytes when they are all ASCII (the reader takes
// them one byte a character), else its characters widened.
class FileText
{
public:
    // Takes bytes that are all ASCII, 0-terminated.
    void SetAscii(QByteArray&& bytes)
    {
        m_wide.Release();
        m_ascii = std::move(bytes);
        m_isAscii = true;
    }
    WideText& Wide()
    {
        m_ascii = QByteArray();
        m_isAscii = false;
        return m_wide;
    }
    bool IsAscii() const { return m_isAscii; }
    const char* AsciiChars() const { return m_ascii.constData(); }
    size_t AsciiSize() const { return size_t(m_ascii.size()); }
    const WideText& WideChars() const { return m_wide; }
    void Release()
    {
        m_ascii = QByteArray();
        m_wide.Release();
    }
    // The text as a wide string, of either form.
    std::wstring ToWString() const
    {
        if (!m_isAscii)
            return std::wstring(m_wide.Chars(), m_wide.Size());
        const auto* in = reinterpret_cast<const unsigned char*>(m_ascii.constData());
        return std::wstring(in, in + m_ascii.size());
    }

private:
    QByteArray m_ascii;
    bool m_isAscii = false;
    WideText m_wide;
};

// Cuts bytes that are all ASCII to the text the UTF-8 decoder reads: up to
// the first 0 byte, without carriage returns; false, with bytes untouched,
// when any byte before that 0 is not ASCII.
bool keepAscii(QByteArray& bytes)
{
    const char* data = bytes.constData();
    size_t size = size_t(bytes.size());
    if (const void* nul = std::memchr(data, 0, size))
        size = size_t(static_cast<const char*>(nul) - data);
    const auto* in = reinterpret_cast<const unsigned char*>(data);
    unsigned char any = 0;
    for (size_t i = 0; i < size; ++i)
        any |= in[i];
    if (any & 0x80)
        return false;
    bytes.truncate(int(size));
    if (std::memchr(bytes.constData(), '\r', size))
        bytes.remove(int(std::remove(bytes.begin(), bytes.end(), '\r') - bytes.begin()), bytes.size());
    return true;
}

// Bytes read at a time from a file that holds more than its size said.
constexpr qint64 kReadPiece = 1 << 20;

// The file's text decoded as UTF-8 (a byte-order mark dropped); false when
// it cannot be read or is larger than an SVG file may be.
bool readSvgFile(const QString& path, FileText& fileText)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (file.size() > kMaxSvgFileBytes) {
        qCWarning(lcSvg) << "SVG file refused:" << file.size() << "bytes, more than" << kMaxSvgFileBytes;
        return false;
    }
    // Read as much as the file holds: a read of the whole bound at once
    // would allocate the bound. A file that grew since is read on in
    // pieces, up to one byte past the bound.
    QByteArray bytes(int(std::min<qint64>(file.size(), kMaxSvgFileBytes) + 1), Qt::Uninitialized);
    const qint64 got = file.read(bytes.data(), bytes.size());
    bytes.resize(int(std::max<qint64>(got, 0)));
    while (bytes.size() <= kMaxSvgFileBytes) {
        const QByteArray more = file.read(std::min<qint64>(kReadPiece, kMaxSvgFileBytes + 1 - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (bytes.size() > kMaxSvgFileBytes)
        return false;
    if (keepAscii(bytes)) {
        fileText.SetAscii(std::move(bytes));
        return true;
    }
    // Every carriage return goes, as a text-mode read would drop it.
    if (bytes.contains('\r'))
        bytes.remove(std::remove(bytes.begin(), bytes.end(), '\r') - bytes.begin(), bytes.size());
    const QString decoded = QString::fromUtf8(bytes);
    bytes.clear();
    WideText& text = fileText.Wide();
    const ushort* begin = decoded.utf16();
    const ushort* end = begin + decoded.size();
    if (begin != end && *begin == 0xFEFF)
        ++begin;
    // The decoder pairs surrogates; without any, each unit is a code point.
    if (std::any_of(begin, end, [](ushort unit) { return unit >= 0xD800 && unit < 0xE000; }))
        text.Assign(decoded.mid(int(begin - decoded.utf16())).toStdWString());
    else
        widen(begin, size_t(end - begin), text.Allocate(size_t(end - begin)));
    return true;
}

// The records of the shape leaves of a loaded drawing (merges whole; the
// attach and flatten merges list their members).
QList<STRUCT_ELEMENT_DATA> collectRecords(CSVGElement* drawing)
{
    QList<STRUCT_ELEMENT_DATA> records;
    for (CSVGElement* leafElement : drawing->GetShapeLeavesNoMerges()) {
        CSVGElementShape* leaf = asShape(leafElement);
        if (!leaf)
            continue;
        STRUCT_ELEMENT_DATA record = leaf->getElementInfo();
        leaf->SetAuxFlag(false);
        record.path = leaf->GetPainterPath();
        if (leaf->GetType() == SVG_ELEM_MERGE && (leaf->GetMergeType() == 6 || leaf->GetMergeType() == 7)) {
            record.children.clear();
            bool noted = false;
            int kind = 0;
            for (CSVGElement* memberElement : leaf->GetShapeLeavesOpenMerges()) {
                CSVGElementShape* member = asShape(memberElement);
                if (!member)
                    continue;
                record.children.append(member->getElementInfo());
                if (!noted && !isHidden(member) && member->GetAttribute(L"ctype") != L"_ct_yd") {
                    kind = member->GetLineKind();
                    noted = true;
                }
            }
            if (kind != 0)
                record.lineKind = kind;
        }
        records.append(record);
    }
    return records;
}

// The last svg element among the holder's children, or null.
CSVGElement* lastDrawing(CSVGElement* holder, const char* where)
{
    CSVGElement* drawing = nullptr;
    for (CSVGElement* child : holder->GetChildren()) {
        if (!child)
            continue;
        // Ids of material are not logged, only their length.
        qCDebug(lcSvg) << where << "id length" << child->GetId().size() << QString::fromStdWString(child->GetTagName());
        if (child->GetType() == SVG_ELEM_SVG)
            drawing = child;
    }
    return drawing;
}

// Parses text into a new detached holder (freed by the caller); the last
// drawing in it, or null when there is none or the text is refused.
CSVGElement* parseDetached(CSVGDocument& document, const std::wstring& text, CSVGElement*& holder, const char* where)
{
    holder = document.CreateElement(L"g");
    if (document.ParseSvgText(text, holder) != SvgParseStatus::Ok)
        return nullptr;
    return lastDrawing(holder, where);
}

} // namespace

// --- reading ----------------------------------------------------------------------

SvgParseStatus CSVGDocument::ParseSvgText(const wchar_t* text, CSVGElement* root)
{
    if (!text)
        return SvgParseStatus::Ok;
    return ParseSvgText(std::wstring(text), root);
}

SvgParseStatus CSVGDocument::ParseSvgText(const std::wstring& text, CSVGElement* root)
{
    return ParseSvgText(text.c_str(), text.size(), root);
}

SvgParseStatus CSVGDocument::ParseSvgText(const wchar_t* text, size_t length, CSVGElement* root)
{
    if (!text)
        return SvgParseStatus::Ok;
    return ParseInto(root, [text, length](SvgTokenizer& tokenizer, CSVGElement* into) {
        return tokenizer.Parse(text, length, into);
    });
}

SvgParseStatus CSVGDocument::ParseSvgAscii(const char* text, size_t length, CSVGElement* root)
{
    if (!text)
        return SvgParseStatus::Ok;
    return ParseInto(root, [text, length](SvgTokenizer& tokenizer, CSVGElement* into) {
        return tokenizer.ParseAscii(text, length, into);
    });
}

SvgParseStatus CSVGDocument::ParseInto(CSVGElement* root,
                                       const std::function<SvgParseStatus(SvgTokenizer&, CSVGElement*)>& parse)
{
    if (!root)
        return SvgParseStatus::Ok;
    CSVGElement* top = root;
    while (top->GetParent())
        top = top->GetParent();
    const bool ownTree = top == static_cast<CSVGElement*>(this);
    m_bParsing = true;
    SvgTokenizer tokenizer(this);
    tokenizer.SetOwnText(m_bOwnText);
    SvgParseStatus status;
    if (ownTree) {
        status = parse(tokenizer, root);
        // Appended without registration: the design's ids are entered once,
        // in one walk.
        if (status == SvgParseStatus::Ok)
            root->RegisterIdsRecursive();
    } else {
        const DetachedIdScope detached;
        status = parse(tokenizer, root);
    }
    m_bParsing = false;
    return status;
}

CSVGElement* CSVGDocument::NormalizeImportedElement(CSVGElement* element, const QString& name)
{
    SvgImportNormalizer normalizer(*this);
    return normalizer.Normalize(element, name);
}

void CSVGDocument::NormalizeRootChildren(CSVGElement* element, SvgParallel::Background* frees)
{
    if (!element)
        return;
    // One normaliser for all children: use targets are found in one index.
    SvgImportNormalizer normalizer(*this);
    normalizer.FreeRetiredOn(frees);
    normalizer.NormalizeChildren(element, QString());
}

// --- new canvases -----------------------------------------------------------------

namespace {

CSVGElement* makeRoot(CSVGDocument* document, const wchar_t* id, int width, int height)
{
    CSVGElement* root = document->CreateElement(L"svg");
    root->SetAttribute(L"id", id, true);
    if (width > 0)
        root->SetAttribute(L"viewBox",
                           L"0 0 " + g_svgUtil.IntToStr(width) + L" " + g_svgUtil.IntToStr(height), false);
    document->AppendChild(root, true, false);
    return root;
}

// Points (the design's unit) in one of a length's physical units; 0 for
// px, none and anything else.
double pointsPerUnit(const QString& unit)
{
    if (unit == QLatin1String("mm"))
        return 72.0 / 25.4;
    if (unit == QLatin1String("cm"))
        return 72.0 / 2.54;
    if (unit == QLatin1String("in"))
        return 72.0;
    if (unit == QLatin1String("pt"))
        return 1.0;
    if (unit == QLatin1String("pc"))
        return 12.0;
    return 0.0;
}

// A root length in a physical unit, in points; 0 when it has no such unit
// or is not a positive number of a sane size.
double physicalLength(const std::wstring& value)
{
    static const QRegularExpression length(QStringLiteral("^\\s*([+]?[0-9]*\\.?[0-9]+(?:[eE][-+]?[0-9]+)?)\\s*([a-z]{2})\\s*$"));
    const QRegularExpressionMatch match = length.match(QString::fromStdWString(value));
    if (!match.hasMatch())
        return 0.0;
    const double points = match.captured(1).toDouble() * pointsPerUnit(match.captured(2));
    return std::isfinite(points) && points > 0.0 && points <= kMaxRootPoints ? points : 0.0;
}

// The view box's four numbers; false unless all are finite and it has a size.
bool readViewBox(const std::wstring& value, QRectF& box)
{
    const QStringList parts = QString::fromStdWString(value).split(QRegularExpression(QStringLiteral("[\\s,]+")),
                                                                  Qt::SkipEmptyParts);
    if (parts.size() != 4)
        return false;
    double numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].toDouble(&ok);
        if (!ok || !std::isfinite(numbers[i]) || std::fabs(numbers[i]) > kMaxRootPoints)
            return false;
    }
    if (!(numbers[2] > 0.0) || !(numbers[3] > 0.0))
        return false;
    box = QRectF(numbers[0], numbers[1], numbers[2], numbers[3]);
    return true;
}

// A root sized in mm, cm, in, pt or pc draws its user units at that size:
// its shape children are put through the view box's mapping onto the
// root's size in points, and the root is then sized in points itself, so
// reading the design again maps nothing twice. Roots in px or without a
// unit are left as they are (a user unit is a point).
void applyRootUnits(CSVGElement* root)
{
    const double width = physicalLength(root->GetAttribute(L"width"));
    const double height = physicalLength(root->GetAttribute(L"height"));
    if (width <= 0.0 && height <= 0.0)
        return;
    QRectF box;
    const bool hasBox = readViewBox(root->GetAttribute(L"viewBox"), box);
    QTransform mapping;
    if (hasBox) {
        double sx = width > 0.0 ? width / box.width() : 0.0;
        double sy = height > 0.0 ? height / box.height() : 0.0;
        if (sx <= 0.0)
            sx = sy;
        if (sy <= 0.0)
            sy = sx;
        const bool stretch = QString::fromStdWString(root->GetAttribute(L"preserveAspectRatio")).trimmed().startsWith(
            QLatin1String("none"));
        if (!stretch)
            sx = sy = std::min(sx, sy);
        if (!(sx >= kMinRootScale && sx <= kMaxRootScale && sy >= kMinRootScale && sy <= kMaxRootScale))
            return;
        // The box is centred in the root's size, as the default alignment has it.
        const double spareX = width > 0.0 ? (width - box.width() * sx) / 2 : 0.0;
        const double spareY = height > 0.0 ? (height - box.height() * sy) / 2 : 0.0;
        mapping = QTransform(sx, 0, 0, sy, spareX - box.x() * sx, spareY - box.y() * sy);
    }
    if (!mapping.isIdentity()) {
        const std::wstring prefix = CSVGMatrix(float(mapping.m11()), 0, 0, float(mapping.m22()), float(mapping.dx()),
                                               float(mapping.dy()))
                                        .ToString();
        for (CSVGElement* child : root->GetChildren()) {
            if (!child || !child->IsShape())
                continue;
            const std::wstring own = child->GetAttribute(L"transform");
            child->SetAttribute(L"transform", own.empty() ? prefix : prefix + L" " + own, false);
        }
    }
    const double shownWidth = width > 0.0 ? width : (hasBox ? box.width() * mapping.m11() : 0.0);
    const double shownHeight = height > 0.0 ? height : (hasBox ? box.height() * mapping.m22() : 0.0);
    const std::wstring w = g_svgUtil.IntToStr(int(std::lround(shownWidth)));
    const std::wstring h = g_svgUtil.IntToStr(int(std::lround(shownHeight)));
    if (shownWidth > 0.0)
        root->SetAttribute(L"width", w, true);
    if (shownHeight > 0.0)
        root->SetAttribute(L"height", h, true);
    if (hasBox && shownWidth > 0.0 && shownHeight > 0.0)
        root->SetAttribute(L"viewBox", L"0 0 " + w + L" " + h, true);
    else if (hasBox)
        root->SetAttribute(L"viewBox", std::wstring(), true);
}

bool holdsClipPath(CSVGElement* root)
{
    std::vector<CSVGElement*> pending{root};
    while (!pending.empty()) {
        CSVGElement* element = pending.back();
        pending.pop_back();
        if (!element)
            continue;
        if (element->GetType() == SVG_ELEM_CLIP_PATH)
            return true;
        const std::vector<CSVGElement*>& children = element->GetChildren();
        pending.insert(pending.end(), children.begin(), children.end());
    }
    return false;
}

// The element's own clip as the drawing reads it: the attribute, else its
// style text. Class rules are not read (that would compute the style before
// the import).
std::wstring clipReference(CSVGElementShape* shape)
{
    const std::wstring reference = shape->GetAttribute(L"clip-path");
    if (!reference.empty())
        return reference;
    const std::wstring style = shape->GetAttribute(L"style");
    if (style.find(L"clip-path") == std::wstring::npos)
        return reference;
    CSVGAttributeList properties;
    CSVGElementStyleable::ParseStyleText(properties, style);
    return properties.value(SVG_ATTR_CLIP_PATH);
}

// Names the clip quietly, in the style text too when that names one.
void nameClip(CSVGElementShape* shape, const std::wstring& id)
{
    const std::wstring reference = L"url(#" + id + L")";
    const std::wstring style = shape->GetAttribute(L"style");
    if (style.find(L"clip-path") != std::wstring::npos) {
        CSVGAttributeList properties;
        CSVGElementStyleable::ParseStyleText(properties, style);
        properties.set(SVG_ATTR_CLIP_PATH, reference);
        shape->SetAttribute(L"style", CSVGElementStyleable::BuildStyleText(properties), false);
    }
    shape->SetAttribute(L"clip-path", reference, false);
}

// A copy of the subtree without ids, each attribute set by its name so
// that the shapes read their geometry from it.
CSVGElement* copyContent(CSVGDocument& document, CSVGElement* source)
{
    const auto copyOne = [&document](CSVGElement* from) {
        CSVGElement* to = document.CreateElement(from->GetTagName());
        if (!to)
            return to;
        for (const std::wstring& name : from->GetAttributeNames()) {
            if (name != L"id")
                to->SetAttribute(name, from->GetAttribute(name), true);
        }
        to->SetText(from->GetText(), true);
        return to;
    };
    CSVGElement* top = copyOne(source);
    std::vector<std::pair<CSVGElement*, CSVGElement*>> pending{{source, top}};
    while (top && !pending.empty()) {
        auto [from, to] = pending.back();
        pending.pop_back();
        for (CSVGElement* child : from->GetChildren()) {
            if (CSVGElement* made = child ? copyOne(child) : nullptr) {
                to->AppendChild(made, false, false);
                pending.emplace_back(child, made);
            }
        }
    }
    return top;
}

// The clip paths of a file as its clipped elements see them. The import
// folds every transform into the shapes and then moves the design, but a
// clip's content lies in the user space of the element it clips: each clip
// path takes, as its own transform, the mapping from that space to the
// design. A clip seen under two mappings gets a copy with a fresh id for
// each further one.
class ImportedClips
{
public:
    // Before the import: the mapping of each clipped element's user space
    // onto the root's, its own transform included.
    void Collect(CSVGDocument& document, CSVGElement* root)
    {
        if (!root || !holdsClipPath(root))
            return;
        // In document order: the first element a clip serves keeps it.
        std::vector<std::pair<CSVGElement*, QTransform>> pending;
        const std::vector<CSVGElement*>& top = root->GetChildren();
        for (auto it = top.rbegin(); it != top.rend(); ++it)
            pending.emplace_back(*it, QTransform());
        while (!pending.empty()) {
            auto [element, outer] = pending.back();
            pending.pop_back();
            CSVGElementShape* shape = asShape(element);
            if (!shape)
                continue;
            const QTransform space = g_svgUtil.MatrixToQTransform(shape->GetTransformMatrix()) * outer;
            const std::wstring reference = clipReference(shape);
            if (!reference.empty())
                Note(document, shape, reference, space);
            const std::vector<CSVGElement*>& children = shape->GetChildren();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                pending.emplace_back(*it, space);
        }
    }

    // After the import and the placing move: each clip path still in the
    // design is put where its elements now are.
    void Place(CSVGDocument& document, CSVGElement* root, const QTransform& placing)
    {
        for (const Clip& clip : m_clips) {
            CSVGElement* path = document.GetElementById(clip.id);
            if (!path || path->GetType() != SVG_ELEM_CLIP_PATH || !root->ContainsDescendant(path))
                continue;
            const QTransform moved = clip.space * placing;
            if (!moved.isIdentity())
                path->SetAttribute(L"transform", g_svgUtil.QTransformToMatrix(moved).ToString(), true);
            else if (!path->GetAttribute(L"transform").empty())
                path->SetAttribute(L"transform", std::wstring(), true);
        }
    }

private:
    struct Clip
    {
        std::wstring id;
        QTransform space;
    };

    void Note(CSVGDocument& document, CSVGElementShape* element, const std::wstring& reference,
              const QTransform& space)
    {
        CSVGElement* source = document.GetElementById(g_svgUtil.GetUrlRefId(reference));
        if (!source || source->GetType() != SVG_ELEM_CLIP_PATH)
            return;
        // The clip's own transform goes before the element's space; it is
        // read here, as the import clears transforms inside moved groups.
        const QTransform full = g_svgUtil.MatrixToQTransform(source->GetTransformMatrix()) * space;
        const auto key = std::make_pair(source, std::array<qreal, 6>{full.m11(), full.m12(), full.m21(), full.m22(),
                                                                     full.dx(), full.dy()});
        if (const auto it = m_named.find(key); it != m_named.end()) {
            if (it->second != source->GetId())
                nameClip(element, it->second);
            return;
        }
        // The first space a clip is seen in is its own; each further one
        // takes a copy while the budget lasts.
        const auto [entry, first] = m_sizes.emplace(source, 0);
        CSVGElement* parent = source->GetParent();
        CSVGElement* copy = nullptr;
        if (!first) {
            if (entry->second == 0) {
                std::vector<CSVGElement*> all;
                source->CollectSubtree(all, true);
                entry->second = all.size();
            }
            if (!parent || entry->second > m_budget)
                return;
            m_budget -= entry->second;
            copy = copyContent(document, source);
            if (!copy)
                return;
        }
        if (copy) {
            copy->SetAttribute(L"id", document.MakeUniqueId(copy->GetTagName()), true);
            parent->AppendChild(copy, true, false);
            nameClip(element, copy->GetId());
        }
        const std::wstring id = (copy ? copy : source)->GetId();
        m_named.emplace(key, id);
        m_clips.push_back({id, full});
    }

    std::vector<Clip> m_clips;
    // The clip each clip path and space are named by; the clip paths seen,
    // with their element counts once a copy is asked for.
    std::map<std::pair<CSVGElement*, std::array<qreal, 6>>, std::wstring> m_named;
    std::map<CSVGElement*, size_t> m_sizes;
    // Past it an element keeps the clip it names, as it was read.
    size_t m_budget = kMaxSvgClipCopyElements;
};

} // namespace

void CSVGDocument::NewCanvas()
{
    // Offset previews belong to the design being replaced.
    DropOffsetWork();
    ClearSelection();
    // The commands go first: they may still name elements of the tree.
    delete m_pPendingCommand;
    m_pPendingCommand = nullptr;
    if (m_pUndoManager)
        m_pUndoManager->clear();
    ClearTiles();
    // The ids go first, all at once: the elements deleted below then find
    // no entry of their own to take out. Their number tells a big design.
    bool bigDesign = false;
    {
        std::lock_guard<std::mutex> lock(m_registryLock);
        bigDesign = m_ids.size() >= kTrimAfterIds;
    }
    ClearIds();
    // Whole subtrees: a loaded root without an id still owns what it holds.
    for (CSVGElement* child : TakeChildren()) {
        if (!child)
            continue;
        if (child->IsShape())
            DetachElementImages(child);
        UnregisterElement(child);
        CSVGElement::DeleteDetachedTree(child);
    }
    // Layer requests still with the worker belong to the design that went.
    for (LayerRequest& request : m_layerRequests)
        request.gone = true;
    m_pSvgRoot = makeRoot(this, L"svg_root1", 0, 0);
    if (m_pParser) {
        CSVGParse* parser = m_pParser;
        QMetaObject::invokeMethod(parser, [parser] { parser->ResetPending(); }, Qt::QueuedConnection);
    }
    ClearCopyList();
    m_listPending.clear();
    m_pEditElement = nullptr;
    m_bModified = false;
    m_dScale = 1.0;
    m_bSizeLock = true;
    m_rcZoomArea = QRectF(0, 0, 300, 300);
    m_viewMatrix = CSVGMatrix(1, 0, 0, 1, 20, 20);
    m_bBackgroundDirty = true;
    m_bForegroundDirty = true;
    m_bElementsDirty = true;
    UpdateNewShapePos();
    // The design's memory goes back to the system, not only to the heap:
    // a big design otherwise keeps the process as large after it is gone.
#ifdef __GLIBC__
    if (bigDesign)
        malloc_trim(0);
#endif
}

void CSVGDocument::NewCanvasRoot2()
{
    m_pSvgRoot = makeRoot(this, L"svg_root2", m_nDocWidth, m_nDocHeight);
}

bool CSVGDocument::NewCanvasRoot3(const std::wstring& path)
{
    if (path.empty())
        return false;
    m_bShowGrid = true;
    m_bShowRuler = true;
    m_bShowBackgroundGuide = true;
    m_bBackgroundDirty = true;
    m_bForegroundDirty = true;

    // The group is named after the file's name (never its folders): the
    // part after the last "】" and before the first dash with a space beside
    // it ("Rose - big"), trimmed; a dash inside a word ("path_M-A") belongs
    // to the name. The whole name without its extension when that leaves
    // nothing.
    const QString qpath = QString::fromStdWString(path);
    const QString fileName = QFileInfo(qpath).completeBaseName();
    QString groupName = fileName.split(QStringLiteral("】")).last();
    static const QRegularExpression spacedDash(QStringLiteral("\\s-|-\\s"));
    groupName = groupName.left(groupName.indexOf(spacedDash)).trimmed();
    if (groupName.isEmpty())
        groupName = fileName.trimmed();

    m_strFileDir = path;
    const size_t separator = m_strFileDir.find_last_of(L"/\\");
    if (separator != std::wstring::npos)
        m_strFileDir.erase(separator);

    FileText text;
    const auto parse = [this, &text](CSVGElement* holder) {
        if (text.IsAscii())
            return ParseSvgAscii(text.AsciiChars(), text.AsciiSize(), holder);
        return ParseSvgText(text.WideChars().Chars(), text.WideChars().Size(), holder);
    };
    if (readSvgFile(qpath, text) && NewCanvasRoot4(parse, [&text] { text.Release(); }, groupName))
        return true;
    if (!m_pSvgRoot)
        m_pSvgRoot = makeRoot(this, L"svg_root3", m_nDocWidth, m_nDocHeight);
    return false;
}

bool CSVGDocument::NewCanvasRoot4(const std::wstring& text, const QString& groupName)
{
    return NewCanvasRoot4([this, &text](CSVGElement* holder) { return ParseSvgText(text.c_str(), text.size(), holder); },
                          nullptr, groupName);
}

bool CSVGDocument::NewCanvasRoot4(std::wstring&& text, const QString& groupName)
{
    return NewCanvasRoot4([this, &text](CSVGElement* holder) { return ParseSvgText(text.c_str(), text.size(), holder); },
                          [&text] { std::wstring().swap(text); }, groupName);
}

bool CSVGDocument::NewCanvasRoot4(const std::function<SvgParseStatus(CSVGElement*)>& parse,
                                  const std::function<void()>& spend, const QString& groupName)
{
    // Read into a holder first, so a refused text leaves the design as it was.
    CSVGElement* holder = CreateElement(L"g");
    const SvgParseStatus status = parse(holder);
    // A file's text must not stay for the rest of the load (a wide one is
    // four bytes a character).
    if (spend)
        spend();
    if (status != SvgParseStatus::Ok) {
        CSVGElement::DeleteDetachedTree(holder);
        return false;
    }
    NewCanvas();
    for (CSVGElement* node : holder->TakeChildren())
        AppendChild(node, true, false);
    CSVGElement::DeleteDetachedTree(holder);

    if (!m_pSvgRoot)
        m_pSvgRoot = makeRoot(this, L"svg_root4", 0, 0);
    for (CSVGElement* child : GetChildren()) {
        if (child && child != m_pSvgRoot && child->GetType() == SVG_ELEM_SVG) {
            m_pSvgRoot = child;
            break;
        }
    }
    // The shapes the normaliser replaced are freed beside the rest of the
    // load; nothing reads them. Waited for when this returns.
    applyRootUnits(m_pSvgRoot);
    ImportedClips clips;
    clips.Collect(*this, m_pSvgRoot);
    SvgParallel::Background retiredFrees;
    // The bakes and boxes up to the placing below move or grow the boxes
    // again: their texts are written once, by the placing or after it.
    struct DeferredBoxTexts
    {
        CSVGDocument* document;
        bool on = true;
        explicit DeferredBoxTexts(CSVGDocument* d) : document(d) { document->DeferBoxTexts(true); }
        void End()
        {
            if (on)
                document->DeferBoxTexts(false);
            on = false;
        }
        ~DeferredBoxTexts()
        {
            if (on) {
                End();
                document->WriteDeferredBoxTexts();
            }
        }
    } deferredBoxTexts(this);
    NormalizeRootChildren(m_pSvgRoot, &retiredFrees);

    if (m_pSvgRoot->GetShapeChildCount() > 1) {
        CSVGElementShape* group = asShape(CreateElement(L"g"));
        group->SetAttribute(L"name", groupName.toStdWString(), true);
        group->SetAttribute(L"id", MakeUniqueId(group->GetTagName()), true);
        // Taken out in one go: removing thousands of children one by one
        // would search the child list each time.
        for (CSVGElement* child : m_pSvgRoot->TakeChildren()) {
            if (child && child->IsShape())
                group->AppendChild(child, true, true);
            else if (child)
                m_pSvgRoot->AppendChild(child, false, false);
        }
        UpdateElementBound(group, true);
        m_pSvgRoot->AppendChild(group, true, true);
        // Its tiles are entered by the tree refresh below, after the move.
        if (!groupName.isEmpty())
            NumberChildNames(group, groupName);
    }
    deferredBoxTexts.End();
    // The root holds one shape at most by now.
    QTransform placing;
    const std::vector<CSVGElement*> children = m_pSvgRoot->GetChildren();
    for (CSVGElement* child : children) {
        if (CSVGElementShape* shape = asShape(child)) {
            const QPointF corner = shape->GetBoundRect().topLeft();
            placing = QTransform::fromTranslate(-corner.x(), -corner.y());
            UpdateRectAttributes(placing, shape, false);
        }
    }
    clips.Place(*this, m_pSvgRoot, placing);
    // Those the placing did not reach (a refused move).
    WriteDeferredBoxTexts();
    // A file's root without an id gets one now, not at the first undo's
    // renumbering: the panels tell a rebuild of the same design by it.
    // Taken after the load's own ids, which stay as they were.
    if (m_pSvgRoot->GetAttribute(L"id").empty())
        m_pSvgRoot->SetAttribute(L"id", MakeUniqueId(m_pSvgRoot->GetTagName()), false);
    // The records of the root's shapes, both lists alike, are built once
    // and only when someone listens (the writer's scratch documents don't);
    // their attribute maps are made when first read.
    const bool recordsWanted = isSignalConnected(QMetaMethod::fromSignal(&CSVGDocument::sig_svgRootElement));
    RefreshElementTree(m_pSvgRoot);
    if (recordsWanted) {
        const QList<STRUCT_ELEMENT_DATA> records = GetRootElementData();
        emit sig_svgRootElement(records, m_pSvgRoot->GetId(), records);
    }
    return true;
}

// --- material -------------------------------------------------------------------------

bool CSVGDocument::LoadSVGBuff(const std::wstring& text, QString name, QVector<GoodsInfo> goodsInfoList,
                               QVector<QString> topicInfo, MaterialType materialType, qint64 styleId)
{
    // Material and its name are the user's: lengths only.
    qCDebug(lcSvg) << "add material" << "name length" << name.size() << "text length" << text.size();
    emit sig_parseSvg(text, name, goodsInfoList, topicInfo, materialType, styleId);
    return true;
}

QList<STRUCT_ELEMENT_DATA> CSVGDocument::LoadSvgFile(QString path)
{
    FileText text;
    if (path.isEmpty() || !readSvgFile(path, text))
        return {};
    return LoadDefaultBuff(text.ToWString());
}

QList<STRUCT_ELEMENT_DATA> CSVGDocument::LoadDefaultBuff(const std::wstring& text)
{
    CSVGElement* holder = nullptr;
    QList<STRUCT_ELEMENT_DATA> records;
    if (CSVGElement* drawing = parseDetached(*this, text, holder, "LoadDefaultBuff")) {
        SvgImportNormalizer normalizer(*this);
        const std::vector<CSVGElement*> children = drawing->GetChildren();
        for (CSVGElement* child : children) {
            CSVGElementShape* shape = asShape(normalizer.Normalize(child, QString()));
            if (!shape)
                continue;
            const QPointF corner = shape->GetBoundRect().topLeft();
            UpdateRectAttributes(QTransform::fromTranslate(-corner.x(), -corner.y()), shape, false);
            // 5 cm wide; a tall drawing is first brought to 12 cm high.
            QRectF box = shape->GetBoundRect();
            if (box.height() > box.width())
                BakeTransform(QTransform::fromScale(340.2 / box.height(), 340.2 / box.height()), shape, shape, false);
            box = shape->GetBoundRect();
            BakeTransform(QTransform::fromScale(141.75 / box.width(), 141.75 / box.width()), shape, shape, false);
            box = shape->GetBoundRect();
            qCDebug(lcSvg) << "make default image size:" << box.width() / 28.35 << "cm" << "x" << box.height() / 28.35 << "cm";
        }
        records = collectRecords(drawing);
    }
    CSVGElement::DeleteDetachedTree(holder);
    return records;
}

QList<STRUCT_ELEMENT_DATA> CSVGDocument::LoadImageBuff(const std::wstring& text)
{
    CSVGElement* holder = nullptr;
    QList<STRUCT_ELEMENT_DATA> records;
    if (CSVGElement* drawing = parseDetached(*this, text, holder, "LoadImageBuff")) {
        NormalizeRootChildren(drawing);
        records = collectRecords(drawing);
    }
    CSVGElement::DeleteDetachedTree(holder);
    return records;
}

void CSVGDocument::DropSvgElements()
{
    if (!m_pSvgRoot || m_pSvgRoot->GetChildCount() < 2)
        return;
    CSVGElementShape* group = asShape(CreateElement(L"g"));
    // In their order, so what was drawn on top stays on top.
    for (CSVGElement* child : m_pSvgRoot->TakeChildren())
        group->AppendChild(child, false, false);
    // The box over the children as they are now: inner boxes first.
    std::vector<CSVGElement*> all;
    group->CollectSubtree(all, true);
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (CSVGElementShape* shape = asShape(*it))
            shape->UpdateBBox();
    }
    const CSVGRect box = group->GetBBox();
    const QRectF r(box.x, box.y, box.width, box.height);
    group->SetBoundRect(r);
    group->SetAttributeNumber(L"rect-x", float(r.x()), true);
    group->SetAttributeNumber(L"rect-y", float(r.y()), true);
    group->SetAttributeNumber(L"rect-width", float(r.width()), true);
    group->SetAttributeNumber(L"rect-height", float(r.height()), true);
    group->SetRotateCenter(r.center());
    m_pSvgRoot->MoveChildHere(group, true);
    const std::wstring cssClass = m_pSvgRoot->GetAttribute(L"class");
    if (!cssClass.empty())
        group->SetAttribute(L"class", cssClass, true);
}
