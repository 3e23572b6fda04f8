// The font panel of the design window: made on the first opening, wired to
// the font slots, the loading cover and the sign-in relay.
#include "view_mainwindow.h"

#include "klcanvasmgr.h"
#include "klfontwidget.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "kltoast.h"
#include "editorview.h"
#include "svgutil.h"

using Kalvo::KLToast;
using Kalvo::KLToastEx;

namespace {

constexpr int kNetworkToastMs = 3000;

}

void View_MainWindow::showFontWidget(QString fontId, QString fontName, QPoint pos)
{
    Q_UNUSED(fontName)
    // The picker works on the selected text as a whole: a text under edit
    // (a new one is) leaves its edit, as Escape does, so the toolbar shows
    // its values while the picker is open and after a font is picked, also
    // when a refresh during the edit greyed them.
    if (m_pEditorView)
        m_pEditorView->FinishTextEdit();
    KLMainFrame* frame = KLMainFrame::instance();
    if (frame->mainWindow() && frame->canvasMgr())
        frame->canvasMgr()->slot_closePadSettingWidget();

    auto* panel = qobject_cast<KLFontWidget*>(m_pFontWidget.data());
    if (!panel) {
        panel = new KLFontWidget(frame->mainWindow());
        m_pFontWidget = panel;
        connect(panel, &KLFontWidget::loginFromInvalidLogin, this, &View_MainWindow::loginFromInvalidLogin);
        connect(panel, &KLFontWidget::sig_fontData, this, &View_MainWindow::slot_fontData);
        connect(panel, &KLFontWidget::sig_SVGFontData, this, &View_MainWindow::slot_SVGFontData);
        connect(panel, &KLFontWidget::sig_materialNodeData, this, &View_MainWindow::slot_materialNodeData);
        connect(panel, &KLFontWidget::finishRequest, this, &View_MainWindow::sig_hideLoading);
        connect(panel, &KLFontWidget::loadFont, this, [this] {
            if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
                window->showMaskLayer(true, QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
            if (auto* shown = qobject_cast<KLFontWidget*>(m_pFontWidget.data()))
                shown->setControlsEnabled(false);
        });
        disconnect(this, &View_MainWindow::sig_hideLoading, this, nullptr);
        connect(this, &View_MainWindow::sig_hideLoading, this, [this] {
            if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
                window->hideMaskLayer();
            if (auto* shown = qobject_cast<KLFontWidget*>(m_pFontWidget.data()))
                shown->setControlsEnabled(true);
        });
        connect(panel, &KLFontWidget::networkError, this, [this] {
            emit sig_hideLoading();
            if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
                KLToast::showToastInCurWidget(tr("cut_NetworkError"), KLToastEx::Error, window, false,
                                              kNetworkToastMs);
        });
    }
    panel->setCurrentFontId(fontId);
    panel->setGeometry(pos.x() - 6, pos.y() - 4, panel->width(), panel->height());
    panel->show();
    panel->raise();
    panel->activateWindow();
    panel->setFocus();
}

void View_MainWindow::setFontPanelFontId(const QMap<int, QString>& attrs)
{
    auto* panel = qobject_cast<KLFontWidget*>(m_pFontWidget.data());
    if (!panel)
        return;
    panel->setCurrentFontId(attrs.value(g_svgUtil.GetAttributeId(L"json-font-id")));
}
