// The canvas page's members as far as page switching needs them, built only
// while the canvas page's own source (klmainwindow_canvas.cpp, with the
// canvas manager's klcanvasmgr_pages.cpp) is not in the tree: the page shows
// an empty page stack, closing asks nothing more of the page, and the
// autosave does nothing.
#include "klmainwindow.h"

#include "windowtabbutton.h"

#include "commonmanager.h"
#include "klcanvasmgr.h"

#include "klwebcommon.h"

#include <QStackedWidget>
#include <QWebEngineView>

void KLMainWindow::showCanvasView()
{
    m_enteredFromHome = false;
    if (KLWebCommon* global = CommonManager::globalWebCommon())
        global->changeUpperBarIndex(1);
    placeWebPanelFirst();
    if (WindowTabButton* tab = m_tabButtons.value(1)) {
        if (tab->isHidden())
            tab->show();
        tab->setChecked(true);
        tab->setProperty("page", QStringLiteral("canvas"));
    } else {
        addTab(Page_Canvas);
    }
    if (m_currentPage == Page_Canvas)
        return;
    enterPage(Page_Canvas);
    if (m_mainWebView)
        m_mainWebView->show();
    showUpperBar();
    if (m_pageStack)
        m_pageStack->show();
}

void KLMainWindow::closeCanvas()
{
    sendToWebPage(m_mainPageUrl, QStringLiteral("onCloseCanvasReset"), QByteArray());
    if (WindowTabButton* tab = m_tabButtons.value(1))
        tab->hide();
    m_enteredFromHome = true;
    removeFromHistory({Page_Canvas, Page_Upload, Page_MakeView, Page_MakeExe, Page_MakeFinish});
    goBack();
}

bool KLMainWindow::isCanvasEmpty() const
{
    return true;
}

View_MainWindow* KLMainWindow::getViewMainWindow() const
{
    return nullptr;
}

void KLCanvasMgr::startAutoSave() {}
