/*
 * Runs the upload wizard: a stack of library, edit, convert and layer pages over one row of footer
 * buttons. A raster picture passes through the pages by slot_nextPage() and slot_prePage(), while
 * an SVG goes straight to saving. Conversions share one worker thread that lives as long as the
 * window; each cloud upload starts a worker of its own. A save goes to the cloud when
 * m_nUploadSetting is 1 and to a local folder otherwise, and a successful one ends in afterSave(),
 * which hands the SVG to the canvas and deletes the pages after the library.
 */
#include "uploadpagewindow.h"
#include "imgloader.h"
#include "uploadsvgrenderer.h"
#include "buttonfactory.h"
#include "cglobalnotifycenter.h"
#include "common.h"
#include "fileutil.h"
#include "imageeditpageview.h"
#include "imagefilterpageview.h"
#include "imageprocess.h"
#include "klaccountmanager.h"
#include "klcommondialog.h"
#include "klconfigmanager.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "kltoast.h"
#include "kltrack.h"
#include "klwarningwidget.h"
#include "uploaddbmanager.h"
#include "uploadlayerpageview.h"
#include "uploadlog.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QThread>
#include <QUuid>
#include <QVBoxLayout>

namespace {

// Does nothing for a null or finished thread. quit() lets the slot in progress finish first and
// wait() blocks the caller until then, so this must be called from outside the thread it stops.
void stopThread(QThread* thread)
{
    if (thread && thread->isRunning()) {
        thread->quit();
        thread->wait();
    }
}

// Text mode turns CR LF line ends into LF, so the result can differ from the bytes on disk. A file
// that cannot be opened gives an empty array, just as an empty file does.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QByteArray();
    return file.readAll();
}

// entry is a literal with non-ASCII characters, hence fromUtf8(). The reason text is the same for
// each failure; entry and detail tell a refused upload from a network error.
void trackFail(const char* entry, const QString& detail, const QString& suffix)
{
    const QJsonObject properties{{"entry_type", QString::fromUtf8(entry)},
                                 {"fail_reason", QStringLiteral("后台解析失败")},
                                 {"fail_detail", detail},
                                 {"is_success", false},
                                 {"file_type", suffix}};
    Kalvo::KLTrack::trackEvent("PCUploadFail", QJsonDocument(properties).toJson(QJsonDocument::Compact).toStdString());
    Kalvo::KLTrack::flush();
}

}

// The order matters: initUi() creates the library page, which takes m_nUploadSetting in its
// constructor, so the setting is read first. initImageProcess() must have run before a convert or
// layer page is created or removed, because those methods call into the worker without a null
// test.
UploadPageWindow::UploadPageWindow(QWidget* parent) : QWidget(parent)
{
    m_nUploadSetting = Kalvo::KLConfigManager::instance()->uploadSetting();
    initUi();
    initImageProcess();
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::loginOrSkipLoginOccurs, this,
            &UploadPageWindow::onLoginOrSkipLoginOccurs);
    QPointer<UploadPageWindow> self(this);
    // Keeps the cached setting in step when it is changed outside this window.
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_uploadSetChange, this, [self](int index) {
        if (self)
            self->m_nUploadSetting = index;
    });
}

// The thread is a child of this window, and deleting a running QThread aborts the program, so it
// is stopped before the base class deletes its children. Its finished signal also disposes of the
// worker.
UploadPageWindow::~UploadPageWindow()
{
    stopThread(m_pProcessThread);
}

void UploadPageWindow::initUi()
{
    m_pStack = new QStackedWidget(this);
    m_pStack->setObjectName(QStringLiteral("UPLOAD_STACK_BG"));
    m_pStack->setContentsMargins(0, 0, 0, 0);
    m_pStack->setMouseTracking(true);
    // The library is added first and so becomes index 0 and the current page. currentChanged is
    // connected only at the end of this method, so the library's footer state is set by hand
    // below: Continue, Back and the spacer are hidden.
    createFilterPageView();

    QFont font = this->font();
    font.setPixelSize(24);
    const auto button = [this, &font](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setFont(font);
        b->setFixedHeight(40);
        b->setMinimumWidth(124);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    m_pNextBtn = button("FIRST_BTN");
    m_pNextBtn->setStyleSheet(QStringLiteral("background-color: #30CCD8"));
    m_pBackBtn = button("UPLOAD_SECOND_BTN");
    m_pCancelBtn = button("UPLOAD_SECOND_BTN");
    m_pNextBtn->setText(tr("cut_Continue"));
    m_pBackBtn->setText(tr("cut_Pre"));
    m_pCancelBtn->setText(tr("cut_Cancel"));
    m_pFootSpacer = new QFrame(this);
    m_pFootSpacer->setStyleSheet(QStringLiteral("background-color: transparent; border: none"));
    m_pNextBtn->hide();
    m_pBackBtn->hide();
    m_pFootSpacer->hide();

    auto* foot = new QFrame(this);
    foot->setObjectName(QStringLiteral("Foot"));
    foot->setFixedHeight(76);
    foot->setStyleSheet(QStringLiteral("QFrame{border-top: 1px solid #EDEFF0; }"));
    auto* footLayout = new QHBoxLayout(foot);
    footLayout->setContentsMargins(20, 20, 20, 20);
    footLayout->addWidget(m_pBackBtn, 0);
    // While shown, the spacer takes the free width, leaving Back at the left and Cancel and
    // Continue at the right. On the edit page Back and the spacer are hidden, so Cancel moves to
    // the left and the plain stretch after it keeps Continue at the right.
    footLayout->addWidget(m_pFootSpacer, 1);
    footLayout->addWidget(m_pCancelBtn, 0);
    footLayout->addStretch(0);
    footLayout->addWidget(m_pNextBtn, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pStack);
    layout->addWidget(foot);

    connect(m_pNextBtn, &QPushButton::clicked, this, &UploadPageWindow::pageNext);
    connect(m_pBackBtn, &QPushButton::clicked, this, &UploadPageWindow::pagePrev);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &UploadPageWindow::pageCancel);
    connect(m_pStack, &QStackedWidget::currentChanged, this, &UploadPageWindow::onCurrentChanged);
}

