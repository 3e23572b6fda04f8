// Mat cards built from one group of design elements: the group's first card
// with its size, further cards as the elements need them (four or one per
// card mat, rows with gaps on General and None mats), the cards' wiring.
#include "makepagewindow.h"
#include "makepagewindow_p.h"

#include "canvasview.h"
#include "klflowlayout.h"
#include "makerecordutil.h"
#include "matersetwidget.h"

#include "common.h"

#include <QButtonGroup>
#include <QTransform>
#include <limits>

using namespace makepage;

namespace {

// Outlines, gaps and the running row positions are in canvas units; k converts the plate and size
// records, which are in cm.
constexpr double k = MakePageWindow::kUnitsPerCm;
constexpr double kGap = MakePageWindow::kGap;

// The first size whose card area (less the content offsets) holds the box;
// area ends as that of the size found, or of the last one tried.
bool cardSizeFor(const STRUCT_BASE_PLATE_DATA& plate, const QRectF& box, ADAPTER_SIZES_DATA& found, QRectF& area)
{
    // The order of plate.sizes decides, so this is the first size that holds the box and not
    // necessarily the tightest. When none does, found is left untouched; with no sizes at all,
    // area is untouched too.
    const QRectF& offset = plate.marginRect2;
    for (const ADAPTER_SIZES_DATA& size : plate.sizes) {
        area = QRectF(0, 0, round2((size.width - offset.x() - offset.width()) * k),
                      round2((size.height - offset.y() - offset.height()) * k));
        if (area.width() >= box.width() && area.height() >= box.height()) {
            found = size;
            return true;
        }
    }
    return false;
}

}

QRectF makepage::roundedBounds(const QPainterPath& outline)
{
    // The position stays exact and only width and height are rounded, ready to be compared with
    // areas rounded the same way.
    return roundSize2(outline.boundingRect());
}

void makepage::turnElement(ELEMENT_INFO& element, double degrees)
{
    // Turning about the centre of the box keeps the element where it is on the mat, whatever the
    // angle.
    const QRectF box = element.path.boundingRect();
    transformElement(element, turnAbout(box.center(), degrees));
}

bool makepage::turnUpright(ELEMENT_INFO& element, double width)
{
    const QRectF box = roundedBounds(element.path);
    // The turn is made only if it helps: the box must be too wide as it lies and its height must
    // fit the width. For a width of 1000, a 1200 x 800 box is turned, but a 1200 x 1100 box stays,
    // as it would be too wide either way.
    if (!(box.width() > width && width >= box.height()))
        return false;
    QTransform turn;
    // The centre comes from the unrounded bounds, because the rounded size in box would shift it
    // slightly. The steps apply in reverse: to the origin, turn, and back.
    turn.translate(element.path.boundingRect().center().x(), element.path.boundingRect().center().y());
    turn.rotate(90, Qt::ZAxis);
    turn.translate(-element.path.boundingRect().center().x(), -element.path.boundingRect().center().y());
    transformElement(element, turn);
    return true;
}

MaterSetWidget* MakePageWindow::newCard(const QString& plateLabel, const STRUCT_BASE_PLATE_DATA& plate)
{
    // Made outside the page's window, which the card column's layout then
    // takes it into: building its form walks no focus chain of the page.
    auto* card = new MaterSetWidget(nullptr);
    // The flags are set before initWin() builds the form. A label other than these two leaves the
    // card's own defaults. Size, paper and elements are for the caller to set afterwards, and the
    // card has no parent until it joins the column.
    if (plateLabel == QLatin1String("need"))
        card->setDisplayFlags(false, true, true);
    else if (plateLabel == QLatin1String("general"))
        card->setDisplayFlags(false, false, true);
    card->setPlateLabel(plateLabel);
    card->setPlateData(plate);
    card->initWin();
    return card;
}

// Both callers do this after their own setup calls, so a signal sent during those does not reach
// the page's slots. Call it once per card: Qt would deliver each signal twice after a second call.
void MakePageWindow::connectCard(MaterSetWidget* card)
{
    connect(card, &MaterSetWidget::sig_selectIndex, this, &MakePageWindow::slot_selectChange);
    connect(card, &MaterSetWidget::sig_plateChange, this, &MakePageWindow::slot_plateChanged);
    connect(card, &MaterSetWidget::sig_plateSizeChange, this, &MakePageWindow::slot_plateSizeChanged);
    connect(card, &MaterSetWidget::sig_materChange, this, &MakePageWindow::slot_materChanged);
    connect(card, &MaterSetWidget::sig_mirror, this, &MakePageWindow::slot_mirror);
    connect(card, &MaterSetWidget::sig_edit, this, &MakePageWindow::slot_editPlate);
    connect(card, &MaterSetWidget::sig_curIndex, this, &MakePageWindow::slot_dragMove);
    connect(card, &MaterSetWidget::sig_dropOver, this, &MakePageWindow::slot_dropOver);
    connect(card, &MaterSetWidget::sig_updateElementData, this, &MakePageWindow::slot_updateElementData);
}

