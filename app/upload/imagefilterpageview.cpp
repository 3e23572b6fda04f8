#include "imagefilterpageview.h"
#include "fileutil.h"
#include "imagedetailitem.h"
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
#include <QJsonObject>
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
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{32}$"));
    return form.match(id).hasMatch();
}

QString cacheFolder()
{
    return FileUtil::getAppdataDir() + QStringLiteral("/upload/svg_cache");
}

}

ImageFilterPageView::ImageFilterPageView(QWidget* parent, int tab) : QWidget(parent), m_nTab(tab)
{
    setMouseTracking(true);
    initUI();
    loadLocalPage(1);
    requestCloudPage(1, CloudRequest::Page);
    updateImageCount();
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
    tabGroup->addButton(localTab, 0);
    tabGroup->addButton(cloudTab, 1);
    (m_nTab != 0 ? cloudTab : localTab)->setChecked(true);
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

    m_pListStack = new QStackedWidget(listFrame);
    m_pLocalArea = new QScrollArea(m_pListStack);
    m_pLocalArea->setWidgetResizable(true);
    m_pLocalArea->setMouseTracking(true);
    m_pLocalArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pLocalArea->setMinimumHeight(223);
    auto* localContent = new QFrame(m_pLocalArea);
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
    auto* empty = new QLabel(tr("cut_DataEmpty"), m_pListStack);
    empty->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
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
    connect(m_pLocalArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ImageFilterPageView::slot_localScrollBarValueChanged);
    connect(m_pCloudArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ImageFilterPageView::slot_verticalScrollBarValueChanged);
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::loginOrSkipLoginOccurs, this,
            &ImageFilterPageView::onLoginOrSkipLoginOccurs);
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::exitLoginSuccess, this,
            &ImageFilterPageView::onExitLoginSuccess);
}

void ImageFilterPageView::setShowType(int type)
{
    if (m_pUploadView)
        m_pUploadView->setShowType(type);
}

QList<ImageDetailItem*> ImageFilterPageView::localCards() const
{
    QList<ImageDetailItem*> cards;
    for (int i = 0; i < m_pLocalLayout->count(); ++i) {
        if (auto* card = qobject_cast<ImageDetailItem*>(m_pLocalLayout->itemAt(i)->widget()))
            cards.append(card);
    }
    return cards;
}

