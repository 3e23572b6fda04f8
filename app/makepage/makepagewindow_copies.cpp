// Copies of the layout: the primary copies repeated, distributed over mat
// numbers by category and mat colour, and the mat cards built ten at a time
// from a timer while the loading mask shows.
#include "makepagewindow.h"
#include "makepagewindow_p.h"

#include "canvasview.h"
#include "cuttypes.h"
#include "klflowlayout.h"
#include "makehideelementlistframe.h"
#include "makeindicator.h"
#include "matersetwidget.h"

#include "common.h"
#include "logcategories.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace makepage;

namespace {

// Works out the whole mat layout first, then builds the widgets from it in steps. makeApply sorts
// the repeated elements into groups and has arrangeCopies turn each group into numbered mats, held
// as mats (what lies on them) and batches (one record per mat). applyBatchStep then runs from a
// single-shot timer that it restarts itself, and finishApply ends the build. m_layoutGeneration
// ties the steps to their build: a step that finds another number drops its work. m_bApplying is
// set in makeApply and cleared after the mask ends, so a second count is turned away meanwhile.
constexpr double k = MakePageWindow::kUnitsPerCm;
constexpr double kGap = MakePageWindow::kGap;
// A roll without mat is laid out over 125 cm.
constexpr double kRollLength = 3543.75;
// Also the divisor in arrangeCopies: 23 mats give batches of 10, 10 and 3.
constexpr int kMatsPerBatch = 10;
// Between two batches, and from the last one to the end of the loading mask.
constexpr int kBatchIntervalMs = 5;
constexpr int kMaskEndDelayMs = 500;

// One visible path is enough to give the whole group the printed area; applyBatchStep asks the
// same question again for each mat by itself.
bool hasVisiblePrintPath(const QList<ELEMENT_INFO>& copies)
{
    for (const ELEMENT_INFO& copy : copies) {
        for (const PATH_INFO& path : copy.pathList) {
            if (path.isVisible && path.cutType == cuttypes::kPrintThenCut)
                return true;
        }
    }
    return false;
}

}

// Computes the layout data at once and leaves the widgets to the timer, so it returns before a new
// card exists. m_makeCount takes the clamped number here, and restoreCopies later puts that number
// back in the field.
void MakePageWindow::makeApply(int copies)
{
    if (m_bApplying) {
        // one build at a time: the field goes back to what is being built
        restoreCopies();
        return;
    }
    copies = qBound(1, copies, kMaxCopies);
    emit sig_showLoading();
    m_makeCount = copies;
    qCDebug(lcMake) << "Copies to make:" << copies;

    QList<ELEMENT_INFO> printList;
    QList<ELEMENT_INFO> cutList;
    QList<ELEMENT_INFO> otherList;
    // The loop variable is a copy, so clearing the selection does not touch m_hideElementList.
    for (ELEMENT_INFO element : qAsConst(m_hideElementList)) {
        element.isSelected = false;
        QList<ELEMENT_INFO>* list = &otherList;
        if (isPrintCutElement(element.elementData))
            list = &printList;
        else if (isCutOrRippleElement(element.elementData))
            list = &cutList;
        list->append(element);
        // The first of the repeats keeps isPrimary as it came, the others lose it. Repeats stay
        // next to each other: 3 copies of A and B give A A A B B B.
        ELEMENT_INFO copy = element;
        copy.isPrimary = false;
        for (int i = 1; i < copies; ++i)
            list->append(copy);
    }

    // From here on, steps left over from an earlier build see a foreign number and stop.
    ++m_layoutGeneration;
    // the strip of the cards that go stops filling; it is built again at the end
    m_stripPending.clear();
    ++m_stripGeneration;
    clearMaterCards(m_pMaterFlowLayout);
    m_materSetMap.clear();
    if (m_pIndicator)
        m_pIndicator->deleteLater();
    makeIndicator();

    // One counter runs through the groups, so numbers go on from print to other to cut, and a
    // batch can hold mats of two groups.
    int matNumber = 0;
    MatElements mats;
    ApplyBatches batches;
    QMap<int, ELEMENT_INFO> batch;
    if (!printList.isEmpty())
        arrangeCopies(matNumber, mats, batches, batch, printList);
    if (!otherList.isEmpty())
        arrangeCopies(matNumber, mats, batches, batch, otherList);
    // QMap sorts its keys; this list keeps the order in which the mat colours first turn up.
    QStringList colours;
    QMap<QString, QList<ELEMENT_INFO> > byColour;
    for (const ELEMENT_INFO& element : qAsConst(cutList)) {
        const QString colour = element.plateData.colour2;
        if (!byColour.contains(colour))
            colours.append(colour);
        byColour[colour].append(element);
    }
    for (const QString& colour : qAsConst(colours))
        arrangeCopies(matNumber, mats, batches, batch, byColour.value(colour));
    // The rest that did not fill a batch. It is empty with 20 mats or with none, and is still
    // appended: applyBatchStep then runs a step without cards and goes on to finishApply, which
    // ends the mask.
    batches.append(batch);

    m_applyBatchIndex = 0;
    m_applyCardCount = 0;
    m_bApplying = true;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    const int generation = m_layoutGeneration;
    connect(timer, &QTimer::timeout, this,
            [this, timer, batches, mats, generation] { applyBatchStep(timer, batches, mats, generation); });
    timer->start(0);

    m_pHiddenPb->hide();
    if (m_pHideElementFrame) {
        m_pHideElementFrame->clearList();
        m_pHideElementFrame->hide();
    }
    m_matCount = matNumber;
    m_pMatCountLabel->setText(QString::number(m_matCount));
}

