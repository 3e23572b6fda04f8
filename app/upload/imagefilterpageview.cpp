/*
 * Shows stored pictures as cards in two lists, tab 0 from the local database and tab 1 from the
 * cloud service, with an upload area above them. Both lists grow a page at a time, when the scroll
 * bar reaches its end or the wheel turns over a list too short to scroll. For each list a set of
 * ids, a map from id to card and the flow layout describe the same cards and have to change
 * together. Local pages are read at once, while cloud replies arrive later in onCloudReply.
 * Changes end in updateImageCount, which writes the count and chooses between the list and the
 * empty page. A card's signals lead to the detail popup, to deletion after a question, or to the
 * canvas, whose outcome comes back through showAddCanvasResult.
 */
#include "imagefilterpageview.h"
#include "imageprocess.h"
#include "fileutil.h"
#include "imagedetailitem.h"
#include "imagedetailwidget.h"
#include "kltrack.h"
#include "uploadwarningwidget.h"
#include "klflowlayout.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "kltoast.h"
#include "klwarningwidget.h"
#include "svglimits.h"
#include "uploaddbmanager.h"
#include "uploadlog.h"
#include "uploadpageview.h"
#include "uploadreplies.h"
#include "ccosmanager.h"
#include "cglobalnotifycenter.h"
#include "common.h"
#include "klaccountmanager.h"
#include "klhttp.h"
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>
#include <QWheelEvent>
#include <QUrl>
#include <QtConcurrent>

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Ids the local save gives: a UUID's 32 lower-case hexadecimal digits.
bool isLocalId(const QString& id)
{
    // Static, so the pattern is compiled at the first call and reused. An id with dashes, capitals
    // or a path separator does not match.
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{32}$"));
    return form.match(id).hasMatch();
}

QString cacheFolder()
{
    // deleteImage adds the record's id and ".svg" or "_thumb.png" to this folder to find the two
    // files of a local picture.
    return FileUtil::getAppdataDir() + QStringLiteral("/upload/svg_cache");
}

}

// The tab is stored before initUI, which reads it to check the right button. initUI also has to
// run before the loading calls, since they add cards to its layouts and write to its label.
ImageFilterPageView::ImageFilterPageView(QWidget* parent, int tab) : QWidget(parent), m_nTab(tab)
{
    setMouseTracking(true);
    initUI();
    loadLocalPage(1);
    requestCloudPage(1, CloudRequest::Page);
    updateImageCount();
}

ImageFilterPageView::~ImageFilterPageView()
{
    // The popup lives on the main window; it goes with the page, unheard.
    if (m_pDetailWidget) {
        // The popup's destroyed signal is tied to a lambda that writes to this page and hides the
        // main window's mask. Cutting the connection first keeps that lambda from running in the
        // middle of the page's destruction.
        disconnect(m_pDetailWidget, nullptr, this, nullptr);
        delete m_pDetailWidget.data();
    }
}

