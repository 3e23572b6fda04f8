// The row's verdicts: whether the machine makes the element's cut type, and
// whether the element fits the mat (or, printed then cut, the print area);
// and the warning message its warning button shows.
#include "layerctrlframeitem.h"

#include "common.h"
#include "cuttypes.h"
#include "layerctrlframe.h"
#include "layerrecords.h"
#include "platearea.h"

#include <QCoreApplication>
#include <QTransform>

using namespace layerrecords;
using platearea::round2;

namespace {

const QString kPlainCut = QStringLiteral("_ct_jc");
const QString kPen = QStringLiteral("_ct_hb");
const QString kPrintCut = QStringLiteral("_ct_pc");
const QString kGuide = QStringLiteral("_ct_yd");
// Besides being a type of its own, it serves checkSizeWarning and warnTargetSize as the common
// label for all types that isSpecialType knows.
const QString kSculpture = QStringLiteral("_ct_dk");
// Inches shown for a centimetre.
constexpr double kInchesPerCm = 0.39375;

// The types that share one rule for choosing a mat. Print then cut is not among them, as it is
// measured against the print area.
bool isSpecialType(const QString& type)
{
    static const QStringList types{QStringLiteral("_ct_bw"), QStringLiteral("_ct_yw"), QStringLiteral("_ct_ck"),
                                   QStringLiteral("_ct_ax"), QStringLiteral("_ct_dk"), QStringLiteral("_ct_kh"),
                                   QStringLiteral("_ct_vav")};
    return types.contains(type);
}

// Searches depth first and stops at the first match. Only attach groups are opened; any other
// record is judged by its own cut type. A group met at kMaxDepth counts as no match, which bounds
// the recursion.
bool anyPasses(const ELEMENT_DATA& record, const QStringList& types, int depth)
{
    if (isAttach(record)) {
        if (depth >= kMaxDepth)
            return false;
        for (const ELEMENT_DATA& child : record.children) {
            if (anyPasses(child, types, depth + 1))
                return true;
        }
        return false;
    }
    return types.contains(cutType(record));
}

// Rounded because the limits it is compared with are rounded by round2 too; otherwise a tiny
// remainder could make an element that just fits seem too large.
QSizeF toCm(const QSizeF& units)
{
    return QSizeF(round2(units.width() / cuttypes::kUnitsPerCm), round2(units.height() / cuttypes::kUnitsPerCm));
}

// The box in centimetres of the outline turned by 90 degrees about its centre.
QSizeF turnedCm(const QPainterPath& outline)
{
    const QPointF centre = outline.boundingRect().center();
    // Qt applies such a product from left to right: the centre moves to the origin, the turn
    // happens there, then the centre moves back. A rectangle of 30 by 10 comes out as 10 by 30.
    const QTransform turn = QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform().rotate(90)
                            * QTransform::fromTranslate(centre.x(), centre.y());
    return toCm(turn.map(outline).boundingRect().size());
}

// The box in centimetres, turned upright when it is wider than tall.
QSizeF uprightCm(const QPainterPath& outline)
{
    const QSizeF size = toCm(outline.boundingRect().size());
    return size.height() < size.width() ? turnedCm(outline) : size;
}

// Both sides must be at least as large. Of two equal mats the later one wins, and a 30 by 60 mat
// does not replace one of 33 by 33 because it is narrower, so the order of the list can decide.
bool larger(const STRUCT_BASE_PLATE_DATA& mat, const STRUCT_BASE_PLATE_DATA& chosen)
{
    return mat.plateWidth >= chosen.plateWidth && mat.plateHeight >= chosen.plateHeight;
}

// The mat an element of the effective cut type is measured against.
STRUCT_BASE_PLATE_DATA chooseMat(Common* common, const QString& type)
{
    const STRUCT_BASE_PLATE_DATA defaultMat = common->getDefaultPlateData();
    const QList<STRUCT_BASE_PLATE_DATA> mats = common->getBasePlateData();
    const bool plain = type.isEmpty() || type == kPlainCut || type == kPen;
    // A plain cut stays on a "Card" default mat, and otherwise takes the first "None" mat in the
    // list.
    if (plain) {
        if (defaultMat.plateType == QLatin1String("Card"))
            return defaultMat;
        for (const STRUCT_BASE_PLATE_DATA& mat : mats) {
            if (mat.plateType == QLatin1String("None"))
                return mat;
        }
        // Without a "None" mat a plain cut goes on the default mat.
        return defaultMat;
    }
    // If the loops below find no mat, this fresh value is returned as it is. checkSizeWarning then
    // gives no verdict when the mat list is empty and the limit is not positive.
    STRUCT_BASE_PLATE_DATA chosen;
    if (isSpecialType(type)) {
        // A default mat other than "None" is kept for special types. Otherwise the largest of the
        // "Card" and "General" mats is sought; other types, further down, consider every mat.
        if (defaultMat.plateType != QLatin1String("None"))
            return defaultMat;
        for (const STRUCT_BASE_PLATE_DATA& mat : mats) {
            if ((mat.plateType == QLatin1String("Card") || mat.plateType == QLatin1String("General"))
                && larger(mat, chosen))
                chosen = mat;
        }
        return chosen;
    }
    for (const STRUCT_BASE_PLATE_DATA& mat : mats) {
        if (larger(mat, chosen))
            chosen = mat;
    }
    return chosen;
}

}