// Sets up the one worker used for conversions. Requests reach it as queued calls through
// sig_imageConverToSVG, and its results are passed on to the pages by this window's own signals,
// so pages can come and go without touching the thread.
void UploadPageWindow::initImageProcess()
{
    m_pImageProcess = new ImageProcess;
    m_pProcessThread = new QThread(this);
    m_pImageProcess->moveToThread(m_pProcessThread);
    // Must come before the first queued signal that carries IMAGE_DATA or a list of it, since Qt
    // queues only registered types.
    registerImageDataTypes();
    connect(m_pProcessThread, &QThread::finished, m_pImageProcess, &QObject::deleteLater);
    connect(this, &UploadPageWindow::sig_imageConverToSVG, m_pImageProcess, &ImageProcess::slot_imageConverToSVG);
    connect(m_pImageProcess, &ImageProcess::sig_imageConverResult, this, [this](const IMAGE_DATA& result) {
        // Runs on the window's thread, when the result is delivered. cancelConvert() may have been
        // called while it was in the queue; a result that finds no conversion going on is dropped
        // instead of reaching a page that did not ask for it.
        if (m_pImageProcess->isConverting())
            emit sig_imageConverResult(result);
    });
    connect(m_pImageProcess, &ImageProcess::sig_imageToSVGResult, this, [this](const QList<IMAGE_DATA>& list) {
        if (m_pImageProcess->isConverting())
            emit sig_imageToSVGResult(list);
    });
    m_pProcessThread->start();
}

// Creates the page once; later calls return at once, so slot_nextPage() may call this freely.
// Unlike the other pages, the library is not taken down by the remove methods below, which makes
// it the page to fall back on.
void UploadPageWindow::createFilterPageView()
{
    if (m_pFilterPage)
        return;
    m_pFilterPage = new ImageFilterPageView(this, m_nUploadSetting);
    m_pStack->addWidget(m_pFilterPage);
    connect(m_pFilterPage, &ImageFilterPageView::sig_nextPage, this, &UploadPageWindow::slot_nextPage);
    connect(m_pFilterPage, &ImageFilterPageView::sig_prePage, this, &UploadPageWindow::slot_prePage);
    connect(m_pFilterPage, &ImageFilterPageView::sig_addSvgData, this, &UploadPageWindow::sig_addSvgData);
    connect(m_pFilterPage, &ImageFilterPageView::sig_showCanvas, this, &UploadPageWindow::showCanvas);
    connect(m_pFilterPage, &ImageFilterPageView::loginFromInvalidLogin, this, &UploadPageWindow::loginFromInvalidLogin);
    connect(m_pFilterPage, &ImageFilterPageView::sig_showLoading, this, &UploadPageWindow::sig_showLoading);
    connect(m_pFilterPage, &ImageFilterPageView::sig_hideLoading, this, &UploadPageWindow::sig_hideLoading);
    connect(m_pFilterPage, &ImageFilterPageView::sig_uploadSvg, this, &UploadPageWindow::slot_uploadSvg);
    connect(m_pFilterPage, &ImageFilterPageView::sig_entryEditImg, this, &UploadPageWindow::onEntryEditImg);
}

// An existing edit page is reused. A new one is appended to the stack, and its position 1 is part
// of the page order that onLoginOrSkipLoginOccurs() relies on.
void UploadPageWindow::createEditPageView()
{
    if (m_pEditPage)
        return;
    m_pEditPage = new ImageEditPageView(this, 0);
    m_pStack->addWidget(m_pEditPage);
    connect(m_pEditPage, &ImageEditPageView::sig_nextPage, this, &UploadPageWindow::slot_nextPage);
    connect(m_pEditPage, &ImageEditPageView::sig_prePage, this, &UploadPageWindow::slot_prePage);
    connect(m_pEditPage, &ImageEditPageView::loginFromInvalidLogin, this, &UploadPageWindow::loginFromInvalidLogin);
    connect(m_pEditPage, &ImageEditPageView::sig_showLoading, this, &UploadPageWindow::sig_showLoading);
    connect(m_pEditPage, &ImageEditPageView::sig_hideLoading, this, &UploadPageWindow::sig_hideLoading);
    // m_fileName is the name the cloud upload, the library lookup and the canvas signal use, so a
    // rename on the edit page reaches all three.
    connect(m_pEditPage, &ImageEditPageView::sig_updateFileName, this,
            [this](const QString& name) { m_fileName = name; });
}

