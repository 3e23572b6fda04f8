// A card's new mat size or paper: the cards that can share the mat give
// their elements to it, the elements are laid out again on mats of the new
// size (four or one per card mat, shelves of rows on the others), extra
// cards follow the changed one, empty cards go and the rest are numbered.
#include "makepagewindow.h"
#include "makepagewindow_p.h"

#include "canvasview.h"
#include "klflowlayout.h"
#include "makehideelementlistframe.h"
#include "matersetwidget.h"

#include "common.h"

#include <QButtonGroup>
#include <QLabel>
#include <QTimer>

using namespace makepage;

namespace {

// Sizes in centimetres are multiplied by this to get layout units; the fit test in Shelves divides
// by it to compare in centimetres again.
constexpr double k = MakePageWindow::kUnitsPerCm;
constexpr double kGap = MakePageWindow::kGap;

// Shelves of rows over one list into mats; the row state runs on from list
// to list. A new mat starts at (w + restartGap, h + restartGap).
struct Shelves
{
    // layOut reads just the width and height of this area; elements are sorted into mats here and
    // are not given positions.
    QRectF area;
    double restartGap = kGap;
    // Width taken up in the current row, gaps included.
    double x = 0;
    double rowHeight = 0;
    // Height taken up on the current mat: the finished rows, the gaps between them and the tallest
    // element of the current row.
    double total = 0;

    void layOut(const QList<ELEMENT_INFO>& list, QList<QMap<int, ELEMENT_INFO> >& pages)
    {
        // The page is local, so elements of two lists never share a mat, whatever room the first
        // list left.
        QMap<int, ELEMENT_INFO> page;
        for (int i = 0; i < list.size(); ++i) {
            ELEMENT_INFO element = list.at(i);
            turnUpright(element, area.width());
            const QRectF box = roundedBounds(element.path);
            // An example with a width of 100 and a gap of 5: boxes 60 and 50 wide give x = 60,
            // then 60 + 55 = 115, which is over 100. The second box starts a new row with x = 55,
            // and with heights 30 and 20 the total goes from 30 to 55.
            x += box.width() + (i > 0 ? kGap : 0);
            if (x > area.width()) {
                x = box.width() + kGap;
                rowHeight = box.height();
                total += rowHeight + (i > 0 ? kGap : 0);
            } else {
                if (i == 0) {
                    rowHeight = box.height();
                    total += rowHeight;
                }
                // A taller element raises the row it joins: with a total of 30 made of one row of
                // 30, a box 40 high gives 30 - 30 + 40 = 40.
                if (box.height() > rowHeight) {
                    total = total - rowHeight + box.height();
                    rowHeight = box.height();
                }
            }
            // Both sides are rounded in centimetres, so a tiny floating point difference does not
            // push an element onto another mat.
            const bool fits = round2(area.height() / k) >= round2(total / k);
            // an element too long for a mat of its own still goes on one, alone
            if (!fits && !page.isEmpty()) {
                pages.append(page);
                page.clear();
            }
            // The row state restarts with this element as the first on its mat. It restarts even
            // when the page was empty and nothing was closed, which is the case of the element too
            // long for any mat.
            if (!fits) {
                rowHeight = box.height();
                x = box.width() + restartGap;
                total = box.height() + restartGap;
            }
            // The index equals the map key and counts from 0 on each mat, replacing the number the
            // element had on its old card.
            element.index = page.size();
            page.insert(element.index, element);
        }
        // The last, partly filled mat is added here; an empty list adds no mat at all.
        if (!page.isEmpty())
            pages.append(page);
    }
};

void append(QMap<int, ELEMENT_INFO>& all, const QMap<int, ELEMENT_INFO>& more)
{
    // Insert replaces an entry with the same key, and each card numbers its elements by itself, so
    // the added ones go after the last key. Keys 0 to 2 joined by two more elements become 0 to 4.
    // The index inside the element is left for the later layout to set.
    for (const ELEMENT_INFO& element : more)
        all.insert(all.isEmpty() ? 0 : all.lastKey() + 1, element);
}

}