// The namespace must be spelled out here and in the next two methods: without it the name would
// mean the method itself, which would call itself without end.
QList<STRUCT_ELEMENT_DATA> LayerCtrlFrameItem::collectLeafRecords(const STRUCT_ELEMENT_DATA& record)
{
    return layerrecords::collectLeafRecords(record);
}

QStringList LayerCtrlFrameItem::collectCutTypes(const STRUCT_ELEMENT_DATA& record)
{
    return layerrecords::collectCutTypes(record);
}

QList<STRUCT_ELEMENT_DATA> LayerCtrlFrameItem::leafElements(const STRUCT_ELEMENT_DATA& record)
{
    return layerrecords::leafElements(record);
}

bool LayerCtrlFrameItem::hasRippleCut(const STRUCT_ELEMENT_DATA& record)
{
    return anyPasses(record, {QStringLiteral("_ct_bw")}, 0);
}

// A narrower set than isSpecialType: "_ct_bw", "_ct_kh" and "_ct_vav" do not count here. In an
// attach group one matching leaf is enough.
bool LayerCtrlFrameItem::hasSpecialToolCut(const STRUCT_ELEMENT_DATA& record)
{
    return anyPasses(record, {QStringLiteral("_ct_yw"), QStringLiteral("_ct_ck"), QStringLiteral("_ct_dk"),
                              QStringLiteral("_ct_ax")},
                     0);
}

// True means there is nothing to complain about, and that is also the answer wherever no judgement
// is possible.
bool LayerCtrlFrameItem::checkMachineSupport() const
{
    // Inside the class a bare isHidden is QWidget's own method, which takes no record, so the
    // namespace is needed.
    if (layerrecords::isHidden(m_elementData))
        return true;
    // A flatten merge is printed then cut, which every family accepts here.
    const QString type = isFlatten(m_elementData) ? kPrintCut : cutType(m_elementData);
    if (type == kPrintCut)
        return true;
    const QString family = Common::Instance()->currentMachineType();
    // Without a machine family, or with a type that cuttypes does not know, there is nothing to
    // look up.
    if (family.isEmpty() || !cuttypes::isKnown(type))
        return true;
    return cuttypes::familyMakes(family, type);
}