void ImageFilterPageView::initUI()
{
    auto* content = new QFrame(this);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(38, 28, 38, 0);
    contentLayout->setSpacing(30);

    m_pUploadView = new UploadPageView(content);
    m_pUploadView->setFixedHeight(188);
    contentLayout->addWidget(m_pUploadView, 0);

    auto* listFrame = new QFrame(content);
    listFrame->setObjectName(QStringLiteral("pListFrame"));
    listFrame->setStyleSheet(QStringLiteral("QFrame#pListFrame{background:transparent;}"));
    auto* listLayout = new QVBoxLayout(listFrame);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(20);

    auto* tabs = new QHBoxLayout;
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(25);
    auto* localTab = new QPushButton(QStringLiteral(" ") + tr("cut_Local") + QStringLiteral(" "), listFrame);
    localTab->setObjectName(QStringLiteral("UNDER_BTN"));
    localTab->setCheckable(true);
    localTab->setCursor(Qt::PointingHandCursor);
    auto* cloudTab = new QPushButton(QStringLiteral(" ") + tr("cut_Cloud") + QStringLiteral(" "), listFrame);
    cloudTab->setObjectName(QStringLiteral("UNDER_BTN"));
    cloudTab->setCheckable(true);
    cloudTab->setCursor(Qt::PointingHandCursor);
    auto* tabGroup = new QButtonGroup(this);
    tabGroup->setExclusive(true);
    // The button ids are the values m_nTab takes: 0 for local, 1 for cloud. idClicked hands them
    // to setCurrentTab unchanged.
    tabGroup->addButton(localTab, 0);
    tabGroup->addButton(cloudTab, 1);
    (m_nTab != 0 ? cloudTab : localTab)->setChecked(true);
    // idClicked answers clicks and not setChecked, so checking the starting tab above does not
    // call setCurrentTab while the lists are still unbuilt.
    connect(tabGroup, &QButtonGroup::idClicked, this, &ImageFilterPageView::setCurrentTab);
    tabs->addWidget(localTab);
    tabs->addWidget(cloudTab);
    tabs->addStretch();
    listLayout->addLayout(tabs);

    QFont font = this->font();
    font.setPixelSize(14);
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("cut_UploadedImages"), listFrame);
    title->setFont(font);
    title->setFixedHeight(45);
    title->setStyleSheet(QStringLiteral("QLabel{background: transparent;border: none;color: #171717;}"));
    m_pCountLabel = new QLabel(listFrame);
    m_pCountLabel->setFont(font);
    m_pCountLabel->setFixedHeight(45);
    m_pCountLabel->setStyleSheet(title->styleSheet());
    titleRow->addWidget(title);
    titleRow->addWidget(m_pCountLabel);
    titleRow->addStretch();
    listLayout->addLayout(titleRow);

    // The order of adding fixes the stack's indexes: 0 local list, 1 cloud list, 2 empty page.
    // showCurrentList and updateImageCount use these numbers directly, so a page put in between
    // would shift them.
    m_pListStack = new QStackedWidget(listFrame);
    m_pLocalArea = new QScrollArea(m_pListStack);
    m_pLocalArea->setWidgetResizable(true);
    m_pLocalArea->setMouseTracking(true);
    m_pLocalArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pLocalArea->setMinimumHeight(223);
    auto* localContent = new QFrame(m_pLocalArea);
    // The layout is given its frame before setWidget, because QScrollArea needs the content's
    // layout in place by then.
    m_pLocalLayout = new Kalvo::KLFlowLayout(localContent, 0, 22, 22);
    m_pLocalArea->setWidget(localContent);
    m_pListStack->addWidget(m_pLocalArea);
    m_pCloudArea = new QScrollArea(m_pListStack);
    m_pCloudArea->setWidgetResizable(true);
    m_pCloudArea->setMouseTracking(true);
    m_pCloudArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pCloudArea->setMinimumHeight(223);
    m_pCloudArea->setStyleSheet(
        QStringLiteral("QScrollArea{background: transparent;border: none;}QScrollArea > QWidget > QWidget{background: transparent;}"));
    auto* cloudContent = new QFrame(m_pCloudArea);
    m_pCloudLayout = new Kalvo::KLFlowLayout(cloudContent, 0, 22, 22);
    m_pCloudArea->setWidget(cloudContent);
    m_pListStack->addWidget(m_pCloudArea);
    auto* empty = new QWidget(m_pListStack);
    auto* emptyLayout = new QVBoxLayout(empty);
    emptyLayout->setContentsMargins(0, 0, 0, 0);
    emptyLayout->setSpacing(0);
    auto* emptyPicture = new QLabel(empty);
    emptyPicture->setFixedSize(200, 200);
    emptyPicture->setPixmap(QPixmap(QStringLiteral(":/images/common/default.png"))
                                .scaled(emptyPicture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    QFont emptyFont = this->font();
    emptyFont.setPixelSize(16);
    auto* emptyText = new QLabel(tr("cut_DataEmpty"), empty);
    emptyText->setFont(emptyFont);
    emptyText->setStyleSheet(title->styleSheet());
    emptyText->setWordWrap(true);
    // The server's word may read as markup: shown as it is.
    emptyText->setTextFormat(Qt::PlainText);
    emptyText->setAlignment(Qt::AlignHCenter);
    // Kept as a member because updateImageCount swaps this text between the plain "empty" wording
    // and the reason the cloud list failed.
    m_pEmptyText = emptyText;
    emptyLayout->addWidget(emptyPicture, 0, Qt::AlignHCenter);
    emptyLayout->addWidget(emptyText, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    m_pListStack->addWidget(empty);
    listLayout->addWidget(m_pListStack, 1);
    contentLayout->addWidget(listFrame, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(content);

    connect(m_pUploadView, &UploadPageView::sig_entryEditImg, this, &ImageFilterPageView::slot_entryEditImg);
    connect(m_pUploadView, &UploadPageView::sig_showLoading, this, &ImageFilterPageView::sig_showLoading);
    connect(m_pUploadView, &UploadPageView::sig_hideLoading, this, &ImageFilterPageView::sig_hideLoading);
    // Wheel events over a list reach the viewport first, so the filter sits there and not on the
    // scroll area. eventFilter tells the lists apart by comparing the watched object with these
    // two viewports.
    m_pLocalArea->viewport()->installEventFilter(this);
    m_pCloudArea->viewport()->installEventFilter(this);
    connect(m_pLocalArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ImageFilterPageView::slot_localScrollBarValueChanged);
    connect(m_pCloudArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ImageFilterPageView::slot_verticalScrollBarValueChanged);
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::loginOrSkipLoginOccurs, this,
            &ImageFilterPageView::onLoginOrSkipLoginOccurs);
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::exitLoginSuccess, this,
            &ImageFilterPageView::onExitLoginSuccess);
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            [this](const QSize&) { centreDetailPopup(); });
}

