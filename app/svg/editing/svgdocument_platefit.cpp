#include "svgdocument.h"

// Checks before making: the processes the machine family can make, whether
// every shown leaf fits its mat or sheet, and the special processes in use.

#include "common.h"
#include "platearea.h"
#include <QCoreApplication>
#include <QSet>
#include <optional>
#include <utility>

using platearea::round2;

namespace {

// Width of the reference card, cm.
constexpr double kCardWidth = 12.1;

bool isHiddenValue(const QString& visibility)
{
    return visibility == QLatin1String("hidden") || visibility == QLatin1String("none");
}

bool isShown(const CSVGElement* element)
{
    return !isHiddenValue(QString::fromStdWString(element->GetAttribute(L"visibility")));
}

bool isMergeOf(const CSVGElement* element, int mergeType)
{
    return element->GetType() == SVG_ELEM_MERGE && element->GetMergeType() == mergeType;
}

bool isSpecialProcess(const QString& process)
{
    static const QStringList special{QStringLiteral("_ct_bw"), QStringLiteral("_ct_yw"), QStringLiteral("_ct_ck"),
                                     QStringLiteral("_ct_ax"), QStringLiteral("_ct_dk"), QStringLiteral("_ct_kh"),
                                     QStringLiteral("_ct_vav")};
    return special.contains(process);
}

// A size in the form the caller reports; an area without room must not read
// as "fits".
QPointF reported(double width, double height)
{
    if (width == 0.0 && height == 0.0)
        return QPointF(-1.0, -1.0);
    return QPointF(width, height);
}

QSizeF roundedWorkArea(const STRUCT_BASE_PLATE_DATA& mat)
{
    const QSizeF area = platearea::workArea(mat.plateWidth, mat.plateHeight, mat.marginRect1, mat.marginRect2);
    return QSizeF(round2(area.width()), round2(area.height()));
}

// What the made records hold that moves base cuts and pens to a special
// tool's mat: the fills of ripple records, and whether some other record
// uses a special tool. Gathered once per check, so the check stays linear.
struct SpecialToolUse
{
    QSet<QString> rippleFills;
    bool otherSpecialTool = false;

    explicit SpecialToolUse(const QList<STRUCT_ELEMENT_DATA>& records)
    {
        for (const STRUCT_ELEMENT_DATA& record : records) {
            if (isHiddenValue(record.attributes.value(QStringLiteral("visibility")))
                || record.attributes.value(QStringLiteral("ctype")) == QLatin1String("_ct_yd"))
                continue;
            if (CSVGElement::RecordHasWavyCut(record))
                rippleFills.insert(record.attributes.value(QStringLiteral("fill")));
            else if (!otherSpecialTool && CSVGElement::RecordHasSpecialToolCut(record))
                otherSpecialTool = true;
        }
    }
};

// Base cuts sharing a ripple's fill and pens beside special tools are made
// with the special tool's mat.
QString adjustedProcess(const QString& process, const QString& fill, const SpecialToolUse& use)
{
    if (process == QLatin1String("_ct_jc") && use.rippleFills.contains(fill))
        return QStringLiteral("_ct_dk");
    if (process == QLatin1String("_ct_hb") && use.otherSpecialTool)
        return QStringLiteral("_ct_dk");
    return process;
}

// The mat a process is made on; the largest qualifying base mat replaces the
// current choice when it is at least as wide and as high.
STRUCT_BASE_PLATE_DATA matForProcess(Common* common, const QString& process)
{
    const STRUCT_BASE_PLATE_DATA defaultMat = common->getDefaultPlateData();
    const bool plain =
        process.isEmpty() || process == QLatin1String("_ct_jc") || process == QLatin1String("_ct_hb");
    const bool special = isSpecialProcess(process);
    if (plain || (special && defaultMat.plateType != QLatin1String("None")))
        return defaultMat;
    STRUCT_BASE_PLATE_DATA chosen;
    for (const STRUCT_BASE_PLATE_DATA& mat : common->getBasePlateData()) {
        const bool kind = mat.plateType == QLatin1String("General")
                          || (special && mat.plateType == QLatin1String("Card"));
        if (kind && mat.plateWidth >= chosen.plateWidth && mat.plateHeight >= chosen.plateHeight)
            chosen = mat;
    }
    return chosen;
}

// Card mats: the leaf fits when it fits one of the mat's card sizes.
std::optional<QPointF> cardMatFit(double width, double height, const STRUCT_BASE_PLATE_DATA& mat)
{
    if (width > height)
        std::swap(width, height);
    const double left = round2(mat.marginRect2.x());
    const double top = round2(mat.marginRect2.y());
    const double right = round2(mat.marginRect2.width());
    const double bottom = round2(mat.marginRect2.height());
    const double cardUsable = round2(kCardWidth - left - right);
    const bool overWide = width > cardUsable && height > cardUsable;
    auto usable = [&](const ADAPTER_SIZES_DATA& size) {
        return QSizeF(round2(round2(size.width) - left - right), round2(round2(size.height) - top - bottom));
    };
    for (const ADAPTER_SIZES_DATA& size : mat.sizes) {
        const QSizeF area = usable(size);
        if (width <= area.width() && height <= area.height())
            return std::nullopt;
    }
    std::optional<QPointF> exceeded;
    QPointF last;
    for (const ADAPTER_SIZES_DATA& size : mat.sizes) {
        const QSizeF area = usable(size);
        last = QPointF(area.width(), area.height());
        const bool card = round2(size.width) == kCardWidth;
        if (overWide) {
            if (card && width > area.width())
                return last;
            continue;
        }
        if (card && width != height)
            continue;
        if (width > area.width() || height > area.height())
            exceeded = last;
    }
    if (exceeded)
        return exceeded;
    if (!mat.sizes.isEmpty())
        return last;
    const QSizeF area = roundedWorkArea(mat);
    return QPointF(area.width(), area.height());
}

// Every other mat: the work area inside both margin holders, leaf upright.
std::optional<QPointF> plainMatFit(double width, double height, const STRUCT_BASE_PLATE_DATA& mat)
{
    if (width > height)
        std::swap(width, height);
    const QSizeF area = roundedWorkArea(mat);
    if (width > area.width() || height > area.height())
        return QPointF(area.width(), area.height());
    return std::nullopt;
}

// Print-then-cut leaves use the sheet; one turned by 90 degrees may fit.
std::optional<QPointF> sheetFit(double width, double height, Common* common)
{
    const QSizeF area = platearea::printArea(common);
    const double usableWidth = round2(area.width());
    const double usableHeight = round2(area.height());
    if (width > usableWidth && height <= usableWidth)
        std::swap(width, height);
    if (width > usableWidth || height > usableHeight)
        return QPointF(usableWidth, usableHeight);
    return std::nullopt;
}

} // namespace