// A running conversion is cancelled even when the page already exists, because its result would
// belong to the picture shown before.
void UploadPageWindow::createConverPageView()
{
    m_pImageProcess->cancelConvert();
    if (m_pConverPage)
        return;
    m_pConverPage = new ChoseConverPageView(this);
    m_pStack->addWidget(m_pConverPage);
    ChoseConverPageView* page = m_pConverPage;
    connect(page, &ChoseConverPageView::sig_nextPage, this, &UploadPageWindow::slot_nextPage);
    connect(page, &ChoseConverPageView::sig_prePage, this, &UploadPageWindow::slot_prePage);
    connect(page, &ChoseConverPageView::loginFromInvalidLogin, this, &UploadPageWindow::loginFromInvalidLogin);
    connect(page, &ChoseConverPageView::sig_imageConverToSVG, this, &UploadPageWindow::sig_imageConverToSVG);
    connect(page, &ChoseConverPageView::sig_uploadSvg, this, &UploadPageWindow::slot_uploadSvg);
    connect(page, &ChoseConverPageView::sig_uploadLocalSvg, this, &UploadPageWindow::slot_uploadLocalSvg);
    connect(page, &ChoseConverPageView::sig_converTypeChange, this, &UploadPageWindow::slot_converTypeChange);
    // slot_nextPage() leaves Continue disabled on this page; a finished conversion turns it on
    // here.
    connect(page, &ChoseConverPageView::sig_converSuccess, this, [this] { m_pNextBtn->setEnabled(true); });
    connect(this, &UploadPageWindow::sig_imageToSVGResult, page, &ChoseConverPageView::slot_imageToSVGResult);
}

// Like the convert page, this one is reused if it exists, and conversions in progress are
// cancelled first. The convert page stays alive beneath it, as slot_nextPage() reads its image
// data and Back returns to it.
void UploadPageWindow::createLayerPageView()
{
    m_pImageProcess->cancelConvert();
    if (m_pLayerPage)
        return;
    m_pLayerPage = new UploadLayerPageView(this);
    m_pStack->addWidget(m_pLayerPage);
    UploadLayerPageView* page = m_pLayerPage;
    connect(page, &UploadLayerPageView::sig_nextPage, this, &UploadPageWindow::slot_nextPage);
    connect(page, &UploadLayerPageView::sig_prePage, this, &UploadPageWindow::slot_prePage);
    connect(page, &UploadLayerPageView::loginFromInvalidLogin, this, &UploadPageWindow::loginFromInvalidLogin);
    connect(page, &UploadLayerPageView::sig_showLoading, this, &UploadPageWindow::sig_showLoading);
    connect(page, &UploadLayerPageView::sig_hideLoading, this, &UploadPageWindow::sig_hideLoading);
    connect(page, &UploadLayerPageView::sig_imageConverToSVG, this, &UploadPageWindow::sig_imageConverToSVG);
    connect(page, &UploadLayerPageView::sig_uploadSvg, this, &UploadPageWindow::slot_uploadSvg);
    connect(page, &UploadLayerPageView::sig_uploadLocalSvg, this, &UploadPageWindow::slot_uploadLocalSvg);
    // The page governs the confirm button itself, for example while the single-layer result has
    // not yet arrived.
    connect(page, &UploadLayerPageView::sig_confirmEnabled, m_pNextBtn, &QPushButton::setEnabled);
    connect(this, &UploadPageWindow::sig_imageConverResult, page, &UploadLayerPageView::slot_imageConverResult);
    connect(this, &UploadPageWindow::sig_imageToSVGResult, page, &UploadLayerPageView::slot_imageToSVGResult);
}

// The remove methods form a chain: edit removes convert, and convert removes layer. Removing one
// page therefore takes the later ones along, and no later page outlives the one it got its picture
// from.
void UploadPageWindow::removeEditPageView()
{
    if (m_pEditPage) {
        m_pStack->removeWidget(m_pEditPage);
        delete m_pEditPage;
    }
    removeConverPageView();
}

void UploadPageWindow::removeConverPageView()
{
    m_pImageProcess->cancelConvert();
    if (m_pConverPage) {
        // removeWidget() only takes the page out of the stack, so the delete is still needed. If
        // the page is current, the stack picks a neighbour and emits currentChanged: with the
        // convert page at index 2 as the last page, the edit page at 1 comes up.
        m_pStack->removeWidget(m_pConverPage);
        delete m_pConverPage;
    }
    removeLayerPageView();
}

// The cancel is not tied to the page: it also runs when there is no layer page, so each way back
// through the chain stops a running conversion.
void UploadPageWindow::removeLayerPageView()
{
    m_pImageProcess->cancelConvert();
    if (m_pLayerPage) {
        m_pStack->removeWidget(m_pLayerPage);
        delete m_pLayerPage;
    }
}

// Sets up the footer for the page that has come up. An index of -1, given when the stack is empty,
// yields no widget and is ignored. The convert and layer pages share the last branch, and their
// button text is left to slot_nextPage(), slot_prePage() and slot_converTypeChange().
void UploadPageWindow::onCurrentChanged(int index)
{
    QWidget* page = m_pStack->widget(index);
    if (!page || !m_pBackBtn)
        return;
    // Each page change turns Continue on again. Code that wants it disabled must do so after
    // setCurrentWidget(), as slot_nextPage() does; set earlier, it would be undone here.
    if (!m_pNextBtn->isEnabled())
        m_pNextBtn->setEnabled(true);
    if (page == m_pFilterPage) {
        m_pNextBtn->hide();
        m_pBackBtn->hide();
        m_pFootSpacer->hide();
        m_pCancelBtn->setText(tr("cut_Cancel"));
    } else if (page == m_pEditPage) {
        m_pNextBtn->show();
        m_pNextBtn->setText(tr("cut_Continue"));
        m_pBackBtn->hide();
        m_pFootSpacer->hide();
        m_pCancelBtn->show();
        m_pCancelBtn->setText(tr("cut_Return"));
    } else {
        m_pNextBtn->show();
        m_pBackBtn->show();
        m_pFootSpacer->show();
        m_pCancelBtn->setText(tr("cut_Cancel"));
    }
}

