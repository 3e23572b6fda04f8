// Hidden elements of the current mat, and moves of the selected element to
// another mat or to a new one through the move-to-mat popup and the new
// mat's colour chooser.
#include "makepagewindow.h"
#include "makepagewindow_p.h"

#include "canvasview.h"
#include "gridpreviewpage.h"
#include "klflowlayout.h"
#include "makehideelementlistframe.h"
#include "makerecordutil.h"
#include "matersetwidget.h"
#include "movenewplatewidget.h"
#include "moveplatewidget.h"
#include "platepushbutton.h"

#include "common.h"
#include "logcategories.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtMath>

using namespace makepage;

namespace {

// Scene lengths divided by this give centimetres, the unit of a roll's length and of its margins
// in placeMovedElement.
constexpr double k = MakePageWindow::kUnitsPerCm;
// A roll's length in cm: at least this, at most by family.
constexpr double kMinRollLength = 6.315;
constexpr double kMaxRollLength = 125;
constexpr double kMaxRollLengthT6 = 370;
// The new mat becomes current once its card has been laid out.
constexpr int kNewPlateSelectDelayMs = 20;
// The chooser's size on a main window high enough for it, else its width.
constexpr int kChooserWidth = 440;
constexpr int kChooserHeight = 802;
constexpr int kChooserWideWidth = 460;
constexpr int kChooserColoursPerRow = 7;

// False once the page's own destructor has run: its children (the popups of
// a page without a main window) go after it.
bool isWhole(QObject* page)
{
    // Once that destructor has finished, the object's meta-object is that of its base class, so
    // the cast gives null although the address is still the same. The handler of the popup's
    // destroyed signal relies on this before it calls page methods.
    return qobject_cast<MakePageWindow*>(page) != nullptr;
}

// The guard that moveToPlate, requestNewPlate and makeMovedPlate run before they take an element
// or open a chooser. A null card counts as one without a selection.
bool hasSelectedElement(const MaterSetWidget* card)
{
    if (!card)
        return false;
    const QMap<int, ELEMENT_INFO> elements = card->getElementDatas();
    return std::any_of(elements.cbegin(), elements.cend(), [](const ELEMENT_INFO& e) { return e.isSelected; });
}

bool hasVisible(const QMap<int, ELEMENT_INFO>& elements)
{
    return std::any_of(elements.cbegin(), elements.cend(), [](const ELEMENT_INFO& e) { return e.isVisible; });
}

// Maps the element's paths: a flatten merge's children carry its outline and
// its own path stays; pictures keep to their outlines.
void mapEntries(ELEMENT_INFO& element, const QTransform& t)
{
    for (PATH_INFO& entry : element.pathList) {
        // For a flatten merge the entry's own path is left as it is and the children are mapped.
        // Mapping the entry as well would break the rule stated above.
        if (isFlattenMerge(entry)) {
            for (PATH_INFO& child : entry.childList) {
                child.path = t.map(child.path);
                child.transform = child.transform * t;
            }
        } else {
            entry.path = t.map(entry.path);
            // Qt applies the left factor first, so the new mapping comes after what the entry's
            // transform already did. Swapping the factors would turn or shift it in the wrong
            // frame.
            entry.transform = entry.transform * t;
        }
    }
}

// Turns the outline and its entries about the centre of the box. A 300 by 100 box at (0, 0)
// becomes 100 by 300 at (100, -100). The element's angle, its corner fields and the caller's box
// are not updated, so callers must read the box again.
void turnAboutBox(ELEMENT_INFO& element, const QRectF& box, double degrees)
{
    const QTransform t = turnAbout(box.center(), degrees);
    element.path = t.map(element.path);
    mapEntries(element, t);
}

// Moves the element into the area by the offsets its box needs, at two
// decimals; the box follows.
void shiftInto(ELEMENT_INFO& element, QRectF& bounds, const QRectF& area)
{
    // A box no wider than the area can fail only one of the two horizontal tests, and likewise
    // vertically. With an area from 0 to 100, a box from -10 to 40 gives dx 10, and one from 80 to
    // 130 gives dx -30.
    float dx = 0;
    float dy = 0;
    if (area.left() > bounds.left())
        dx += float(area.left() - bounds.left());
    if (area.top() > bounds.top())
        dy += float(area.top() - bounds.top());
    if (area.right() < bounds.right())
        dx += float(area.right() - bounds.right());
    if (area.bottom() < bounds.bottom())
        dy += float(area.bottom() - bounds.bottom());
    // With nothing to move the caller's box stays untouched, including a height or width that the
    // caller has set to 1 for a line.
    if (dx == 0 && dy == 0)
        return;
    dx = float(round2(dx));
    dy = float(round2(dy));
    const QTransform t = QTransform::fromTranslate(dx, dy);
    mapEntries(element, t);
    element.path = t.map(element.path);
    // Reading the box from the moved path drops any size the caller had given a line, so that has
    // to be applied again afterwards.
    bounds = element.path.boundingRect();
}

}

