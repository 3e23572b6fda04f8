/*
 * Runs the image edit page: a canvas, a tool strip, undo and redo, zoom, and background removal on
 * a worker thread. m_curImageData is the page's working record, while the canvas holds the image
 * being edited; each finished edit is read back from the canvas into m_history, and m_nStep is the
 * entry on show. So the canvas has to be updated before addHistoryStep is called. m_cutOutImage
 * caches the last automatic cut-out and is dropped when a new image or a manual edit makes it
 * outdated. Workers are reached by queued signals, and their results come back on the page's
 * thread.
 */
#include "imageeditpageview.h"
#include "fileutil.h"
#include "imageprocess.h"
#include "klaccountmanager.h"
#include "klflowlayout.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "kltoast.h"
#include "kltrack.h"
#include "klwarningwidget.h"
#include "uploadcanvasview.h"
#include "uploadlog.h"
#include "uploadpageresources.h"
#include "uploadpageview.h"
#include "uploadtoast.h"

#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Checks on each call, so the folder is created again if it was removed while the program ran.
QString uploadFolder()
{
    const QString dir = FileUtil::getAppdataDir() + QStringLiteral("/upload");
    if (!FileUtil::isDirExist(dir))
        FileUtil::createDir(dir);
    return dir;
}

// quit() only ends the event loop, so a slot already running finishes first and wait() blocks the
// caller until then. A null or finished thread is skipped.
void stopThread(QThread* thread)
{
    if (thread && thread->isRunning()) {
        thread->quit();
        thread->wait();
    }
}

}

ImageEditPageView::ImageEditPageView(QWidget* parent, int mode) : QWidget(parent), m_nMode(mode)
{
    ensureUploadPageResources();
    setMouseTracking(true);
    initUi();
    initImageProcess();
    uploadFolder();
}

ImageEditPageView::~ImageEditPageView()
{
    qCDebug(lcUpload) << "edit page destroyed";
    // Both kinds of thread are children of this page, and destroying a running QThread aborts the
    // program, so they are stopped before the base class deletes them. Load threads delete
    // themselves when finished; their QPointer is then null and stopThread passes over it.
    for (const QPointer<QThread>& thread : qAsConst(m_loadThreads))
        stopThread(thread);
    stopThread(m_pProcessThread);
}