// 0 means the home page and other values the canvas. The value is passed to the library and later
// picks the entry_type in the upload report.
void UploadPageWindow::setShowType(int type)
{
    m_nShowType = type;
    qCDebug(lcUpload) << "====entry_type====" << (type == 0 ? "homepage" : "canvas");
    if (m_pFilterPage)
        m_pFilterPage->setShowType(type);
}

void UploadPageWindow::setPreIndex(int value)
{
    // -1 leaves the remembered index as it is. The index goes back to the main page when the
    // wizard is cancelled.
    if (value != -1)
        m_nPreIndex = value;
}

void UploadPageWindow::showImageLibrary(bool success)
{
    // Only an answer to the library's own add: a late load report must not
    // take the user off the page in work.
    if (!m_pFilterPage || !m_pFilterPage->awaitsCanvasAnswer())
        return;
    m_pFilterPage->showAddCanvasResult(success);
    // The library comes up before the others are deleted, so the stack does not step through the
    // remaining pages.
    m_pStack->setCurrentWidget(m_pFilterPage);
    removeEditPageView();
}

// Continue means something different on each page: the edit page moves on, the convert page moves
// on or asks where to save, and the layer page saves. On the library the button is hidden and
// nothing is done here.
void UploadPageWindow::pageNext()
{
    QWidget* current = m_pStack->currentWidget();
    if (!current)
        return;
    auto* config = Kalvo::KLConfigManager::instance();
    if (current == m_pEditPage) {
        m_pEditPage->slot_next();
    } else if (current == m_pConverPage) {
        // The settings dialog opens here only for a first upload without layer conversion. With
        // layer conversion checked the question is left to the layer page, which asks it in the
        // next branch.
        if (m_pConverPage->isLayerConverChecked() || !config->isFirstUpload())
            m_pConverPage->slot_next();
        else
            showUploadSettings(Upload_Conver);
        m_pNextBtn->setText(tr("cut_upload"));
    } else if (current == m_pLayerPage) {
        // The tests run in this order: a first upload asks for the target, a setting other than 1
        // saves locally without an account, and only the cloud route needs a sign-in.
        if (config->isFirstUpload()) {
            showUploadSettings(Upload_Layer);
        } else if (m_nUploadSetting != 1) {
            m_pLayerPage->slot_uploadLocal();
        } else if (!Kalvo::KLAccountManager::Instance()->getLoginState()) {
            // The user can leave the layer page while the sign-in is open, and the page is then
            // deleted. The guarded pointer turns null in that case and the continuation does
            // nothing.
            QPointer<UploadLayerPageView> page = m_pLayerPage;
            signInThen([page] {
                if (page)
                    page->slot_next();
            });
            return;
        } else {
            m_pLayerPage->slot_next();
        }
        m_pNextBtn->setText(tr("cut_upload"));
    }
}

// Back is shown only on the convert and layer pages, so other pages need no branch. The page
// decides itself what going back means and reports it with sig_prePage.
void UploadPageWindow::pagePrev()
{
    QWidget* current = m_pStack->currentWidget();
    if (current && current == m_pConverPage)
        m_pConverPage->slot_prev();
    else if (current && current == m_pLayerPage)
        m_pLayerPage->slot_prev();
}

// On the library this leaves the wizard; on later pages it goes back to the library. The edit page
// is left without a question when checkCurrentStep() returns true, otherwise a warning asks first.
void UploadPageWindow::pageCancel()
{
    QWidget* current = m_pStack->currentWidget();
    if (!current)
        return;
    if (current == m_pFilterPage) {
        qCInfo(lcUpload) << "upload library page: cancel clicked";
        slot_cancelBtnClick();
        return;
    }
    if (current == m_pEditPage && m_pEditPage->checkCurrentStep()) {
        returnToLibrary(current);
        return;
    }
    // The warning covers the main window's content frame if there is one, else the main window,
    // else this window's own top-level window.
    QWidget* frame = host();
    if (KLMainWindow* main = KLMainFrame::instance()->mainWindow())
        frame = main->contentFrame() ? main->contentFrame() : main;
    auto* warning = new KLWarningWidget(frame);
    warning->setFixedSize(frame->size());
    warning->setContentSize(480, 152);
    warning->setTitle(tr("cut_Warm_Hint"));
    warning->setContent(tr("cut_ImageMode"));
    warning->setCancelText(tr("cut_Cancel"));
    warning->setOkText(tr("cut_exit"));
    warning->setGeometry(0, 0, warning->width(), warning->height());
    // show() returns at once, so the page may be gone by the time the user confirms. The pointer
    // is then null, which returnToLibrary() treats as not being the library, so the way back still
    // works.
    QPointer<QWidget> page = current;
    connect(warning, &KLWarningWidget::sig_ok, this, [this, page] { returnToLibrary(page); });
    warning->show();
}