void ImageFilterPageView::setShowType(int type)
{
    if (m_pUploadView)
        m_pUploadView->setShowType(type);
}

// Walks the layout rather than m_localCards, so the result follows the order of the cards in the
// layout. Items that are not ImageDetailItem widgets are left out.
QList<ImageDetailItem*> ImageFilterPageView::localCards() const
{
    QList<ImageDetailItem*> cards;
    for (int i = 0; i < m_pLocalLayout->count(); ++i) {
        if (auto* card = qobject_cast<ImageDetailItem*>(m_pLocalLayout->itemAt(i)->widget()))
            cards.append(card);
    }
    return cards;
}

// Appends one page of database records. An empty page returns before m_localPage changes, so with
// page 3 as the last one each further scroll asks for page 4 again and picks up records added
// since.
void ImageFilterPageView::loadLocalPage(int page)
{
    const QList<SourceImageInfo> records = UploadDBManager::instance()->queryImageList(page, kPageSize);
    if (records.isEmpty())
        return;
    m_localPage = page;
    for (const SourceImageInfo& info : records) {
        // A page can hold a record whose card is already there, for instance one that
        // addLocalImage put in front. Without this test it would get a second card, and
        // m_localCards could track just one of them.
        if (m_localIds.contains(info.id))
            continue;
        m_localIds.insert(info.id);
        ImageDetailItem* card = createImageItem(info, 0);
        m_pLocalLayout->addWidget(card);
        m_localCards.insert(info.id, card);
    }
    updateImageCount();
}

void ImageFilterPageView::slot_localScrollBarValueChanged(int value)
{
    if (value == m_pLocalArea->verticalScrollBar()->maximum())
        loadLocalPage(m_localPage + 1);
}

// Type 0 makes a local card, any other value a cloud card. Both kinds are wired to the same slots,
// and those slots look at m_nTab, not at the card's type, to decide which library they act on.
ImageDetailItem* ImageFilterPageView::createImageItem(const SourceImageInfo& info, int type)
{
    auto* card = new ImageDetailItem(this, type != 0);
    card->setProperty("type", type);
    card->setImageInfo(info);
    connect(card, &ImageDetailItem::sig_showImageDetailInfo, this, &ImageFilterPageView::slot_showImageDetailInfo);
    connect(card, &ImageDetailItem::sig_addImageDetailInfo, this, &ImageFilterPageView::slot_addToCanvas);
    connect(card, &ImageDetailItem::sig_deleteImage, this, &ImageFilterPageView::slot_deleteImage);
    return card;
}

// The local total is asked from the database each time, while the cloud total is the remembered
// m_cloudTotal. With tab 1, a total of 0 and a noted problem, the label reads "(0)" and the empty
// page shows the problem. With a total above 0 the list is shown and that text stays hidden behind
// it.
void ImageFilterPageView::updateImageCount()
{
    const int total = m_nTab == 0 ? UploadDBManager::instance()->queryImageCount() : m_cloudTotal;
    m_pCountLabel->setText(QStringLiteral("(%1)").arg(total));
    if (m_pEmptyText)
        m_pEmptyText->setText(m_nTab != 0 && !m_cloudProblem.isEmpty() ? m_cloudProblem : tr("cut_DataEmpty"));
    if (total > 0)
        showCurrentList();
    else
        m_pListStack->setCurrentIndex(2);
}

void ImageFilterPageView::setCurrentTab(int tab)
{
    // Has to come before updateImageCount, which picks the total, the text and the list by m_nTab.
    // Changing tabs requests nothing from the server.
    m_nTab = tab;
    updateImageCount();
}

QList<ImageDetailItem*> ImageFilterPageView::cloudCards() const
{
    QList<ImageDetailItem*> cards;
    for (int i = 0; i < m_pCloudLayout->count(); ++i) {
        if (auto* card = qobject_cast<ImageDetailItem*>(m_pCloudLayout->itemAt(i)->widget()))
            cards.append(card);
    }
    return cards;
}

