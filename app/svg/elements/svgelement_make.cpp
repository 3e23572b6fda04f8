// Cut-type checks of the element base: which cut types the machine family
// makes, whether content fits the mat or paper its cut type needs, and the
// make record of an element.
#include "svgelement.h"

#include "common.h"
#include "platearea.h"
#include "svgelementshape.h"
#include "svgutil.h"
#include <QTransform>
#include <array>
#include <cmath>
#include <cstring>
#include <algorithm>
#include <utility>
#include <vector>

using platearea::printArea;
using platearea::round2;
using platearea::workArea;

namespace {

// Attribute names as QStrings, converted once per id (per thread).
class RecordNames
{
public:
    struct Name
    {
        QString text;
        bool known = false;
        bool skipped = false;   // "href" and "xlink:href" stay out of records
    };

    // Ids beyond this are not given a slot (none is handed out in practice).
    static constexpr int kMaxId = 1 << 16;

    const Name& of(int id)
    {
        if (size_t(id) >= m_names.size())
            m_names.resize(size_t(id) + 1);
        Name& name = m_names[size_t(id)];
        if (!name.known) {
            name.text = QString::fromStdWString(g_svgUtil.GetAttributeName(id));
            name.skipped = name.text == QLatin1String("xlink:href") || name.text == QLatin1String("href");
            name.known = true;
        }
        return name;
    }

private:
    std::vector<Name> m_names;
};

// The keys of the record map for one sequence of attribute ids: a map with
// the names and empty values that is copied for every element with these
// ids (a copy builds the tree without the comparisons and rebalancing of
// inserts), and for each key in order the place among the ids of the
// attribute that gives its value.
struct RecordLayout
{
    std::vector<int> ids;
    QMap<QString, QString> keys;
    std::vector<int> sources;

    bool Fits(const CSVGAttributeList& attributes) const
    {
        if (attributes.size() != ids.size())
            return false;
        auto id = ids.begin();
        for (const auto& entry : attributes) {
            if (entry.first != *id++)
                return false;
        }
        return true;
    }

    void Make(const CSVGAttributeList& attributes, RecordNames& names)
    {
        ids.clear();
        sources.clear();
        // Equal names keep the later id's value, as in a map filled in id order.
        QMap<QString, int> order;
        for (const auto& entry : attributes) {
            const RecordNames::Name& name = names.of(entry.first);
            if (!name.skipped)
                order.insert(name.text, int(ids.size()));
            ids.push_back(entry.first);
        }
        keys = QMap<QString, QString>();
        for (auto it = order.constBegin(); it != order.constEnd(); ++it) {
            keys.insert(keys.constEnd(), it.key(), QString());
            sources.push_back(it.value());
        }
    }
};

// The layouts of the last few id sequences met; an import gives most
// elements of a kind the same attributes.
class RecordLayouts
{
public:
    // The kept layout that fits the attributes' ids, or null.
    const RecordLayout* find(const CSVGAttributeList& attributes)
    {
        if (m_layouts[m_last].Fits(attributes))
            return &m_layouts[m_last];
        for (size_t i = 0; i < m_layouts.size(); ++i) {
            if (m_layouts[i].Fits(attributes)) {
                m_last = i;
                return &m_layouts[i];
            }
        }
        return nullptr;
    }

