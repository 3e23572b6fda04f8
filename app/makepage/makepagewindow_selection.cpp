// Mat selection and order: one checked card at most, a mat picked on a card,
// in the strip or in the grid, a mat moved in the grid, the grid shown, the
// current card kept in view.
#include "makepagewindow.h"
#include "makepagewindow_p.h"

#include "canvasview.h"
#include "devicemanager.h"
#include "gridpreviewpage.h"
#include "klflowlayout.h"
#include "makehideelementlistframe.h"
#include "makeindicator.h"
#include "matersetwidget.h"
#include "platepushbutton.h"

#include "common.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QFrame>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>

using namespace makepage;

// A toggle to off returns at once, so the unchecking done in the loop below cannot start another
// round of unchecking. The loop looks at the group's own buttons, so a card taken out of the
// group, as compactCards does, is no longer touched here.
void MakePageWindow::onButtonToggled(QAbstractButton* button, bool checked)
{
    if (!checked)
        return;
    for (QAbstractButton* other : m_pMaterButtonGroup->buttons()) {
        if (other != button && other->isChecked())
            other->setChecked(false);
    }
}

void MakePageWindow::slot_selectChange(int index, BASE_PLATE_DATA plateData, QMap<int, ELEMENT_INFO> datas)
{
    sendToMainPage(QStringLiteral("clearFoilTransferStep"), QString());
    // While cutting, the page in the stack, the hidden elements and the strip stay as they are;
    // only the selection moves on. pickMat therefore switches the page itself before it calls this
    // method.
    if (!m_bCutting) {
        m_pStackedWidget->setCurrentIndex(0);
        m_pScaleFrame->show();
        refreshHiddenElements();
        layoutPlateStrip();
    }
    m_curIndex = index;
    m_pGridPreviewPage->selectPlate(index);
    // A map lookup with no entry gives null, so an index without a button in the strip only skips
    // this step.
    if (PlatePushButton* button = m_platePbMap.value(index)) {
        if (!button->isChecked())
            button->setChecked(true);
        m_pPlateScrollArea->ensureWidgetVisible(button, 50, 50);
        // ensureWidgetVisible may also scroll up or down because of its 50 pixel margins; the
        // strip runs sideways, so its vertical position is put back to 0.
        m_pPlateScrollArea->verticalScrollBar()->setValue(0);
    }
    for (MaterSetWidget* each : qAsConst(m_materSetMap)) {
        if (!each)
            continue;
        if (each->getPlateIndex() == index) {
            if (!each->isChecked()) {
                each->setChecked(true);
                each->setCurrent(true);
            }
            scrollCardIntoView(each);
        } else {
            // Cards other than the picked one are cleared on each pass, checked or not, so just
            // the card whose plate index equals index can stay checked and current.
            each->setChecked(false);
            each->setCurrent(false);
        }
    }
    MaterSetWidget* card = m_materSetMap.value(index);

    if (m_bCutting) {
        endWaiting();
        if (card) {
            const MATER_INFO material = card->getMaterInfo();
            bool dropsEnabled = true;
            // An id of -1 stands for a card with no material. A card with a material goes on
            // through slot_materPbClicked and blocks drops on all cards. If the new card has none
            // but the last one had, say id 5 and then -1, the step count restarts and the paper is
            // ejected.
            if (material.id != -1) {
                slot_materPbClicked(QString(), material);
                dropsEnabled = false;
            } else if (m_materInfo.id != -1) {
                m_makeStep = 0;
                ejectPaper();
            }
            // This comes after the test above, which still needs the material of the card that was
            // current before.
            m_materInfo = material;
            emit sig_selectChange(m_materInfo, card->getFoilStyleList(), card->getBasePlateType(),
                                  card->isPrinted());
            for (MaterSetWidget* each : qAsConst(m_materSetMap)) {
                if (each)
                    each->setDropEnabled(dropsEnabled);
            }
        }
    }

    if (!card)
        return;
    m_pCanvasView->setPlateData(plateData);
    m_pCanvasView->setPaperMode(card->isPaperMode());
    if (card->isPaperMode()) {
        m_pCanvasView->setPaperData(card->getPaperData(), false);
    } else {
        const ADAPTER_SIZES_DATA size = card->getPlateSize();
        m_pCanvasView->setPlateSize(size.width, size.height);
    }
    if (card->isMovedIn()) {
        m_pCanvasView->setElementDatas(datas);
    } else {
        // a card shown the first time shows no selected element
        for (ELEMENT_INFO& element : datas)
            element.isSelected = false;
        // datas came in by value, so clearing the selected marks above changes this copy and not
        // the caller's map.
        m_pCanvasView->resetElementDatas(datas);
    }
    showZoom(100);
    m_pZoomOutPb->setEnabled(true);
    m_pZoomInPb->setEnabled(true);
    card->setPlateSize(card->getPlateSize());
    refreshHiddenElements();
    // Next stays disabled for a mat whose elements are all hidden, as for an empty one.
    m_pNextPb->setEnabled(card->hasVisibleElement());
}

