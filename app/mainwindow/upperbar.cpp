// The upper bar's resources and the main window's query of its Make button.
#include "upperbar.h"

#include "klmainwindow.h"

#include "klcanvasmgr.h"
#include "klmainframe.h"

#include <QQuickItem>
#include <QQuickWidget>

void ensureUpperBarResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(upperbar);
        return true;
    }();
    Q_UNUSED(registered)
}

void KLMainWindow::getMakeButtonRect()
{
    if (!m_upperBar || !m_windowFrame)
        return;
    QQuickItem* root = m_upperBar->rootObject();
    if (!root)
        return;
    auto* button = qobject_cast<QQuickItem*>(root->property("makeButton").value<QObject*>());
    if (!button)
        return;
    const QPoint scenePoint = button->mapToScene(QPointF(0, 0)).toPoint();
    const QPoint inFrame = m_windowFrame->mapFromGlobal(m_upperBar->mapToGlobal(scenePoint));
    const QRect rect(inFrame - QPoint(5, 5),
                     QSize(int(button->width() + 10), int(button->height() + 10)));
    if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
        emit canvas->sig_getMakeBtnPosition(Kalvo::SKIP_MAKE_BUTTON, rect);
}