    // A layout made for the attributes, in place of the oldest one.
    const RecordLayout& make(const CSVGAttributeList& attributes, RecordNames& names)
    {
        m_last = m_next;
        m_next = (m_next + 1) % m_layouts.size();
        m_layouts[m_last].Make(attributes, names);
        return m_layouts[m_last];
    }

private:
    std::array<RecordLayout, 4> m_layouts{};
    size_t m_last = 0;   // the last one that fitted
    size_t m_next = 0;
};

// Attribute values as QStrings. Short values repeat across elements
// ("0", "1", "#000000", ...): the last one converted into each slot is
// shared instead of converting and allocating again.
class RecordValues
{
public:
    QString of(const std::wstring& text)
    {
        const size_t size = text.size();
        if (size == 0)
            return m_empty;
        if (size > kShort)
            return g_svgUtil.ToQString(text);
        // The units of a short text, read once for the key and the value; a
        // character beyond one unit or a leading byte order mark is
        // converted apart, without a slot.
        Units units{};
        uint32_t bits = 0;
        size_t hash = size;
        for (size_t i = 0; i < size; ++i) {
            const uint32_t c = uint32_t(text[i]);
            bits |= c;
            units[i] = ushort(c);
            hash = hash * 31 + c;
        }
        if ((bits >> 16) || units[0] == 0xFEFF)
            return g_svgUtil.ToQString(text);
        Slot& slot = m_slots[hash % m_slots.size()];
        if (slot.size != size || slot.units != units) {
            QString value(int(size), Qt::Uninitialized);
            std::copy(units.begin(), units.begin() + size, reinterpret_cast<ushort*>(value.data()));
            slot.value = value;
            slot.units = units;
            slot.size = size;
        }
        return slot.value;
    }
    QString of(const CSVGSharedText& text)
    {
        if (const char* ascii = text.AsciiChars())
            return QString::fromLatin1(ascii, int(text.size()));
        return of(text.str());
    }

private:
    static constexpr size_t kShort = 8;
    using Units = std::array<ushort, kShort>;   // unused ones are zero
    struct Slot
    {
        Units units{};
        size_t size = kShort + 1;   // matches no text
        QString value;
    };
    const QString m_empty = QStringLiteral("");
    std::array<Slot, 256> m_slots{};
};

inline void prefetch(const void* address)
{
#if defined(__GNUC__)
    __builtin_prefetch(address);
#else
    (void)address;
#endif
}

QString slowAttributeName(int id)
{
    return QString::fromStdWString(g_svgUtil.GetAttributeName(id));
}

// The record maps of one thread: the names, layouts and short values it met.
class RecordMaker
{
public:
    QMap<QString, QString> Make(const CSVGAttributeList& attributes)
    {
        // The values lie apart on the heap and have gone cold since they
        // were set: their first lines are asked for together, not one miss
        // after another as they are converted.
        for (const auto& entry : attributes)
            prefetch(entry.second.Address());
        const RecordLayout* layout = m_layouts.find(attributes);
        if (!layout) {
            const bool ranged = std::all_of(attributes.begin(), attributes.end(), [](const auto& entry) {
                return entry.first >= 0 && entry.first < RecordNames::kMaxId;
            });
            if (!ranged)
                return Slow(attributes);
            layout = &m_layouts.make(attributes, m_names);
        }
        QMap<QString, QString> map = layout->keys;
        auto it = map.begin();   // the copy of the keys' tree
        const auto first = attributes.begin();
        for (const int source : layout->sources) {
            it.value() = m_values.of((first + source)->second);
            ++it;
        }
        return map;
    }

private:
    static QMap<QString, QString> Slow(const CSVGAttributeList& attributes)
    {
        QMap<QString, QString> map;
        for (const auto& [id, value] : attributes) {
            const QString name = slowAttributeName(id);
            if (name == QLatin1String("xlink:href") || name == QLatin1String("href"))
                continue;
            map.insert(name, value.AsciiChars() ? QString::fromLatin1(value.AsciiChars(), int(value.size()))
                                                : g_svgUtil.ToQString(value));
        }
        return map;
    }

