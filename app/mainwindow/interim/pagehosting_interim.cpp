// Page hosting as far as the canvas page needs it, built only while the
// window's own page hosting (klmainwindow_pages.cpp) is not in the tree: the
// canvas tab, entering a page, going back and the upper bar's visibility.
#include "klmainwindow.h"

#include "windowtabbutton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWidget>
#include <QStackedWidget>

// Moves the page to the end of the history instead of adding it twice, so last() is the page
// entered most recently. With main and canvas in the history, entering main leaves canvas, main.
void KLMainWindow::enterPage(int page)
{
    m_currentPage = page;
    m_pageHistory.removeOne(page);
    m_pageHistory.append(page);
}

void KLMainWindow::removeFromHistory(std::initializer_list<int> pages)
{
    // Runs from the back so that a removal does not shift the entries still to be checked.
    for (int i = m_pageHistory.size() - 1; i >= 0; --i) {
        if (std::find(pages.begin(), pages.end(), m_pageHistory.at(i)) != pages.end())
            m_pageHistory.removeAt(i);
    }
}

void KLMainWindow::goBack()
{
    // Shows whatever the history ends with, so a page being left has to be taken out first, as
    // closeCanvas does; otherwise it would be shown again.
    if (m_pageHistory.isEmpty() || m_pageHistory.last() == Page_Main)
        showMainPage();
    else if (m_pageHistory.last() == Page_Canvas)
        showCanvasView();
}

void KLMainWindow::showMainPage()
{
    enterPage(Page_Main);
    if (WindowTabButton* home = m_tabButtons.value(0))
        home->setChecked(true);
    if (m_pageStack)
        m_pageStack->hide();
    hideUpperBar();
}

void KLMainWindow::placeWebPanelFirst() {}

void KLMainWindow::showUpperBar()
{
    if (m_upperBar)
        m_upperBar->show();
}

void KLMainWindow::hideUpperBar()
{
    if (m_upperBar)
        m_upperBar->hide();
}

void KLMainWindow::addTab(int pageType)
{
    if (pageType != Page_Canvas)
        return;
    // Closing the canvas only hides its tab, so the tab under key 1 is reused here. Building
    // another would replace that entry and leave the old tab in the layout.
    if (WindowTabButton* tab = m_tabButtons.value(1)) {
        if (tab->isHidden())
            tab->show();
        tab->setChecked(true);
        return;
    }
    WindowTabButton* tab = makeTitleTab(QString(), 100, 150, tr("cut_Untitled"),
                                        QStringLiteral(":/images/main_title/canvas.png"), 0);
    tab->setClosable(true);
    tab->setKeepOnClose(true);
    tab->setCheckable(true);
    tab->setProperty("page", QStringLiteral("canvas"));
    tab->setProperty("tab_type", QStringLiteral("canvas"));
    m_tabGroup->addButton(tab);
    m_tabLayout->addWidget(tab);
    m_tabButtons.insert(1, tab);
    tab->setChecked(true);
    // The click closes nothing by itself: it tells the main page, with the unsaved state read at
    // that moment.
    connect(tab, &WindowTabButton::sig_close, this, [this, tab] {
        const QJsonObject flags{{QStringLiteral("inMake"), false}, {QStringLiteral("canvasChange"), tab->isDirty()}};
        sendToWebPage(m_mainPageUrl, QStringLiteral("onCloseCanvasClick"),
                      QJsonDocument(flags).toJson(QJsonDocument::Indented));
    });
}
