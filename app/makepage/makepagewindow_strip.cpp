// The plate strip under the mat canvas and the multi-plate grid, rebuilt
// from the mat cards: one plate button and one grid plate per card.
#include "makepagewindow.h"
#include "makepagewindow_p.h"

#include "gridpreviewpage.h"
#include "matersetwidget.h"
#include "platepushbutton.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFrame>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>

using namespace makepage;

namespace {
// Plate buttons and grid plates made in one turn of the event loop; a job of
// hundreds of mats gets the rest over the following turns.
constexpr int kPlatesPerStep = 12;
}

void MakePageWindow::rebuildPlateStrip()
{
    clearPlateStrip();
    m_platePbMap.clear();
    if (m_pPlateStripFrame) {
        // the frame goes after its buttons, its group with it
        retireWidgets({m_pPlateStripFrame});
        m_pPlateStripFrame = nullptr;
        m_pPlateStripLayout = nullptr;
        m_pPlateScrollArea = nullptr;
        m_pPlateScrollBar = nullptr;
    }
    if (m_pPlateButtonGroup) {
        m_pPlateButtonGroup->deleteLater();
        m_pPlateButtonGroup = nullptr;
    }
    m_pPlateStripFrame = createPlateStrip();
    m_pPlateStripFrame->show();
    if (m_pGridPreviewPage->plates().size() > kPlatesPerStep)
        replaceGrid();
    else
        m_pGridPreviewPage->clearPlates();
    m_stripPending = m_materSetMap.keys();
    ++m_stripGeneration;
    addStripPlates(m_stripGeneration);
}

// A grid of many plates is not emptied in place, where every plate taken
// out would renumber all the others: a new grid takes its place and the old
// one's plates go a few dozen a turn.
void MakePageWindow::replaceGrid()
{
    GridPreviewPage* old = m_pGridPreviewPage;
    const int shown = m_pStackedWidget->currentIndex();
    auto* grid = new GridPreviewPage(m_pStackedWidget);
    m_pStackedWidget->insertWidget(m_pStackedWidget->indexOf(old), grid);
    m_pStackedWidget->removeWidget(old);
    m_pStackedWidget->setCurrentIndex(shown);
    connect(grid, &GridPreviewPage::sig_selectIndex, this, &MakePageWindow::pickMat);
    connect(grid, &GridPreviewPage::sig_dragMove, this, &MakePageWindow::moveMat);
    m_pGridPreviewPage = grid;
    disconnect(old, nullptr, this, nullptr);
    QList<QWidget*> plates;
    for (PlatePushButton* plate : old->plates())
        plates.append(plate);
    retireWidgets(plates);
    retireWidgets({old});
}

void MakePageWindow::addStripPlates(int generation)
{
    if (generation != m_stripGeneration)
        return;
    int made = 0;
    while (!m_stripPending.isEmpty() && made < kPlatesPerStep) {
        const int index = m_stripPending.takeFirst();
        MaterSetWidget* card = m_materSetMap.value(index);
        if (!card)
            continue;
        const STRUCT_BASE_PLATE_DATA plate = card->getPlateData();
        const ADAPTER_SIZES_DATA size = card->getPlateSize();
        const STRUCT_PAPER_DATA paper = card->getPaperData();
        const QMap<int, ELEMENT_INFO> elements = card->getElementDatas();
        const QString kind = card->getBasePlateType();
        const bool paperMode = card->isPaperMode();

        auto* button = new PlatePushButton(this);
        button->setObjectName(QStringLiteral("MAKE_PLATE_PB_SECOND"));
        button->setFixedSize(64, 64);
        button->setIconSize(QSize(55, 55));
        button->setPlateInfo(index, plate, size, paper, elements, kind, paperMode);
        connect(button, &PlatePushButton::sig_selectIndex, this, &MakePageWindow::pickMat);
        m_pPlateButtonGroup->addButton(button);
        m_platePbMap.insert(index, button);
        m_pPlateStripLayout->addWidget(button);
        m_pGridPreviewPage->addPlate(index, plate, size, paper, elements, kind, paperMode);
        ++made;
    }

    layoutPlateStrip();
    m_pGridPreviewPage->selectPlate(m_curIndex);
    if (PlatePushButton* current = m_platePbMap.value(m_curIndex))
        current->setChecked(true);
    if (!m_stripPending.isEmpty())
        QTimer::singleShot(0, this, [this, generation] { addStripPlates(generation); });
}