bool CSVGDocument::AreCutTypesSupported()
{
    if (!m_pSvgRoot)
        return true;
    for (CSVGElement* leaf : m_pSvgRoot->GetShapeLeaves()) {
        if (leaf && !leaf->IsCutTypeSupported())
            return false;
    }
    return true;
}

bool CSVGDocument::HasVisibleElements()
{
    if (!m_pSvgRoot)
        return false;
    for (CSVGElement* child : m_pSvgRoot->GetChildren()) {
        if (child && child->IsShape() && isShown(child))
            return true;
    }
    return false;
}

bool CSVGDocument::IsPrintThenCutLeaf(CSVGElement* element)
{
    if (!element)
        return false;
    for (CSVGElement* leaf : element->GetShapeLeaves()) {
        if (!leaf || !isShown(leaf))
            continue;
        if (isMergeOf(leaf, 7) || leaf->GetAttribute(L"ctype") == L"_ct_pc")
            return true;
    }
    return false;
}

QPointF CSVGDocument::CheckPlateFit(const QList<STRUCT_ELEMENT_DATA>* records)
{
    if (!m_pSvgRoot)
        return QPointF(0, 0);
    const SpecialToolUse use(records ? *records : getMakeELementData());
    Common* common = Common::Instance();
    for (CSVGElement* leaf : m_pSvgRoot->GetShapeLeavesNoMerges()) {
        if (!leaf)
            continue;
        const std::optional<QPainterPath> outline = platearea::leafMakeOutline(leaf);
        if (!outline)
            continue;
        const QRectF bound = outline->boundingRect();
        const double width = round2(bound.width() / platearea::kUnitsPerCm);
        const double height = round2(bound.height() / platearea::kUnitsPerCm);
        std::optional<QPointF> exceeded;
        if (IsPrintThenCutLeaf(leaf)) {
            exceeded = sheetFit(width, height, common);
        } else {
            const QString process = adjustedProcess(platearea::leafProcess(leaf),
                                                    QString::fromStdWString(leaf->GetAttribute(L"fill")), use);
            const STRUCT_BASE_PLATE_DATA mat = matForProcess(common, process);
            exceeded = mat.plateType == QLatin1String("Card") ? cardMatFit(width, height, mat)
                                                               : plainMatFit(width, height, mat);
        }
        if (exceeded)
            return reported(exceeded->x(), exceeded->y());
    }
    return QPointF(0, 0);
}

QStringList CSVGDocument::GetProcessTypeTexts()
{
    QStringList texts;
    if (!m_pSvgRoot || !Common::Instance()->currentMachineIsT8())
        return texts;
    static const QHash<QString, QString> keys{
        {QStringLiteral("_ct_bw"), QStringLiteral("cut_ripple")},
        {QStringLiteral("_ct_ck"), QStringLiteral("cut_hole")},
        {QStringLiteral("_ct_ax"), QStringLiteral("cut_sunken")},
        {QStringLiteral("_ct_pc"), QStringLiteral("cut_PrintThenCut")},
        {QStringLiteral("_ct_dk"), QStringLiteral("cut_sculpture")},
        {QStringLiteral("_ct_yw"), QStringLiteral("cut_ambossing")},
        {QStringLiteral("_ct_vav"), QStringLiteral("cut_Foil")},
        {QStringLiteral("_ct_kh"), QStringLiteral("cut_") + QChar(0x200B) + QStringLiteral("Scoring")},
    };
    QList<CSVGElement*> leaves;
    for (CSVGElement* child : m_pSvgRoot->GetChildren()) {
        if (!child || !child->IsShape())
            continue;
        const short type = child->GetType();
        if (type == SVG_ELEM_G || type == SVG_ELEM_DISTORT || isMergeOf(child, 6))
            leaves.append(child->GetShapeLeaves());
        else
            leaves.append(child);
    }
    for (CSVGElement* leaf : leaves) {
        const QString key = keys.value(QString::fromStdWString(leaf->GetAttribute(L"ctype")));
        const QString text =
            key.isEmpty() ? QString() : QCoreApplication::translate("CSVGDocument", key.toUtf8().constData());
        if (!texts.contains(text))
            texts.append(text);
    }
    return texts;
}

bool CSVGDocument::HasYdCutType()
{
    if (!m_pSvgRoot)
        return false;
    for (CSVGElement* element : m_pSvgRoot->GetOutlineLeaves()) {
        if (element && element->GetAttribute(L"ctype") == L"_ct_yd")
            return true;
    }
    return false;
}
