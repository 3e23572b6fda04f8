// The elements on the card: entering, recolouring, taking out, the cut-type
// names and the queries the make page asks, and the cut-step view.
#include "matersetwidget.h"

#include "common.h"
#include "cuttypes.h"
#include "logcategories.h"
#include "makerecordutil.h"
#include "matercard.h"
#include "multilinelabel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>

using namespace matercard;

namespace {

struct CutTypeName
{
    // Held by reference, so whatever it is bound to has to outlive the table.
    const QString& code;
    // The untranslated key. cutTypeName translates it at each call, so names collected after a
    // change of language come out in the new one.
    const char* key;
};

// Names of the cut types as the card lists them; foil is named with its strength.
const CutTypeName kCutTypeNames[] = {
    {cuttypes::kBasicCut, QT_TRANSLATE_NOOP("MaterSetWidget", "cut_base")},
    {cuttypes::kRippleCut, QT_TRANSLATE_NOOP("MaterSetWidget", "cut_ripple")},
    {cuttypes::kPerforation, QT_TRANSLATE_NOOP("MaterSetWidget", "cut_hole")},
    {cuttypes::kPenDrawing, QT_TRANSLATE_NOOP("MaterSetWidget", "cut_pen")},
    {cuttypes::kEmbossing, QT_TRANSLATE_NOOP("MaterSetWidget", "cut_ambossing")},
    {cuttypes::kRecessed, QT_TRANSLATE_NOOP("MaterSetWidget", "cut_sunken")},
    {cuttypes::kEngraving, QT_TRANSLATE_NOOP("MaterSetWidget", "cut_sculpture")},
    {cuttypes::kPrintThenCut, QT_TRANSLATE_NOOP("MaterSetWidget", "cut_CutAfterPrint")},
    {cuttypes::kGuideLine, QT_TRANSLATE_NOOP("MaterSetWidget", "cut_guide")},
    // A zero-width space stands between "cut_" and "Scoring" in the catalogues.
    {cuttypes::kScoring, QT_TRANSLATE_NOOP("MaterSetWidget", "cut_\u200BScoring")},
};

QString foilStyle(const PATH_INFO& path)
{
    return path.elementData.attributes.value(QStringLiteral("ft-style"));
}

QString cutTypeName(const PATH_INFO& path)
{
    // Foil has no row in the table and is handled first. Any style other than FM and FN is named
    // thick, and that includes a path without the attribute.
    if (path.cutType == cuttypes::kFoil) {
        const QString style = foilStyle(path);
        const char* strength = style == QLatin1String("FM") ? QT_TRANSLATE_NOOP("MaterSetWidget", "cut_Fine")
            : style == QLatin1String("FN")                   ? QT_TRANSLATE_NOOP("MaterSetWidget", "cut_middle")
                                                             : QT_TRANSLATE_NOOP("MaterSetWidget", "cut_Thick");
        return MaterSetWidget::tr("cut_Foil") + QStringLiteral("-%1").arg(MaterSetWidget::tr(strength));
    }
    for (const CutTypeName& row : kCutTypeNames) {
        if (row.code == path.cutType)
            return MaterSetWidget::tr(row.key);
    }
    // An empty code has a name of its own, while a code that is set but has no row gives an empty
    // string.
    if (path.cutType.isEmpty())
        return MaterSetWidget::tr("cut_NoCutType");
    return QString();
}

// showCutTypeText joins the names with this and setOperationTypeText splits them with it. Both
// have to use the same string, or the test for a basic cut no longer finds whole names.
QString separator()
{
    return MaterSetWidget::tr("cut_symbolComma") + QStringLiteral(" ");
}

// The pen of a cut path after the mat colour changed: white on near-black, else
// black; pen and foil paths keep theirs.
void recolour(PATH_INFO& path, const QColor& colour)
{
    // The brush changes on every path, pen and foil included. It has to be set before the last
    // line, which picks the pen colour from it.
    path.brush.setColor(colour);
    const QString ctype = path.elementData.attributes.value(QStringLiteral("ctype"));
    if (ctype == cuttypes::kPenDrawing || ctype == cuttypes::kFoil)
        return;
    path.pen.setColor(isColorClose(path.brush.color(), QColor(Qt::black)) ? QColor(Qt::white) : QColor(Qt::black));
}

}