// One printed leaf makes the whole group print then cut, while a hidden element or group does not
// count. The answer steers checkSizeWarning to the print area, warnTargetSize to the paper, and
// the type that slot_warnClicked sends.
bool LayerCtrlFrameItem::isPrintThenCut() const
{
    QStringList types;
    if (isAttach(m_elementData) || isFlatten(m_elementData)) {
        if (!layerrecords::isHidden(m_elementData)) {
            for (const ELEMENT_DATA& leaf : collectLeafRecords(m_elementData)) {
                const QString type = cutType(leaf);
                if (!types.contains(type))
                    types << type;
            }
        }
    } else if (!layerrecords::isHidden(m_elementData)) {
        types << cutType(m_elementData);
    }
    return types.contains(kPrintCut);
}

// An empty result means that the element fits or that no verdict is possible; otherwise it is the
// cut type the element is too large for. The outline is gathered and turned back first, then
// measured against the print area, the card sizes or the mat.
QString LayerCtrlFrameItem::checkSizeWarning() const
{
    const QString ownType = cutType(m_elementData);
    if (ownType == kGuide || layerrecords::isHidden(m_elementData))
        return QString();

    QPainterPath outline;
    if (isAttach(m_elementData) || isFlatten(m_elementData)) {
        for (const ELEMENT_DATA& leaf : collectLeafRecords(m_elementData)) {
            // Guides and hidden leaves add nothing to the outline, so they cannot make a group too
            // large.
            if (cutType(leaf) == kGuide || layerrecords::isHidden(leaf))
                continue;
            outline.addPath(leaf.path);
        }
    } else {
        outline = m_elementData.path;
    }
    if (m_elementData.rotateAngle != 0) {
        // The element's own rotation is undone so that its unturned box is measured. A bar of 10
        // by 1 turned by 45 degrees would otherwise measure about 7.8 by 7.8.
        const QPointF centre = m_elementData.rotateCenter;
        const QTransform back = QTransform::fromTranslate(-centre.x(), -centre.y())
                                * QTransform().rotate(-m_elementData.rotateAngle)
                                * QTransform::fromTranslate(centre.x(), centre.y());
        outline = back.map(outline);
    }

    Common* common = Common::Instance();
    if (isPrintThenCut()) {
        const QSizeF area = platearea::printArea(common);
        const QSizeF limit(round2(area.width()), round2(area.height()));
        // No machine and no paper known yet: no verdict.
        if (!(limit.width() > 0 && limit.height() > 0) && common->currentMachineType().isEmpty())
            return QString();
        // An element of 25 by 18 is compared as 18 by 25, however it lies on the canvas. One side
        // over the limit is enough for a warning; a side equal to it still fits.
        const QSizeF box = uprightCm(outline);
        return box.width() > limit.width() || box.height() > limit.height() ? kPrintCut : QString();
    }

    // This type both picks the mat and becomes the result. A group gets one label for all its
    // leaves: print then cut goes before special, special before plain.
    QString type = ownType;
    if (isAttach(m_elementData)) {
        const QStringList types = collectCutTypes(m_elementData);
        if (types.contains(kPrintCut))
            type = kPrintCut;
        else if (std::any_of(types.begin(), types.end(), isSpecialType))
            type = kSculpture;
        else
            type = kPlainCut;
    } else if (m_pLayerCtrlFrame && type == kPlainCut) {
        // A plain cut is measured like a special type when hasRippleOfFill is true for its fill,
        // and a pen below when hasSpecialToolElement is true. Without a frame the element keeps
        // its own type.
        if (m_pLayerCtrlFrame->hasRippleOfFill(attr(m_elementData, "fill")))
            type = kSculpture;
    } else if (m_pLayerCtrlFrame && type == kPen) {
        if (m_pLayerCtrlFrame->hasSpecialToolElement())
            type = kSculpture;
    }

    const STRUCT_BASE_PLATE_DATA mat = chooseMat(common, type);
    if (mat.plateType == QLatin1String("Card")) {
        const QSizeF box = uprightCm(outline);
        // One card size that holds the upright box ends the search without a warning. The type is
        // returned if none does, so also when the list of sizes is empty.
        for (const ADAPTER_SIZES_DATA& size : mat.sizes) {
            const QSizeF usable = platearea::workArea(size.width, size.height, QRectF(), mat.marginRect2);
            if (box.width() <= round2(usable.width()) && box.height() <= round2(usable.height()))
                return QString();
        }
        return type;
    }
    const QSizeF area = platearea::workArea(mat.plateWidth, mat.plateHeight, mat.marginRect1, mat.marginRect2);
    const QSizeF limit(round2(area.width()), round2(area.height()));
    // No mat known yet (no machine has told its mats): no verdict.
    if (!(limit.width() > 0 && limit.height() > 0) && common->getBasePlateData().isEmpty())
        return QString();
    QSizeF box = toCm(outline.boundingRect().size());
    // On other mats the element is tried as it lies, and turned just when it is too wide and its
    // height would fit the width. With a limit of 30 by 60, a box of 50 by 20 becomes 20 by 50 and
    // fits; 50 by 35 stays as it is and is too wide.
    if (box.width() > limit.width() && box.height() <= limit.width())
        box = turnedCm(outline);
    return box.width() > limit.width() || box.height() > limit.height() ? type : QString();
}