void ImageFilterPageView::loadLocalPage(int page)
{
    const QList<SourceImageInfo> records = UploadDBManager::instance()->queryImageList(page, kPageSize);
    if (records.isEmpty())
        return;
    m_localPage = page;
    for (const SourceImageInfo& info : records) {
        if (m_localIds.contains(info.id))
            continue;
        m_localIds.insert(info.id);
        ImageDetailItem* card = createImageItem(info);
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

ImageDetailItem* ImageFilterPageView::createImageItem(const SourceImageInfo& info)
{
    auto* card = new ImageDetailItem(this, false);
    card->setProperty("type", 0);
    card->setImageInfo(info);
    connect(card, &ImageDetailItem::sig_addImageDetailInfo, this, &ImageFilterPageView::slot_addToCanvas);
    connect(card, &ImageDetailItem::sig_deleteImage, this, &ImageFilterPageView::slot_deleteImage);
    return card;
}

void ImageFilterPageView::updateImageCount()
{
    const int total = m_nTab == 0 ? UploadDBManager::instance()->queryImageCount() : m_cloudTotal;
    m_pCountLabel->setText(QStringLiteral("(%1)").arg(total));
    m_pListStack->setCurrentIndex(total > 0 ? m_nTab : 2);
}

void ImageFilterPageView::setCurrentTab(int tab)
{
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

bool ImageFilterPageView::requestCloudPage(int page, CloudRequest kind, const QString& name, const QString& id)
{
    if (!Kalvo::KLAccountManager::Instance()->getLoginState() || Common::Instance()->getLoginVisitor())
        return false;
    auto* http = new KLHttp(this, true);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    http->setMaxReplyBytes(KLHttp::kListReplyBytes);
    connect(http, &KLHttp::signalReceiveResults, this, [this, http, kind, id](const QString&, const QByteArray& body) {
        http->deleteLater();
        onCloudReply(body, kind, id);
    });
    connect(http, &KLHttp::signalHttpError, this, [http](const QString& error) {
        qCWarning(lcUpload) << "getHistoryImageData:" << error;
        http->deleteLater();
    });
    const QJsonObject body{{"pageNum", page}, {"pageSize", kPageSize}, {"name", name}};
    http->post(QStringLiteral("HTTP_REQUEST_IMAGE_ALLLIST_QUERY"), Common::Instance()->getHost()
               + QStringLiteral("/userImage/queryPage"), body);
    if (kind == CloudRequest::Page)
        m_cloudPage = page;
    return true;
}

void ImageFilterPageView::loadNextCloudPage()
{
    requestCloudPage(m_cloudPage + 1, CloudRequest::Page);
}

void ImageFilterPageView::slot_verticalScrollBarValueChanged(int value)
{
    if (value == m_pCloudArea->verticalScrollBar()->maximum())
        loadNextCloudPage();
}

void ImageFilterPageView::onCloudReply(const QByteArray& body, CloudRequest kind, const QString& id)
{
    const ImageListReply reply = readImageListReply(body);
    if (!reply.parsed) {
        qCWarning(lcUpload) << "CutSetting_HTTP: the image list reply is no JSON object";
        return;
    }
    if (!reply.ok) {
        if (kind == CloudRequest::Page)
            updateImageCount();
        return;
    }
    if (reply.emptyFlag) {
        if (kind == CloudRequest::Page)
            m_cloudPage = qMax(1, m_cloudPage - 1);
        return;
    }
    if (reply.list.isEmpty())
        return;
    for (SourceImageInfo info : reply.list) {
        if (kind == CloudRequest::Lookup && info.id != id)
            continue;
        // Cards already shown are not added again.
        if (m_cloudIds.contains(info.id))
            continue;
        info.thumbnailFileUrl = Common::Instance()->replaceHost(info.thumbnailFileUrl);
        auto* card = new ImageDetailItem(this, true);
        card->setProperty("type", 1);
        card->setImageInfo(info);
        connect(card, &ImageDetailItem::sig_addImageDetailInfo, this, &ImageFilterPageView::slot_addToCanvas);
        connect(card, &ImageDetailItem::sig_deleteImage, this, &ImageFilterPageView::slot_deleteImage);
        m_cloudIds.append(info.id);
        m_cloudCards.insert(info.id, card);
        m_pCloudLayout->addWidget(card);
        if (kind == CloudRequest::Lookup && m_pCloudLayout->count() > 1)
            m_pCloudLayout->insertToWidget(m_pCloudLayout->count() - 1, 0);
        if (kind == CloudRequest::Lookup)
            ++m_cloudTotal;
    }
    if (kind == CloudRequest::Page)
        m_cloudTotal = reply.total;
    updateImageCount();
}

void ImageFilterPageView::clearCloud()
{
    for (ImageDetailItem* card : qAsConst(m_cloudCards)) {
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
    requestCloudPage(1, CloudRequest::Page);
    updateImageCount();
}

void ImageFilterPageView::onExitLoginSuccess()
{
    clearCloud();
    updateImageCount();
}

void ImageFilterPageView::deleteCloudImage(const SourceImageInfo& info)
{
    auto* http = new KLHttp(this, true);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    const QString id = info.id;
    connect(http, &KLHttp::signalReceiveResults, this, [this, http, id](const QString&, const QByteArray& body) {
        http->deleteLater();
        const UploadReply reply = readUploadReply(body);
        if (!reply.success) {
            showPageToast(tr("cut_DeleteFailed"), false);
            return;
        }
        showPageToast(tr("cut_DeleSuccess"), true);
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
        showPageToast(tr("cut_NetworkError"), false);
    });
    // The id is one path segment, whatever it holds.
    http->get(QStringLiteral("HTTP_REQUEST_IMAGE_DELETE"), Common::Instance()->getHost()
              + QStringLiteral("/userImage/delete/") + QString::fromLatin1(QUrl::toPercentEncoding(id)));
}

void ImageFilterPageView::addLocalImage(const SourceImageInfo& info)
{
    if (m_localIds.contains(info.id))
        return;
    m_localIds.insert(info.id);
    ImageDetailItem* card = createImageItem(info);
    m_pLocalLayout->addWidget(card);
    if (m_pLocalLayout->count() > 1)
        m_pLocalLayout->insertToWidget(m_pLocalLayout->count() - 1, 0);
    m_localCards.insert(info.id, card);
    updateImageCount();
}

void ImageFilterPageView::getImageDataByName(const QString& name, const QString& id)
{
    requestCloudPage(1, CloudRequest::Lookup, name, id);
}

void ImageFilterPageView::slot_addToCanvas(SourceImageInfo info)
{
    emit sig_showLoading();
    if (m_nTab != 0) {
        auto* watcher = new QFutureWatcher<QString>(this);
        const QString name = info.name;
        connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, name] {
            watcher->deleteLater();
            const QByteArray svg = watcher->result().toUtf8();
            // Cloud SVG text within the SVG engine's bounds only.
            if (svg.isEmpty() || svg.size() > kMaxSvgFileBytes) {
                showPageToast(tr("cut_AddError"), false);
                emit sig_hideLoading();
                return;
            }
            emit sig_addSvgData(svg, name, false);
        });
        const QString key = info.materialFileKey;
        watcher->setFuture(QtConcurrent::run([key] { return CCosManager::instance()->downloadFileByFileKey(key); }));
        return;
    }
    QFile file(info.materialFileKey);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text) && file.size() <= kMaxSvgFileBytes)
        bytes = file.readAll();
    if (bytes.isEmpty()) {
        showPageToast(tr("cut_AddError"), false);
        emit sig_hideLoading();
        return;
    }
    emit sig_addSvgData(bytes, info.name, false);
}