MovePlateWidget* MakePageWindow::movePopup() const
{
    return m_pMovePopup;
}

MoveNewPlateWidget* MakePageWindow::newPlateChooser() const
{
    return m_pNewPlateChooser;
}

QWidget* MakePageWindow::popupHost()
{
    // Falls back to the page, so the result is never null. Popups are children of this widget and
    // are centred in its coordinates.
    QWidget* content = contentWidgetOf(this);
    return content ? content : this;
}

// Fits a moved element to its new mat. True means that a roll's length in plate has changed and
// the caller must store it; the element is then not shifted. False means that plate is unchanged
// and, except on a roll, that the element has been shifted towards the area and its corner fields
// set.
bool MakePageWindow::placeMovedElement(ELEMENT_INFO& element, STRUCT_BASE_PLATE_DATA& plate, const QRectF& area)
{
    QRectF bounds = element.path.boundingRect();
    // Only a box that lies flat and is too wide gets a quarter turn: 300 by 100 in an area 200
    // wide becomes 100 by 300.
    if (bounds.width() > bounds.height() && bounds.width() > area.width()) {
        turnAboutBox(element, bounds, 90);
        bounds = element.path.boundingRect();
    }

    if (isNoneKind(plate.plateType)) {
        qCDebug(lcMake) << "move none plate:" << bounds.bottom() << area.bottom() << bounds << area;
        // Written as a negation so that a bottom that is no number also leaves the roll's length
        // alone.
        if (!(bounds.bottom() > area.bottom()))
            return false;
        const QRectF& m1 = plate.marginRect1;
        const QRectF& m2 = plate.marginRect2;
        // The used length is rounded up to whole centimetres before the margins are added. A
        // bottom edge 12.3 cm below the area's top counts as 13, and margins adding up to 1.2 make
        // the roll 14.2 long.
        double length = std::ceil((bounds.bottom() - area.top()) / k) + m1.y() + m1.height() + m2.y() + m2.height();
        const double maximum = Common::Instance()->currentMachineIsT6() ? kMaxRollLengthT6 : kMaxRollLength;
        // a length that is no number takes the most a roll can have
        if (!(length <= maximum))
            length = maximum;
        else if (length < kMinRollLength)
            length = kMinRollLength;
        plate.plateHeight = length;
        return true;
    }

    shiftInto(element, bounds, area);
    // a line has no height (or width): it counts as 1 unit for the fit
    if (bounds.height() < 1 && bounds.width() > 1)
        bounds.setHeight(1);
    else if (bounds.width() < 1 && bounds.height() > 1)
        bounds.setWidth(1);
    // QRectF::contains refuses a rectangle without width or height, hence the 1 unit given to
    // lines above. Elements that fit after the first shift skip this whole block.
    if (!area.contains(bounds)) {
        // An element turned earlier that is still too large is turned back by its own angle, which
        // is then set to 0 because the outline no longer has that turn.
        if (element.angle != 0 && (bounds.width() > area.width() || bounds.height() > area.height())) {
            turnAboutBox(element, bounds, -double(element.angle));
            bounds = element.path.boundingRect();
            element.angle = 0;
        }
        shiftInto(element, bounds, area);
        // The turn or the shift may have read a line's box afresh, without the 1 unit. It is then
        // widened by 10 to both sides, so a level line at y 50 gets corners at 40 and 60. The path
        // itself does not change.
        if (bounds.height() < 1 && bounds.width() > 1)
            bounds.adjust(0, -10, 0, 10);
        else if (bounds.width() < 1 && bounds.height() > 1)
            bounds.adjust(-10, 0, 10, 0);
    }
    // The corner fields are not moved by the helpers above, so they are taken from the box only
    // after the last turn and shift.
    element.topLeft = bounds.topLeft();
    element.topRight = bounds.topRight();
    element.bottomLeft = bounds.bottomLeft();
    element.bottomRight = bounds.bottomRight();
    element.center = bounds.center();
    return false;
}