// Returns true when a request was posted, which says nothing yet about its outcome. Without a
// signed-in account, for a visitor, or with no host set, it notes the reason for the empty page
// and returns false, leaving m_cloudPage alone.
bool ImageFilterPageView::requestCloudPage(int page, CloudRequest kind, const QString& name, const QString& id)
{
    if (!Kalvo::KLAccountManager::Instance()->getLoginState() || Common::Instance()->getLoginVisitor()) {
        noteCloudProblem(tr("Sign in to see the pictures you keep in the cloud library."));
        return false;
    }
    if (Common::Instance()->getHost().isEmpty()) {
        noteCloudProblem(tr("No cloud service is set up, so the cloud library cannot be listed."));
        return false;
    }
    auto* http = new KLHttp(this, true);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    http->setMaxReplyBytes(KLHttp::kListReplyBytes);
    // The kind and id are captured by value because the caller's strings may be gone when the
    // reply arrives. The request object is released with deleteLater, since this code runs inside
    // one of its own signals and deleting it here would pull it from under the emit.
    connect(http, &KLHttp::signalReceiveResults, this, [this, http, kind, id](const QString&, const QByteArray& body) {
        http->deleteLater();
        onCloudReply(body, kind, id);
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http](const QString& error) {
        qCWarning(lcUpload) << "getHistoryImageData:" << error;
        http->deleteLater();
        noteCloudProblem(tr("The cloud library could not be listed: %1").arg(error));
    });
    const QJsonObject body{{"pageNum", page}, {"pageSize", kPageSize}, {"name", name}};
    http->post(QStringLiteral("HTTP_REQUEST_IMAGE_ALLLIST_QUERY"), Common::Instance()->getHost()
               + QStringLiteral("/userImage/queryPage"), body);
    // Advanced when the request is posted, not when the reply comes, so a second scroll in the
    // meantime asks for the following page instead of the same one. A Lookup always reads page 1
    // and must not disturb the scrolling position.
    if (kind == CloudRequest::Page)
        m_cloudPage = page;
    return true;
}

// After clearCloud the counter is 0, so this asks for page 1 and the list starts from the
// beginning.
void ImageFilterPageView::loadNextCloudPage()
{
    requestCloudPage(m_cloudPage + 1, CloudRequest::Page);
}

void ImageFilterPageView::slot_verticalScrollBarValueChanged(int value)
{
    if (value == m_pCloudArea->verticalScrollBar()->maximum())
        loadNextCloudPage();
}

// Sorts the reply into unreadable, refused, empty and filled, in that order, and builds cards for
// the last. A refused Lookup notes its problem without refreshing the view, while a refused Page
// shows it straight away.
void ImageFilterPageView::onCloudReply(const QByteArray& body, CloudRequest kind, const QString& id)
{
    const ImageListReply reply = readImageListReply(body);
    if (!reply.parsed) {
        qCWarning(lcUpload) << "CutSetting_HTTP: the image list reply is no JSON object";
        noteCloudProblem(tr("The cloud library could not be listed: the server's answer could not be read."));
        return;
    }
    if (!reply.ok) {
        m_cloudProblem = reply.msg.isEmpty()
            ? tr("The cloud library could not be listed: the server refused.")
            : tr("The cloud library could not be listed: the server refused (%1).").arg(reply.msg);
        if (kind == CloudRequest::Page)
            updateImageCount();
        return;
    }
    m_cloudProblem.clear();
    if (reply.emptyFlag) {
        // Takes back the step requestCloudPage made. Scrolling from page 2 sets the counter to 3,
        // and an empty reply returns it to 2, so the next scroll tries 3 again. The floor of 1
        // keeps it from falling to 0 when page 1 itself is empty.
        if (kind == CloudRequest::Page)
            m_cloudPage = qMax(1, m_cloudPage - 1);
        return;
    }
    if (reply.list.isEmpty())
        return;
    // Looped by value because the thumbnail address is rewritten below before the card takes the
    // record.
    for (SourceImageInfo info : reply.list) {
        // A Lookup searches by name, and several pictures can share one. The id picks out the one
        // that was meant.
        if (kind == CloudRequest::Lookup && info.id != id)
            continue;
        // Cards already shown are not added again.
        if (m_cloudIds.contains(info.id))
            continue;
        info.thumbnailFileUrl = Common::Instance()->replaceHost(info.thumbnailFileUrl);
        ImageDetailItem* card = createImageItem(info, 1);
        // The id list, the card map and the layout gain the card together. deleteCloudImage and
        // clearCloud take it out of all three again.
        m_cloudIds.append(info.id);
        m_cloudCards.insert(info.id, card);
        m_pCloudLayout->addWidget(card);
        // The new card was just appended, so it stands at count - 1. With 5 cards the call is
        // insertToWidget(4, 0), from the last place to the front. A single card is already in
        // front.
        if (kind == CloudRequest::Lookup && m_pCloudLayout->count() > 1)
            m_pCloudLayout->insertToWidget(m_pCloudLayout->count() - 1, 0);
        // In a Lookup, reply.total counts the matches for the name, not the whole library, so the
        // known total is raised by one for the added card. A Page reply sets the total outright
        // below.
        if (kind == CloudRequest::Lookup)
            ++m_cloudTotal;
    }
    if (kind == CloudRequest::Page)
        m_cloudTotal = reply.total;
    updateImageCount();
}