    RecordNames m_names;
    RecordLayouts m_layouts;
    RecordValues m_values;
};

bool isHidden(const std::wstring& visibility)
{
    // Sizes first: nearly every value is empty or "visible".
    return (visibility.size() == 6 && visibility == L"hidden") || (visibility.size() == 4 && visibility == L"none");
}

// round2 of both sides of a mat or paper area; every leaf measured on the
// same mat asks for the same area, so the last answer is kept (per thread).
std::pair<double, double> roundedArea(const QSizeF& area)
{
    static thread_local QSizeF last(-1, -1);
    static thread_local std::pair<double, double> rounded;
    // Compared as bits (NaN sides and signed zeros too): round2 gives the
    // same bits the same answer.
    if (std::memcmp(&last, &area, sizeof area) != 0) {
        rounded = {round2(area.width()), round2(area.height())};
        last = area;
    }
    return rounded;
}

bool isMergeOf(const CSVGElement* element, int a, int b)
{
    return element && element->GetType() == SVG_ELEM_MERGE
           && (element->GetMergeType() == a || element->GetMergeType() == b);
}

CSVGElementShape* asShape(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

// Whether the "ctype" of a leaf of the record matches, in document order;
// merges of kind 6 are opened, every other record counts as a leaf.
template <typename Matches>
bool anyLeafCutType(const STRUCT_ELEMENT_DATA& record, Matches matches)
{
    std::vector<const STRUCT_ELEMENT_DATA*> pending{&record};
    while (!pending.empty()) {
        const STRUCT_ELEMENT_DATA* current = pending.back();
        pending.pop_back();
        if (current->type == SVG_ELEM_MERGE && current->mergeType == 6) {
            for (auto it = current->children.crbegin(); it != current->children.crend(); ++it)
                pending.push_back(&*it);
        } else if (matches(current->attributes.value(QStringLiteral("ctype")))) {
            return true;
        }
    }
    return false;
}

const QStringList& specialToolCutTypes()
{
    static const QStringList types{QStringLiteral("_ct_bw"), QStringLiteral("_ct_ck"), QStringLiteral("_ct_dk"),
                                   QStringLiteral("_ct_ax"), QStringLiteral("_ct_yw"), QStringLiteral("_ct_kh"),
                                   QStringLiteral("_ct_vav")};
    return types;
}

// The work area of the mat that the cut type needs.
QSizeF readMatArea(Common* common, const QString& cutType)
{
    const STRUCT_BASE_PLATE_DATA defaultMat = common->getDefaultPlateData();
    const QList<STRUCT_BASE_PLATE_DATA> mats = common->getBasePlateData();
    STRUCT_BASE_PLATE_DATA chosen;
    const bool plain = cutType.isEmpty() || cutType == QLatin1String("_ct_jc") || cutType == QLatin1String("_ct_hb");
    const bool special = specialToolCutTypes().contains(cutType);
    for (const STRUCT_BASE_PLATE_DATA& mat : mats) {
        const bool larger = mat.plateWidth >= chosen.plateWidth && mat.plateHeight >= chosen.plateHeight;
        if (plain) {
            if (defaultMat.plateType == QLatin1String("Card")) {
                chosen = defaultMat;
                break;
            }
            if (mat.plateType == QLatin1String("None")) {
                chosen = mat;
                break;
            }
        } else if (special) {
            if (defaultMat.plateType != QLatin1String("None")) {
                chosen = defaultMat;
                break;
            }
            if ((mat.plateType == QLatin1String("Card") || mat.plateType == QLatin1String("General")) && larger)
                chosen = mat;
        } else if (mat.plateType == QLatin1String("General") && larger) {
            chosen = mat;
        }
    }
    return workArea(chosen.plateWidth, chosen.plateHeight, chosen.marginRect1, chosen.marginRect2);
}

const std::wstring& visibilityName()
{
    static const std::wstring name = L"visibility";
    return name;
}

// Whether GetShapeLeaves opens the element rather than giving it as its
// own leaf.
bool opensForShapeLeaves(const CSVGElement* element)
{
    const short t = element->GetType();
    return t == SVG_ELEM_SVG || t == SVG_ELEM_G || t == SVG_ELEM_DISTORT || t == SVG_ELEM_SYMBOL || t == SVG_ELEM_A
           || isMergeOf(element, 6, 6);
}

// leafMakeOutline of a visible shape with the given cut type.
std::optional<QPainterPath> visibleMakeOutline(CSVGElementShape* shape, const std::wstring& ctype)
{
    QPainterPath outline;
    if (shape->GetType() == SVG_ELEM_TEXT) {
        if (ctype == L"_ct_yd")
            return std::nullopt;
        outline = shape->GetPainterPath();
    } else if (isMergeOf(shape, 6, 7)) {
        for (CSVGElement* part : shape->GetOutlineLeaves()) {
            CSVGElementShape* partShape = asShape(part);
            if (!partShape || isHidden(part->GetAttribute(visibilityName()))
                || platearea::cutTypeOf(part) == L"_ct_yd")
                continue;
            outline.addPath(partShape->GetPainterPath());
        }
    } else {
        outline = shape->GetPainterPath();
    }
    if (shape->GetRotateAngle() != 0)
        outline = shape->RotationTransform(-shape->GetRotateAngle()).map(outline);
    return outline;
}

// leafProcess of a leaf with the given cut type.
QString processOf(CSVGElement* leaf, const std::wstring& ctype)
{
    if (!isMergeOf(leaf, 6, 6))
        return ctype.empty() ? QStringLiteral("") : g_svgUtil.ToQString(ctype);
    const QStringList types = leaf->CollectLeafCutTypes();
    if (types.contains(QStringLiteral("_ct_pc")))
        return QStringLiteral("_ct_pc");
    if (std::any_of(types.begin(), types.end(), [](const QString& t) { return specialToolCutTypes().contains(t); }))
        return QStringLiteral("_ct_dk");
    return QStringLiteral("_ct_jc");
}

thread_local platearea::LeafPass* openLeafPass = nullptr;

} // namespace

double platearea::round2(double value)
{
    // Hundredths of the exact binary value, halves away from zero, as the
    // two-decimal text form gives them. Beyond what the check below can
    // decide exactly (and for NaN and infinities) the text form itself.
    const double magnitude = std::fabs(value);
    if (!(magnitude < 1.0e13))
        return QString::number(value, 'f', 2).toDouble();
    // The text form writes a zero without its sign, and a small negative
    // value as "-0.00".
    if (value == 0)
        return 0.0;
    if (magnitude < 0.001)
        return std::copysign(0.0, value);
    // 200 * magnitude is exactly product + error.
    const double product = 200.0 * magnitude;
    const double error = std::fma(200.0, magnitude, -product);
    const auto atLeast = [&](double whole) { return product > whole || (product == whole && error >= 0); };
    // k hundredths when 2k - 1 <= 200 * magnitude < 2k + 1.
    double k = std::floor(magnitude * 100.0 + 0.5);
    while (k > 0 && !atLeast(2 * k - 1))
        --k;
    while (atLeast(2 * k + 1))
        ++k;
    return std::copysign(k / 100.0, value);
}

QSizeF platearea::workArea(double width, double height, const QRectF& margins1, const QRectF& margins2)
{
    return QSizeF(width - margins1.x() - margins1.width() - margins2.x() - margins2.width(),
                  height - margins1.y() - margins1.height() - margins2.y() - margins2.height());
}

const std::wstring& platearea::cutTypeOf(const CSVGElement* element)
{
    // "ctype" is no style property and no element answers it apart.
    static const int id = g_svgUtil.GetAttributeId(L"ctype");
    return element->StoredAttribute(id);
}

Common* platearea::commonInstance()
{
    return openLeafPass ? openLeafPass->instance() : Common::Instance();
}

platearea::LeafPass::LeafPass()
{
    if (!openLeafPass) {
        openLeafPass = this;
        m_open = true;
    }
}

platearea::LeafPass::LeafPass(LeafPass& outer) : m_open(true), m_outer(&outer), m_previous(openLeafPass)
{
    openLeafPass = this;
}

platearea::LeafPass::~LeafPass()
{
    if (m_open)
        openLeafPass = m_previous;
}

platearea::LeafPass* platearea::LeafPass::current()
{
    return openLeafPass;
}

Common* platearea::LeafPass::instance()
{
    if (!m_instance)
        m_instance = Common::Instance();
    return m_instance;
}

bool platearea::LeafPass::Serves(Common* common)
{
    if (!m_common)
        m_common = common;
    return m_common == common;
}

platearea::LeafPass::Family platearea::LeafPass::FamilyOf(Common* common)
{
    const QString type = common->currentMachineType();
    if (type == QLatin1String("T6"))
        return Family::T6;
    if (type == QLatin1String("T7"))
        return Family::T7;
    if (type == QLatin1String("T8"))
        return Family::T8;
    return Family::Other;
}

platearea::LeafPass::Family platearea::LeafPass::machineFamily(Common* common)
{
    if (m_outer) {
        if (m_family && m_common == common)
            return *m_family;
        const std::lock_guard<std::mutex> guard(m_outer->m_lock);
        const Family family = m_outer->machineFamily(common);
        if (m_outer->m_common == common) {
            m_common = common;
            m_family = family;
        }
        return family;
    }
    if (!Serves(common))
        return FamilyOf(common);
    if (!m_family)
        m_family = FamilyOf(common);
    return *m_family;
}

QSizeF platearea::LeafPass::matArea(Common* common, const QString& cutType)
{
    if (m_outer) {
        if (m_common == common) {
            for (const auto& known : m_matAreas) {
                if (known.first == cutType)
                    return known.second;
            }
        }
        const std::lock_guard<std::mutex> guard(m_outer->m_lock);
        const QSizeF area = m_outer->matArea(common, cutType);
        if (m_outer->m_common == common && m_matAreas.size() < 16) {
            m_common = common;
            m_matAreas.emplace_back(cutType, area);
        }
        return area;
    }
    if (!Serves(common))
        return readMatArea(common, cutType);
    for (const auto& known : m_matAreas) {
        if (known.first == cutType)
            return known.second;
    }
    const QSizeF area = readMatArea(common, cutType);
    // Cut types come from the design: only the first few are kept.
    if (m_matAreas.size() < 16)
        m_matAreas.emplace_back(cutType, area);
    return area;
}

QSizeF platearea::LeafPass::printArea(Common* common)
{
    if (m_outer) {
        if (m_printArea && m_common == common)
            return *m_printArea;
        const std::lock_guard<std::mutex> guard(m_outer->m_lock);
        const QSizeF area = m_outer->printArea(common);
        if (m_outer->m_common == common) {
            m_common = common;
            m_printArea = area;
        }
        return area;
    }
    if (!Serves(common))
        return platearea::printArea(common);
    if (!m_printArea)
        m_printArea = platearea::printArea(common);
    return *m_printArea;
}

QSizeF platearea::printArea(Common* common)
{
    const STRUCT_PAPER_DATA paper = common->getDefaultPaperData();
    const STRUCT_BASE_PLATE_DATA mat = common->getDefaultPlateData();
    if (!common->currentMachineIsT8())
        return workArea(paper.width, paper.height, paper.markInsets, paper.workInsets);
    if (mat.plateType != QLatin1String("General")) {
        ADAPTER_SIZES_DATA kept;
        for (const ADAPTER_SIZES_DATA& size : paper.workSizes) {
            if (size.width >= kept.width && size.height >= kept.height)
                kept = size;
        }
        return QSizeF(kept.width, kept.height);
    }
    for (const ADAPTER_SIZES_DATA& size : paper.workSizes) {
        if (size.name == mat.sizeName)
            return QSizeF(size.width, size.height);
    }
    return QSizeF(0, 0);
}

QStringList CSVGElement::CollectLeafCutTypes()
{
    QStringList types;
    for (CSVGElement* leaf : GetShapeLeavesOpenMerges()) {
        const QString type = QString::fromStdWString(leaf->GetAttribute(L"ctype"));
        if (!types.contains(type))
            types.append(type);
    }
    return types;
}

bool CSVGElement::HasPrintCutLeaf(CSVGElement* element)
{
    if (!element)
        return false;
    if (isMergeOf(element, 7, 7))
        return true;
    for (CSVGElement* leaf : element->GetShapeLeaves()) {
        if (isMergeOf(leaf, 7, 7))
            return true;
        if (platearea::cutTypeOf(leaf) == L"_ct_pc" && !isHidden(leaf->GetAttribute(visibilityName())))
            return true;
    }
    return false;
}

bool CSVGElement::IsCutTypeSupported() const
{
    return CutTypeSupportedWith(GetAttribute(visibilityName()));
}

bool CSVGElement::CutTypeSupportedWith(const std::wstring& visibility) const
{
    if (visibility != L"visible" && !visibility.empty())
        return true;
    const std::wstring& ctype = platearea::cutTypeOf(this);
    Common* common = platearea::commonInstance();
    // Every family makes an element without a cut type.
    if (ctype.empty())
        return true;
    platearea::LeafPass* pass = platearea::LeafPass::current();
    using platearea::LeafPass;
    const LeafPass::Family family = pass ? pass->machineFamily(common) : LeafPass::FamilyOf(common);
    if (family == LeafPass::Family::T7 || family == LeafPass::Family::T8)
        return !(ctype == L"_ct_bw" || ctype == L"_ct_ck" || ctype == L"_ct_ax" || ctype == L"_ct_dk");
    if (family == LeafPass::Family::T6)
        return !(ctype == L"_ct_kh" || ctype == L"_ct_vav");
    return true;
}

QString CSVGElement::GetOversizeCutType()
{
    return OversizeOfLeaves().value_or(QString());
}

std::optional<QString> CSVGElement::OversizeOfLeaves()
{
    const platearea::LeafPass pass;
    Common* common = platearea::commonInstance();
    for (CSVGElement* leaf : GetShapeLeavesNoMerges()) {
        if (std::optional<QString> cutType = OversizeOfLeaf(leaf, common))
            return cutType;
    }
    return std::nullopt;
}

bool CSVGElement::OversizeWalkEnters(const CSVGElement* element)
{
    const short t = element->GetType();
    return t == SVG_ELEM_G || t == SVG_ELEM_DISTORT || t == SVG_ELEM_SWITCH;
}

bool CSVGElement::IsOversizeWalkRoot(const CSVGElement* element)
{
    const short t = element->GetType();
    return OversizeWalkEnters(element) || t == SVG_ELEM_SVG || t == SVG_ELEM_SYMBOL || t == SVG_ELEM_A;
}

std::optional<QPainterPath> platearea::leafMakeOutline(CSVGElement* leaf)
{
    if (isHidden(leaf->GetAttribute(visibilityName())))
        return std::nullopt;
    CSVGElementShape* shape = asShape(leaf);
    if (!shape)
        return std::nullopt;
    return visibleMakeOutline(shape, cutTypeOf(leaf));
}

bool platearea::leafHasMakeOutline(CSVGElement* leaf)
{
    if (isHidden(leaf->GetAttribute(visibilityName())))
        return false;
    CSVGElementShape* shape = asShape(leaf);
    return shape && !(shape->GetType() == SVG_ELEM_TEXT && cutTypeOf(leaf) == L"_ct_yd");
}

QString platearea::leafProcess(CSVGElement* leaf)
{
    return processOf(leaf, cutTypeOf(leaf));
}

std::optional<QString> CSVGElement::OversizeOfLeaf(CSVGElement* leaf, Common* common)
{
    CSVGElementShape* shape = asShape(leaf);
    if (!shape)
        return std::nullopt;
    return OversizeOfShape(shape, leaf->GetAttribute(visibilityName()), common);
}

std::optional<QString> CSVGElement::OversizeOfShape(CSVGElementShape* shape, const std::wstring& visibility,
                                                    Common* common)
{
    // leafMakeOutline, HasPrintCutLeaf and leafProcess with the attributes
    // read once.
    if (isHidden(visibility))
        return std::nullopt;
    CSVGElement* leaf = shape;
    const std::wstring& ctype = platearea::cutTypeOf(leaf);
    const std::optional<QPainterPath> made = visibleMakeOutline(shape, ctype);
    if (!made)
        return std::nullopt;
    const QPainterPath& outline = *made;
    // An unturned text's make outline is its painter path.
    // An unturned path's box may be noted as its outline's.
    std::optional<QRectF> known;
    if (shape->GetRotateAngle() == 0)
        known = shape->GetType() == SVG_ELEM_TEXT ? shape->KnownPainterPathBound() : shape->NotedOutlineBox();
    QRectF bound = known ? *known : outline.boundingRect();

    // A leaf that no walk opens is its only leaf, and it is visible.
    const bool printCut = opensForShapeLeaves(leaf) || isMergeOf(leaf, 7, 7) ? HasPrintCutLeaf(leaf)
                                                                             : ctype.size() == 6 && ctype == L"_ct_pc";
    platearea::LeafPass* pass = platearea::LeafPass::current();
    QString cutType;
    QSizeF area;
    if (printCut) {
        area = pass ? pass->printArea(common) : printArea(common);
        // No paper size is known: nothing to measure the picture against.
        if (area.isEmpty())
            return std::nullopt;
    } else {
        cutType = processOf(leaf, ctype);
        area = pass ? pass->matArea(common, cutType) : readMatArea(common, cutType);
    }

    // round2 of a rounded value gives it back, so each is rounded once.
    const auto [areaWidth, areaHeight] = roundedArea(area);
    double width = round2(bound.width() / 28.35);
    double height = round2(bound.height() / 28.35);
    if (width > areaWidth && height <= areaWidth) {
        const QPointF centre = bound.center();
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(90);
        turn.translate(-centre.x(), -centre.y());
        bound = turn.map(outline).boundingRect();
        width = round2(bound.width() / 28.35);
        height = round2(bound.height() / 28.35);
    }
    if (width > areaWidth || height > areaHeight) {
        if (printCut)
            return QStringLiteral("_ct_pc");
        // A leaf without a cut type is measured as a basic cut; answering
        // its empty type would read as "everything fits".
        return cutType.isEmpty() ? QStringLiteral("_ct_jc") : cutType;
    }
    return std::nullopt;
}

bool CSVGElement::RecordHasWavyCut(STRUCT_ELEMENT_DATA record)
{
    return anyLeafCutType(record, [](const QString& ctype) { return ctype == QLatin1String("_ct_bw"); });
}

bool CSVGElement::RecordHasSpecialToolCut(STRUCT_ELEMENT_DATA record)
{
    static const QStringList special{QStringLiteral("_ct_yw"), QStringLiteral("_ct_ck"), QStringLiteral("_ct_dk"),
                                     QStringLiteral("_ct_ax"), QStringLiteral("_ct_vav"), QStringLiteral("_ct_kh")};
    return anyLeafCutType(record, [](const QString& ctype) { return special.contains(ctype); });
}

STRUCT_ELEMENT_DATA CSVGElement::GetElementInfo()
{
    if (CSVGElementShape* shape = asShape(this))
        return shape->getElementInfo();
    return STRUCT_ELEMENT_DATA();
}

namespace {

// The attribute id of a record key: kKeyAbsent for a name no element has
// (none is registered), kKeyUnknown for a key whose name cannot be looked
// up as it stands. Ids once registered stay: the last few keys keep theirs.
constexpr int kKeyAbsent = -1;
constexpr int kKeyUnknown = -2;
int recordKeyId(const QString& key)
{
    struct Kept
    {
        QString key;
        int id = kKeyAbsent;
    };
    static thread_local std::array<Kept, 8> kept;
    static thread_local size_t next = 0;
    for (const Kept& entry : kept) {
        if (!entry.key.isNull() && entry.key == key)
            return entry.id;
    }
    const std::wstring name = key.toStdWString();
    const int id = g_svgUtil.GetAttributeIdWithin(name, 0);
    if (id < 0)
        return QString::fromStdWString(name) == key ? kKeyAbsent : kKeyUnknown;
    kept[next] = {key, id};
    next = (next + 1) % kept.size();
    return id;
}

// A record's attribute map made from the element's values as they were
// when the record was made: a copy of the list shares their texts.
class AttributesLater final : public CRecordAttributes::Source
{
public:
    explicit AttributesLater(const CSVGAttributeList& attributes) : m_attributes(attributes) {}

protected:
    CRecordAttributes::Map Make() const override
    {
        static thread_local RecordMaker maker;
        return maker.Make(m_attributes);
    }
    void Dropped() override { m_attributes = CSVGAttributeList(0); }
    // As the map has it: the value of the key's id, converted as Make
    // converts it. A list with an id past the names' table is made apart.
    Lookup Find(const QString& key, QString& value) const override
    {
        const int id = recordKeyId(key);
        if (id == kKeyUnknown)
            return Lookup::Unknown;
        const CSVGSharedText* match = nullptr;
        for (const auto& entry : m_attributes) {
            if (entry.first < 0 || entry.first >= RecordNames::kMaxId)
                return Lookup::Unknown;
            if (entry.first == id)
                match = &entry.second;
        }
        static thread_local RecordNames names;
        if (!match || names.of(id).skipped)
            return Lookup::Absent;
        static thread_local RecordValues values;
        value = values.of(*match);
        return Lookup::Found;
    }
    Lookup FindAny() const override
    {
        static thread_local RecordNames names;
        Lookup any = Lookup::Absent;
        for (const auto& entry : m_attributes) {
            if (entry.first < 0 || entry.first >= RecordNames::kMaxId)
                return Lookup::Unknown;
            if (!names.of(entry.first).skipped)
                any = Lookup::Found;
        }
        return any;
    }

private:
    CSVGAttributeList m_attributes;
};

} // namespace

CRecordAttributes CSVGElement::RecordAttributes() const
{
    if (m_bRecordAttributesCurrent)
        return CRecordAttributes(m_recordAttributes);
    return CRecordAttributes::Later(std::make_unique<AttributesLater>(m_attributes));
}

QMap<QString, QString> CSVGElement::GetRecordAttributes() const
{
    if (!m_bRecordAttributesCurrent) {
        static thread_local RecordMaker maker;
        m_recordAttributes = maker.Make(m_attributes);
        m_bRecordAttributesCurrent = true;
    }
    return m_recordAttributes;
}