void MakePageWindow::slot_hideElementInfo(ELEMENT_INFO info)
{
    if (m_pHideElementFrame) {
        // The row goes in before the count is written, because setHiddenButtonCount reads the
        // number of rows from this frame.
        m_pHideElementFrame->addElementItem(info);
        setHiddenButtonCount();
        placeHideElementFrame();
    }
    if (m_pHiddenPb) {
        m_pHiddenPb->show();
        m_pHiddenPb->adjustSize();
        placeHiddenButton();
    }
    bool anyVisible = false;
    if (MaterSetWidget* card = m_materSetMap.value(m_curIndex)) {
        QMap<int, ELEMENT_INFO> elements = card->getElementDatas();
        // Replaces the record of the same index in a local copy; the mat sees the change only
        // through setElementDatas. Without a current mat the step button ends up disabled.
        elements.insert(info.index, info);
        card->setElementDatas(elements, false, false);
        anyVisible = hasVisible(elements);
    }
    m_pNextPb->setEnabled(anyVisible);
    layoutPlateStrip();
}

void MakePageWindow::slot_showElement(QList<int> indexList)
{
    // The sum runs over the whole list and can count one element several times. It is only
    // compared with zero, so do not use it as a number of elements.
    int visible = 0;
    if (MaterSetWidget* card = m_materSetMap.value(m_curIndex)) {
        for (int index : qAsConst(indexList)) {
            m_pCanvasView->slot_showElement(index);
            QMap<int, ELEMENT_INFO> elements = card->getElementDatas();
            // a number the mat does not hold brings back nothing
            if (elements.contains(index)) {
                ELEMENT_INFO element = elements.value(index);
                setElementVisible(element, true);
                elements.insert(index, element);
                card->setElementDatas(elements, false, false);
            }
            visible += int(std::count_if(elements.cbegin(), elements.cend(),
                                         [](const ELEMENT_INFO& e) { return e.isVisible; }));
            // The preview page and the strip's button get the same map as the mat, so the three
            // agree after each index.
            m_pGridPreviewPage->setPlateElementData(m_curIndex, elements);
            if (PlatePushButton* button = m_platePbMap.value(m_curIndex))
                button->setElementData(elements);
        }
    }
    setHiddenButtonCount();
    placeHideElementFrame();
    m_pNextPb->setEnabled(visible > 0);
    layoutPlateStrip();
}

void MakePageWindow::slot_addMovePlate(int index)
{
    // the popup always moves from the current mat
    Q_UNUSED(index)
    MaterSetWidget* current = m_materSetMap.value(m_curIndex);
    if (!current) {
        m_pNextPb->setEnabled(false);
        return;
    }
    // one popup at a time: a request while one is open (or still building
    // its buttons) waits for it
    if (m_pMovePopup) {
        // While the colour chooser is open the popup is merely hidden and the pointer is still
        // set, so the request ends here without bringing the popup back over the chooser.
        if (m_pMovePopup->isVisible()) {
            m_pMovePopup->raise();
            m_pMovePopup->setFocus();
        }
        return;
    }
    showMainWindowMask();
    const ELEMENT_INFO selected = current->getSelectElementData();

    QMap<int, QRectF> areas;
    QMap<int, int> counts;
    QMap<int, STRUCT_BASE_PLATE_DATA> plates;
    QMap<int, ADAPTER_SIZES_DATA> sizes;
    QMap<int, STRUCT_PAPER_DATA> papers;
    QMap<int, QMap<int, ELEMENT_INFO> > elements;
    QMap<int, bool> paperModes;
    QMap<int, QString> labels;
    for (auto it = m_materSetMap.cbegin(); it != m_materSetMap.cend(); ++it) {
        MaterSetWidget* card = it.value();
        if (!card)
            continue;
        // Each mat is refreshed and arranged before its elements are read, so the popup gets them
        // as they are after that. The maps share the mat's number as key.
        card->refresh(false);
        const int key = it.key();
        areas.insert(key, card->arrangeElements());
        plates.insert(key, card->getPlateData());
        sizes.insert(key, card->getPlateSize());
        papers.insert(key, card->getPaperData());
        elements.insert(key, card->getElementDatas());
        paperModes.insert(key, card->isPaperMode());
        labels.insert(key, card->getPlateLabel());
        counts.insert(key, card->elementCount());
    }

    QWidget* host = popupHost();
    auto* popup = new MovePlateWidget(host);
    m_pMovePopup = popup;
    popup->setCurrentIndex(m_curIndex);
    popup->setElementData(selected);
    popup->setPlateRectMap(areas);
    popup->setElementCountMap(counts);
    popup->initPlateButtons(plates, sizes, papers, elements, paperModes, labels);
    popup->setFixedSize(700, 480);
    // Centres the popup in its host: in a host of 1200 by 800 it lands at (250, 160).
    popup->move(host->width() / 2 - popup->width() / 2, host->height() / 2 - popup->height() / 2);
    popup->show();
    popup->raise();
    popup->setFocus();

    // The mat can be deleted while the popup is open. The pointer then turns null, which
    // moveToPlate and requestNewPlate both test for.
    const QPointer<MaterSetWidget> source(current);
    connect(popup, &MovePlateWidget::sig_new, this, [this, popup, source]() { requestNewPlate(popup, source); });
    connect(popup, &MovePlateWidget::sig_movePlate, this, [this, source](int target) { moveToPlate(source, target); });
    connect(popup, &MovePlateWidget::sig_movePlateToast, this, &MakePageWindow::sig_movePlateToast);
    // The mask is lifted when the popup is destroyed, not when it is hidden, so it stays in place
    // while requestNewPlate swaps the popup for the chooser.
    connect(popup, &QObject::destroyed, this, [this]() {
        if (isWhole(this))
            hideMainWindowPopups();
    });

    m_pNextPb->setEnabled(current->hasVisibleElement());
}