// Adds to the list without clearing it, each name once and in the order first met. Adding elements
// can therefore simply go on from the list, while replacing or removing them has to clear it
// first.
void MaterSetWidget::collectCutTypes(const ELEMENT_INFO& element)
{
    for (const PATH_INFO& path : element.pathList) {
        const QString name = cutTypeName(path);
        if (!m_cutTypeNameList.contains(name))
            m_cutTypeNameList.append(name);
    }
}

void MaterSetWidget::showCutTypeText()
{
    // Set before the text, because setOperationTypeText reads the flag to choose between the names
    // and the notice. An empty card does not count as having nothing to cut.
    m_bNothingToCut =
        !m_elementInfoMap.isEmpty() && !hasMachineWork(m_elementInfoMap, Common::Instance()->currentMachineIsT6());
    if (m_opTypeLabel)
        setOperationTypeText(m_cutTypeNameList.join(separator()));
}

void MaterSetWidget::setOperationTypeText(const QString& text)
{
    if (m_opTypeLabel) {
        // A mat the machine makes nothing of says so where its operations
        // are listed; the names stay in the tip.
        m_opTypeLabel->setText(m_bNothingToCut ? tr("cut_NothingToCutTitle") : text);
        m_opTypeLabel->setToolTip(m_bNothingToCut ? tr("cut_NothingToCutTip").arg(text) : text);
        // A style sheet can select on this dynamic property, but a change of it shows only after
        // the unpolish and polish that follow.
        m_opTypeLabel->setProperty("nothingToCut", m_bNothingToCut);
        m_opTypeLabel->style()->unpolish(m_opTypeLabel);
        m_opTypeLabel->style()->polish(m_opTypeLabel);
    }
    // Whole names only: one name may hold another ("Cut" in "Cut after print").
    const QStringList names = text.split(separator());
    // Holds 0 when a basic or ripple cut is among the names and 1 otherwise. It is taken from the
    // text handed in, not from the label, which may be showing the notice instead.
    m_hasNoBaseCut = names.contains(tr("cut_base")) || names.contains(tr("cut_ripple")) ? 0 : 1;
}

void MaterSetWidget::setOptionsEnabled(bool enabled)
{
    if (m_sizeCombo)
        m_sizeCombo->setEnabled(enabled);
    if (m_plateCombo)
        m_plateCombo->setEnabled(enabled);
}

void MaterSetWidget::setElementDatas(QMap<int, ELEMENT_INFO> datas, bool place, bool sizeFlag)
{
    // Replaces everything on the card; the keys and indexes in the map are kept as given. The
    // steps below all read this map, so it is set first, and overlaps are marked only after the
    // elements may have moved.
    m_elementInfoMap = datas;
    m_cutTypeNameList.clear();
    for (const ELEMENT_INFO& element : qAsConst(m_elementInfoMap))
        collectCutTypes(element);
    showCutTypeText();
    updatePlateCombo();
    updateSizeCombo(sizeFlag);
    if (place)
        placeElements();
    markOverlapElements();
    setOptionsEnabled(!m_elementInfoMap.isEmpty());
    markChanged(true);
}

void MaterSetWidget::addElementData(ELEMENT_INFO data, bool place, bool sizeFlag)
{
    // The elements already on the card lose their selection. The new one keeps the state it was
    // handed in with.
    for (ELEMENT_INFO& element : m_elementInfoMap)
        element.isSelected = false;
    // Keys are 0 .. n - 1, so n is free; a map handed in with gaps keeps its
    // elements: the new one goes after the last key.
    int key = m_elementInfoMap.size();
    // With keys 0, 1 and 3 the size is 3 and that key is taken, so the new element gets 4. Without
    // this step, insert() would replace the element at 3.
    if (m_elementInfoMap.contains(key))
        key = m_elementInfoMap.lastKey() + 1;
    data.index = key;
    m_elementInfoMap.insert(key, data);
    updatePlateCombo();
    collectCutTypes(data);
    showCutTypeText();
    if (place)
        placeElements();
    updateSizeCombo(sizeFlag);
    setOptionsEnabled(true);
    markChanged(false);
}