// Drops the picture in work: the library is made current and then the edit page goes, together
// with the convert and layer pages. Called with the library itself, it changes only the button.
void UploadPageWindow::returnToLibrary(QWidget* current)
{
    m_pNextBtn->setText(tr("cut_Continue"));
    m_pNextBtn->setEnabled(false);
    if (m_pFilterPage && current != m_pFilterPage) {
        m_pStack->setCurrentWidget(m_pFilterPage);
        removeEditPageView();
    }
}

void UploadPageWindow::slot_cancelBtnClick()
{
    // The main page gets the remembered index as text, for example "2" for 2.
    KLMainFrame::instance()->sendToPage(QStringLiteral("MainPage"), QStringLiteral("cancelFromUpload"),
                                        QString::number(m_nPreIndex));
}

// The index names the page to open: 0 library, 1 edit, 2 convert, 3 layer. In each case the page
// is created if needed, made current and only then given its data and button state, because
// onCurrentChanged() enables Continue during the switch.
void UploadPageWindow::slot_nextPage(int index)
{
    switch (index) {
    case 0:
        createFilterPageView();
        m_pStack->setCurrentWidget(m_pFilterPage);
        m_pNextBtn->setText(tr("cut_Continue"));
        m_pNextBtn->setEnabled(false);
        removeEditPageView();
        break;
    case 1:
        createEditPageView();
        m_pStack->setCurrentWidget(m_pEditPage);
        m_pNextBtn->setText(tr("cut_Continue"));
        m_pNextBtn->setEnabled(false);
        break;
    case 2:
        createConverPageView();
        m_pStack->setCurrentWidget(m_pConverPage);
        if (m_pEditPage && m_pConverPage) {
            // The convert page works on the picture as the edit page hands it over now. Continue
            // then stays off until a conversion succeeds or the flat type is chosen.
            m_pConverPage->setImageData(m_pEditPage->takeEditedImage());
            m_pNextBtn->setText(tr("cut_Continue"));
            m_pNextBtn->setEnabled(false);
        }
        break;
    case 3:
        createLayerPageView();
        m_pStack->setCurrentWidget(m_pLayerPage);
        // The data is set after the switch, so a sig_confirmEnabled sent meanwhile is not
        // overwritten by onCurrentChanged().
        if (m_pConverPage && m_pLayerPage)
            m_pLayerPage->setImageData(m_pConverPage->currentImageData());
        m_pBackBtn->setText(tr("cut_Pre"));
        break;
    default:
        break;
    }
}

// Index 1 goes back to edit and 2 to convert, and both delete the pages being left, along with any
// running conversion. Indexes 3 and 4 just bring the convert or layer page up again and delete
// nothing.
void UploadPageWindow::slot_prePage(int index)
{
    switch (index) {
    case 1:
        removeConverPageView();
        if (m_pEditPage)
            m_pStack->setCurrentWidget(m_pEditPage);
        m_pNextBtn->setText(tr("cut_Continue"));
        m_pNextBtn->setEnabled(true);
        break;
    case 2:
        removeLayerPageView();
        if (m_pConverPage)
            m_pStack->setCurrentWidget(m_pConverPage);
        m_pNextBtn->setEnabled(true);
        // Back on the convert page the text must fit the choice still checked there: a flat
        // picture is uploaded from this page, a layered one goes on to the layer page.
        m_pNextBtn->setText(m_pConverPage && m_pConverPage->isFlatImageChecked() ? tr("cut_upload")
                                                                                  : tr("cut_Continue"));
        m_pBackBtn->setText(tr("cut_Pre"));
        break;
    case 3:
        if (m_pConverPage)
            m_pStack->setCurrentWidget(m_pConverPage);
        m_pBackBtn->setText(tr("cut_Pre"));
        break;
    case 4:
        if (m_pLayerPage)
            m_pStack->setCurrentWidget(m_pLayerPage);
        break;
    default:
        break;
    }
}

// Decides the route of a picked file. An SVG needs neither editing nor conversion and goes to the
// save step; anything else opens the edit page. baseFilePath is kept as m_fileName, the name the
// save later uses.
void UploadPageWindow::onEntryEditImg(const QString& baseFilePath, const IMAGE_DATA& imgData, bool isSvg)
{
    Q_UNUSED(isSvg)
    m_fileName = baseFilePath;
    if (imgData.isSvg) {
        // Kept before the dialog opens, since slot_upLoadSetClick() takes the picture from
        // m_pendingImage once the target is confirmed.
        m_pendingImage = imgData;
        if (Kalvo::KLConfigManager::instance()->isFirstUpload()) {
            showUploadSettings(Upload_Pending);
        } else if (m_nUploadSetting == 1) {
            if (!Kalvo::KLAccountManager::Instance()->getLoginState()) {
                qCInfo(lcUpload) << "not signed in: the sign-in opens, the upload goes on after it";
                emit sig_hideLoading();
                emit loginFromInvalidLogin();
                return;
            }
            slot_uploadSvg(imgData.name, imgData.svgPath, imgData);
        } else {
            slot_uploadLocalSvg(m_pendingImage);
        }
        return;
    }
    createEditPageView();
    if (!m_pEditPage)
        return;
    m_pEditPage->loadImageFile(imgData.baseImagePath);
    m_pEditPage->resetEdits();
    m_pEditPage->setImageData(imgData);
    m_pStack->setCurrentWidget(m_pEditPage);
}