void MakePageWindow::moveToPlate(MaterSetWidget* source, int index)
{
    MaterSetWidget* target = m_materSetMap.value(index);
    // These tests come before the first change, so a refused move leaves both mats as they were.
    if (!target || !source || target == source || !hasSelectedElement(source)) {
        qCDebug(lcMake) << "move to mat" << index << "left: no such mat or nothing selected";
        return;
    }
    target->setMovedIn(true);
    // Plate and size are local copies. A new roll length reaches the target only through
    // setPlateData and setPlateSize below.
    STRUCT_BASE_PLATE_DATA plate = target->getPlateData();
    ADAPTER_SIZES_DATA size = target->getPlateSize();
    const STRUCT_PAPER_DATA paper = target->getPaperData();

    ELEMENT_INFO element = source->takeSelectElementData();
    element.isSelected = true;
    const bool paperMode = source->isPaperMode();
    target->arrangeElements();
    const QRectF area = checkPlateArea(plate, size, paper, paperMode);
    if (placeMovedElement(element, plate, area)) {
        target->setPlateData(plate);
        // a roll's size is its length: the old one would shorten it again
        size.height = plate.plateHeight;
        target->setPlateSize(size);
    } else {
        // not on top of the elements the mat holds already
        target->placeBesideOthers(element, area);
    }
    target->addElementData(element, false, isGeneralKind(plate.plateType));
    // The pen colour is set after the element has been added, using the target's own colour. Paper
    // mode leaves it alone.
    if (!paperMode)
        target->updatePenColor(plate.colour2);
    target->refresh(false);
    scrollCardIntoView(target);
    slot_selectChange(index, target->getPlateData(), target->getElementDatas());
    rebuildPlateStrip();
}

void MakePageWindow::requestNewPlate(MovePlateWidget* popup, MaterSetWidget* source)
{
    if (!popup || !source || !hasSelectedElement(source))
        return;
    // Hidden rather than closed, since its colours are still to be read and a cancel in the
    // chooser shows it again.
    popup->hide();
    const QPointer<MovePlateWidget> guardedPopup(popup);
    if (source->isPaperMode()) {
        hideMainWindowPopups();
        makeMovedPlate(source, true, false, false, true, QString());
        // the popup's work is done: it goes with its buttons
        popup->close();
        return;
    }

    showMainWindowMask();
    QWidget* host = popupHost();
    auto* chooser = new MoveNewPlateWidget(host);
    m_pNewPlateChooser = chooser;
    if (host->height() >= kChooserHeight)
        chooser->setFixedSize(kChooserWidth, kChooserHeight);
    else
        chooser->setFixedSize(kChooserWideWidth, host->height());
    const QList<QColor> colours = popup->getColorList();
    chooser->initUi(colours, popup->getCurrentColor());
    // The width must be final before the move below, which centres by it. Eight colours already
    // need the wider size.
    if (colours.size() > kChooserColoursPerRow)
        chooser->setFixedWidth(kChooserWideWidth);
    chooser->move(host->width() / 2 - chooser->width() / 2, host->height() / 2 - chooser->height() / 2);
    chooser->show();
    chooser->raise();
    chooser->setFocus();

    const QPointer<MaterSetWidget> guardedSource(source);
    connect(chooser, &MoveNewPlateWidget::sig_cancel, this, [this, guardedPopup]() {
        if (!guardedPopup)
            return;
        // The host is asked for again because the window may have been resized while the chooser
        // was open.
        QWidget* frame = popupHost();
        guardedPopup->move(frame->width() / 2 - guardedPopup->width() / 2,
                           frame->height() / 2 - guardedPopup->height() / 2);
        guardedPopup->show();
        guardedPopup->raise();
        guardedPopup->setFocus();
    });
    connect(chooser, &MoveNewPlateWidget::sig_colorChanged, this,
            [this, guardedSource, guardedPopup, chooser](QString color) {
                // The mat is made first, while the chooser that sent the colour is still open;
                // then the mask is lifted and both popups are closed.
                if (guardedSource)
                    makeNewPlateOfColour(guardedSource, color);
                hideMainWindowPopups();
                chooser->close();
                if (guardedPopup)
                    guardedPopup->close();
            });
    // the page's pointer to the chooser clears itself when the chooser goes
}