// Places the copies in the order given, without sorting or going back to earlier mats. The first
// copy's plate and paper data speak for the whole group. matNumber, mats and batch carry on from
// the previous group.
void MakePageWindow::arrangeCopies(int& matNumber, MatElements& mats, ApplyBatches& batches,
                                   QMap<int, ELEMENT_INFO>& batch, QList<ELEMENT_INFO> copies)
{
    if (copies.isEmpty())
        return;
    const ELEMENT_INFO first = copies.first();
    const STRUCT_BASE_PLATE_DATA& plate = first.plateData;
    // A batch is closed by the mat that fills it, at number 10, 20 and so on, so the next mat
    // starts with an empty one.
    const auto newMat = [&] {
        ++matNumber;
        batch.insert(matNumber, first);
        if (matNumber % kMatsPerBatch == 0) {
            batches.append(batch);
            batch.clear();
        }
    };
    const auto addToMat = [&](const ELEMENT_INFO& copy) {
        QMap<int, ELEMENT_INFO>& mat = mats[matNumber];
        ELEMENT_INFO placed = copy;
        // The position on the mat, counted from 0, is also the key in its map.
        placed.index = mat.size();
        mat.insert(placed.index, placed);
    };

    if (isCardKind(plate.plateType)) {
        // With four to a mat, 10 copies take 3 mats: 4, 4 and 2.
        const int perMat = plate.sizeRecord.cardType == QLatin1String("Four") ? 4 : 1;
        for (int i = 0; i < copies.size(); ++i) {
            if (i % perMat == 0)
                newMat();
            addToMat(copies.at(i));
        }
        return;
    }
    newMat();

    // Width and height of the area decide what fits below; its position plays no part.
    QRectF area;
    const bool none = isNoneKind(plate.plateType);
    if (none) {
        area = shrinkByCm(QRectF(0, 0, plate.plateWidth * k, kRollLength), plate.marginRect2);
        area.setHeight(round2(area.height()));
    } else {
        const QRectF base = shrinkByCm(QRectF(0, 0, plate.plateWidth * k, plate.plateHeight * k), plate.marginRect1);
        const STRUCT_PAPER_DATA& paper = first.paperData;
        if (hasVisiblePrintPath(copies)) {
            // On T8 the work insets move the origin and are not taken off the size, which comes
            // from the entry with the plate's size name or, without one, from the paper itself.
            if (Common::Instance()->currentMachineIsT8()) {
                double width = paper.width * k;
                double height = paper.height * k;
                for (const ADAPTER_SIZES_DATA& size : paper.workSizes) {
                    if (size.name == plate.sizeName) {
                        width = size.width * k;
                        height = size.height * k;
                        break;
                    }
                }
                area = QRectF(base.x() + paper.workInsets.x() * k, base.y() + paper.workInsets.y() * k, width, height);
            } else {
                area = shrinkByCm(
                    shrinkByCm(QRectF(base.x(), base.y(), paper.width * k, paper.height * k), paper.markInsets),
                    paper.workInsets);
            }
        } else {
            area = shrinkByCm(QRectF(base.x(), base.y(), first.plateSize.width * k, first.plateSize.height * k),
                              plate.marginRect2);
        }
        area = round2(area);
    }

    // Heights are compared in cm after rounding, which keeps tiny floating-point differences from
    // pushing a copy that just fits onto a new mat.
    const double available = round2(area.height() / k);
    double rowWidth = 0;
    double rowHeight = 0;
    double used = 0;
    for (int i = 0; i < copies.size(); ++i) {
        const ELEMENT_INFO& copy = copies.at(i);
        const QRectF box = copy.path.boundingRect();
        // used is the height of the rows on this mat, rowHeight that of the current row. Taking a
        // gap of 20, an area 1000 wide and boxes of 300 by 200: the widths run 300, 620, 940, then
        // 1260 is too wide, so the fourth box opens a row and used goes from 200 to 420.
        rowWidth += box.width() + (i == 0 ? 0 : kGap);
        if (rowWidth > area.width()) {
            rowWidth = box.width() + kGap;
            rowHeight = box.height();
            used += rowHeight + (i == 0 ? 0 : kGap);
        } else {
            if (i == 0) {
                rowHeight = box.height();
                used += box.height();
            }
            const bool taller = none ? box.height() > rowHeight
                                     : float(round2(box.height())) >= float(round2(rowHeight));
            // A taller copy raises its row, so the difference alone is added: from 200 to 260 adds
            // 60.
            if (taller) {
                used += box.height() - rowHeight;
                rowHeight = box.height();
            }
        }
        if (available >= round2(used / k)) {
            addToMat(copy);
            continue;
        }
        // The copy that did not fit opens the next mat and is not measured again, so one taller
        // than the area still gets placed and the loop moves on.
        newMat();
        rowWidth = box.width() + kGap;
        rowHeight = box.height();
        used = box.height();
        addToMat(copy);
    }
}

