#include "gridpreviewpage.h"

#include "klflowlayout.h"
#include "platepushbutton.h"
#include <QCursor>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kScrollBand = 62;     // pixels at the top and bottom that scroll
constexpr int kScrollStepMs = 50;
constexpr int kVisibleMargin = 50;
enum ScrollDirection { ScrollUp = 0, ScrollNone = 1, ScrollDown = 2 };
}

GridPreviewPage::GridPreviewPage(QWidget* parent)
    : QFrame(parent)
{
    initUi();
    m_pScrollTimer = new QTimer(this);
    m_pScrollTimer->setInterval(kScrollStepMs);
    connect(m_pScrollTimer, &QTimer::timeout, this, &GridPreviewPage::scrollDown);
}

void GridPreviewPage::initUi()
{
    setAcceptDrops(true);
    setMouseTracking(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setStyleSheet(QStringLiteral("QScrollArea{background-color:#FAFAFA;border:none;}"));
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new QFrame(this);
    inner->setStyleSheet(QStringLiteral("QFrame{background-color:#FAFAFA;border:none;}"));
    m_pFlowLayout = new Kalvo::KLFlowLayout(inner, 40, 16, 16);
    m_pScrollArea->setWidget(inner);
    layout->addWidget(m_pScrollArea);
}

void GridPreviewPage::addPlate(int index, STRUCT_BASE_PLATE_DATA plate, ADAPTER_SIZES_DATA plateSize,
                               STRUCT_PAPER_DATA paper, QMap<int, ELEMENT_INFO> elements, QString plateKind,
                               bool paperMode)
{
    if (!m_pFlowLayout)
        return;
    auto* card = new PlatePushButton(this);
    card->setObjectName(QStringLiteral("MAKE_PLATE_PB_FIRST"));
    card->setAcceptDrops(true);
    card->setPlateInfo(index, std::move(plate), std::move(plateSize), std::move(paper), std::move(elements),
                       std::move(plateKind), paperMode);
    m_pFlowLayout->addWidget(card);
    m_plateMap.insert(index, card);
    connect(card, &PlatePushButton::sig_selectIndex, this, &GridPreviewPage::onCardSelected);
    connect(card, &PlatePushButton::sig_curIndex, this, &GridPreviewPage::slot_dragMove);
    connect(card, &PlatePushButton::sig_dropOver, this, &GridPreviewPage::slot_dropOver);
}

void GridPreviewPage::setPlateElementData(int index, QMap<int, ELEMENT_INFO> elements)
{
    if (PlatePushButton* card = m_plateMap.value(index))
        card->setElementData(std::move(elements));
}

void GridPreviewPage::clearPlates()
{
    if (m_pFlowLayout) {
        while (QLayoutItem* item = m_pFlowLayout->takeAt(0)) {
            if (QWidget* widget = item->widget())
                widget->deleteLater();
            delete item;
        }
    }
    m_plateMap.clear();
}

void GridPreviewPage::onCardSelected(int index)
{
    emit sig_selectIndex(index);
    selectPlate(index);
}

void GridPreviewPage::selectPlate(int index)
{
    for (PlatePushButton* card : qAsConst(m_plateMap)) {
        if (card->getPlateIndex() == index) {
            card->setChecked(true);
            m_pScrollArea->ensureWidgetVisible(card, kVisibleMargin, kVisibleMargin);
            m_pScrollArea->horizontalScrollBar()->setValue(0);
        } else {
            card->setChecked(false);
        }
    }
}

void GridPreviewPage::clearSelection()
{
    for (PlatePushButton* card : qAsConst(m_plateMap))
        card->setChecked(false);
}

void GridPreviewPage::hideOverlays()
{
    for (PlatePushButton* card : qAsConst(m_plateMap))
        card->hideOverlay();
}

void GridPreviewPage::movePlate(int index, int targetPosition)
{
    PlatePushButton* card = m_plateMap.value(index);
    if (!card)
        return;
    card->hideOverlay();
    if (targetPosition == -1)
        return;
    m_pFlowLayout->insertToWidget(m_pFlowLayout->indexOf(card), targetPosition);
    card->show();
    renumber();
    ensureCheckedVisible();
}

void GridPreviewPage::slot_dragMove(int index, int fromIndex, bool isLeft)
{
    Q_UNUSED(isLeft);
    const int y = m_pScrollArea->mapFromGlobal(QCursor::pos()).y();
    const int h = m_pScrollArea->height();
    if (y > h - kScrollBand || y < kScrollBand) {
        m_scrollDirection = y > h - kScrollBand ? ScrollDown : ScrollUp;
        if (!m_pScrollTimer->isActive())
            m_pScrollTimer->start();
    } else {
        m_scrollDirection = ScrollNone;
        m_pScrollTimer->stop();
    }

    PlatePushButton* target = m_plateMap.value(index);
    PlatePushButton* dragged = m_plateMap.value(fromIndex);
    if (!target || !dragged)
        return;
    const int to = m_pFlowLayout->indexOf(target);
    m_pFlowLayout->insertToWidget(m_pFlowLayout->indexOf(dragged), to);
    m_dropPosition = to;
}

void GridPreviewPage::renumber()
{
    m_plateMap.clear();
    int count = 0;
    for (int i = 0; i < m_pFlowLayout->count(); ++i) {
        auto* card = qobject_cast<PlatePushButton*>(m_pFlowLayout->itemAt(i)->widget());
        if (!card)
            continue;
        ++count;
        card->setPlateIndex(count);
        m_plateMap.insert(count, card);
    }
}

void GridPreviewPage::ensureCheckedVisible()
{
    if (!m_pScrollArea)
        return;
    for (PlatePushButton* card : qAsConst(m_plateMap)) {
        if (card->isChecked()) {
            m_pScrollArea->ensureWidgetVisible(card, kVisibleMargin, kVisibleMargin);
            return;
        }
    }
}

void GridPreviewPage::slot_dropOver(int index)
{
    renumber();
    ensureCheckedVisible();
    emit sig_dragMove(m_dropPosition, index);
    m_dropPosition = -1;
    if (m_pScrollTimer->isActive())
        m_pScrollTimer->stop();
}

void GridPreviewPage::scrollDown()
{
    QScrollBar* bar = m_pScrollArea ? m_pScrollArea->verticalScrollBar() : nullptr;
    if (!bar)
        return;
    if (m_scrollDirection == ScrollUp && bar->value() > bar->minimum()) {
        bar->setValue(bar->value() - bar->singleStep());
        return;
    }
    if (m_scrollDirection == ScrollDown && bar->value() < bar->maximum()) {
        bar->setValue(bar->value() + bar->singleStep());
        return;
    }
    if (m_scrollDirection == ScrollNone)
        return;
    m_pScrollTimer->stop();
}