// --- the warning message ------------------------------------------------------------------------

namespace {

// Names of the cut types a machine may lack, in the row's context.
struct CutTypeName
{
    const char* type;
    const char* key;
};

// QT_TRANSLATE_NOOP marks a key for the translation tools and leaves it unchanged; cutTypeName
// translates it on each call. The context here and the one in cutTypeName must stay the same, or
// the lookup finds nothing.
const CutTypeName kCutTypeNames[] = {
    {"_ct_bw", QT_TRANSLATE_NOOP("LayerCtrlFrameItem", "cut_ripple")},
    {"_ct_ck", QT_TRANSLATE_NOOP("LayerCtrlFrameItem", "cut_hole")},
    {"_ct_ax", QT_TRANSLATE_NOOP("LayerCtrlFrameItem", "cut_sunken")},
    {"_ct_pc", QT_TRANSLATE_NOOP("LayerCtrlFrameItem", "cut_PrintThenCut")},
    {"_ct_dk", QT_TRANSLATE_NOOP("LayerCtrlFrameItem", "cut_sculpture")},
    {"_ct_yw", QT_TRANSLATE_NOOP("LayerCtrlFrameItem", "cut_ambossing")},
    {"_ct_vav", QT_TRANSLATE_NOOP("LayerCtrlFrameItem", "cut_Foil")},
    // A zero-width space stands between "cut_" and "Scoring" in the catalogues.
    {"_ct_kh", QT_TRANSLATE_NOOP("LayerCtrlFrameItem", "cut_\u200BScoring")},
};

QString cutTypeName(const QString& type)
{
    for (const CutTypeName& name : kCutTypeNames) {
        if (type == QLatin1String(name.type))
            return QCoreApplication::translate("LayerCtrlFrameItem", name.key);
    }
    // A type without an entry, such as "_ct_jc", has no name; both callers leave empty names out
    // of their lists.
    return QString();
}

// The largest size, in centimetres, that a print-then-cut element may take.
QSizeF printTarget(Common* common)
{
    const STRUCT_PAPER_DATA paper = common->getDefaultPaperData();
    if (!common->currentMachineIsT8())
        return platearea::workArea(paper.width, paper.height, paper.markInsets, paper.workInsets);
    const STRUCT_BASE_PLATE_DATA defaultMat = common->getDefaultPlateData();
    const bool general = defaultMat.plateType == QLatin1String("General");
    for (const ADAPTER_SIZES_DATA& size : paper.workSizes) {
        // With a "General" default mat the entry must carry that mat's size name; with any other
        // mat the first entry is taken.
        if (!general || size.name == defaultMat.sizeName)
            return QSizeF(size.width, size.height);
    }
    // A default QSizeF is -1 by -1, which is invalid and not zero.
    return QSizeF();
}

// A margin rectangle is no area here: x and width are the margins on the two sides, and y and
// height those at the two ends. QRectF(1, 2, 3, 4) gives 4 here and 6 in vertical.
double horizontal(const QRectF& margins)
{
    return margins.x() + margins.width();
}

double vertical(const QRectF& margins)
{
    return margins.y() + margins.height();
}

// On a "Card" default mat: the usable size of the card size that the
// oversize rectangle (centimetres, upright) calls for.
QSizeF cardTarget(const STRUCT_BASE_PLATE_DATA& defaultMat, const QSizeF& box)
{
    // The narrow card size, 12.1 cm wide.
    constexpr double kNarrowCard = 12.1;
    const QRectF& margins = defaultMat.marginRect2;
    const double shortLimit = round2(kNarrowCard - horizontal(margins));
    // True when even the shorter side exceeds the usable width of the narrow card. With margins of
    // 0.6 in all, that limit is 12.1 - 0.6 = 11.5.
    const bool bothOver = box.width() > shortLimit && box.height() > shortLimit;
    QSizeF target;
    for (const ADAPTER_SIZES_DATA& size : defaultMat.sizes) {
        const double usableWidth = round2(size.width - horizontal(margins));
        const double usableHeight = round2(size.height - vertical(margins));
        // An exact comparison of doubles: it holds when the size was stored as the same 12.1, and
        // a value off by a rounding error would not count as narrow.
        const bool narrow = size.width == kNarrowCard;
        // In this case only the narrow size can give the target, and it returns at once; the other
        // sizes are passed over.
        if (bothOver) {
            if (narrow && box.width() > usableWidth)
                return QSizeF(usableWidth, usableHeight);
            continue;
        }
        // Otherwise the narrow size is considered just for a square box.
        if (narrow && box.width() != box.height())
            continue;
        // There is no early return, so the last size that the box exceeds wins and the order of
        // the list matters.
        if (box.width() > usableWidth || box.height() > usableHeight)
            target = QSizeF(usableWidth, usableHeight);
    }
    return target;
}

}