void MakePageWindow::compactCards(const STRUCT_BASE_PLATE_DATA& plate, bool sizeChange)
{
    // The entry value is kept for the comparison because m_curIndex falls inside the loop. With
    // card 3 current and cards 1 and 2 removed, it must drop twice to 1; compared with the falling
    // value, key 2 would no longer be smaller and it would stop at 2.
    const int current = m_curIndex;
    QMap<int, MaterSetWidget*> survivors;
    int n = 0;
    for (auto it = m_materSetMap.cbegin(); it != m_materSetMap.cend(); ++it) {
        MaterSetWidget* card = it.value();
        if (!card)
            continue;
        const STRUCT_BASE_PLATE_DATA cardPlate = card->getPlateData();
        const bool sameMat = cardPlate.plateType == plate.plateType && cardPlate.colour2 == plate.colour2;
        // After a change of size, an empty card goes only if its type and colour match the changed
        // mat; after a change of paper, empty cards go whatever their mat.
        if (card->isEmpty() && (!sizeChange || sameMat)) {
            if (it.key() < current)
                --m_curIndex;
            m_pMaterButtonGroup->removeButton(card);
            retireWidgets({card});
            continue;
        }
        ++n;
        survivors.insert(n, card);
    }
    for (auto it = survivors.cbegin(); it != survivors.cend(); ++it) {
        MaterSetWidget* card = it.value();
        // m_curIndex already counts in the new numbering here, so it is compared with the
        // survivors' keys and not with the old ones.
        if (it.key() == m_curIndex) {
            card->setChecked(true);
            card->setCurrent(true);
            showCardOnCanvas(card, card->getElementDatas(), false, true);
            if (sizeChange)
                scrollCardIntoView(card);
        } else if (!sizeChange) {
            card->setChecked(false);
            card->setCurrent(false);
        }
        card->setPlateIndex(it.key());
        card->setIndex(it.key());
    }
    // The old map still names the retired cards, so it is replaced before the column, the strip
    // and the count are built from it.
    m_materSetMap = survivors;
    rebuildCardColumn(m_materSetMap.values());
    // A zero timer fires once control is back in the event loop, so the scroll comes after the
    // rebuilding below.
    QTimer::singleShot(0, this, &MakePageWindow::keepCurrentCardInView);
    rebuildPlateStrip();
    refreshHiddenElements();
    m_matCount = m_materSetMap.size();
    m_pMatCountLabel->setText(QString::number(m_matCount));
}