void MaterSetWidget::addElementDatas(QList<ELEMENT_INFO> datas, bool place, bool sizeFlag)
{
    if (datas.isEmpty())
        return;
    for (ELEMENT_INFO& element : m_elementInfoMap)
        element.isSelected = false;
    for (ELEMENT_INFO& data : datas) {
        int key = m_elementInfoMap.size();
        if (m_elementInfoMap.contains(key))
            key = m_elementInfoMap.lastKey() + 1;
        data.index = key;
        // The names have to be read before the move below, which leaves data in an unspecified
        // state.
        collectCutTypes(data);
        m_elementInfoMap.insert(key, std::move(data));
    }
    updatePlateCombo();
    showCutTypeText();
    // One by one, the last placement used the size the elements before it
    // chose; the rows follow the size's width only.
    const double widthBefore = m_adapterSizeData.width;
    if (place)
        placeElements();
    updateSizeCombo(sizeFlag);
    // The elements are laid out again only if the chosen size has another width: rows laid for 30
    // cm are laid anew for 60. The size is then looked up once more, as the bounds may have
    // changed, but there is no third round.
    if (place && m_adapterSizeData.width != widthBefore) {
        placeElements();
        updateSizeCombo(sizeFlag);
    }
    setOptionsEnabled(true);
    markChanged(false);
}

void MaterSetWidget::updatePenColor(QString color)
{
    const QColor colour(color);
    for (ELEMENT_INFO& element : m_elementInfoMap) {
        for (PATH_INFO& path : element.pathList) {
            // For a merged path the colour goes to its children and the path itself is left as it
            // is. Only stored data changes in this method; it asks for no redraw.
            if (isFlattenMerge(path)) {
                for (PATH_INFO& child : path.childList)
                    recolour(child, colour);
            } else {
                recolour(path, colour);
            }
        }
    }
}

// Takes the first selected element in key order off the card and returns it. With nothing selected
// the result is a default ELEMENT_INFO, and the steps below run all the same.
ELEMENT_INFO MaterSetWidget::takeSelectElementData()
{
    ELEMENT_INFO taken;
    bool tied = false;
    for (auto it = m_elementInfoMap.begin(); it != m_elementInfoMap.end(); ++it) {
        if (it->isSelected) {
            taken = it.value();
            tied = taken.isPrimary;
            // Erasing invalidates the iterator, so the loop has to end here. The copy was made
            // before.
            m_elementInfoMap.erase(it);
            break;
        }
    }
    // Keys 0 .. n - 1 again; the tie passes to a remaining copy of the same element.
    const QList<ELEMENT_INFO> remaining = m_elementInfoMap.values();
    m_elementInfoMap.clear();
    for (ELEMENT_INFO element : remaining) {
        // The growing map supplies the next key. After key 1 is taken from 0, 1, 2 and 3, the
        // elements at 0, 2 and 3 become 0, 1 and 2.
        element.index = m_elementInfoMap.size();
        // Only the first remaining copy with the same id becomes primary, since tied is cleared at
        // once, and the taken element gives the mark up. If no copy is left, the taken element
        // keeps it.
        if (tied && element.id == taken.id) {
            element.isPrimary = true;
            tied = false;
            taken.isPrimary = false;
        }
        m_elementInfoMap.insert(element.index, element);
    }
    updatePlateCombo();
    qCDebug(lcMake) << "takeSelectElementData==================" << m_index << m_elementInfoMap.size();
    // The list does not record which element a name came from, and another element may still use
    // it. It is therefore built anew from the elements that remain.
    m_cutTypeNameList.clear();
    for (const ELEMENT_INFO& element : qAsConst(m_elementInfoMap))
        collectCutTypes(element);
    showCutTypeText();
    const bool any = !m_elementInfoMap.isEmpty();
    setOptionsEnabled(any);
    if (m_mirrorBtn)
        m_mirrorBtn->setEnabled(any);
    m_elementTaken = true;
    markChanged(true);
    return taken;
}

// Returns a copy of the first selected element in key order, so changing it does not affect the
// card. With nothing selected it is a default ELEMENT_INFO.
ELEMENT_INFO MaterSetWidget::getSelectElementData() const
{
    for (const ELEMENT_INFO& element : m_elementInfoMap) {
        if (element.isSelected)
            return element;
    }
    return ELEMENT_INFO();
}

void MaterSetWidget::clearElementDatas()
{
    m_elementInfoMap.clear();
    markChanged(true);
}

void MaterSetWidget::refresh(bool place)
{
    if (place)
        placeElements();
    markChanged(true);
}

bool MaterSetWidget::hasVisibleElement() const
{
    // False for an empty card, as is hasHiddenElement. With mixed elements both are true, so
    // neither is the opposite of the other.
    return std::any_of(m_elementInfoMap.cbegin(), m_elementInfoMap.cend(),
                       [](const ELEMENT_INFO& element) { return element.isVisible; });
}