// The number serves as plate index, card index and map key alike, and these must stay equal. It
// has to be unused, since inserting an existing key replaces the map entry without deleting the
// card that was there.
void MakePageWindow::registerCard(MaterSetWidget* card, int number)
{
    card->setPlateIndex(number);
    card->setIndex(number);
    card->setCurrent(false);
    appendToCardColumn(card);
    m_materSetMap.insert(number, card);
    // With -1 the button group assigns an id of its own, so a card's number cannot be read from
    // its button id.
    m_pMaterButtonGroup->addButton(card, -1);
    connectCard(card);
}

MaterSetWidget* MakePageWindow::insertCard(int index, const QString& plateLabel, bool paperMode,
                                           const STRUCT_BASE_PLATE_DATA& plate, const ADAPTER_SIZES_DATA& size,
                                           const STRUCT_PAPER_DATA& paper, const QMap<int, ELEMENT_INFO>& elements,
                                           bool place, bool second)
{
    auto* card = new MaterSetWidget(nullptr);
    if (plateLabel == QLatin1String("need"))
        card->setDisplayFlags(false, true, true);
    else if (plateLabel == QLatin1String("general"))
        card->setDisplayFlags(false, false, true);
    // Unlike newCard, this sets the paper mode before initWin() builds the form. Size, paper and
    // elements follow once the form exists.
    card->setPaperMode(paperMode);
    card->setPlateLabel(plateLabel);
    card->setPlateData(plate);
    card->initWin();
    card->setPlateIndex(index);
    card->setIndex(index);
    card->setPlateSize(size);
    card->setPaperData(paper);
    card->setElementDatas(elements, place, second);
    card->setCurrent(false);
    appendToCardColumn(card);
    m_pMaterButtonGroup->addButton(card, -1);
    // the cards from index on move up by one, the highest first
    QList<int> keys = m_materSetMap.keys();
    // Going from the highest key down means that the place above is already free. With cards 1, 2
    // and 3 and index 2, card 3 becomes 4, then card 2 becomes 3, and key 2 is left for the new
    // card. Each moved card is told its new number so that it still matches its key.
    for (int i = keys.size() - 1; i >= 0 && keys.at(i) >= index; --i) {
        MaterSetWidget* moved = m_materSetMap.take(keys.at(i));
        if (moved) {
            moved->setPlateIndex(keys.at(i) + 1);
            moved->setIndex(keys.at(i) + 1);
        }
        // A null entry is moved up as well, so the keys keep their order and spacing.
        m_materSetMap.insert(keys.at(i) + 1, moved);
    }
    m_materSetMap.insert(index, card);
    connectCard(card);
    return card;
}

void MakePageWindow::showCardOnCanvas(MaterSetWidget* card, const QMap<int, ELEMENT_INFO>& elements,
                                      bool keepSelection, bool paperRelayout)
{
    // Without a card the canvas keeps what it was showing.
    if (!card)
        return;
    // The canvas gets its mode and plate first, then either the paper or the plate size, and the
    // elements last. The elements come from the caller's map and not from the card, and
    // paperRelayout matters only in paper mode.
    m_pCanvasView->setPaperMode(card->isPaperMode());
    m_pCanvasView->setPlateData(card->getPlateData());
    if (card->isPaperMode()) {
        m_pCanvasView->setPaperData(card->getPaperData(), paperRelayout);
    } else {
        const ADAPTER_SIZES_DATA size = card->getPlateSize();
        m_pCanvasView->setPlateSize(size.width, size.height);
    }
    if (keepSelection)
        m_pCanvasView->setElementDatas(elements);
    else
        m_pCanvasView->resetElementDatas(elements);
}

// Builds the whole group in one go. cardNumber is the last number used on entry and again on
// return, so successive groups number their cards on from each other.
void MakePageWindow::buildMaterSets(int& cardNumber, const QString& plateLabel, const QString& matColor,
                                    const QList<STRUCT_ELEMENT_DATA>& elements)
{
    GroupBuild build;
    build.label = plateLabel;
    build.colour = matColor;
    build.elements = elements;
    // The unlimited budget does not make one call enough: a step also ends whenever a card is
    // full, so the loop goes on until the step reports that the group is done.
    while (!buildMaterSetsStep(cardNumber, build, std::numeric_limits<int>::max())) {
    }
}