// Builds the cards of one batch, lets waiting events run, then restarts the timer or finishes. The
// timer is single-shot, so it cannot start a second step during processEvents below.
void MakePageWindow::applyBatchStep(QTimer* timer, const ApplyBatches& batches, const MatElements& mats,
                                    int generation)
{
    if (generation != m_layoutGeneration) {
        // the page was reset or given new make data meanwhile: this build is over
        timer->deleteLater();
        emit sig_hideLoading();
        return;
    }
    const QMap<int, ELEMENT_INFO> batch = batches.value(m_applyBatchIndex);
    // the column is laid out once for the batch, not once a card shown
    m_pMaterFlowLayout->setEnabled(false);
    for (auto it = batch.cbegin(); it != batch.cend(); ++it) {
        const int number = it.key();
        const ELEMENT_INFO& record = it.value();
        const QMap<int, ELEMENT_INFO> elements = mats.value(number);
        QStringList types;
        for (const ELEMENT_INFO& element : elements) {
            for (const PATH_INFO& path : element.pathList) {
                if (path.isVisible && !types.contains(path.cutType))
                    types.append(path.cutType);
            }
        }
        const bool paperMode = types.contains(cuttypes::kPrintThenCut);

        // made outside the page's window: its form does not walk the page's focus chain
        auto* card = new MaterSetWidget(nullptr);
        if (record.label == QLatin1String("need"))
            card->setDisplayFlags(false, true, true);
        else if (record.label == QLatin1String("general"))
            card->setDisplayFlags(false, false, true);
        card->setPaperMode(paperMode);
        card->setPlateIndex(number);
        card->setPlateLabel(record.label);
        card->setPlateData(record.plateData);
        card->initWin();
        card->setIndex(number);
        card->setPlateSize(record.plateSize);
        card->setPaperData(record.paperData);
        card->setElementDatas(elements, true, true);
        appendToCardColumn(card);
        m_materSetMap.insert(number, card);
        m_pMaterButtonGroup->addButton(card);
        // The first card becomes current unless m_curIndex is 0 or less; mat numbers start at 1,
        // so finishApply then finds no card to show.
        if (number == 1 && m_curIndex > 0) {
            m_curIndex = 1;
            m_pNextPb->setEnabled(!card->isEmpty() && card->hasVisibleElement());
            card->setChecked(true);
            card->setCurrent(true);
        } else {
            card->setChecked(false);
            card->setCurrent(false);
        }
        // The card may be deleted before this call comes up; the QPointer is then null and the
        // call is skipped.
        QPointer<MaterSetWidget> shown(card);
        QTimer::singleShot(0, this, [shown] {
            if (shown)
                shown->updateChildGeometry();
        });
        ++m_applyCardCount;
        connectCard(card);
    }
    m_pMaterFlowLayout->setEnabled(true);
    m_pMaterFlowLayout->activate();
    ++m_applyBatchIndex;
    // the window stays responsive and shows the new cards
    QCoreApplication::processEvents();
    // processEvents may have run a slot that moved the generation on. Calling the method again
    // takes its first branch, which drops the timer and the mask.
    if (generation != m_layoutGeneration) {
        applyBatchStep(timer, batches, mats, generation);
        return;
    }
    if (m_applyBatchIndex < batches.size()) {
        timer->start(kBatchIntervalMs);
        return;
    }
    finishApply(timer);
}

void MakePageWindow::finishApply(QTimer* timer)
{
    timer->stop();
    timer->deleteLater();
    if (MaterSetWidget* card = m_materSetMap.value(m_curIndex)) {
        m_curPlateData = card->getPlateData();
        showCardOnCanvas(card, card->getElementDatas(), false, false);
        scrollCardIntoView(card);
    }
    rebuildPlateStrip();
    const int generation = m_layoutGeneration;
    // The mask goes down even for a build that has been overtaken, since makeApply put it up.
    QTimer::singleShot(kMaskEndDelayMs, this, [this, generation] {
        emit sig_hideLoading();
        if (generation != m_layoutGeneration)
            return;
        // Cleared before slot_next, so a next step held back during the build finds it finished.
        m_bApplying = false;
        if (m_bNextPending) {
            m_bNextPending = false;
            slot_next();
        }
    });
}