// The flat type can be uploaded right away, so the button reads upload and is enabled. The layered
// type needs a finished conversion; switching back to it after one leaves Continue enabled.
void UploadPageWindow::slot_converTypeChange(Conver_Type converType)
{
    if (!m_pNextBtn)
        return;
    if (converType == Conver_Flat) {
        m_pNextBtn->setText(tr("cut_upload"));
        m_pNextBtn->setEnabled(true);
    } else {
        m_pNextBtn->setText(tr("cut_Continue"));
        m_pNextBtn->setEnabled(m_pConverPage && m_pConverPage->isConverted());
    }
}

// Opens the sign-in and keeps the rest of the job for the next sigLogin. The continuation runs
// after the caller has returned, so it must hold copies or guarded pointers and no references to
// locals.
void UploadPageWindow::signInThen(const std::function<void()>& continuation)
{
    qCInfo(lcUpload) << "not signed in: the sign-in opens, the upload goes on after it";
    emit sig_hideLoading();
    emit loginFromInvalidLogin();
    // Of several armed continuations only the first runs.
    if (!m_signInContinuation)
        m_signInContinuation = continuation;
    connect(KLMainFrame::instance(), &KLMainFrame::sigLogin, this, [this] {
        // Makes this a one-time reaction: later sign-ins must not repeat the upload.
        disconnect(KLMainFrame::instance(), &KLMainFrame::sigLogin, this, nullptr);
        // The member is emptied before the call, so the continuation may itself arm a new one, and
        // a further delivery of the signal finds nothing to run.
        const std::function<void()> run = m_signInContinuation;
        m_signInContinuation = nullptr;
        if (run)
            run();
    }, Qt::UniqueConnection);
}

void UploadPageWindow::onLoginOrSkipLoginOccurs()
{
    // Index 3 is the layer page because library, edit, convert and layer are appended to the stack
    // in that order. A sign-in that happens on another page, or while the wizard is hidden, is not
    // passed on.
    if (isVisible() && m_pStack->currentIndex() == 3 && m_pLayerPage)
        m_pLayerPage->onLoginOrSkipLoginOccurs();
}

// The parent for toasts and dialogs. Without a main window it falls back to the top-level window
// that contains this one.
QWidget* UploadPageWindow::host() const
{
    if (KLMainWindow* main = KLMainFrame::instance()->mainWindow())
        return main;
    return window();
}

void UploadPageWindow::toast(const QString& text, bool success)
{
    Kalvo::KLToast::showToastEx(text, success ? Kalvo::KLToastEx::Success : Kalvo::KLToastEx::Error, host(), false,
                                3000);
}

// Starts a cloud upload and returns at once; the answer comes to onUploadResult() or
// onUploadError(), and each of them hides the loading sign and stops the thread. The file goes up
// under m_fileName, while the name passed in is not used.
void UploadPageWindow::slot_uploadSvg(QString name, QString filePath, IMAGE_DATA baseImageData)
{
    Q_UNUSED(name)
    qCDebug(lcUpload) << "uploading a picture, cut-out used:" << baseImageData.aiRemoveBg;
    emit sig_showLoading();
    auto* worker = new ImageProcess;
    auto* thread = new QThread(this);
    worker->moveToThread(thread);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // This upload goes to this worker only, and any reply ends the job.
    const QMetaObject::Connection request =
        connect(this, &UploadPageWindow::sig_uploadSvg, worker, &ImageProcess::slot_uploadSVG);
    // The handlers run after this call has returned and the pages may have changed by then, so
    // they carry their own copy of the record for the report.
    const IMAGE_DATA record = baseImageData;
    connect(worker, &ImageProcess::sig_uploadSvgDataSuccess, this,
            [this, record, filePath, thread](bool success, const QString& id, const QString& fileUrl,
                                             const QString& fileKey, const QString& msg) {
                onUploadResult(record, filePath, thread, success, id, fileUrl, fileKey, msg);
            });
    connect(worker, &ImageProcess::sig_queryError, this,
            [this, record, thread](const QString& error) { onUploadError(record, thread, error); });
    thread->start();
    // The signal is queued in the worker's thread. Disconnecting right after does not withdraw
    // that call, but keeps the next upload from reaching this worker as well.
    emit sig_uploadSvg(m_fileName, filePath);
    disconnect(request);
}