void ImageEditPageView::initUi()
{
    QFont font = this->font();
    font.setPixelSize(14);

    m_pReplaceBtn = new QPushButton(tr("cut_ReplaceImage"), this);
    m_pReplaceBtn->setObjectName(QStringLiteral("UPLOAD_VIEW_ORIGINAL_BTN"));
    m_pReplaceBtn->setIcon(QIcon(QStringLiteral(":/images/upload_page/replace.svg")));
    m_pReplaceBtn->setIconSize(QSize(20, 20));
    m_pReplaceBtn->setFont(font);
    m_pReplaceBtn->setCursor(Qt::PointingHandCursor);
    m_pReplaceBtn->setFixedHeight(36);
    m_pReplaceBtn->setMinimumWidth(108);

    const auto smallButton = [this](const char* name, bool iconSized) {
        auto* button = new QPushButton(this);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(20, 20);
        button->setCursor(Qt::PointingHandCursor);
        if (iconSized)
            button->setIconSize(button->size());
        return button;
    };
    m_pUndoBtn = smallButton("UPLOAD_UNDO_PB", false);
    m_pUndoBtn->setEnabled(false);
    m_pRedoBtn = smallButton("UPLOAD_REDO_PB", false);
    m_pRedoBtn->setEnabled(false);
    m_pOutBtn = smallButton("UPLOAD_OUT_PB", true);
    m_pInBtn = smallButton("UPLOAD_IN_PB", true);

    m_pScaleEdit = new QLineEdit(this);
    m_pScaleEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pScaleEdit->setAlignment(Qt::AlignCenter);
    m_pScaleEdit->setFont(font);
    m_pScaleEdit->setText(QStringLiteral("100%"));
    m_pScaleEdit->setStyleSheet(
        QStringLiteral("QLineEdit{background: transparent;border:none;color: #FFFFFF;}QLineEdit::cursor { color: red; }"));
    // The property holds the last applied percentage while the text may be half typed. Zoom steps
    // divide the new value by it to get the factor for the canvas.
    m_pScaleEdit->setProperty("scale", 100);
    // The pattern also accepts an empty text or a lone percent sign, so editingFinished still
    // arrives for them and the slot has to cope.
    m_pScaleEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9%]*")), m_pScaleEdit));

    auto* divider = new QFrame(this);
    divider->setFixedWidth(1);
    divider->setStyleSheet(QStringLiteral("background: #FFFFFF;border:1px solid #FFFFFF;"));

    auto* historyFrame = new QFrame(this);
    historyFrame->setObjectName(QStringLiteral("UPLOAD_TITLE_FRAME"));
    historyFrame->setFixedSize(88, 36);
    auto* historyLayout = new QHBoxLayout(historyFrame);
    historyLayout->setContentsMargins(0, 8, 0, 8);
    historyLayout->setSpacing(12);
    historyLayout->addStretch();
    historyLayout->addWidget(m_pUndoBtn);
    historyLayout->addWidget(divider);
    historyLayout->addWidget(m_pRedoBtn);
    historyLayout->addStretch();

    auto* zoomFrame = new QFrame(this);
    zoomFrame->setObjectName(QStringLiteral("UPLOAD_TITLE_FRAME"));
    zoomFrame->setFixedSize(120, 36);
    auto* zoomLayout = new QHBoxLayout(zoomFrame);
    zoomLayout->setContentsMargins(10, 8, 10, 8);
    zoomLayout->setSpacing(8);
    zoomLayout->addWidget(m_pOutBtn, 0);
    zoomLayout->addWidget(m_pScaleEdit, 1);
    zoomLayout->addWidget(m_pInBtn, 0);

    m_pControlFrame = new QFrame(this);
    m_pControlFrame->setContentsMargins(0, 0, 0, 0);
    m_pControlFrame->setFixedWidth(255);
    auto* controlLayout = new QHBoxLayout(m_pControlFrame);
    controlLayout->setContentsMargins(0, 0, 0, 0);
    controlLayout->setSpacing(16);
    controlLayout->addWidget(historyFrame);
    controlLayout->addWidget(zoomFrame);

    // An empty filler between the replace button and the controls; updateSpacer sets its width so
    // that the controls sit at the right.
    m_pSpacer = new QFrame(this);

    auto* title = new QLabel(tr("cut_Edit"), this);
    title->setFixedHeight(28);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("QLabel { color : #191A1A; }"));
    font.setPixelSize(20);
    title->setFont(font);

    m_pEditFrame = new QFrame(this);
    // The column gives way before the tool strip covers the canvas.
    m_pEditFrame->setMinimumSize(0, 484);
    m_pEditFrame->setContentsMargins(0, 0, 0, 0);

    m_pCanvas = new UploadCanvasView(m_pEditFrame);
    m_pCanvas->setAttribute(Qt::WA_TranslucentBackground);
    m_pCanvas->setCheckerboardVisible(true);
    m_pCanvas->setAerialViewEnabled(true);

    auto* bottomBar = new Kalvo::KLFlowLayout(-1, -1, -1);
    bottomBar->setContentsMargins(0, 0, 0, 0);
    bottomBar->addWidget(m_pReplaceBtn);
    bottomBar->addWidget(m_pSpacer);
    bottomBar->addWidget(m_pControlFrame);

    auto* editLayout = new QVBoxLayout(m_pEditFrame);
    editLayout->setContentsMargins(60, 60, 60, 60);
    editLayout->setSpacing(20);
    editLayout->addWidget(title);
    editLayout->addWidget(m_pCanvas, 1);
    editLayout->addLayout(bottomBar);

    m_pClipItem = new ClipItem(this, 0);
    m_pClipItem->setContentsMargins(0, 0, 0, 0);
    m_pClipItem->setMouseTracking(true);
    auto* toolArea = new QScrollArea(this);
    toolArea->setObjectName(QStringLiteral("UPLOAD_AREA_BAK"));
    toolArea->setWidgetResizable(true);
    toolArea->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    toolArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    toolArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    toolArea->setFixedWidth(320);
    toolArea->setStyleSheet(QStringLiteral("QScrollArea { border-left: 1px solid #EDEFF0; }"));
    toolArea->setMouseTracking(true);
    toolArea->setWidget(m_pClipItem);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pEditFrame);
    layout->addWidget(toolArea);

    connect(m_pReplaceBtn, &QPushButton::clicked, this, &ImageEditPageView::slot_replaceImage);
    connect(m_pUndoBtn, &QPushButton::clicked, this, &ImageEditPageView::Undo);
    connect(m_pRedoBtn, &QPushButton::clicked, this, &ImageEditPageView::Redo);
    connect(m_pOutBtn, &QPushButton::clicked, this, &ImageEditPageView::zoomOutStep);
    connect(m_pInBtn, &QPushButton::clicked, this, &ImageEditPageView::zoomInStep);
    reconnectScaleEdit(true);
    connect(m_pCanvas, &UploadCanvasView::sig_canvasScale, this, &ImageEditPageView::onCanvasScale);
    connect(m_pCanvas, &UploadCanvasView::sig_saveAction, this, [this] { onManualEdit(false); });
    connect(m_pCanvas, &UploadCanvasView::sig_eraseMatting, this, [this] { onManualEdit(true); });
    connect(m_pCanvas, &UploadCanvasView::sig_replaceAction, this, &ImageEditPageView::onCanvasRefitted);
    connect(m_pCanvas, &UploadCanvasView::sig_showLoading, this, [this](bool show) {
        if (show)
            emit sig_showLoading();
        else
            emit sig_hideLoading();
    });
    connect(m_pCanvas, &UploadCanvasView::sig_choseMatting, this, &ImageEditPageView::slot_choseMatting);
    connect(this, &ImageEditPageView::sig_btnTextChange, m_pClipItem, &ClipItem::slot_btnTextChange);
    connect(m_pClipItem, &ClipItem::sig_autoCutOut, this, &ImageEditPageView::slot_autoCutOut);
    connect(m_pClipItem, &ClipItem::sig_optType, this, &ImageEditPageView::slot_imageEdit);
    connect(m_pClipItem, &ClipItem::sig_valueChange, this, [this](float value) { m_pCanvas->setBrushWidth(value); });
    // The crop is applied first, because addHistoryStep records what the canvas then holds. The
    // cached cut-out shows the uncropped picture, so it is dropped, and the next automatic cut-out
    // sends a new request.
    connect(m_pClipItem, &ClipItem::sig_acceptCrop, this, [this] {
        m_pCanvas->applyCrop();
        m_pClipItem->clearToolSelection();
        m_cutOutImage = QImage();
        addHistoryStep();
    });
    connect(m_pClipItem, &ClipItem::sig_rejectCrop, this, [this] {
        m_pClipItem->clearToolSelection();
        m_pCanvas->setManualType(-1);
    });
}

