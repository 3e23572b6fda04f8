// The main window's side of the upload wizard: made on first use in the page
// stack, its relays to the canvas, loading and sign-in, and the library
// shown again once the canvas has taken an element.
#include "klmainwindow.h"
#include "windowtabbutton.h"

#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "logcategories.h"
#include "uploadpagewindow.h"
#include "view_mainwindow.h"

#include <QStackedWidget>
#include <QWebEngineView>

// The upper bar and the current page change before the page stack is looked at. The wizard itself
// is made on the first call and reused, while its index and show type are refreshed on later calls
// too.
void KLMainWindow::showUploadView(int preIndex)
{
    placeWebPanelFirst();
    qCDebug(lcMainWindow) << "to the upload page" << preIndex;
    if (m_enteredFromHome)
        hideUpperBar();
    else
        showUpperBar();
    enterPage(Page_Upload);
    if (m_mainWebView)
        m_mainWebView->show();
    if (!m_pageStack)
        return;
    // The relays are connected together with the creation, so they exist once; connecting again on
    // a later call would add a shape twice for one signal.
    if (!m_uploadWindow) {
        m_uploadWindow = new UploadPageWindow(this);
        m_pageStack->addWidget(m_uploadWindow);
        UploadPageWindow* wizard = m_uploadWindow;
        connect(wizard, &UploadPageWindow::showCanvas, this, &KLMainWindow::showCanvasView);
        connect(wizard, &UploadPageWindow::sig_addSvgData, this,
                [this](const QByteArray& bytes, const QString& name, bool showCanvas) {
                    if (showCanvas)
                        sendToWebPage(m_mainPageUrl, QStringLiteral("JumpPage"),
                                      QByteArrayLiteral("MainPage/Canvas/Project"));
                    // The design window is tested after initCanvasPage(), so the shape goes to
                    // whichever window exists by then and is dropped if there is none.
                    initCanvasPage();
                    if (m_designWindow)
                        m_designWindow->slot_addSVGShapeData(bytes, name, QString(), MaterialUserSvg);
                });
        if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr()) {
            connect(wizard, &UploadPageWindow::loginFromInvalidLogin, canvas, &KLCanvasMgr::onLoginFromInvalidLogin);
            connect(wizard, &UploadPageWindow::sig_showLoading, canvas, &KLCanvasMgr::slot_showLoading);
            connect(wizard, &UploadPageWindow::sig_hideLoading, canvas, &KLCanvasMgr::slot_hideLoading);
        }
    }
    m_uploadWindow->setPreIndex(preIndex);
    // The show type is 1 when the checked tab is the one stored under 1, otherwise 0. With no
    // checked tab the wizard keeps its earlier type.
    if (WindowTabButton* checked = checkedTab())
        m_uploadWindow->setShowType(checked == m_tabButtons.value(1) ? 1 : 0);
    m_pageStack->setCurrentWidget(m_uploadWindow);
    m_pageStack->show();
}

void KLMainWindow::showUploadImageLibrary(bool show)
{
    // A wizard that is not the stack's current page is not visible, so the request is dropped, not
    // remembered.
    if (m_uploadWindow && m_uploadWindow->isVisible())
        m_uploadWindow->showImageLibrary(show);
}

void KLMainWindow::notifyElementLoaded(bool loaded)
{
    qCDebug(lcMainWindow) << "elements loaded" << loaded << (m_currentPage == Page_Upload);
    if (m_uploadWindow && m_uploadWindow->isVisible())
        m_uploadWindow->showImageLibrary(loaded);
}
