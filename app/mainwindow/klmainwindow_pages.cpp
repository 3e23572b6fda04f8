// The content area's pages: the title tabs of the home, canvas and manual
// pages, the switch a tab click asks for (the main page hears of it first),
// page requests from the web pages, the page history, the splitter order and
// the upper bar.
#include "klmainwindow.h"

#include "nodragsplitter.h"
#include "windowtabbutton.h"

#include "commonmanager.h"
#include "jsonfieldreaders.h"
#include "klmainframe.h"

#include "common.h"
#include "kltrack.h"
#include "klhelper.h"
#include "klwebcommon.h"
#include "logcategories.h"

#include <QButtonGroup>
#include <QDebug>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWidget>
#include <QStackedWidget>
#include <QTimer>
#include <QWebEngineView>

#include <algorithm>
#include <iterator>

namespace {

// A tab's switch reaches the native pages this long after the main page
// heard of it.
constexpr int kTabSwitchDelayMs = 100;
// Width of the page stack when it stands left of the web page.
constexpr int kNarrowStackWidth = 320;
// Longest request text a page may hand over; beyond it the text reads as empty.
constexpr int kMaxRequestText = 1 << 20;

QString tabPage(const WindowTabButton* tab)
{
    return tab ? tab->property("page").toString() : QString();
}

QJsonObject parseObject(const QString& text)
{
    if (text.size() > kMaxRequestText)
        return QJsonObject();
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

}

WindowTabButton* KLMainWindow::checkedTab() const
{
    return qobject_cast<WindowTabButton*>(m_tabGroup ? m_tabGroup->checkedButton() : nullptr);
}

void KLMainWindow::enterPage(int page)
{
    m_currentPage = page;
    m_pageHistory.removeOne(page);
    m_pageHistory.append(page);
    // Every page but the canvas hides the AI chat panel.
    if (page != Page_Canvas)
        updateAiChatPanel();
}

void KLMainWindow::removeFromHistory(std::initializer_list<int> pages)
{
    for (int i = m_pageHistory.size() - 1; i >= 0; --i) {
        if (std::find(pages.begin(), pages.end(), m_pageHistory.at(i)) != pages.end())
            m_pageHistory.removeAt(i);
    }
}

void KLMainWindow::addTab(int pageType)
{
    struct TabSpec
    {
        int key;
        int maxWidth;
        const char* title;
        const char* icon;
        const char* kind;   // "page" and "tab_type"; none for the manual
        bool closable;
        bool keepOnClose;
        void (KLMainWindow::*clicked)();
        void (KLMainWindow::*closed)();
    };
    static const TabSpec specs[] = {
        {0, 170, QT_TR_NOOP("cut_Home"), ":/images/main_title/homepage.png", "main", false, false,
         &KLMainWindow::onHomeTabClicked, nullptr},
        {1, 150, QT_TR_NOOP("cut_Untitled"), ":/images/main_title/canvas.png", "canvas", true, true,
         &KLMainWindow::onCanvasTabClicked, &KLMainWindow::onCanvasTabClosed},
        {3, 150, QT_TR_NOOP("cut_Manual"), ":/images/main_title/manual.png", nullptr, true, false,
         &KLMainWindow::onManualTabClicked, &KLMainWindow::onManualTabClosed},
    };
    const int key = pageType == Page_Main ? 0 : pageType == Page_Canvas ? 1 : pageType == Page_Manual ? 3 : -1;
    const auto spec = std::find_if(std::begin(specs), std::end(specs),
                                   [key](const TabSpec& candidate) { return candidate.key == key; });
    if (spec == std::end(specs))
        return;
    if (WindowTabButton* tab = m_tabButtons.value(key)) {
        if (tab->isHidden())
            tab->show();
        // the home tab keeps its checked state
        if (key != 0)
            tab->setChecked(true);
        return;
    }
    WindowTabButton* tab = makeTitleTab(QString(), 100, spec->maxWidth, tr(spec->title),
                                        QString::fromLatin1(spec->icon), 0);
    tab->setClosable(spec->closable);
    tab->setKeepOnClose(spec->keepOnClose);
    tab->setCheckable(true);
    if (spec->kind) {
        tab->setProperty("page", QString::fromLatin1(spec->kind));
        tab->setProperty("tab_type", QString::fromLatin1(spec->kind));
    }
    m_tabGroup->addButton(tab, -1);
    m_tabLayout->addWidget(tab);
    m_tabButtons.insert(key, tab);
    if (key == 1)
        showCanvasTabTitle();
    tab->show();
    tab->setChecked(true);
    connect(tab, &QPushButton::clicked, this, spec->clicked);
    if (spec->closed)
        connect(tab, &WindowTabButton::sig_close, this, spec->closed);
}

void KLMainWindow::onHomeTabClicked()
{
    m_enteredFromHome = true;
    const QString page = tabPage(m_tabButtons.value(0));
    qCDebug(lcMainWindow) << "home page" << page;
    if (page == QLatin1String("main"))
        titlerbarClick(Page_Main);
    else if (page == QLatin1String("upload"))
        titlerbarClick(Page_Upload);
}

void KLMainWindow::onCanvasTabClicked()
{
    qCDebug(lcMainWindow) << "canvas page";
    m_enteredFromHome = false;
    if (Common::Instance()->getQuitGuide()) {
        titlerbarClick(Page_Canvas);
        return;
    }
    static const QHash<QString, int> pages = {
        {QStringLiteral("canvas"), Page_Canvas},        {QStringLiteral("upload"), Page_Upload},
        {QStringLiteral("make_view"), Page_MakeView},   {QStringLiteral("make_exe"), Page_MakeExe},
        {QStringLiteral("make_finish"), Page_MakeFinish},
    };
    const QString page = tabPage(m_tabButtons.value(1));
    if (pages.contains(page))
        titlerbarClick(pages.value(page));
}

void KLMainWindow::onManualTabClicked()
{
    qCDebug(lcMainWindow) << "product manual";
    showManualView();
}

void KLMainWindow::onManualTabClosed()
{
    m_pageHistory.removeAll(Page_Manual);
    goBack();
}

void KLMainWindow::onCanvasTabClosed()
{
    WindowTabButton* tab = m_tabButtons.value(1);
    const QString page = tabPage(tab);
    qCDebug(lcMainWindow) << "close canvas tab" << page;
    const bool dirty = tab && tab->isDirty();
    const auto askPage = [this](bool inMake, bool canvasChange) {
        const QJsonObject flags{{QStringLiteral("inMake"), inMake}, {QStringLiteral("canvasChange"), canvasChange}};
        sendToWebPage(m_mainPageUrl, QStringLiteral("onCloseCanvasClick"),
                      QJsonDocument(flags).toJson(QJsonDocument::Indented));
    };
    if (page == QLatin1String("canvas")) {
        askPage(false, dirty);
    } else if (page == QLatin1String("upload")) {
        if (dirty) {
            askPage(false, true);
        } else {
            titlerbarClick(Page_Main);
            if (tab)
                tab->hide();
        }
    } else if (page == QLatin1String("make_view") || page == QLatin1String("make_exe")
               || page == QLatin1String("make_finish")) {
        askPage(true, dirty);
    } else {
        removeFromHistory({Page_Canvas, Page_Upload, Page_MakeView, Page_MakeExe, Page_MakeFinish});
        goBack();
    }
}

void KLMainWindow::titlerbarClick(const int& pageType)
{
    const int page = pageType;
    qCDebug(lcMainWindow) << "titlerbarClick" << page;
    QString payload;
    switch (page) {
    case Page_Main:
        payload = QStringLiteral("[0, false]");
        break;
    case Page_Canvas:
        payload = QStringLiteral("[1, false, false]");
        break;
    case Page_MakeView:
        payload = QStringLiteral("[1, true]");
        break;
    case Page_MakeExe:
        payload = QStringLiteral("[1, true, true]");
        break;
    case Page_MakeFinish:
        payload = QStringLiteral("[1, true, true]");
        showMakeView(Page_MakeFinish);
        break;
    case Page_Upload: {
        // the upload page learns its owning tab when it exists
        const int owner = m_enteredFromHome ? 0 : 1;
        payload = owner == 0 ? QStringLiteral("[0, false]") : QStringLiteral("[1, false]");
        if (WindowTabButton* tab = m_tabButtons.value(owner))
            tab->setChecked(true);
        break;
    }
    case Page_Manual:
        payload = QStringLiteral("[3, false]");
        break;
    default:
        break;
    }
    if (KLWebCommon* global = CommonManager::globalWebCommon())
        global->sendMsgToWeb(QStringLiteral("MainPage"), QStringLiteral("titlerbarClick"), payload);
    QPointer<KLMainWindow> window(this);
    QTimer::singleShot(kTabSwitchDelayMs, [window, page] {
        if (window)
            window->runPageSwitch(page);
    });
}

void KLMainWindow::runPageSwitch(int page)
{
    switch (page) {
    case Page_Main: {
        Kalvo::KLTrack::refreshMakeSessionId("key_session_id", Kalvo::KLHelper::getDeviceUuid().toStdString());
        if (WindowTabButton* home = m_tabButtons.value(0)) {
            home->setChecked(true);
            // the upload wizard learns it belongs to the home tab once it exists
            if (tabPage(home) == QLatin1String("main"))
                showMainPage();
            else if (tabPage(home) == QLatin1String("upload"))
                showUploadView(-1);
        }
        hideUpperBar();
        break;
    }
    case Page_Canvas:
        showCanvasView();
        break;
    case Page_MakeView:
    case Page_MakeExe:
        showMakeView(Page_Type(page));
        break;
    case Page_Upload:
        showUploadView(-1);
        break;
    case Page_Manual:
        showManualView();
        break;
    default:
        break;
    }
}

void KLMainWindow::showTargetPage(int page_type, QString data)
{
    switch (page_type) {
    case Page_Main:
        showMainPage();
        break;
    case Page_Canvas:
        showCanvasView();
        break;
    case Page_MakeView:
    case Page_MakeExe:
    case Page_MakeFinish:
        showMakeView(Page_Type(page_type));
        break;
    case Page_Upload: {
        // only the upload page reads the data (its return index)
        JsonParseResult request;
        request.object = parseObject(data);
        showUploadView(jsonInt_preIndex(request));
        // the upload wizard learns its owner (1 the canvas tab, else 0) once it exists
        if (WindowTabButton* checked = checkedTab())
            setTabPage(checked, QStringLiteral("upload"));
        break;
    }
    case Page_Manual:
        showManualView();
        break;
    case 10:
        showCanvasView();
        openAiCreation();
        break;
    default:
        break;
    }
}

void KLMainWindow::goBack()
{
    if (m_pageHistory.isEmpty()) {
        titlerbarClick(Page_Main);
        return;
    }
    const int page = m_pageHistory.takeLast();
    m_pageHistory.removeAll(page);
    titlerbarClick(page);
}

void KLMainWindow::showMainPage()
{
    if (WindowTabButton* home = m_tabButtons.value(0)) {
        home->setChecked(true);
        setTabPage(home, QStringLiteral("main"));
    }
    if (m_currentPage == Page_Main)
        return;
    enterPage(Page_Main);
    if (m_mainWebView)
        m_mainWebView->show();
    hideUpperBar();
    if (m_pageStack)
        m_pageStack->hide();
}

void KLMainWindow::showManualView()
{
    // the page shown always has its tab, closed or not yet made
    addTab(Page_Manual);
    qCDebug(lcMainWindow) << "to the product manual";
    if (m_currentPage == Page_Manual)
        return;
    enterPage(Page_Manual);
    loadManualPage();
    if (m_mainWebView)
        m_mainWebView->hide();
    hideUpperBar();
    if (m_pageStack)
        m_pageStack->show();
}

void KLMainWindow::hidePageStack()
{
    if (m_pageStack)
        m_pageStack->hide();
}

bool KLMainWindow::isMakePageShown() const
{
    const QString page = tabPage(m_tabButtons.value(1));
    return page == QLatin1String("make_view") || page == QLatin1String("make_exe")
        || page == QLatin1String("make_finish");
}

void KLMainWindow::resetCanvasTabPage()
{
    setTabPage(m_tabButtons.value(1), QStringLiteral("canvas"));
}

void KLMainWindow::showCanvasTabPage()
{
    const QString page = tabPage(m_tabButtons.value(1));
    if (page == QLatin1String("make_view"))
        titlerbarClick(Page_MakeView);
    else if (page == QLatin1String("make_exe"))
        titlerbarClick(Page_MakeExe);
    else if (page == QLatin1String("make_finish"))
        titlerbarClick(Page_MakeFinish);
    else
        titlerbarClick(Page_Canvas);
}

void KLMainWindow::swapSplitterPanels(bool narrowStackFirst)
{
    if (!m_splitter || m_splitter->count() != 2)
        return;
    QWidget* first = m_splitter->widget(0);
    QWidget* second = m_splitter->widget(1);
    const int firstWidth = first->width();
    m_splitter->insertWidget(0, second);
    m_splitter->insertWidget(1, first);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({narrowStackFirst ? kNarrowStackWidth : m_webPanelWidth, firstWidth});
}

void KLMainWindow::placeWebPanelFirst()
{
    if (m_splitter && m_splitter->count() == 2 && m_splitter->widget(0) != m_mainWebView)
        swapSplitterPanels(false);
}

void KLMainWindow::placePageStackFirst()
{
    if (m_splitter && m_splitter->count() == 2 && m_splitter->widget(0) != m_pageStack)
        swapSplitterPanels(true);
}

void KLMainWindow::setWebPanelWidth(QString json)
{
    const QJsonObject request = parseObject(json);
    if (request.contains(QStringLiteral("width"))) {
        // a page may ask for nonsense: keep the width within what a screen
        // holds; anything but a number reads as 0
        const double asked = request.value(QStringLiteral("width")).toDouble();
        m_webPanelWidth = qIsFinite(asked) ? int(qBound(0.0, asked, 16384.0)) : 0;
        if (m_splitter && m_splitter->count() > 0 && m_splitter->widget(0) == m_mainWebView)
            m_splitter->setSizes({m_webPanelWidth});
    }
    updateAiChatPanel();
}

void KLMainWindow::showUpperBar()
{
    if (KLWebCommon* global = CommonManager::globalWebCommon())
        global->setGuide(Common::Instance()->getGuideing(), false);
    if (m_upperBar)
        m_upperBar->show();
}

void KLMainWindow::hideUpperBar()
{
    if (m_upperBar)
        m_upperBar->hide();
}

QQuickWidget* KLMainWindow::upperBar() const
{
    return m_upperBar;
}