void ImageEditPageView::initImageProcess()
{
    // The types must be registered before a queued signal carries them between threads.
    registerImageDataTypes();
    // Created without a parent, since moveToThread refuses an object that has one. It is deleted
    // through the thread's finished signal instead.
    m_pImageProcess = new ImageProcess;
    m_pProcessThread = new QThread(this);
    m_pImageProcess->moveToThread(m_pProcessThread);
    connect(m_pProcessThread, &QThread::finished, m_pImageProcess, &QObject::deleteLater);
    connect(this, &ImageEditPageView::sig_autoMatting, m_pImageProcess, &ImageProcess::queryAutoCutOutKey);
    connect(m_pImageProcess, &ImageProcess::sig_updateImageData, this, &ImageEditPageView::onCutOutResult);
    connect(m_pImageProcess, &ImageProcess::sig_queryError, this, &ImageEditPageView::onCutOutError);
    m_pProcessThread->start(QThread::InheritPriority);
}

void ImageEditPageView::setCutOutLimitMs(int ms)
{
    // The change is posted to the worker's thread, so it takes effect only after the work queued
    // there before it. The lambda captures the worker alone and does not touch the page.
    ImageProcess* process = m_pImageProcess;
    QMetaObject::invokeMethod(m_pImageProcess, [process, ms] { process->setCutOutLimitMs(ms); });
}