void MakePageWindow::slot_plateSizeChanged(int index, ADAPTER_SIZES_DATA plateSizeData, bool isReset)
{
    Q_UNUSED(isReset)
    if (m_bApplying)
        return;
    MaterSetWidget* card = m_materSetMap.value(index);
    if (!card)
        return;
    // This is a copy, and kind refers into it, so both keep their values while cards are cleared
    // and refilled below.
    const STRUCT_BASE_PLATE_DATA plate = card->getPlateData();
    const QString& kind = plate.plateType;
    // An empty card has nothing to lay out: only the canvas is brought up to date, and
    // compactCards is not run, so the card being set up is not removed as empty.
    if (card->isEmpty()) {
        m_pCanvasView->setPaperMode(card->isPaperMode());
        m_pCanvasView->setPlateData(plate);
        if (card->isPaperMode())
            m_pCanvasView->setPaperData(card->getPaperData(), true);
        else
            m_pCanvasView->setPlateSize(plateSizeData.width, plateSizeData.height);
        return;
    }
    const QString label = card->getPlateLabel();
    QMap<int, ELEMENT_INFO> all = card->getElementDatas();

    if (isCardKind(kind)) {
        m_pCanvasView->setPlateSize(plateSizeData.width, plateSizeData.height);
        const ADAPTER_SIZES_DATA cardSize = card->getPlateSize();
        for (auto it = m_materSetMap.cbegin(); it != m_materSetMap.cend(); ++it) {
            MaterSetWidget* other = it.value();
            if (!other || it.key() == index || other->hasNoBaseCut() != card->hasNoBaseCut())
                continue;
            const STRUCT_BASE_PLATE_DATA otherPlate = other->getPlateData();
            // Colour matters only for cards with a base cut; when hasNoBaseCut is not 0, cards of
            // the same kind are joined whatever their colour.
            if (otherPlate.plateType != kind || (card->hasNoBaseCut() == 0 && otherPlate.colour2 != plate.colour2))
                continue;
            other->setPlateSize(cardSize);
            append(all, other->getElementDatas());
            other->clearElementDatas();
        }
        // Four elements share a card mat of type Four, any other card type takes one. Six elements
        // on Four thus make two groups, of four and of two.
        const int perCard = plate.sizeRecord.cardType == QLatin1String("Four") ? 4 : 1;
        QList<QMap<int, ELEMENT_INFO> > groups;
        QMap<int, ELEMENT_INFO> group;
        for (ELEMENT_INFO element : qAsConst(all)) {
            element.index = group.size();
            group.insert(element.index, element);
            if (group.size() == perCard) {
                groups.append(group);
                group.clear();
            }
        }
        if (!group.isEmpty())
            groups.append(group);
        // The changed card keeps the first group and the others follow it: for index 2 and three
        // groups, new cards are asked for at 3 and 4.
        int next = index;
        for (int i = 0; i < groups.size(); ++i) {
            if (i == 0)
                card->setElementDatas(groups.first(), true, true);
            else
                insertCard(++next, label, card->isPaperMode(), plate, cardSize, card->getPaperData(), groups.at(i),
                           true, true);
        }
        // The cards emptied above stay in the map up to this point, and compactCards is what
        // removes and renumbers them.
        compactCards(plate, true);
        return;
    }
    if (!isGeneralKind(kind) && !isNoneKind(kind)) {
        // only General, None and Card mats lay their elements out again
        card->refresh(true);
        compactCards(plate, true);
        return;
    }

    // The arranged bounds of the changed card set the limit for the others: a card joins in only
    // if its elements are neither wider nor higher. With limits of 20 by 10, a card whose bounds
    // are 18 by 12 keeps its elements.
    const QRectF fit = roundSize2(card->arrangeElements());
    for (auto it = m_materSetMap.cbegin(); it != m_materSetMap.cend(); ++it) {
        MaterSetWidget* other = it.value();
        if (!other || it.key() == index)
            continue;
        const STRUCT_BASE_PLATE_DATA otherPlate = other->getPlateData();
        if (otherPlate.colour2 != plate.colour2 || otherPlate.plateType != kind)
            continue;
        const QRectF bounds = roundSize2(other->calcElementsBound());
        if (bounds.height() > fit.height() || bounds.width() > fit.width())
            continue;
        append(all, other->getElementDatas());
        other->clearElementDatas();
    }
    // The map is sorted by key, so groups are laid out in key order. A mat whose own colour is
    // #FFFFFF puts print-cut and cut elements into one group.
    QMap<QString, QList<ELEMENT_INFO> > groups;
    for (const ELEMENT_INFO& element : qAsConst(all)) {
        QString key = QStringLiteral("none-hb");
        if (isPrintCutElement(element.elementData))
            key = QStringLiteral("#FFFFFF");
        else if (isCutOrRippleElement(element.elementData))
            key = plate.colour2;
        groups[key].append(element);
    }
    Shelves shelves;
    // The usable area is the new size turned into layout units, less the mat's margins.
    shelves.area = roundSize2(
        shrinkByCm(QRectF(0, 0, plateSizeData.width * k, plateSizeData.height * k), plate.marginRect2));
    QList<QMap<int, ELEMENT_INFO> > pages;
    for (const QList<ELEMENT_INFO>& group : qAsConst(groups))
        shelves.layOut(group, pages);
    if (pages.isEmpty()) {
        card->refresh(true);
    } else {
        const bool place = !m_bCutting;
        // The size is set before the extra cards are made, because they take theirs from this
        // card.
        card->setPlateSize(plateSizeData);
        card->setElementDatas(pages.first(), place, false);
        int next = index;
        for (int i = 1; i < pages.size(); ++i) {
            insertCard(++next, label, card->isPaperMode(), plate, card->getPlateSize(), card->getPaperData(),
                       pages.at(i), place, false);
            if (m_pHideElementFrame && m_pHideElementFrame->isVisible()) {
                for (const ELEMENT_INFO& element : pages.at(i))
                    m_pHideElementFrame->removeElementItem(element);
            }
        }
    }
    compactCards(plate, true);
}