// The report is sent for successes and failures alike, before the outcome is shown. Device fields
// are added only while a device is connected, and an empty crop or convert type is left out
// instead of being sent blank.
void UploadPageWindow::onUploadResult(const IMAGE_DATA& record, const QString& filePath, QThread* thread,
                                      bool success, const QString& id, const QString& fileUrl,
                                      const QString& imageFileKey, const QString& msg)
{
    QJsonObject log{{"file_type", record.suffix}};
    const Kalvo::KL_DEVICE_DATA device = Common::Instance()->getCurrentDevice();
    if (device.connected) {
        log.insert("device_mac", device.address);
        log.insert("device_sn", device.sn);
        log.insert("device_type", device.typeName);
        log.insert("device_name", device.name);
        log.insert("device_version", device.firmwareVersion);
        log.insert("connect_status", 1);
    }
    log.insert("entry_type", m_nShowType == 0 ? QStringLiteral("homepage") : QStringLiteral("canvas"));
    log.insert("source_path", record.sourceType);
    log.insert("upload_status", success);
    log.insert("ai_remove_bg", record.aiRemoveBg);
    log.insert("select_remove_bg", record.selectRemoveBg);
    log.insert("erase_remove_bg", record.eraseRemoveBg);
    if (!record.cropType.isEmpty())
        log.insert("crop_type", record.cropType);
    if (!record.convertType.isEmpty())
        log.insert("convert_type", record.convertType);
    // A layer count is reported only for a picture that was split: 4 layers of a png with the type
    // multipleLayer are logged, the same record with the suffix SVG is not, as the comparison
    // ignores case.
    if (record.layers != 0 && record.convertType == QLatin1String("multipleLayer")
        && record.suffix.compare(QLatin1String("svg"), Qt::CaseInsensitive) != 0)
        log.insert("layers", record.layers);
    log.insert("origin_file_path", fileUrl);
    log.insert("upload_file_path", imageFileKey);
    Kalvo::KLTrack::trackEvent("PCUploadDeviceLog", QJsonDocument(log).toJson(QJsonDocument::Compact).toStdString());
    Kalvo::KLTrack::flush();
    if (success) {
        toast(tr("cut_UploadImageSuccess"), true);
        // The canvas gets the SVG from the local file that was uploaded, not from the server's
        // answer. The id the server returned goes to the library page, together with the name.
        afterSave(readAll(filePath));
        if (m_pFilterPage)
            m_pFilterPage->getImageDataByName(m_fileName, id);
    } else {
        toast(tr("cut_UploadImageFailed"), false);
        trackFail("后台返回失败", msg, record.suffix);
    }
    emit sig_hideLoading();
    // Comes last because the finished signal schedules the thread object for deletion.
    stopThread(thread);
}

// Takes over when the worker reports an error in place of an upload answer. The error text is
// shown as it came and also sent as the failure detail.
void UploadPageWindow::onUploadError(const IMAGE_DATA& record, QThread* thread, const QString& error)
{
    toast(error, false);
    emit sig_hideLoading();
    trackFail("网络异常", error, record.suffix);
    stopThread(thread);
}

// The common end of both kinds of save. The canvas gets the SVG, the library becomes the current
// page, and then the edit, convert and layer pages are deleted, so the next visit starts afresh.
void UploadPageWindow::afterSave(const QByteArray& svg)
{
    emit sig_addSvgData(svg, m_fileName, true);
    emit showCanvas();
    if (m_pFilterPage)
        m_pStack->setCurrentWidget(m_pFilterPage);
    removeEditPageView();
}

// Saves without an account: the SVG is copied under a new id, a thumbnail is drawn beside it and a
// database row ties them together. All of it runs on the calling thread. Copy and row are both
// required for success, while a thumbnail that cannot be saved is only logged.
void UploadPageWindow::slot_uploadLocalSvg(IMAGE_DATA baseImageData)
{
    const QString folder = FileUtil::getAppdataDir() + QStringLiteral("/upload/svg_cache");
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    // Without braces and dashes the id is 32 hexadecimal digits. It names the SVG, its _thumb.png
    // and the database row, so two saves of the same picture do not collide.
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces).remove(QLatin1Char('-'));
    const QString svgCopy = folder + QLatin1Char('/') + id + QStringLiteral(".svg");
    const QString thumbPath = folder + QLatin1Char('/') + id + QStringLiteral("_thumb.png");
    const QByteArray source = readAll(baseImageData.svgPath);
    const bool copied = QFile::copy(baseImageData.svgPath, svgCopy);
    // The picture's own size fitted into 256 x 256, drawn without the
    // pictures the text names outside itself.
    const QSize size = UploadSvgRenderer::renderSize(UploadSvgRenderer::prepare(source, ImgLoader::kMaxSide),
                                                     ImgLoader::kMaxSide)
                           .scaled(256, 256, Qt::KeepAspectRatio);
    const QImage thumb = size.isValid() ? UploadSvgRenderer::renderInto(source, size) : QImage();
    if (!thumb.isNull() && !thumb.save(thumbPath))
        qCDebug(lcUpload) << "thumb.png error";
    SourceImageInfo info;
    info.id = id;
    info.materialFileKey = svgCopy;
    info.materialNo = QStringLiteral("");
    info.name = baseImageData.name;
    info.thumbnailFileUrl = thumbPath;
    info.updateTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    info.userId = -1;
    // A save whose copy failed is a failed save: nothing of it stays.
    const bool written = copied && UploadDBManager::instance()->insertImage(info);
    // The loading sign goes before the outcome is looked at, so the failure branch with its early
    // return leaves none behind.
    emit sig_hideLoading();
    if (!written) {
        // Removing a file that was never written just returns false, so both paths can be cleared
        // whichever step failed.
        QFile::remove(svgCopy);
        QFile::remove(thumbPath);
        toast(tr("cut_UploadImageFailed"), false);
        return;
    }
    toast(tr("cut_UploadImageSuccess"), true);
    // The new entry joins the library before afterSave() brings that page up.
    if (m_pFilterPage)
        m_pFilterPage->addLocalImage(info);
    afterSave(source);
}

