// The main window's part of the AI design assistant: the controller made
// with the window, the chat side panel on the canvas page, and generated
// drawings going into the design.
#include "klmainwindow.h"

#include "aichatcontroller.h"
#include "nodragsplitter.h"
#include "logcategories.h"
#include "view_mainwindow.h"
#include <QQmlError>
#include <QQuickWidget>
#include <QSplitter>
#include <QUrl>
#include <QWebEngineView>

namespace {

// The chat panel and the web panel beside it share this width.
constexpr int kAiPanelsWidth = 460;

}

// Runs before ensureAiChatWidget() can wire a panel: a panel made while there is no controller
// stays unattached, because later calls return early once it exists. The window is the
// controller's Qt parent and deletes it.
void KLMainWindow::initAiChat()
{
    auto* controller = new AIChatController(this);
    m_aiChatController = controller;
    controller->activate();
}

AIChatController* KLMainWindow::aiChatController() const
{
    return m_aiChatController;
}

QQuickWidget* KLMainWindow::aiChatPanel() const
{
    return m_aiChatPanel;
}

AIImageStyle KLMainWindow::aiStyleById(qint64 styleId) const
{
    if (!m_aiChatController)
        return AIImageStyle();
    return m_aiChatController->styleById(styleId);
}

// Safe to call repeatedly: an existing panel is kept as it is. A new one starts hidden, and
// updateAiChatPanel() decides when it shows.
void KLMainWindow::ensureAiChatWidget()
{
    if (m_aiChatPanel)
        return;
    auto* panel = new QQuickWidget(this);
    m_aiChatPanel = panel;
    panel->setObjectName(QStringLiteral("aiChatPanel"));
    panel->setResizeMode(QQuickWidget::SizeRootObjectToView);
    panel->setAttribute(Qt::WA_TranslucentBackground);
    panel->setClearColor(Qt::transparent);
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("background: transparent;"));
    panel->hide();
    connect(panel, &QQuickWidget::statusChanged, this, [panel](QQuickWidget::Status status) {
        if (status != QQuickWidget::Error)
            return;
        QStringList errors;
        for (const QQmlError& error : panel->errors())
            errors << error.toString();
        qCWarning(lcMainWindow) << "load AI chat qml failed:" << errors;
    });
    if (m_aiChatController) {
        // The controller can outlive a panel. Without dropping the old connection, a second panel
        // would add a second one and each drawing would enter the design twice.
        disconnect(m_aiChatConnection);
        m_aiChatConnection =
            connect(m_aiChatController.data(), &AIChatController::sig_addSvgData, this, &KLMainWindow::onAiSvgData);
        m_aiChatController->attachQuickWidget(panel);
    }
    // Loaded last, so that the status handler is already listening and the controller attached
    // when the QML starts.
    panel->setSource(QUrl(QStringLiteral("qrc:/ui/qml/AI/AIChatStack.qml")));
}

void KLMainWindow::updateAiChatPanel()
{
    if (!m_aiChatPanel)
        return;
    // A panel whose QML failed to load stays hidden rather than taking up room as an empty strip.
    const bool eligible = m_aiPanelRequested && m_currentPage == Page_Canvas && isVisible()
        && m_aiChatPanel->status() != QQuickWidget::Error;
    if (!eligible) {
        m_aiChatPanel->hide();
        return;
    }
    // The width the page asked for is what the splitter settles on; the
    // view's own width follows only with later layouts.
    int web = kAiPanelsWidth;
    if (m_webPanelWidth > 0)
        web = m_webPanelWidth;
    else if (m_mainWebView && m_mainWebView->width() > 0)
        web = m_mainWebView->width();
    // The height only gates showing; it is not applied to the panel.
    int height = this->height();
    if (m_splitter && m_splitter->height() > 0)
        height = m_splitter->height();
    else if (m_mainWebView && m_mainWebView->height() > 0)
        height = m_mainWebView->height();
    // The panel gets what the web panel leaves of the shared width: a web width of 300 gives 160.
    // At 460 or more nothing is left and the panel hides, as it does when no width is known, since
    // web then keeps its starting 460.
    if (kAiPanelsWidth - web > 0 && height > 0) {
        m_aiChatPanel->setFixedWidth(kAiPanelsWidth - web);
        m_aiChatPanel->show();
        m_aiChatPanel->raise();
    } else {
        m_aiChatPanel->hide();
    }
}

// The drawing is dropped when there is no design window. The style id travels twice: as text in
// the goods record and as a number in the last argument.
void KLMainWindow::onAiSvgData(QByteArray byte, QString name, qlonglong styleId, bool showCanvas)
{
    Q_UNUSED(showCanvas)
    if (!m_designWindow)
        return;
    GoodsInfo goods;
    goods.id = QString::number(styleId);
    goods.type = 6;
    m_designWindow->addImageData(byte, {goods}, {}, MaterialType(6), name, styleId);
}