void MakePageWindow::slot_materChanged(int index, PAPER_DATA paperData)
{
    if (m_bApplying)
        return;
    // The canvas gets the new paper before the card lookup, so it changes even when index has no
    // card.
    m_pCanvasView->setPaperData(paperData, true);
    MaterSetWidget* card = m_materSetMap.value(index);
    if (!card)
        return;
    const STRUCT_BASE_PLATE_DATA plate = card->getPlateData();
    const QString& kind = plate.plateType;
    if (isCardKind(kind) || isNoneKind(kind)) {
        // a card or roll lays nothing out on a paper: every card keeps its elements
        card->setPaperData(paperData);
        compactCards(plate, false);
        return;
    }
    const QString label = card->getPlateLabel();
    QMap<int, ELEMENT_INFO> all = card->getElementDatas();
    for (auto it = m_materSetMap.cbegin(); it != m_materSetMap.cend(); ++it) {
        MaterSetWidget* other = it.value();
        // Paper mode is the only condition for giving elements here; unlike a change of size,
        // kind, colour and bounds are not compared.
        if (!other || it.key() == index || !other->isPaperMode())
            continue;
        append(all, other->getElementDatas());
        other->clearElementDatas();
    }

    Shelves shelves;
    // A new mat starts flush on paper: an element 30 high that opens a mat gives a total of 30,
    // with no gap added.
    shelves.restartGap = 0;
    if (Common::Instance()->currentMachineIsT8()) {
        double width = paperData.width;
        double height = paperData.height;
        // On a T8 the paper may list its own size for each mat; the first entry with the mat's
        // size name wins, and without one the paper's general width and height are used.
        for (const ADAPTER_SIZES_DATA& size : paperData.paperSizes) {
            if (size.name == plate.sizeName) {
                width = size.width;
                height = size.height;
                break;
            }
        }
        shelves.area = QRectF(paperData.workInsets.x() * k, paperData.workInsets.y() * k, width * k, height * k);
    } else {
        // On other machines the room for the marks is taken off first and the work insets are
        // taken off what remains.
        shelves.area = shrinkByCm(
            shrinkByCm(QRectF(0, 0, paperData.width * k, paperData.height * k), paperData.markInsets),
            paperData.workInsets);
    }
    shelves.area = roundSize2(shelves.area);
    QList<QMap<int, ELEMENT_INFO> > pages;
    // Elements go in as one list, in key order, so elements of different cut types can share a
    // mat.
    shelves.layOut(all.values(), pages);

    card->setPaperData(paperData);
    // With no pages, value(0) gives an empty map, where first() would need at least one entry.
    const QMap<int, ELEMENT_INFO> first = pages.value(0);
    card->setElementDatas(first, true, true);
    showCardOnCanvas(card, first, false, true);
    int next = index;
    for (int i = 1; i < pages.size(); ++i)
        insertCard(++next, label, card->isPaperMode(), plate, card->getPlateSize(), paperData, pages.at(i), true,
                   true);
    // With false, empty cards go whatever their mat, and the cards other than the current one are
    // unchecked.
    compactCards(plate, false);
}