// Finds the size named in the message, in centimetres. A printed element goes by the paper, a
// "Card" default mat by cardTarget, anything else by a mat less its margins. That mat is picked
// here and not by chooseMat, whose rules differ: a plain cut takes the default mat directly.
QSizeF LayerCtrlFrameItem::warnTargetSize() const
{
    Common* common = Common::Instance();
    if (isPrintThenCut())
        return printTarget(common);

    const QStringList types = collectCutTypes(m_elementData);
    QString summary = kPlainCut;
    if (types.contains(kPrintCut))
        summary = kPrintCut;
    else if (std::any_of(types.begin(), types.end(), isSpecialType))
        summary = kSculpture;
    if (summary == kPlainCut && m_pLayerCtrlFrame && m_pLayerCtrlFrame->hasRippleOfFill(attr(m_elementData, "fill")))
        summary = kSculpture;

    const STRUCT_BASE_PLATE_DATA defaultMat = common->getDefaultPlateData();
    STRUCT_BASE_PLATE_DATA chosen;
    if (summary == kPlainCut || (summary == kSculpture && defaultMat.plateType != QLatin1String("None"))) {
        chosen = defaultMat;
    } else {
        const bool sculpture = summary == kSculpture;
        for (const STRUCT_BASE_PLATE_DATA& mat : common->getBasePlateData()) {
            // "Card" mats compete just for a special summary; "General" mats compete in both
            // cases.
            const bool kind = mat.plateType == QLatin1String("General")
                              || (sculpture && mat.plateType == QLatin1String("Card"));
            if (kind && larger(mat, chosen))
                chosen = mat;
        }
    }

    if (defaultMat.plateType == QLatin1String("Card")) {
        // With a "Card" default mat the mat chosen above is not used. m_warnRect is in element
        // units; it is put upright first because cardTarget expects that, and toCm converts it.
        QSizeF box = m_warnRect.size();
        if (box.width() > box.height())
            box.transpose();
        return cardTarget(defaultMat, toCm(box));
    }
    // The second margins come from the default mat, the first from the chosen one. A width of 33
    // with 1 and 0.5 to take off leaves 31.5.
    return QSizeF(round2(chosen.plateWidth - horizontal(defaultMat.marginRect2) - horizontal(chosen.marginRect1)),
                  round2(chosen.plateHeight - vertical(defaultMat.marginRect2) - vertical(chosen.marginRect1)));
}