bool MaterSetWidget::hasHiddenElement() const
{
    return std::any_of(m_elementInfoMap.cbegin(), m_elementInfoMap.cend(),
                       [](const ELEMENT_INFO& element) { return !element.isVisible; });
}

bool MaterSetWidget::hasModifiedElement() const
{
    // Modified means rotated here: an angle other than 0 is the only thing looked at.
    return std::any_of(m_elementInfoMap.cbegin(), m_elementInfoMap.cend(),
                       [](const ELEMENT_INFO& element) { return element.angle != 0; });
}

bool MaterSetWidget::isMirrorChecked() const
{
    return m_mirrorBtn && m_mirrorBtn->isChecked();
}

void MaterSetWidget::setOptEnabled(bool enabled)
{
    m_optEnabled = enabled;
    if (m_mirrorBtn)
        m_mirrorBtn->setEnabled(enabled);
}

void MaterSetWidget::setTipVisible(bool visible)
{
    if (m_editBtn && m_editBtn->isVisible() != visible)
        m_editBtn->setVisible(visible);
}

void MaterSetWidget::setMaterInfo(MATER_INFO info)
{
    // The card counts as unchanged from the moment new info is set.
    m_materInfo = info;
    m_materChanged = false;
}

QString MaterSetWidget::getBasePlateType() const
{
    // General is the answer for every kind that is neither "none" nor card.
    const QString kind = kindOf(m_plateData);
    if (isNone(kind))
        return QStringLiteral("NoneBasePlate");
    if (isCard(kind))
        return QStringLiteral("CardBasePlate");
    return QStringLiteral("GeneralBasePlate");
}

QStringList MaterSetWidget::getFoilStyleList() const
{
    QStringList styles;
    for (const ELEMENT_INFO& element : m_elementInfoMap) {
        for (const PATH_INFO& path : element.pathList) {
            // Hidden paths do not count. Other cut types enter the list under their own code,
            // while foil enters by strength, so paths of style FM and FN give two entries. Each
            // entry appears once, in the order first met.
            if (!path.isVisible)
                continue;
            QString entry = path.cutType;
            if (path.cutType == cuttypes::kFoil) {
                const QString style = foilStyle(path);
                entry = style == QLatin1String("FM")   ? QStringLiteral("FoilTransferMin")
                    : style == QLatin1String("FN") ? QStringLiteral("FoilTransferMid")
                                                   : QStringLiteral("FoilTransferBig");
            }
            if (!styles.contains(entry))
                styles.append(entry);
        }
    }
    return styles;
}

void MaterSetWidget::setExecMode(bool on)
{
    m_execMode = on;
    const QString plateText = m_plateCombo ? m_plateCombo->currentText() : QString();
    // While running, the card is read-only: both inputs are hidden, and labels show the mat and
    // size that were chosen.
    if (on) {
        if (m_plateCombo)
            m_plateCombo->hide();
        if (m_loadTypeLabel) {
            m_loadTypeLabel->setText(plateText);
            m_loadTypeLabel->show();
        }
        // Losing focus ends an edit in progress. Whatever is tied to the end of editing can so run
        // before the size text is read below.
        if (m_lengthEdit)
            m_lengthEdit->clearFocus();
        if (m_sizeStack)
            m_sizeStack->hide();
        if (m_sizeLabel) {
            m_sizeLabel->setText(readOnlySizeText());
            m_sizeLabel->show();
        }
        return;
    }
    showEditableKind();
    // Outside the run exactly one of the two is meant to show: the size inputs on the current
    // card, the plain label on the others.
    if (m_sizeLabel)
        m_sizeLabel->setVisible(!m_isCurrent);
    if (m_sizeStack)
        m_sizeStack->setVisible(m_isCurrent);
    if (m_progressBtn)
        m_progressBtn->hide();
    if (m_cutIconLabel)
        m_cutIconLabel->hide();
}

void MaterSetWidget::setCutting(bool on)
{
    // The flag also makes enterEvent and leaveEvent swap the overlay and the icon. Turning it off
    // hides nothing by itself; setExecMode(false) puts the overlay and the icon away.
    m_isCutting = on;
    if (on && m_progressBtn) {
        m_progressBtn->setFixedSize(size());
        m_progressBtn->show();
        if (m_cutIconLabel)
            m_cutIconLabel->hide();
    }
}