void MakePageWindow::slot_plateChanged(BASE_PLATE_DATA plateData)
{
    setPlateData(plateData);
}

void MakePageWindow::slot_mirror()
{
    m_pCanvasView->mirrorElements();
}

void MakePageWindow::pickMat(int index)
{
    // The page is switched before the card is looked up, so the grid closes even when index has no
    // card. When there is one, its own plate and elements are handed to slot_selectChange, which
    // does the real selection.
    m_pStackedWidget->setCurrentIndex(0);
    m_pScaleFrame->show();
    if (!m_bCutting)
        refreshHiddenElements();
    layoutPlateStrip();
    MaterSetWidget* card = m_materSetMap.value(index);
    if (!card)
        return;
    scrollCardIntoView(card);
    slot_selectChange(index, card->getPlateData(), card->getElementDatas());
}

// toIndex is where the grid's drop left the moved mat: the place of the mat
// numbered toIndex + 1, so the moved card goes after the card numbered
// toIndex (before the first one when there is none).
void MakePageWindow::moveMat(int toIndex, int fromIndex)
{
    MaterSetWidget* moved = m_materSetMap.value(fromIndex);
    if (!moved)
        return;
    MaterSetWidget* target = m_materSetMap.value(toIndex);
    // With no target the position is -1, so a move to the front (toIndex 0) inserts at -1 + 1 = 0.
    const int position = target ? m_pMaterFlowLayout->indexOf(target) : -1;
    m_pMaterFlowLayout->insertWidget(toIndex < fromIndex ? position + 1 : position + 2, moved);
    moved->show();

    // The layout now holds the true order, so the map is rebuilt from it and cards are numbered
    // from 1 without holes. Layout items that are not cards, such as the drop indicator, fail the
    // cast and take no number.
    m_materSetMap.clear();
    int n = 0;
    for (int i = 0; i < m_pMaterFlowLayout->count(); ++i) {
        auto* card = qobject_cast<MaterSetWidget*>(m_pMaterFlowLayout->itemAt(i)->widget());
        if (!card)
            continue;
        ++n;
        card->setIndex(n);
        card->setPlateIndex(n);
        m_materSetMap.insert(n, card);
        // The checked card may have a new number after the move, and m_curIndex has to follow it
        // to keep naming the same card.
        if (card->isChecked())
            m_curIndex = n;
    }
    if (m_pIndicator) {
        m_pMaterFlowLayout->removeWidget(m_pIndicator);
        m_pIndicator->hide();
    }
    scrollCardIntoView(moved);

    PlatePushButton* button = m_platePbMap.value(fromIndex);
    if (!button)
        return;
    PlatePushButton* place = m_platePbMap.value(toIndex);
    const int q = place ? m_pPlateStripLayout->indexOf(place) : -1;
    m_pPlateStripLayout->removeWidget(button);
    m_pPlateStripLayout->insertWidget(q + 1, button);
    // The strip's map is rebuilt in the same way as the card map, from layout order and from 1,
    // because slot_selectChange uses one index for both.
    m_platePbMap.clear();
    PlatePushButton* checked = nullptr;
    n = 0;
    for (int i = 0; i < m_pPlateStripLayout->count(); ++i) {
        auto* plate = qobject_cast<PlatePushButton*>(m_pPlateStripLayout->itemAt(i)->widget());
        if (!plate)
            continue;
        ++n;
        plate->setPlateIndex(n);
        m_platePbMap.insert(n, plate);
        if (plate->isChecked())
            checked = plate;
    }
    if (checked) {
        m_pPlateScrollArea->ensureWidgetVisible(checked, 50, 50);
        m_pPlateScrollArea->verticalScrollBar()->setValue(0);
    }
}

void MakePageWindow::showGrid()
{
    m_pStackedWidget->setCurrentIndex(1);
    m_pScaleFrame->hide();
    // The button for hidden elements is hidden together with its frame and shares the frame's null
    // test.
    if (m_pHideElementFrame) {
        m_pHideElementFrame->hide();
        m_pHiddenPb->hide();
    }
    layoutPlateStrip();
    for (MaterSetWidget* card : qAsConst(m_materSetMap)) {
        if (!card)
            continue;
        // No card stays checked while the grid is up, but m_curIndex is left alone and still names
        // the last current mat.
        card->setChecked(false);
        card->setCurrent(false);
    }
    m_pGridPreviewPage->clearSelection();
}

// compactCards starts this through a timer; the index is read when the timer fires, not when it is
// set.
void MakePageWindow::keepCurrentCardInView()
{
    scrollCardIntoView(m_materSetMap.value(m_curIndex));
}