// The source's label decides which kinds the new card offers: "need" gives card and general,
// "general" gives general alone. For other labels setFlags is false, so the three values after it
// are ignored and the card keeps its own defaults.
void MakePageWindow::makeNewPlateOfColour(MaterSetWidget* source, const QString& color)
{
    const QString label = source->getPlateLabel();
    if (label == QLatin1String("need"))
        makeMovedPlate(source, true, false, true, true, color);
    else if (label == QLatin1String("general"))
        makeMovedPlate(source, true, false, false, true, color);
    else
        makeMovedPlate(source, false, true, true, true, color);
}

// Takes the selected element out of the source and builds a new mat around it with the source's
// plate, size and paper. An empty colour keeps the source's colour2 and pen.
void MakePageWindow::makeMovedPlate(MaterSetWidget* source, bool setFlags, bool showNone, bool showCard,
                                    bool showGeneral, const QString& color)
{
    if (!hasSelectedElement(source))
        return;
    ELEMENT_INFO element = source->takeSelectElementData();
    element.isSelected = true;
    // A provisional number: a source at position 2 gives 3. The renumbering below replaces it by
    // the card's real place in the column, and it is then read again.
    int number = m_pMaterFlowLayout->indexOf(source) + 1;

    auto* card = new MaterSetWidget(this);
    if (setFlags)
        card->setDisplayFlags(showNone, showCard, showGeneral);
    const ADAPTER_SIZES_DATA size = source->getPlateSize();
    const STRUCT_PAPER_DATA paper = source->getPaperData();
    STRUCT_BASE_PLATE_DATA plate = source->getPlateData();
    if (!color.isEmpty())
        plate.colour2 = color.toUpper();
    // the new mat serves the same group as its source
    card->setPlateLabel(source->getPlateLabel());
    card->setPaperMode(source->isPaperMode());
    card->setPlateData(plate);
    card->initWin();
    card->setPlateSize(size);
    card->setPaperData(paper);
    card->setPlateIndex(number);
    card->setIndex(number);
    card->addElementData(element, false, true);
    if (!color.isEmpty())
        card->updatePenColor(color);

    appendToCardColumn(card);
    // With -1 the group assigns a negative id of its own, so button ids here are not mat numbers.
    m_pMaterButtonGroup->addButton(card, -1);
    // Rebuilds the map from the column, so the card must already be appended, and the mat count
    // must be read afterwards.
    renumberCardsByColumn();
    number = card->getPlateIndex();
    connectCard(card);
    m_matCount = m_materSetMap.size();
    m_pMatCountLabel->setText(QString::number(m_matCount));
    rebuildPlateStrip();
    qCDebug(lcMake) << "new mat" << number << "of" << m_matCount;

    const QPointer<MaterSetWidget> guardedCard(card);
    // The card may be gone when the timer fires, hence the guarded pointer. Number and plate are
    // the values from now, while the elements are read at that moment.
    QTimer::singleShot(kNewPlateSelectDelayMs, this, [this, guardedCard, number, plate]() {
        if (guardedCard)
            slot_selectChange(number, plate, guardedCard->getElementDatas());
    });
}

// Numbers the cards from 1 without gaps in column order and makes these numbers the map's keys.
// Numbers held elsewhere, such as m_curIndex, are not adjusted here.
void MakePageWindow::renumberCardsByColumn()
{
    m_materSetMap.clear();
    int number = 0;
    for (int i = 0; i < m_pMaterFlowLayout->count(); ++i) {
        QLayoutItem* item = m_pMaterFlowLayout->itemAt(i);
        auto* card = item ? qobject_cast<MaterSetWidget*>(item->widget()) : nullptr;
        // Items that are not cards use up no number: card, spacer, card gives 1 and 2.
        if (!card)
            continue;
        ++number;
        card->setIndex(number);
        card->setPlateIndex(number);
        m_materSetMap.insert(number, card);
    }
}