// The text is kept even while the local tab is open. It appears once the cloud tab is chosen,
// provided the cloud total is 0.
void ImageFilterPageView::noteCloudProblem(const QString& problem)
{
    m_cloudProblem = problem;
    updateImageCount();
}

// Brings the cloud list back to its unloaded state, so that loadNextCloudPage would ask for page
// 1. The label and the stack are not refreshed here, so callers follow up with updateImageCount.
void ImageFilterPageView::clearCloud()
{
    for (ImageDetailItem* card : qAsConst(m_cloudCards)) {
        // deleteLater leaves the card alive until control returns to the event loop. Taking it out
        // of the layout first stops it from holding a place until then.
        m_pCloudLayout->removeWidget(card);
        card->deleteLater();
    }
    m_cloudCards.clear();
    m_cloudIds.clear();
    m_cloudTotal = 0;
    m_cloudPage = 0;
}

void ImageFilterPageView::onLoginOrSkipLoginOccurs()
{
    // The counter starts again at sign-in.
    clearCloud();
    // Clearing has to come first, since it sets m_cloudPage to 0 and a posted request then sets it
    // to 1. For someone who skipped the sign-in nothing is posted and the reason is noted instead.
    requestCloudPage(1, CloudRequest::Page);
    updateImageCount();
}

void ImageFilterPageView::onExitLoginSuccess()
{
    clearCloud();
    updateImageCount();
}

// The card stays in the list until the server confirms, so a refusal or a network error changes
// nothing but the toast.
void ImageFilterPageView::deleteCloudImage(const SourceImageInfo& info)
{
    auto* http = new KLHttp(this, true);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    const QString id = info.id;
    connect(http, &KLHttp::signalReceiveResults, this, [this, http, id](const QString&, const QByteArray& body) {
        http->deleteLater();
        const UploadReply reply = readUploadReply(body);
        if (!reply.success) {
            showMainToast(tr("cut_DeleteFailed"), false);
            return;
        }
        showMainToast(tr("cut_DeleSuccess"), true);
        // The list may have been cleared by a sign-out while the request was under way. The total
        // is then 0 and qMax keeps it there instead of -1, and take(id) below finds no card and
        // yields null.
        m_cloudTotal = qMax(0, m_cloudTotal - 1);
        if (ImageDetailItem* card = m_cloudCards.take(id)) {
            m_pCloudLayout->removeWidget(card);
            card->deleteLater();
        }
        m_cloudIds.removeAll(id);
        updateImageCount();
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http](const QString& error) {
        qCWarning(lcUpload) << "deleteImage:" << error;
        http->deleteLater();
        showMainToast(tr("cut_NetworkError"), false);
    });
    // The id is one path segment, whatever it holds.
    http->get(QStringLiteral("HTTP_REQUEST_IMAGE_DELETE"), Common::Instance()->getHost()
              + QStringLiteral("/userImage/delete/") + QString::fromLatin1(QUrl::toPercentEncoding(id)));
}

// Puts a newly saved picture at the front, whereas loadLocalPage appends. An id already shown is
// ignored, so calling this twice for one record adds one card.
void ImageFilterPageView::addLocalImage(const SourceImageInfo& info)
{
    if (m_localIds.contains(info.id))
        return;
    m_localIds.insert(info.id);
    ImageDetailItem* card = createImageItem(info, 0);
    m_pLocalLayout->addWidget(card);
    if (m_pLocalLayout->count() > 1)
        m_pLocalLayout->insertToWidget(m_pLocalLayout->count() - 1, 0);
    m_localCards.insert(info.id, card);
    updateImageCount();
}

// The name narrows the server's search and the id decides which match gets a card. Asking for page
// 1 here leaves the scrolling counter as it is.
void ImageFilterPageView::getImageDataByName(const QString& name, const QString& id)
{
    requestCloudPage(1, CloudRequest::Lookup, name, id);
}