void ImageFilterPageView::showAddCanvasResult(bool success)
{
    showPageToast(success ? tr("cut_AddToCanvasSuccess") : tr("cut_AddError"), success);
    emit sig_hideLoading();
}

void ImageFilterPageView::showPageToast(const QString& text, bool success)
{
    m_lastToast = text;
    QWidget* host = KLMainFrame::instance()->mainWindow();
    Kalvo::KLToast::showToastEx(text, success ? Kalvo::KLToastEx::Success : Kalvo::KLToastEx::Error,
                                host ? host : window(), false, 3000);
}

void ImageFilterPageView::slot_deleteImage(SourceImageInfo info)
{
    QWidget* host = window();
    if (KLMainWindow* main = KLMainFrame::instance()->mainWindow())
        host = main->contentFrame() ? main->contentFrame() : main;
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
    if (m_nTab != 0) {
        deleteCloudImage(info);
        return;
    }
    if (!UploadDBManager::instance()->deleteImage(info.id)) {
        showPageToast(tr("cut_DeleteFailed"), false);
        return;
    }
    // Only ids of the saver's form name files of the cache.
    if (isLocalId(info.id)) {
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

void ImageFilterPageView::slot_entryEditImg(QString baseFilePath, IMAGE_DATA imgData, bool isSvg, bool bSuccess)
{
    if (bSuccess) {
        emit sig_entryEditImg(isSvg ? imgData.name : baseFilePath, imgData, isSvg);
        return;
    }
    emit sig_hideLoading();
    showPageToast(tr("cut_filei_ssues"), false);
}