// Asks where uploads are to be kept, and blocks in exec() until the dialog closes. type says which
// step asked, so that the confirm button can carry on with it; closing the dialog in another way
// starts no save.
void UploadPageWindow::showUploadSettings(const UploadMethod& type)
{
    auto* config = Kalvo::KLConfigManager::instance();
    QWidget* parent = host();
    Kalvo::KLCommonDialog dialog(parent);
    dialog.setDialogSize(480);
    auto* content = new QWidget(&dialog);
    auto* layout = new QVBoxLayout(content);
    layout->setSpacing(12);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* text = new QLabel(tr("cut_UploadSettingsCtx"), content);
    text->setStyleSheet(QStringLiteral("font-size:14px; color:#5B5F70;"));
    text->setWordWrap(true);
    auto* local = new QRadioButton(tr("cut_SaveDevice"), content);
    auto* cloud = new QRadioButton(tr("cut_SaveCloud"), content);
    for (QRadioButton* radio : QList<QRadioButton*>{local, cloud}) {
        radio->setObjectName(QStringLiteral("OFFEST_ROUNDED2"));
        radio->setCursor(Qt::PointingHandCursor);
        radio->setStyleSheet(QStringLiteral(
            "#OFFEST_ROUNDED2::indicator{width:20px;height:20px;}"
            "#OFFEST_ROUNDED2::indicator:unchecked{image:url(:/images/ToolBar_icon/uploadunchecked.png);}"
            "#OFFEST_ROUNDED2::indicator:checked{image:url(:/images/ToolBar_icon/checkedbox2.png);}"));
    }
    layout->addWidget(text);
    layout->addWidget(local);
    layout->addWidget(cloud);
    // A stored choice wins. Without one, a signed-in user starts with the cloud and anyone else
    // with this device.
    if (config->hasUploadSetting()) {
        (config->uploadSetting() == 0 ? local : cloud)->setChecked(true);
    } else if (Kalvo::KLAccountManager::Instance()->getLoginState()) {
        cloud->setChecked(true);
        // setChecked() does not emit idClicked, so the preselected cloud choice has to be stored
        // by hand for a user who confirms without touching the radios.
        m_nUploadSetting = 1;
    } else {
        local->setChecked(true);
    }
    auto* group = new QButtonGroup(&dialog);
    // The button ids are the values of m_nUploadSetting: 0 for this device, 1 for the cloud. A
    // click changes the member at once, while the configuration is written only on confirming.
    group->addButton(local, 0);
    group->addButton(cloud, 1);
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { m_nUploadSetting = id; });
    QPushButton* confirm = Kalvo::ButtonFactory::createCalibrateBtn(tr("cut_Confirm"), &dialog,
                                                                    QStringLiteral("FIRST_BTN_SMALL"));
    connect(confirm, &QPushButton::clicked, this, [this, &dialog, type] {
        // The dialog is closed before the save starts. Capturing it by reference works because it
        // lives on this method's stack and exec() does not return while the handler runs.
        dialog.accept();
        slot_upLoadSetClick(type);
    });
    dialog.setContentWidget(content);
    dialog.setButtons({confirm});
    dialog.setTitle(tr("cut_UploadSettings"));
    KLMainWindow* main = KLMainFrame::instance()->mainWindow();
    if (main) {
        // Connected to finished, the mask is lifted however the dialog ends, be it by confirming
        // or by closing.
        connect(&dialog, &QDialog::finished, main, &KLMainWindow::hideMaskLayer);
        main->showMaskLayer(true, QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
    }
    dialog.exec();
}

// Stores the choice, then resumes the step that opened the dialog. The convert page gets
// slot_next() on either route; a pending SVG and the layer page have separate local and cloud
// calls.
void UploadPageWindow::slot_upLoadSetClick(UploadMethod type)
{
    auto* config = Kalvo::KLConfigManager::instance();
    config->setFirstUpload(0);
    config->setUploadSetting(m_nUploadSetting);
    // type is captured by value because signInThen() may run this long after the method has
    // returned. The page pointers are read at that moment, so a page closed during the sign-in is
    // skipped.
    const auto cloudRoute = [this, type] {
        switch (type) {
        case Upload_Pending:
            slot_uploadSvg(m_pendingImage.name, m_pendingImage.svgPath, m_pendingImage);
            break;
        case Upload_Conver:
            if (m_pConverPage)
                m_pConverPage->slot_next();
            break;
        case Upload_Layer:
            if (m_pLayerPage)
                m_pLayerPage->slot_next();
            break;
        }
    };
    if (m_nUploadSetting != 1) {
        switch (type) {
        case Upload_Pending:
            slot_uploadLocalSvg(m_pendingImage);
            break;
        case Upload_Conver:
            if (m_pConverPage)
                m_pConverPage->slot_next();
            break;
        case Upload_Layer:
            if (m_pLayerPage)
                m_pLayerPage->slot_uploadLocal();
            break;
        }
    } else if (Kalvo::KLAccountManager::Instance()->getLoginState()) {
        cloudRoute();
    } else {
        signInThen(cloudRoute);
    }
}

// Each time the wizard is shown it sets its own page as the common tracking properties, replacing
// what was registered for the page before.
void UploadPageWindow::showEvent(QShowEvent* event)
{
    qCDebug(lcUpload) << "====UploadPageWindow::showEvent====";
    sensors_analytics::PropertiesNode node;
    node.SetString("page_code", "ferpc00022");
    node.SetString("page_name", "upload");
    node.SetString("page_title", "上传");
    Kalvo::KLTrack::registerCommonProperties(node);
    QWidget::showEvent(event);
}