// Starts the loading display, which has to be ended on each way out. A failure ends it here, and a
// success hands the SVG on with m_bAwaitsCanvas set and leaves the ending to showAddCanvasResult.
// For a cloud picture materialFileKey is a storage key to download, for a local one it is a file
// path.
void ImageFilterPageView::slot_addToCanvas(SourceImageInfo info)
{
    if (KLMainWindow* main = KLMainFrame::instance()->mainWindow())
        main->hideMaskLayer();
    emit sig_showLoading();
    if (m_nTab != 0) {
        auto* watcher = new QFutureWatcher<QString>(this);
        const QString name = info.name;
        // Connected before setFuture, so that a download that ends quickly cannot finish unheard.
        connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, name] {
            watcher->deleteLater();
            // Turned into UTF-8 before the check, because the limit is in bytes and a QString
            // counts UTF-16 units.
            const QByteArray svg = watcher->result().toUtf8();
            // Cloud SVG text within the SVG engine's bounds only.
            if (svg.isEmpty() || svg.size() > kMaxSvgFileBytes) {
                showPageToast(tr("cut_AddError"), false);
                emit sig_hideLoading();
                return;
            }
            m_bAwaitsCanvas = true;
            emit sig_addSvgData(svg, name, false);
        });
        const QString key = info.materialFileKey;
        // The worker gets its own copy of the key and touches no member of the page, so it does
        // not depend on the page outliving the download.
        watcher->setFuture(QtConcurrent::run([key] { return CCosManager::instance()->downloadFileByFileKey(key); }));
        return;
    }
    QFile file(info.materialFileKey);
    QByteArray bytes;
    // The size is tested before reading, so an oversized file is not pulled into memory. A file
    // that cannot be opened, is too large or holds nothing leaves bytes empty, and the single test
    // below covers all three.
    if (file.open(QIODevice::ReadOnly | QIODevice::Text) && file.size() <= kMaxSvgFileBytes)
        bytes = file.readAll();
    if (bytes.isEmpty()) {
        showPageToast(tr("cut_AddError"), false);
        emit sig_hideLoading();
        return;
    }
    // Set before the emit. A directly connected receiver may call showAddCanvasResult during the
    // emit, and setting the flag afterwards would leave it true with nothing left to wait for.
    m_bAwaitsCanvas = true;
    emit sig_addSvgData(bytes, info.name, false);
}

// The closing half of slot_addToCanvas, to be called once for each sig_addSvgData. If the call is
// left out, the loading display stays up.
void ImageFilterPageView::showAddCanvasResult(bool success)
{
    m_bAwaitsCanvas = false;
    showPageToast(success ? tr("cut_AddToCanvasSuccess") : tr("cut_AddError"), success);
    emit sig_hideLoading();
}

// Shows one toast at a time, closing the previous one first. It is centred across the page: 1000
// wide with a toast of 300 gives x = 350.
void ImageFilterPageView::showPageToast(const QString& text, bool success)
{
    m_lastToast = text;
    if (m_pToast)
        m_pToast->close();
    auto* toast = new ToastWidget(text, 14, success, !success, this);
    m_pToast = toast;
    toast->move((width() - toast->width()) / 2, 62);
    connect(toast, &ToastWidget::okBtnClicked, this, &ImageFilterPageView::sig_showCanvas);
    toast->show();
    toast->raise();
    // The toast can be closed and destroyed before the 3 seconds are over. The timer therefore
    // tests a guarded pointer, and it does not look at m_pToast, which may name a newer toast by
    // then.
    QPointer<ToastWidget> guard(toast);
    QTimer::singleShot(3000, this, [guard] {
        if (guard)
            guard->close();
    });
}

// Used for the outcome of deletions. It goes over the main window, or over this page's own
// top-level window when there is no main window.
void ImageFilterPageView::showMainToast(const QString& text, bool success)
{
    m_lastToast = text;
    QWidget* host = KLMainFrame::instance()->mainWindow();
    Kalvo::KLToast::showToastEx(text, success ? Kalvo::KLToastEx::Success : Kalvo::KLToastEx::Error,
                                host ? host : window(), false, 3000);
}

// Falls back from the content frame to the main window and then to this page's window, so the
// result is not null and callers may read its size straight away.
QWidget* ImageFilterPageView::popupHost() const
{
    if (KLMainWindow* main = KLMainFrame::instance()->mainWindow())
        return main->contentFrame() ? main->contentFrame() : main;
    return window();
}