// Unsupported cut types go before size. If none of them has a name, the text falls through to the
// size message, or to the general one when there is no rectangle either.
QString LayerCtrlFrameItem::warnTip() const
{
    if (!m_warnTypes.isEmpty()) {
        QStringList names;
        for (const QString& type : m_warnTypes) {
            const QString name = cutTypeName(type);
            if (!name.isEmpty())
                names << name;
        }
        if (!names.isEmpty())
            return Common::Instance()->getCurrentDevice().typeName + tr("cut_And") + names.join(QStringLiteral(", "))
                   + tr("cut_NotMatch");
    }
    if (!m_warnRect.isEmpty())
        return tr("cut_SizeLarge");
    return tr("cut_Reeor");
}

// The button stores a finished text, so this has to run again after m_warnTypes or m_warnRect
// changes.
void LayerCtrlFrameItem::updateWarnTip()
{
    if (m_pWarnBtn)
        m_pWarnBtn->setToolTip(warnTip());
}

void LayerCtrlFrameItem::slot_warnClicked()
{
    Common* common = Common::Instance();
    const std::wstring documentId = layerrecords::elementId(m_elementData).toStdWString();
    if (!m_warnTypes.isEmpty()) {
        const QString model = common->getCurrentDevice().typeName;
        QStringList names;
        for (const QString& type : m_warnTypes) {
            const QString name = cutTypeName(type);
            if (!name.isEmpty())
                names << name;
        }
        const QString title = model + tr("cut_NoSupported");
        // The names are joined with the ideographic comma, while the tooltip uses a comma and a
        // space.
        const QString content = model + tr("cut_And") + names.join(QChar(0x3001)) + tr("cut_NotMatch");
        linkToFrame();
        // The 0 marks the message about unsupported types; no target size goes with it, so the
        // last argument is a default CUTSIZE.
        emit sig_showWarn(m_strId, title, content, 0, documentId, m_warnRect, CUTSIZE());
        return;
    }
    // Without a rectangle there is no size to report and the click does nothing, although the
    // tooltip still shows its general text.
    if (m_warnRect.isEmpty())
        return;

    const QSizeF target = warnTargetSize();
    QString width;
    QString height;
    QString unit;
    if (common->getMetric()) {
        width = common->formatDouble(target.width() * kInchesPerCm, 2);
        height = common->formatDouble(target.height() * kInchesPerCm, 2);
        unit = tr("cut_Inch");
    } else {
        width = QString::number(target.width(), 'f', 2);
        height = QString::number(target.height(), 'f', 2);
        unit = tr("cut_Cm");
    }
    // The inner call fills its three places in one pass. The translated text has to carry a %1, or
    // the size is missing from the message.
    const QString content = tr("cut_AdjustMaterial").arg(QStringLiteral("%1 * %2 %3").arg(width, height, unit));
    CUTSIZE size;
    // The receiver gets the size in element units, the reverse of toCm, while the text above shows
    // it in the reader's unit.
    size.width = round2(target.width() * cuttypes::kUnitsPerCm);
    size.height = round2(target.height() * cuttypes::kUnitsPerCm);
    // The signal carries 2 for a print-then-cut element when currentMachineIsT8 is false, and 1
    // for every other size warning.
    const int type = !common->currentMachineIsT8() && isPrintThenCut() ? 2 : 1;
    linkToFrame();
    emit sig_showWarn(m_strId, tr("cut_SizeLarge"), content, type, documentId, m_warnRect, size);
}