bool ImageEditPageView::canUndo() const
{
    // Entry 0 is the starting image, so there is nothing to undo from it. With three entries, step
    // 2 allows only undo, step 1 allows both and step 0 only redo.
    return m_nStep > 0 && m_history.size() >= m_nStep;
}

bool ImageEditPageView::canRedo() const
{
    return m_nStep >= 0 && m_nStep + 1 < m_history.size();
}

void ImageEditPageView::updateUndoRedoState()
{
    m_pUndoBtn->setEnabled(canUndo());
    m_pRedoBtn->setEnabled(canRedo());
}

// Records the canvas's present state as the newest entry and drops whatever could have been
// redone. With entries 0 to 3 and step 1, entries 2 and 3 go, the new record becomes entry 2 and
// m_nStep moves to 2. Right after a clear with step 0, nothing is dropped and the record becomes
// entry 0, the base that undo stops at.
void ImageEditPageView::addHistoryStep()
{
    // A negative step means the newest entry, so nothing is cut off; a step past the end is pulled
    // back below.
    if (m_nStep < 0)
        m_nStep = m_history.size() - 1;
    if (m_history.size() < m_nStep)
        m_nStep = m_history.size();
    m_history.truncateAfter(m_nStep);
    if (m_pCanvas)
        m_history.append(m_pCanvas->imageData());
    m_nStep = m_history.size() - 1;
    updateUndoRedoState();
}

void ImageEditPageView::Undo()
{
    if (m_nStep < 1)
        return;
    --m_nStep;
    // The whole record is replaced, so paths and flags go back along with the image. No entry is
    // added, which keeps the later ones for Redo.
    m_curImageData = m_history.at(m_nStep);
    m_pCanvas->setImageData(m_curImageData);
    updateUndoRedoState();
}

void ImageEditPageView::Redo()
{
    if (m_nStep < 0 || m_nStep >= m_history.size() - 1)
        return;
    ++m_nStep;
    m_curImageData = m_history.at(m_nStep);
    m_pCanvas->setImageData(m_curImageData);
    updateUndoRedoState();
}