// The mask is put up even when a popup is already open, because that popup needs it too. The popup
// is parented to popupHost() and not to the page, which is why the page's destructor has to delete
// it.
void ImageFilterPageView::slot_showImageDetailInfo(SourceImageInfo info)
{
    KLMainWindow* main = KLMainFrame::instance()->mainWindow();
    if (main)
        main->showMaskLayer(true, QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
    // One detail popup at a time.
    if (m_pDetailWidget)
        return;
    auto* popup = new ImageDetailWidget(popupHost(), m_nTab);
    m_pDetailWidget = popup;
    popup->setImageInfo(info);
    popup->show();
    centreDetailPopup();
    popup->raise();
    connect(popup, &ImageDetailWidget::sig_addTcanvas, this, &ImageFilterPageView::slot_addToCanvas);
    connect(popup, &ImageDetailWidget::sig_deleteImage, this, &ImageFilterPageView::slot_deleteImage);
    QPointer<ImageFilterPageView> self(this);
    // Runs however the popup came to its end, so the mask does not outlive it. The page's
    // destructor is the exception, as it disconnects first.
    connect(popup, &QObject::destroyed, this, [self] {
        if (!self)
            return;
        self->m_pDetailWidget = nullptr;
        if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
            window->hideMaskLayer();
    });
}

// Measured against the popup's parent, not this page. A 1200 by 800 host and a 600 by 500 popup
// give the position 300, 150. Both the page's and the main window's resizing lead here.
void ImageFilterPageView::centreDetailPopup()
{
    if (!m_pDetailWidget || !m_pDetailWidget->parentWidget())
        return;
    const QSize host = m_pDetailWidget->parentWidget()->size();
    m_pDetailWidget->move((host.width() - m_pDetailWidget->width()) / 2, (host.height() - m_pDetailWidget->height()) / 2);
}

void ImageFilterPageView::showEvent(QShowEvent* event)
{
    if (KLMainWindow* main = KLMainFrame::instance()->mainWindow())
        main->hideMaskLayer();
    if (m_pDetailWidget) {
        // The member is emptied before close(), so code that runs during the closing already sees
        // no open popup. The local guarded pointer keeps the target for the call.
        QPointer<ImageDetailWidget> popup = m_pDetailWidget;
        m_pDetailWidget = nullptr;
        popup->close();
    }
    updateImageCount();
    QWidget::showEvent(event);
}

void ImageFilterPageView::resizeEvent(QResizeEvent* event)
{
    centreDetailPopup();
    // The cloud cards wrap at the visible width, clear of the scroll bar.
    if (QWidget* content = m_pCloudArea->widget()) {
        // The viewport may have no width before it is first laid out, and fixing the content at 0
        // would collapse the cards.
        if (m_pCloudArea->viewport()->width() > 0)
            content->setFixedWidth(m_pCloudArea->viewport()->width());
    }
    showCurrentList();
    QWidget::resizeEvent(event);
}

// Covers the case the scroll slots cannot: with a maximum of 0 the scroll bar's value does not
// change, so valueChanged is not emitted. Returns true when it handled the turn, and false for a
// null area, a list not on display or one that can scroll.
bool ImageFilterPageView::pageByWheel(QScrollArea* area)
{
    // A list whose content fits cannot scroll; a wheel turn over it asks for more.
    if (!area || area != m_pListStack->currentWidget() || area->verticalScrollBar()->maximum() != 0)
        return false;
    if (area == m_pLocalArea)
        loadLocalPage(m_localPage + 1);
    else
        loadNextCloudPage();
    return true;
}

bool ImageFilterPageView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel) {
        QScrollArea* area = watched == m_pLocalArea->viewport() ? m_pLocalArea
                            : watched == m_pCloudArea->viewport() ? m_pCloudArea : nullptr;
        if (pageByWheel(area)) {
            // Qt stops passing a wheel event to the parent widgets when it is both accepted and
            // reported as handled. With either missing, the same turn could reach wheelEvent and
            // ask for a second page.
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ImageFilterPageView::wheelEvent(QWheelEvent* event)
{
    // With the empty page on display the cast gives null and the turn loads nothing. The position
    // is then mapped from page to list coordinates, so turns over the upload area or the tabs do
    // not count.
    auto* area = qobject_cast<QScrollArea*>(m_pListStack->currentWidget());
    if (area && area->rect().contains(area->mapFrom(this, event->position().toPoint())))
        pageByWheel(area);
    QWidget::wheelEvent(event);
}

void ImageFilterPageView::showCurrentList()
{
    m_pListStack->setCurrentIndex(m_nTab == 0 ? 0 : 1);
    // Deferred to the event loop so that it runs after the current changes to cards and sizes. The
    // current widget is looked up again inside, because the tab may have changed in between.
    QTimer::singleShot(0, this, [this] {
        auto* area = qobject_cast<QScrollArea*>(m_pListStack->currentWidget());
        if (!area || !area->widget())
            return;
        QWidget* content = area->widget();
        if (QLayout* layout = content->layout()) {
            // Invalidating drops the layout's cached sizes. Without it, activate() and
            // adjustSize() could work from the measurements taken before cards were added or
            // removed.
            layout->invalidate();
            layout->activate();
        }
        content->adjustSize();
        content->updateGeometry();
        area->viewport()->update();
    });
}

// Only asks the question; the deletion waits for sig_ok. The record is copied into the lambda
// because the answer comes after this slot has returned. The widget is sized to its host and
// placed at 0, 0 so that it covers it.
void ImageFilterPageView::slot_deleteImage(SourceImageInfo info)
{
    QWidget* host = popupHost();
    auto* warning = new KLWarningWidget(host);
    warning->setFixedSize(host->size());
    warning->setContentSize(519, 200);
    warning->setTitle(tr("cut_Warm_Hint"));
    warning->setContent(tr("cut_DeleteUploadedTip"));
    warning->setCancelText(tr("cut_Cancel"));
    warning->setOkText(tr("cut_Delete"));
    warning->move(0, 0);
    connect(warning, &KLWarningWidget::sig_ok, this, [this, info] { deleteImage(info); });
    warning->show();
}

void ImageFilterPageView::deleteImage(const SourceImageInfo& info)
{
    if (KLMainWindow* main = KLMainFrame::instance()->mainWindow())
        main->hideMaskLayer();
    if (m_nTab != 0) {
        deleteCloudImage(info);
        return;
    }
    // The database goes first. If it refuses, the method returns with files and card untouched, so
    // a record that stays in the database keeps its picture.
    if (!UploadDBManager::instance()->deleteImage(info.id)) {
        showMainToast(tr("cut_DeleteFailed"), false);
        return;
    }
    // Only ids of the saver's form name files of the cache.
    if (isLocalId(info.id)) {
        // A file that is already gone makes remove() return false, which is ignored, since the
        // record no longer exists by now.
        QFile::remove(cacheFolder() + QLatin1Char('/') + info.id + QStringLiteral(".svg"));
        QFile::remove(cacheFolder() + QLatin1Char('/') + info.id + QStringLiteral("_thumb.png"));
    }
    if (ImageDetailItem* card = m_localCards.take(info.id)) {
        m_pLocalLayout->removeWidget(card);
        card->deleteLater();
    }
    m_localIds.remove(info.id);
    updateImageCount();
}

// On success the result is passed on, labelled with the picture's name for an SVG and with the
// file path otherwise, and the loading display is left running. On failure the display is ended
// and a warning explains why.
void ImageFilterPageView::slot_entryEditImg(QString baseFilePath, IMAGE_DATA imgData, bool isSvg, bool bSuccess,
                                            QString reason)
{
    if (bSuccess) {
        emit sig_entryEditImg(isSvg ? imgData.name : baseFilePath, imgData, isSvg);
        return;
    }
    emit sig_hideLoading();
    QWidget* host = popupHost();
    auto* warning = new UploadWarningWidget(host);
    warning->setFixedSize(host->size());
    warning->setTitle(tr("cut_Upload_failed"));
    // Looked up through ImageProcess::tr because translations are filed by class, and this page's
    // own tr could return another text. An empty reason or that general message becomes the page's
    // file hint, and any other reason is shown as it came.
    const QString detail = reason.isEmpty() || reason == ImageProcess::tr("cut_LoadingImgFailed")
        ? tr("cut_filei_ssues")
        : reason;
    warning->setContent(detail);
    warning->setButtonText(tr("cut_I_know"));
    warning->move(0, 0);
    warning->show();
    warning->raise();
    // Successes have returned above, so is_success is false in each event sent from here. The
    // detail is the text the user saw, not the raw reason.
    const QJsonObject properties{{"entry_type", QStringLiteral("本地解析文件失败")},
                                 {"fail_reason", QStringLiteral("本地解析失败")},
                                 {"fail_detail", detail},
                                 {"is_success", bSuccess},
                                 {"file_type", imgData.suffix}};
    Kalvo::KLTrack::trackEvent("PCUploadFail", QJsonDocument(properties).toJson(QJsonDocument::Compact).toStdString());
    Kalvo::KLTrack::flush();
}
