// Cut-type checks of the element base: which cut types the machine family
// makes, whether content fits the mat or paper its cut type needs, and the
// make record of an element.
#include "svgelement.h"

#include "common.h"
#include "platearea.h"
#include "svgelementshape.h"
#include "svgutil.h"
#include "widetext.h"
#include <QTransform>
#include <cmath>
#include <algorithm>
#include <utility>
#include <vector>

using platearea::printArea;
using platearea::round2;
using platearea::workArea;

namespace {

// Attribute names as QStrings, converted once per name (per thread), with
// each name's place among the names met so far: the records' maps are
// filled in name order, so each entry goes in at the end without comparing
// its way down the tree.
class RecordNames
{
public:
    struct Name
    {
        QString text;
        int rank = -1;   // -1: not met yet
        bool skipped = false;   // "href" and "xlink:href" stay out of records
    };

    // Ids beyond this are not given a slot (none is handed out in practice).
    static constexpr int kMaxId = 1 << 16;

    const Name& of(int id)
    {
        if (size_t(id) >= m_names.size())
            m_names.resize(size_t(id) + 1);
        Name& name = m_names[size_t(id)];
        if (name.rank < 0)
            meet(id, name);
        return name;
    }

private:
    void meet(int id, Name& name)
    {
        name.text = QString::fromStdWString(g_svgUtil.GetAttributeName(id));
        name.skipped = name.text == QLatin1String("xlink:href") || name.text == QLatin1String("href");
        // Equal names rank by id, so the later id's value wins as in a
        // map filled in id order.
        const std::pair<QString, int> entry(name.text, id);
        m_order.insert(std::upper_bound(m_order.begin(), m_order.end(), entry), entry);
        for (size_t i = 0; i < m_order.size(); ++i)
            m_names[size_t(m_order[i].second)].rank = int(i);
    }

    std::vector<Name> m_names;
    std::vector<std::pair<QString, int>> m_order;
};

QString slowAttributeName(int id)
{
    return QString::fromStdWString(g_svgUtil.GetAttributeName(id));
}

bool isHidden(const std::wstring& visibility)
{
    return visibility == L"hidden" || visibility == L"none";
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
QSizeF matArea(Common* common, const QString& cutType)
{
    const STRUCT_BASE_PLATE_DATA defaultMat = common->getDefaultPlateData();
    STRUCT_BASE_PLATE_DATA chosen;
    const bool plain = cutType.isEmpty() || cutType == QLatin1String("_ct_jc") || cutType == QLatin1String("_ct_hb");
    const bool special = specialToolCutTypes().contains(cutType);
    for (const STRUCT_BASE_PLATE_DATA& mat : common->getBasePlateData()) {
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
        if (!isHidden(leaf->GetAttribute(L"visibility")) && leaf->GetAttribute(L"ctype") == L"_ct_pc")
            return true;
    }
    return false;
}

bool CSVGElement::IsCutTypeSupported() const
{
    const std::wstring visibility = GetAttribute(L"visibility");
    if (visibility != L"visible" && !visibility.empty())
        return true;
    const std::wstring ctype = GetAttribute(L"ctype");
    Common* common = Common::Instance();
    if (common->currentMachineIsT7() || common->currentMachineIsT8())
        return !(ctype == L"_ct_bw" || ctype == L"_ct_ck" || ctype == L"_ct_ax" || ctype == L"_ct_dk");
    if (common->currentMachineIsT6())
        return !(ctype == L"_ct_kh" || ctype == L"_ct_vav");
    return true;
}

QString CSVGElement::GetOversizeCutType()
{
    return OversizeOfLeaves().value_or(QString());
}

std::optional<QString> CSVGElement::OversizeOfLeaves()
{
    Common* common = Common::Instance();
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
    const std::wstring ctype = leaf->GetAttribute(L"ctype");
    if (isHidden(leaf->GetAttribute(L"visibility")))
        return std::nullopt;
    CSVGElementShape* shape = asShape(leaf);
    if (!shape)
        return std::nullopt;
    QPainterPath outline;
    if (leaf->GetType() == SVG_ELEM_TEXT) {
        if (ctype == L"_ct_yd")
            return std::nullopt;
        outline = shape->GetPainterPath();
    } else if (isMergeOf(leaf, 6, 7)) {
        for (CSVGElement* part : leaf->GetOutlineLeaves()) {
            CSVGElementShape* partShape = asShape(part);
            if (!partShape || isHidden(part->GetAttribute(L"visibility")) || part->GetAttribute(L"ctype") == L"_ct_yd")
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

QString platearea::leafProcess(CSVGElement* leaf)
{
    if (!isMergeOf(leaf, 6, 6))
        return QString::fromStdWString(leaf->GetAttribute(L"ctype"));
    const QStringList types = leaf->CollectLeafCutTypes();
    if (types.contains(QStringLiteral("_ct_pc")))
        return QStringLiteral("_ct_pc");
    if (std::any_of(types.begin(), types.end(), [](const QString& t) { return specialToolCutTypes().contains(t); }))
        return QStringLiteral("_ct_dk");
    return QStringLiteral("_ct_jc");
}

std::optional<QString> CSVGElement::OversizeOfLeaf(CSVGElement* leaf, Common* common)
{
    const std::optional<QPainterPath> made = platearea::leafMakeOutline(leaf);
    if (!made)
        return std::nullopt;
    const QPainterPath& outline = *made;
    QRectF bound = outline.boundingRect();

    const bool printCut = HasPrintCutLeaf(leaf);
    QString cutType = QString::fromStdWString(leaf->GetAttribute(L"ctype"));
    QSizeF area;
    if (printCut) {
        area = printArea(common);
    } else {
        cutType = platearea::leafProcess(leaf);
        area = matArea(common, cutType);
    }

    // round2 of a rounded value gives it back, so each is rounded once.
    const double areaWidth = round2(area.width());
    const double areaHeight = round2(area.height());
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

QMap<QString, QString> CSVGElement::GetRecordAttributes() const
{
    if (!m_bRecordAttributesCurrent) {
        static thread_local RecordNames names;
        struct Entry
        {
            int rank;
            int id;
            const std::wstring* value;
        };
        static thread_local std::vector<Entry> entries;
        entries.clear();
        // Every name is met first: meeting a new name moves the others'
        // ranks and slots.
        bool ranked = true;
        for (const auto& entry : m_attributes) {
            if (entry.first < 0 || entry.first >= RecordNames::kMaxId) {
                ranked = false;
                break;
            }
            names.of(entry.first);
        }
        if (ranked) {
            for (const auto& [id, value] : m_attributes) {
                const RecordNames::Name& name = names.of(id);
                if (!name.skipped)
                    entries.push_back({name.rank, id, &value});
            }
        }
        QMap<QString, QString> attributes;
        if (ranked) {
            std::sort(entries.begin(), entries.end(),
                      [](const Entry& a, const Entry& b) { return a.rank < b.rank; });
            for (const Entry& entry : entries)
                attributes.insert(attributes.constEnd(), names.of(entry.id).text, wideToQString(*entry.value));
        } else {
            for (const auto& [id, value] : m_attributes) {
                const QString name = slowAttributeName(id);
                if (name == QLatin1String("xlink:href") || name == QLatin1String("href"))
                    continue;
                attributes.insert(name, wideToQString(value));
            }
        }
        entries.clear();
        m_recordAttributes = attributes;
        m_bRecordAttributesCurrent = true;
    }
    return m_recordAttributes;
}