void ImageEditPageView::loadImageFile(const QString& path)
{
    m_cutOutImage = QImage();
    QImage image(path);
    // A file that cannot be read leaves a null image, which skips the conversion but still passes
    // through the steps below.
    if (!image.isNull() && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    // The working copy is written to disk because the cut-out worker is given curImagePath, not
    // the image.
    const QString curPath = uploadFolder() + QStringLiteral("/curImage.png");
    image.save(curPath, "PNG");
    m_curImageData.baseImagePath = path;
    m_curImageData.baseImage = image;
    m_curImageData.curImagePath = curPath;
    m_curImageData.curImage = image;
    m_pCanvas->setImageData(m_curImageData);
    // The history starts over with the canvas's new content as entry 0, so undo cannot lead back
    // to the previous file.
    m_history.clear();
    m_nStep = 0;
    addHistoryStep();
}

// Shows a new record and restarts the history with it as entry 0. The record is taken by value, so
// a caller may pass m_curImageData itself, as onReplaceResult does.
void ImageEditPageView::setImageData(IMAGE_DATA data)
{
    // The cached cut-out belongs to the previous image; kept, it would appear when the automatic
    // cut-out is next switched on.
    m_cutOutImage = QImage();
    m_curImageData = data;
    if (m_pCanvas) {
        m_pCanvas->resetTool();
        m_pCanvas->setImageData(data);
        m_pCanvas->setBaseImage(data.baseImage);
    }
    m_history.clear();
    m_nStep = 0;
    addHistoryStep();
}

// Empties the canvas and the history. No entry 0 is added, unlike in setImageData, so undo and
// redo both stay off until an image is loaded.
void ImageEditPageView::resetEdits()
{
    m_history.clear();
    m_nStep = 0;
    updateUndoRedoState();
    if (m_nMode == 0 && m_pClipItem) {
        m_pClipItem->resetAutoRestoreState();
        m_pClipItem->resetTools();
        m_pClipItem->clearToolSelection();
    }
    if (m_pCanvas)
        m_pCanvas->setImageData(IMAGE_DATA());
}

// Merges the canvas's result into the working record: the image, the crop type and the two removal
// flags come from the canvas, and everything else stays as the page has it. The image is also
// written over curImagePath, so the file matches the returned record.
IMAGE_DATA ImageEditPageView::takeEditedImage()
{
    const IMAGE_DATA shown = m_pCanvas->imageData();
    m_curImageData.curImage = shown.curImage;
    m_curImageData.curImage.save(m_curImageData.curImagePath);
    m_curImageData.cropType = shown.cropType;
    m_curImageData.selectRemoveBg = shown.selectRemoveBg;
    m_curImageData.eraseRemoveBg = shown.eraseRemoveBg;
    return m_curImageData;
}

// True means the entry on show carries no modification. An empty history and entry 0 count as
// unmodified, whatever the flag in the record says.
bool ImageEditPageView::checkCurrentStep()
{
    if (m_history.isEmpty() || m_nStep == 0)
        return true;
    return !m_history.fields(m_nStep).isModified;
}

void ImageEditPageView::slot_next()
{
    // With the automatic cut-out on, the working record already holds the result and is kept. This
    // route needs a login: without one, only the login signal goes out and the page does not
    // advance.
    if (m_pClipItem && m_pClipItem->autoRestoreState()) {
        m_curImageData.aiRemoveBg = true;
        if (!Kalvo::KLAccountManager::Instance()->getLoginState())
            emit loginFromInvalidLogin();
        else
            emit sig_nextPage(2);
        return;
    }
    if (m_pCanvas)
        m_curImageData = m_pCanvas->imageData();
    // Set after the canvas record has replaced m_curImageData; set earlier, the flag would be
    // overwritten.
    m_curImageData.aiRemoveBg = false;
    emit sig_nextPage(2);
}

// Masks and toasts go on the main window, or on this page's own top-level window when there is
// none.
QWidget* ImageEditPageView::popupHost() const
{
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        return window;
    return window();
}

void ImageEditPageView::slot_replaceImage()
{
    // With nothing modified the file dialog opens at once; otherwise a warning asks first, and
    // only its OK button leads to the dialog.
    if (m_nStep <= 0 || m_history.isEmpty() || !m_history.fields(m_nStep).isModified) {
        openLocalImage();
        return;
    }
    QWidget* host = popupHost();
    if (auto* mainWindow = KLMainFrame::instance()->mainWindow())
        host = mainWindow->contentFrame() ? mainWindow->contentFrame() : host;
    auto* warning = new KLWarningWidget(host);
    // The warning is as large as its host, so it covers the content while the small box inside it
    // asks.
    warning->setFixedSize(host->size());
    warning->setContentSize(454, 190);
    warning->setTitle(tr("cut_Warm_Hint"));
    warning->setContent(tr("cut_ReplaceModifiedImage"));
    warning->setCancelText(tr("cut_Cancel"));
    warning->setOkText(tr("cut_Replace"));
    warning->setGeometry(0, 0, warning->width(), warning->height());
    connect(warning, &KLWarningWidget::sig_ok, this, &ImageEditPageView::openLocalImage);
    m_pReplaceWarning = warning;
    warning->show();
}

// Lets the user pick a file and loads it on a worker and thread made for this one request.
// Cancelling returns before the loading signal, so the page stays as it was.
void ImageEditPageView::openLocalImage()
{
    QFileDialog dialog(nullptr, QString(), QString(), QString());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setNameFilter(UploadPageView::dialogFilter());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    emit sig_showLoading();
    const QString path = dialog.selectedFiles().first();
    auto* worker = new ImageProcess;
    auto* thread = new QThread(this);
    worker->moveToThread(thread);
    registerImageDataTypes();
    // When the thread finishes, the worker and the thread object are both released; stopThread in
    // the result and error handlers sets this off.
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // This request reaches this worker only.
    const QMetaObject::Connection request =
        connect(this, &ImageEditPageView::sig_loadLocalImage, worker, &ImageProcess::slot_loadLocalImage);
    // The page is the context, so the handler runs on its thread. The captured thread tells it
    // which one to stop.
    connect(worker, &ImageProcess::sig_imageConverResult, this,
            [this, thread](const IMAGE_DATA& result) { onReplaceResult(result, thread); });
    connect(worker, &ImageProcess::sig_queryError, this,
            [this, thread](const QString& error) { onReplaceError(error, thread); });
    m_loadThreads.append(thread);
    thread->start(QThread::InheritPriority);
    // The call is posted to the worker at once and waits there if its event loop has not started
    // yet. Disconnecting afterwards does not take it back; it only keeps a later request from
    // reaching this worker as well.
    emit sig_loadLocalImage(path);
    disconnect(request);
}

void ImageEditPageView::onReplaceResult(const IMAGE_DATA& result, QThread* thread)
{
    m_curImageData.name = result.name;
    m_curImageData.suffix = result.suffix;
    m_curImageData.reservedPath = result.reservedPath;
    m_curImageData.baseImagePath = result.baseImagePath;
    m_curImageData.curImage = result.curImage;
    // The new picture also becomes the base image, so switching the cut-out off later returns to
    // it and not to the replaced one.
    m_curImageData.baseImage = result.curImage;
    m_curImageData.curImagePath = result.curImagePath;
    m_curImageData.svgPath = QStringLiteral("");
    m_curImageData.isSvg = false;
    m_curImageData.viewTransform = QTransform();
    emit sig_hideLoading();
    emit sig_updateFileName(result.name);
    // The tools are reset before the new image is shown, so the cut-out switch does not still
    // claim a result for the old one.
    if (m_nMode == 0 && m_pClipItem) {
        m_pClipItem->resetAutoRestoreState();
        m_pClipItem->resetTools();
        m_pClipItem->clearToolSelection();
    }
    setImageData(m_curImageData);
    // Comes last, because finishing the thread lets the worker that sent this result be deleted.
    stopThread(thread);
}

void ImageEditPageView::onReplaceError(const QString& error, QThread* thread)
{
    Kalvo::KLToast::showToastEx(error, Kalvo::KLToastEx::Error, popupHost(), false, 3000);
    stopThread(thread);
    emit sig_hideLoading();
}

// Switches the automatic cut-out on or off. The first time on, it sends a request and
// onCutOutResult finishes the job; with a cached result it shows that without a new request; off
// brings back the base image. Each completed switch becomes a history step, so it can be undone.
void ImageEditPageView::slot_autoCutOut(bool state)
{
    // No history step is added here, as nothing has changed yet; a failed or cancelled request
    // therefore leaves the history alone.
    if (state && m_cutOutImage.isNull()) {
        showLoadingMask(tr("cut_EffectGenerating"), true);
        emit sig_btnTextChange(true);
        emit sig_autoMatting(m_curImageData.curImagePath);
        return;
    }
    if (state) {
        // The cached image is written out again, so that curImagePath and curImage name the same
        // picture.
        const QString path = uploadFolder() + QStringLiteral("/curImage.png");
        m_cutOutImage.save(path);
        m_curImageData.curImagePath = path;
        m_curImageData.curImage = m_cutOutImage;
        m_curImageData.isModified = true;
        m_curImageData.viewTransform = QTransform();
        m_pCanvas->setImageData(m_curImageData);
        m_pClipItem->setAutoRestoreState(true);
        m_pClipItem->setRestoreEnabled(true);
        addHistoryStep();
        return;
    }
    emit sig_btnTextChange(false);
    // Goes back to the base image, so manual edits made since loading leave the canvas as well;
    // they remain reachable through undo.
    m_curImageData.curImage = m_curImageData.baseImage;
    m_curImageData.isModified = false;
    m_pCanvas->setImageData(m_curImageData);
    m_pClipItem->setAutoRestoreState(false);
    m_pClipItem->setRestoreEnabled(false);
    addHistoryStep();
}

void ImageEditPageView::onCutOutResult(const QImage& image, const QString& filePath)
{
    // Kept so that switching the cut-out off and on again needs no second request.
    m_cutOutImage = image;
    m_curImageData.curImagePath = filePath;
    m_curImageData.curImage = image;
    m_curImageData.isModified = true;
    m_curImageData.viewTransform = QTransform();
    m_pCanvas->setImageData(m_curImageData);
    m_pClipItem->setAutoRestoreState(true);
    closeLoadingMask();
    m_pClipItem->setRestoreEnabled(true);
    // Runs after the canvas has received the result, since the step is read from there.
    addHistoryStep();
}

void ImageEditPageView::onCutOutError(const QString& error)
{
    m_pClipItem->setAutoRestoreState(false);
    closeLoadingMask();
    // An empty message ends the wait without a toast.
    if (!error.isEmpty())
        Kalvo::KLToast::showToastEx(error, Kalvo::KLToastEx::Error, popupHost(), false, 3000);
}

// Runs when the mask reports that it was closed: the mask goes, the query is told to stop and the
// switch returns to off.
void ImageEditPageView::onCutOutCancelled()
{
    closeLoadingMask();
    if (m_pImageProcess)
        m_pImageProcess->stopQuery();
    m_pClipItem->setAutoRestoreState(false);
}

void ImageEditPageView::slot_choseMatting()
{
    onManualEdit(true);
}

void ImageEditPageView::onManualEdit(bool enableRestore)
{
    // The cached cut-out lacks this edit, so it is dropped and the next automatic cut-out asks for
    // a new one.
    m_cutOutImage = QImage();
    addHistoryStep();
    // Edits that remove background make the restore button available; other saved edits leave it
    // as it is.
    if (enableRestore)
        m_pClipItem->setRestoreEnabled(true);
}

void ImageEditPageView::slot_imageEdit(Manual_Type manualType)
{
    if (m_pCanvas)
        m_pCanvas->setManualType(manualType);
}

void ImageEditPageView::onCanvasRefitted()
{
    // Resets the stored zoom and pan of every entry, so undo or redo after a refit does not bring
    // back a view made for the old fit. The images stay untouched.
    for (int i = 0; i < m_history.size(); ++i)
        m_history.setViewTransform(i, QTransform());
    updateUndoRedoState();
}

void ImageEditPageView::showLoadingMask(const QString& text, bool closable)
{
    // Closes an earlier mask first, so the page has at most one and m_pLoadingMask refers to it.
    closeLoadingMask();
    QWidget* host = popupHost();
    auto* mask = new UploadToast(host, text, closable);
    mask->setAttribute(Qt::WA_DeleteOnClose);
    mask->setFixedSize(host->size());
    mask->setGeometry(0, 0, mask->width(), mask->height());
    connect(mask, &UploadToast::sig_close, this, &ImageEditPageView::onCutOutCancelled);
    m_pLoadingMask = mask;
    mask->show();
    mask->raise();
}

void ImageEditPageView::closeLoadingMask()
{
    if (m_pLoadingMask) {
        UploadToast* mask = m_pLoadingMask;
        // Cleared before close(): if closing makes the mask emit sig_close, onCutOutCancelled
        // calls back into this method, finds null and does nothing.
        m_pLoadingMask = nullptr;
        mask->close();
        mask->deleteLater();
    }
}

// The zoom methods disconnect the editor while they change it, so an editingFinished raised
// meanwhile, such as by a focus change, cannot apply a second scale. UniqueConnection keeps
// repeated calls from connecting the slot twice.
void ImageEditPageView::reconnectScaleEdit(bool connectIt)
{
    if (connectIt)
        connect(m_pScaleEdit, &QLineEdit::editingFinished, this, &ImageEditPageView::slot_scaleEditingFinished,
                Qt::UniqueConnection);
    else
        disconnect(m_pScaleEdit, &QLineEdit::editingFinished, this, &ImageEditPageView::slot_scaleEditingFinished);
}

void ImageEditPageView::zoomOutStep()
{
    reconnectScaleEdit(false);
    const int cur = m_pScaleEdit->property("scale").toInt();
    // Steps down by 30 points and stops at 30: 100, 70, 40, then 30, because 40 - 30 = 10 is below
    // the limit. The canvas takes a factor relative to its present zoom, so that last step passes
    // 30 / 40 = 0.75.
    if (cur != 30) {
        int next = cur - 30;
        if (next <= 30) {
            m_pOutBtn->setEnabled(false);
            next = 30;
        }
        m_pInBtn->setEnabled(true);
        m_pScaleEdit->setProperty("scale", next);
        m_pScaleEdit->setText(QStringLiteral("%1%").arg(next));
        m_pCanvas->scaleCanvas(float(next) / float(cur));
    }
    reconnectScaleEdit(true);
}

void ImageEditPageView::zoomInStep()
{
    reconnectScaleEdit(false);
    const int cur = m_pScaleEdit->property("scale").toInt();
    // The mirror of zoomOutStep with a limit of 600: from 580 the next value would be 610, so it
    // becomes 600 and the button is switched off.
    if (cur != 600) {
        int next = cur + 30;
        if (next >= 600) {
            m_pInBtn->setEnabled(false);
            next = 600;
        }
        m_pOutBtn->setEnabled(true);
        m_pCanvas->scaleCanvas(float(next) / float(cur));
        m_pScaleEdit->setText(QStringLiteral("%1%").arg(next));
        m_pScaleEdit->setProperty("scale", next);
    }
    reconnectScaleEdit(true);
}

void ImageEditPageView::slot_scaleEditingFinished()
{
    reconnectScaleEdit(false);
    QString text = m_pScaleEdit->text();
    text.remove(QLatin1Char('%'));
    // At least 1, because it is the divisor below and the property can hold 0 when the canvas
    // reports a scale under one percent.
    const int old = qMax(1, m_pScaleEdit->property("scale").toInt());
    // No number counts as 0, one past an int as above the limit.
    int value = 0;
    // Typing 250% at 100 gives a factor of 2.5. An empty text counts as 0 and is raised to 30.
    // Nine digits still fit an int; ten or more go straight to 600 without being converted.
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    if (digits)
        value = text.length() > 9 ? 600 : qMin(text.toInt(), 600);
    value = qBound(30, value, 600);
    m_pCanvas->scaleCanvas(float(value) / float(old));
    m_pScaleEdit->setText(QStringLiteral("%1%").arg(value));
    m_pScaleEdit->setProperty("scale", value);
    reconnectScaleEdit(true);
}

// Takes over a scale reported by the canvas, so the editor and the next step start from the real
// zoom. The value is absolute, 1.5 giving 150%, and the fraction is cut off. Each button is
// switched off at its limit and on again inside the range.
void ImageEditPageView::onCanvasScale(float scale)
{
    if (!m_pScaleEdit)
        return;
    const int percent = int(100.0f * scale);
    m_pScaleEdit->setProperty("scale", percent);
    m_pScaleEdit->setText(QStringLiteral("%1%").arg(percent));
    m_pInBtn->setEnabled(percent < 600);
    m_pOutBtn->setEnabled(percent > 30);
}

void ImageEditPageView::updateSpacer()
{
    // With a canvas 900 wide, a replace button of 108 and controls of 255, the filler gets 900 -
    // (108 + 255 + 45) = 492. When the canvas is narrower than that sum, the filler shrinks to 0
    // rather than going negative.
    const int width = m_pCanvas->width() - (m_pReplaceBtn->width() + m_pControlFrame->width() + 45);
    m_pSpacer->setFixedWidth(qMax(0, width));
}

void ImageEditPageView::showEvent(QShowEvent* event)
{
    // The page properties are registered on every show, and only in mode 0.
    if (m_nMode == 0) {
        sensors_analytics::PropertiesNode node;
        node.SetString("page_code", "ferpc00024");
        node.SetString("page_name", "cutout_result");
        node.SetString("$title", "抠图结果页");
        Kalvo::KLTrack::registerCommonProperties(node);
    }
    updateSpacer();
    QWidget::showEvent(event);
}

void ImageEditPageView::resizeEvent(QResizeEvent* event)
{
    // The filler's width is fixed, so it does not follow the window by itself and has to be worked
    // out again on each resize.
    updateSpacer();
    QWidget::resizeEvent(event);
}