bool MakePageWindow::buildMaterSetsStep(int& cardNumber, GroupBuild& build, int budget)
{
    const QList<STRUCT_ELEMENT_DATA>& elements = build.elements;
    const QString& plateLabel = build.label;
    if (build.next < 0) {
        // This has to run before m_curPlateData is copied, so that a plate it sets there is used
        // for this group. Later steps work from the copy in build and do not notice if the page's
        // current plate changes in between.
        if (build.choosePlate)
            build.choosePlate();
        build.next = 0;
        STRUCT_BASE_PLATE_DATA plate = m_curPlateData;
        plate.colour2 = build.colour.toUpper();
        build.plate = plate;
        const bool printCut = hasPrintCutElement(elements);

        ++cardNumber;
        MaterSetWidget* card = newCard(plateLabel, plate);
        build.card = card;
        const QString& kind = plate.plateType;
        if (isGeneralKind(kind)) {
            if (printCut) {
                card->setPaperMode(true);
                card->setPaperData(Common::Instance()->getDefaultPaperData());
            } else {
                const QRectF& border = plate.marginRect1;
                const double innerWidth = round2(plate.plateWidth - (border.x() + border.width()));
                const double innerHeight = round2(plate.plateHeight - (border.y() + border.height()));
                for (const ADAPTER_SIZES_DATA& size : plate.sizes) {
                    // Looks for the size that fills the mat inside its border, compared at two
                    // decimals: a 32 cm plate with borders of 1 and 1 matches a width of 30.
                    // Without a match the card keeps the size it already had.
                    if (round2(size.width) == innerWidth && round2(size.height) == innerHeight) {
                        card->setPlateSize(size);
                        break;
                    }
                }
            }
        } else if (isCardKind(kind)) {
            ADAPTER_SIZES_DATA choice;
            for (const ADAPTER_SIZES_DATA& size : plate.sizes) {
                // A size must be at least as large both ways to take over, and equal sizes go to
                // the later one. If 10 x 15 is the pick, 12 x 12 does not replace it but 12 x 18
                // does.
                if (size.width >= choice.width && size.height >= choice.height)
                    choice = size;
            }
            card->setPlateSize(choice);
        } else if (isNoneKind(kind)) {
            // The plate's full measurements are taken as the one size of a None mat.
            ADAPTER_SIZES_DATA roll;
            roll.width = plate.plateWidth;
            roll.height = plate.plateHeight;
            card->setPlateSize(roll);
        }
        // The first card is registered before any element is placed, so a group without elements
        // still gets a card.
        registerCard(card, cardNumber);

        // Card mats are finished within this one step, whatever the budget, and need none of the
        // row positions used further down.
        if (isCardKind(m_curPlateData.plateType)) {
            const ADAPTER_SIZES_DATA first = card->getPlateSize();
            const QRectF& offset = plate.marginRect2;
            QRectF area(0, 0, round2((first.width - offset.x() - offset.width()) * k),
                        round2((first.height - offset.y() - offset.height()) * k));
            // This is the highest value i may have before a new card is due, not a count. With 3,
            // the elements at i = 0 to 3 share a card and i = 4 opens the next; with 0, each
            // element gets a card of its own.
            const int capacity = plate.sizeRecord.cardType == QLatin1String("Four") ? 3 : 0;
            int i = 0;
            for (const STRUCT_ELEMENT_DATA& element : elements) {
                ELEMENT_INFO info = toElementInfo(element, i);
                // The width is that of the largest card for the first element. After that it
                // belongs to the size last tried, because cardSizeFor rewrites area for each
                // element.
                turnUpright(info, area.width());
                const QRectF box = roundedBounds(info.path);
                info.plateData = plate;
                info.label = plateLabel;
                ADAPTER_SIZES_DATA size;
                if (i > capacity) {
                    i = 0;
                    ++cardNumber;
                    card = newCard(plateLabel, plate);
                    // If no size holds the box, the card's size is left alone and the element is
                    // added all the same.
                    if (cardSizeFor(plate, box, size, area))
                        card->setPlateSize(size);
                    card->addElementData(info, true, true);
                    registerCard(card, cardNumber);
                } else {
                    if (cardSizeFor(plate, box, size, area))
                        card->setPlateSize(size);
                    card->addElementData(info, true, true);
                }
                ++i;
            }
            // With the card cleared, a further call for this group returns true at once.
            build.next = elements.size();
            build.card = nullptr;
            return true;
        }

        QRectF area = getPlateWorkRect(plate);
        if (printCut) {
            const STRUCT_PAPER_DATA paper = Common::Instance()->getDefaultPaperData();
            if (Common::Instance()->currentMachineIsT8()) {
                // The work size is looked up by the mat's size name. If the paper has no size of
                // that name, area remains the mat's own work rectangle.
                for (const ADAPTER_SIZES_DATA& size : paper.workSizes) {
                    if (size.name == plate.sizeName) {
                        area = QRectF(paper.workInsets.x() * k, paper.workInsets.y() * k, size.width * k,
                                      size.height * k);
                        break;
                    }
                }
            } else {
                const QRectF& border = paper.markInsets;
                const QRectF& offset = paper.workInsets;
                // Both inset sets come off the sheet: paper 21 cm wide with four side insets of 1
                // cm leaves 17 cm. As with a mat's work area, the result starts at 0,0.
                area = QRectF(0, 0,
                              (paper.width - (offset.x() + offset.width() + border.x() + border.width())) * k,
                              (paper.height - (offset.y() + offset.height() + border.y() + border.height())) * k);
            }
            m_plateRect = area;
        }
        build.area = round2(area);
        // The width is compared in canvas units through area, but the height in cm at two
        // decimals, hence this separate value.
        build.available = round2(build.area.height() / k);
    }
    if (!build.card)
        return true;

    const STRUCT_BASE_PLATE_DATA& plate = build.plate;
    const QRectF& area = build.area;
    const double available = build.available;
    // These are references into build, so a row left half filled at the end of one step is carried
    // on in the next. x is the width used in the current row, rowHeight its tallest element, and
    // total the height used on the card including that row.
    double& x = build.x;
    double& rowHeight = build.rowHeight;
    double& total = build.total;
    // The current card's elements go in together when the card is full.
    QList<ELEMENT_INFO>& pending = build.pending;
    // The budget is compared with the number of elements left instead of being added first,
    // because build.next plus the largest int would overflow.
    int end = budget >= elements.size() - build.next ? elements.size() : build.next + budget;
    for (int m = build.next; m < end; ++m) {
        ELEMENT_INFO info = toElementInfo(elements.at(m), m);
        turnUpright(info, area.width());
        const QRectF box = roundedBounds(info.path);
        const double w = box.width();
        const double h = box.height();
        x += m == 0 ? w : w + kGap;
        // The element does not fit beside the others, so it starts a new row, and its height and a
        // gap are added to the card's total.
        if (x > area.width()) {
            x = w + kGap;
            rowHeight = h;
            total += m == 0 ? h : h + kGap;
        } else {
            if (m == 0) {
                rowHeight = h;
                total += h;
            }
            if (h > rowHeight) {
                // A taller element raises the row it joins: its height replaces the old row height
                // in the total. With a total of 120 and a row of 50, an element of 80 gives 150.
                total = total - rowHeight + h;
                rowHeight = h;
            }
        }
        info.plateData = plate;
        info.label = plateLabel;
        // On a card opened further down, total starts as h + kGap, so taking one gap off means
        // that a single row needs exactly its own height.
        const double needed = round2((total - kGap) / k);
        if (available >= needed || (build.card->isEmpty() && pending.isEmpty())) {
            // an element longer than the mat stays on the group's first, empty card, alone
            if (available < needed) {
                // The counters now describe this element alone. If it is 35 cm long on 30 cm of
                // room, whatever comes next also needs at least 35 cm and therefore opens a new
                // card.
                rowHeight = h;
                x = w + kGap;
                total = h + kGap;
            }
            pending.append(std::move(info));
            continue;
        }
        // The element that no longer fits becomes the first of the next card, so the counters
        // restart from it before the full card receives its pending elements.
        rowHeight = h;
        x = w + kGap;
        total = h + kGap;
        build.card->addElementDatas(std::move(pending), true, true);
        // A moved-from list has no guaranteed content, so it is cleared before it collects the
        // next card's elements.
        pending.clear();
        // a full card is a step's work: the next card starts with the next step
        budget = 0;
        MaterSetWidget* previous = build.card;
        ++cardNumber;
        build.card = newCard(plateLabel, plate);
        // Further cards take mode, size and paper from the card before them, so the whole group
        // keeps the settings chosen for its first card.
        build.card->setPaperMode(previous->isPaperMode());
        build.card->setPlateSize(previous->getPlateSize());
        build.card->setPaperData(previous->getPaperData());
        info.plateSize = previous->getPlateSize();
        info.paperData = previous->getPaperData();
        // The element only waits in pending, so the new card is registered while still empty and
        // is filled when it is full or the group ends.
        pending.append(std::move(info));
        registerCard(build.card, cardNumber);
        // Moving end up to just past this element stops the loop here, and the next step resumes
        // with the element after it.
        if (budget == 0)
            end = m + 1;
    }
    build.next = end;
    // When elements remain, the open card and its pending elements stay in build, so abandoning
    // the group here would leave that card without them.
    if (end < elements.size())
        return false;
    // Hands over the last card's elements, which no full card has triggered. This also covers a
    // last element that has just opened a card of its own.
    build.card->addElementDatas(std::move(pending), true, true);
    pending.clear();
    build.card = nullptr;
    return true;
}
