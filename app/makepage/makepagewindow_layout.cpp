// Laying the design out on mats. Not built yet: the make data, mat changes,
// selection and copies leave the page as it is.
#include "makepagewindow.h"
#include "makepagewindow_p.h"

#include "canvasview.h"
#include "gridpreviewpage.h"
#include "makehideelementlistframe.h"
#include "matersetwidget.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

// Keeps the page state behind mat and copy changes: the plate with its work rectangle, the current
// index and the number of copies. A count typed into the field is clamped in slot_makeCountChange
// and goes on through slot_apply to makeApply, which stores it in m_makeCount. A plate change ends
// in setPlateData, so plate and rectangle are replaced together. showGrid brings back the grid
// page with no card checked or current.
void MakePageWindow::setElementDatas(QMap<int, QList<STRUCT_ELEMENT_DATA> > elements, const QString& projectId,
                                     ProjectJsonInfo projectInfo)
{
    Q_UNUSED(elements)
    Q_UNUSED(projectId)
    Q_UNUSED(projectInfo)
}

void MakePageWindow::setPlateData(STRUCT_BASE_PLATE_DATA plateData)
{
    m_plateData = plateData;
    m_plateRect = getPlateWorkRect(plateData);
}

void MakePageWindow::buildMaterSets(int& cardNumber, const QString& plateLabel, const QString& matColor,
                                    const QList<STRUCT_ELEMENT_DATA>& elements)
{
    Q_UNUSED(cardNumber)
    Q_UNUSED(plateLabel)
    Q_UNUSED(matColor)
    Q_UNUSED(elements)
}

void MakePageWindow::rebuildPlateStrip() {}

void MakePageWindow::makeApply(int copies)
{
    emit sig_showLoading();
    // slot_apply passes the field's number on unclamped, so the limits are held here as well: 0
    // becomes 1.
    m_makeCount = qBound(1, copies, kMaxCopies);
}

void MakePageWindow::arrangeCopies(int& matNumber, MatElements& mats, ApplyBatches& batches,
                                   QMap<int, ELEMENT_INFO>& batch, QList<ELEMENT_INFO> copies)
{
    Q_UNUSED(matNumber)
    Q_UNUSED(mats)
    Q_UNUSED(batches)
    Q_UNUSED(batch)
    Q_UNUSED(copies)
}

void MakePageWindow::slot_selectChange(int index, BASE_PLATE_DATA plateData, QMap<int, ELEMENT_INFO> datas)
{
    Q_UNUSED(plateData)
    Q_UNUSED(datas)
    m_curIndex = index;
}

void MakePageWindow::slot_plateChanged(BASE_PLATE_DATA plateData)
{
    setPlateData(plateData);
}

void MakePageWindow::slot_plateSizeChanged(int index, ADAPTER_SIZES_DATA plateSizeData, bool isReset)
{
    Q_UNUSED(index)
    Q_UNUSED(plateSizeData)
    Q_UNUSED(isReset)
}

void MakePageWindow::slot_materChanged(int index, PAPER_DATA paperData)
{
    Q_UNUSED(index)
    Q_UNUSED(paperData)
}

void MakePageWindow::slot_makeCountChange()
{
    // The field is unhooked while its text is rewritten, so that the write does not come back as
    // another edit; hooking it up again has to stay the last step.
    connectCountEdit(false);
    // Empty or non-numeric text reads as 0, which the clamp below turns into one copy.
    int copies = m_pCountEdit->text().toInt();
    copies = qBound(1, copies, kMaxCopies);
    m_pCountEdit->setText(QString::number(copies));
    setCountButtons(copies);
    slot_apply();
    connectCountEdit(true);
}

void MakePageWindow::slot_apply()
{
    const int copies = m_pCountEdit->text().toInt();
    if (copies != m_makeCount)
        makeApply(copies);
}

void MakePageWindow::slot_mirror()
{
    m_pCanvasView->mirrorElements();
}

void MakePageWindow::slot_cancel()
{
    emit sig_cancel();
}

void MakePageWindow::onButtonToggled(QAbstractButton* button, bool checked)
{
    // Unchecking the other buttons below can bring this handler back with checked false; returning
    // here ends that round.
    if (!checked)
        return;
    for (QAbstractButton* other : m_pMaterButtonGroup->buttons()) {
        if (other != button && other->isChecked())
            other->setChecked(false);
    }
}

void MakePageWindow::pickMat(int index)
{
    Q_UNUSED(index)
}

void MakePageWindow::moveMat(int toIndex, int fromIndex)
{
    Q_UNUSED(toIndex)
    Q_UNUSED(fromIndex)
}

void MakePageWindow::showGrid()
{
    m_pStackedWidget->setCurrentIndex(1);
    m_pScaleFrame->hide();
    if (m_pHideElementFrame) {
        m_pHideElementFrame->hide();
        m_pHiddenPb->hide();
    }
    layoutPlateStrip();
    for (MaterSetWidget* card : qAsConst(m_materSetMap)) {
        if (!card)
            continue;
        card->setChecked(false);
        card->setCurrent(false);
    }
    m_pGridPreviewPage->clearSelection();
}
