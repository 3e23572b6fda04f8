// The warning card of a layer row: made on the first warning, filled with
// the row's warning, placed beside the row inside the panel, and its
// auto-adjust and settings requests passed on.
#include "layerctrlframe.h"

#include "dll_dialog.h"
#include "itemwarnframe.h"
#include "layerctrlframeitem.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {

// Width of the warning card.
constexpr int kCardWidth = 260;

}

// The card is built once and then reused: later calls only refill it. An itemId that m_itemMap
// does not hold ends the call before the refill, so the card keeps its earlier contents and
// position.
void LayerCtrlFrame::slot_showWarn(QString itemId, QString title, QString content, int type, std::wstring id,
                                   QRectF rect, CUTSIZE size)
{
    if (!m_pWarnDialog) {
        m_pWarnDialog = new Dll_Dialog(QStringLiteral("layerItemWarn"), this);
        m_pWarnDialog->setContentMargins(0, 0, 0, 0);
        m_pItemWarnFrame = new ItemWarnFrame(title, content, this);
        m_pItemWarnFrame->setFixedWidth(kCardWidth);
        m_pWarnDialog->addContentWidget(m_pItemWarnFrame);
        // Connected inside the creation branch, so a second warning does not add a second
        // connection and emit the panel's signals twice.
        connect(m_pItemWarnFrame, &ItemWarnFrame::sig_changePage, this, [this] {
            m_pWarnDialog->close();
            emit sig_changePage();
        });
        connect(m_pItemWarnFrame, &ItemWarnFrame::sig_autoSize, this,
                [this](std::wstring elementId, QRectF oversize, CUTSIZE target) {
                    m_pWarnDialog->close();
                    emit sig_autoSize(elementId, oversize, target);
                });
    }
    LayerCtrlFrameItem* row = m_itemMap.value(itemId);
    if (!row)
        return;
    m_pItemWarnFrame->setWarnData(id, rect, size);
    m_pItemWarnFrame->setType(type);
    m_pItemWarnFrame->setContent(content);
    m_pItemWarnFrame->setTitle(title);
    m_pItemWarnFrame->adjustSize();
    // The frame has to be adjusted to its new text first, because the placement below works with
    // the dialog's resulting width and height.
    m_pWarnDialog->setFixedSize(m_pItemWarnFrame->size());

    const int x = row->x() + width() / 2 - m_pWarnDialog->width() / 2;
    // Row positions count from the top of the scrolled content, so the scroll value is taken off.
    // With row y 620, scroll 500, card height 100 and row height 62, y is 620 - 500 + 100 + 31 =
    // 251. In a panel 300 high the card would end at 351, so y becomes 200.
    int y = row->y() - m_pLayerScrollArea->verticalScrollBar()->value() + m_pWarnDialog->height() + row->height() / 2;
    if (y + m_pWarnDialog->height() > height())
        y = height() - m_pWarnDialog->height();
    m_pWarnDialog->move(x, y);
    m_pWarnDialog->show();
    m_pWarnDialog->raise();
}

void LayerCtrlFrame::closeWarnDialog()
{
    if (m_pWarnDialog)
        m_pWarnDialog->close();
}

void LayerCtrlFrame::placeWarnDialogOnResize()
{
    if (!m_pWarnDialog)
        return;
    int y = m_pWarnDialog->y();
    if (y + m_pWarnDialog->height() > height())
        y = height() - m_pWarnDialog->height();
    // Centres the card on the panel's width, without using the row's x; the height changes only
    // when the card would pass the bottom edge.
    m_pWarnDialog->move(width() / 2 - m_pWarnDialog->width() / 2, y);
}
