// The make page's event handlers: the zoom frame's hover, a press outside
// the page ending a card drag, placing the floating controls on show and
// resize, and drops of the page's own mat cards.
#include "makepagewindow.h"
#include "makepagewindow_p.h"

#include "canvasview.h"
#include "devicecommon.h"
#include "gridpreviewpage.h"
#include "klflowlayout.h"
#include "makeeditplatewidget.h"
#include "makeindicator.h"
#include "matersetwidget.h"

#include "logcategories.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

using namespace makepage;

namespace {

// Set until the first make page of the run has been shown.
bool g_firstShowPending = true;

// The plate editor's width and its tallest height.
constexpr int kEditorWidth = 560;
constexpr int kEditorMaxHeight = 714;

void centreOn(QWidget* widget, const QWidget* reference)
{
    if (widget && reference)
        widget->move((reference->width() - widget->width()) / 2, (reference->height() - widget->height()) / 2);
}

}

bool MakePageWindow::isFirstShowPending()
{
    return g_firstShowPending;
}

int MakePageWindow::cardDropIndex(const QMimeData* mime)
{
    if (!mime || !mime->hasFormat(QLatin1String(kCardMimeType)))
        return -1;
    // bytes that are no decimal number give 0
    return mime->data(QStringLiteral("index")).toInt();
}

bool MakePageWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_pScaleFrame && (type == QEvent::Enter || type == QEvent::Leave)) {
        const bool hover = type == QEvent::Enter;
        for (QWidget* child : m_pScaleFrame->findChildren<QWidget*>()) {
            child->setProperty("hover", hover);
            child->style()->unpolish(child);
            child->style()->polish(child);
            child->update();
        }
    } else if (type == QEvent::MouseButtonPress && watched != m_pScaleFrame && watched->isWidgetType()) {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPos();
        QWidget* under = QApplication::widgetAt(global);
        while (under && under->window() != window())
            under = under->parentWidget();
        const bool inside = under && QRect(mapToGlobal(QPoint(0, 0)), size()).contains(global);
        if (!inside) {
            m_scrollDirection = 1;
            m_pScrollTimer->stop();
            if (m_pIndicator) {
                m_pMaterFlowLayout->removeWidget(m_pIndicator);
                m_pIndicator->hide();
            }
            m_pGridPreviewPage->hideOverlays();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MakePageWindow::mouseReleaseEvent(QMouseEvent* event)
{
    m_scrollDirection = 1;
    m_pScrollTimer->stop();
    QWidget::mouseReleaseEvent(event);
}

void MakePageWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
}

void MakePageWindow::resizeEvent(QResizeEvent* event)
{
    qCDebug(lcMake) << "MakePageWindow=========resizeEvent==========";
    QWidget::resizeEvent(event);
    placeHideElementFrame();
    m_pCanvasView->updateViewRect();
    QWidget* content = contentWidgetOf(this);
    if (m_pWarnDialog && content)
        m_pWarnDialog->move(content->rect().center() - m_pWarnDialog->rect().center());
    if (m_pEditPlateWidget) {
        m_pEditPlateWidget->setFixedSize(kEditorWidth,
                                         content ? qMin(kEditorMaxHeight, content->height()) : kEditorMaxHeight);
        centreOn(m_pEditPlateWidget, this);
    }
    if (m_pCenterPopup && m_pCenterPopup->isVisible())
        centreOn(m_pCenterPopup, this);
    if (m_pCuttingMask)
        m_pCuttingMask->setGeometry(0, 0, width(), height());
    placeScaleFrame();
    placeHiddenButton();
    placeNextButton();
    if (content) {
        for (QWidget* dialog : {m_pDisconnectDialog.data(), m_pCheckDialog.data()}) {
            if (dialog)
                dialog->setGeometry(0, 0, content->width(), content->height());
        }
    }
    layoutPlateStrip();
}

void MakePageWindow::showEvent(QShowEvent* event)
{
    qCDebug(lcMake) << "MakePageWindow=========showEvent==========";
    QWidget::showEvent(event);
    // a window restored from its icon shows the page again: no change
    if (!event->spontaneous())
        DeviceViews::setMakePageShown(true);
    if (g_firstShowPending) {
        m_pCanvasView->updateViewRect();
        g_firstShowPending = false;
    }
    placeScaleFrame();
    placeHiddenButton();
    placeNextButton();
    layoutPlateStrip();
    emit changeMakeMode();
}

void MakePageWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        DeviceViews::setMakePageShown(false);
    qCDebug(lcMake) << "MakePageWindow=========hideEvent==========" << m_bCutting;
}

// A card of this page: the drag data comes from one of the page's own cards
// (a drag from another window or process is never a card move).
static bool isOwnCardDrag(const MakePageWindow* page, const QMimeData* mime, QObject* source)
{
    if (MakePageWindow::cardDropIndex(mime) < 0)
        return false;
    auto* card = qobject_cast<MaterSetWidget*>(source);
    return card && page->materSetMap().values().contains(card);
}

void MakePageWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (isOwnCardDrag(this, event->mimeData(), event->source())) {
        event->acceptProposedAction();
        m_pDragMime = event->mimeData();
    }
}

void MakePageWindow::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_scrollDirection = 1;
    m_pScrollTimer->stop();
    if (m_pIndicator) {
        m_pMaterFlowLayout->removeWidget(m_pIndicator);
        m_pIndicator->hide();
    }
    m_pDragMime = nullptr;
    QWidget::dragLeaveEvent(event);
}

void MakePageWindow::dropEvent(QDropEvent* event)
{
    m_pDragMime = nullptr;
    if (!isOwnCardDrag(this, event->mimeData(), event->source()))
        return;
    slot_dropOver(cardDropIndex(event->mimeData()));
}
