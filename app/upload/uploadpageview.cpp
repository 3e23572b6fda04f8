/*
 * Takes a picture from a file dialog or a drop, checks its suffix and has a worker on its own
 * thread read it. Button, tip link and drop lead to loadLocalFile(), which starts the worker; the
 * answer comes back to onResult() or onError(), which send a record on with sig_entryEditImg and
 * stop the thread. Several files can be in work at once, since each handler has its own path and
 * thread bound in. m_threads lets the destructor stop what is still running.
 */
#include "uploadpageview.h"
#include "imageprocess.h"
#include "kltrack.h"
#include "uploadlog.h"

#include <QDragEnterEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace {

const char* const kRestingLook =
    "QFrame{background-color: #FDFFFF;border-radius: 12px;border: 2px dashed  #D1D1D1;}";
const char* const kHoverLook = "QFrame{background-color: #F5FFFF;border-radius: 12px;border: 2px dashed #61EEF4;}";
const char* const kDropLook = "QFrame{background-color: #FDFFFF;border-radius: 12px;border: 2px dashed #D1D1D1;}";

// Null and finished threads are skipped. quit() takes effect once the slot in progress returns, so
// wait() also waits out a read that has begun.
void stopThread(QThread* thread)
{
    if (thread && thread->isRunning()) {
        thread->quit();
        thread->wait();
    }
}

}

UploadPageView::UploadPageView(QWidget* parent) : QWidget(parent)
{
    // The worker's signals carry IMAGE_DATA across threads, and Qt can queue such an argument only
    // if its type is registered.
    registerImageDataTypes();
    setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    initUI();
}

// The threads are children of this widget, and destroying a running QThread aborts the program, so
// they are stopped before the base class deletes its children. Entries of threads already deleted
// read as null.
UploadPageView::~UploadPageView()
{
    for (const QPointer<QThread>& thread : qAsConst(m_threads))
        stopThread(thread);
}

// Entries must stay lower case, because loadLocalFile() looks up a lower-cased suffix. The
// dialog's filter is built from the same list, so one new entry serves both.
const QStringList& UploadPageView::acceptedSuffixes()
{
    static const QStringList suffixes{"svg", "png", "jpg", "jpeg", "bmp", "gif", "heic"};
    return suffixes;
}

QString UploadPageView::dialogFilter()
{
    // Each suffix is added with a space in front, and trimmed() drops the first one: the result is
    // Images (*.svg *.png ... *.heic).
    QString patterns;
    for (const QString& suffix : acceptedSuffixes())
        patterns += QStringLiteral(" *.") + suffix;
    return QStringLiteral("Images (") + patterns.trimmed() + QStringLiteral(")");
}

// The href must equal the target tested in initUI(), or a click on the link does nothing. A
// translation of the markup has to keep the href and the %1 that takes the visible words.
QString UploadPageView::link() const
{
    return tr("<a href='action://blueText' style='color: #23D0D8; text-decoration: underline;'>%1</a>")
        .arg(tr("cut_HereAdd"));
}

QString UploadPageView::defaultPrompt() const
{
    return tr("cut_DragImgTo") + link();
}

QString UploadPageView::unsupportedPrompt() const
{
    return tr("cut_SelectUnsupportedType") + link();
}

void UploadPageView::initUI()
{
    QFont promptFont = font();
    promptFont.setPixelSize(16);
    promptFont.setBold(true);
    QFont typesFont = font();
    typesFont.setPixelSize(14);

    auto* button = new QPushButton(tr("cut_UploadImage"), this);
    button->setObjectName(QStringLiteral("FIRST_BTN"));
    button->setFixedSize(200, 40);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("background-color: #30CCD8"));

    m_pFrame = new QFrame(this);
    m_pFrame->setObjectName(QStringLiteral("UPLOAD_FILE_FRAME"));
    m_pFrame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_pTipLabel = new QLabel(this);
    m_pTipLabel->setStyleSheet(QStringLiteral("border: none;background: transparent;"));
    m_pTipLabel->setWordWrap(true);
    m_pTipLabel->setAlignment(Qt::AlignCenter);
    m_pTipLabel->setFont(promptFont);
    m_pTipLabel->setText(defaultPrompt());

    m_pTypesLabel = new QLabel(this);
    m_pTypesLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pTypesLabel->setWordWrap(true);
    m_pTypesLabel->setAlignment(Qt::AlignCenter);
    m_pTypesLabel->setFont(typesFont);
    m_pTypesLabel->setText(tr("cut_Types"));
    m_pTypesLabel->setStyleSheet(QStringLiteral("color:#616161;border:none;"));

    auto* frameLayout = new QVBoxLayout(m_pFrame);
    frameLayout->setSpacing(12);
    frameLayout->setAlignment(Qt::AlignCenter);
    frameLayout->addStretch();
    frameLayout->addWidget(button, 0, Qt::AlignCenter);
    frameLayout->addWidget(m_pTipLabel);
    frameLayout->addWidget(m_pTypesLabel);
    frameLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pFrame);

    connect(m_pTipLabel, &QLabel::linkActivated, this, [this](const QString& target) {
        if (target == QLatin1String("action://blueText"))
            openFileDialog();
    });
    connect(button, &QPushButton::clicked, this, &UploadPageView::openFileDialog);
}

// A cancelled dialog puts the default prompt back, which clears an earlier note about an
// unsupported type. The click is tracked after the dialog has closed, whether or not a file was
// picked.
void UploadPageView::openFileDialog()
{
    QFileDialog dialog(nullptr, QString(), QString(), QString());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setNameFilter(dialogFilter());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        loadLocalFile(dialog.selectedFiles().first());
    else
        m_pTipLabel->setText(defaultPrompt());
    UploadElementClick();
}

void UploadPageView::loadLocalFile(const QString& filePath)
{
    // A dropped URL that is no local file arrives here as an empty path and is ignored.
    if (filePath.isEmpty())
        return;
    // The last dot of the whole path counts: photo.PNG gives png, while /a.b/file gives b/file and
    // is refused. With no dot the index is -1 and mid(0) returns the whole path, hence the
    // separate test.
    const int dot = filePath.lastIndexOf(QLatin1Char('.'));
    const QString suffix = filePath.mid(dot + 1).toLower();
    if (dot < 0 || !acceptedSuffixes().contains(suffix)) {
        m_pTipLabel->setText(unsupportedPrompt());
        return;
    }
    emit sig_showLoading();
    m_pTipLabel->setText(defaultPrompt());
    // The worker gets no parent, because Qt does not move an object with a parent to another
    // thread. The finished signal deletes both worker and thread.
    auto* worker = new ImageProcess;
    auto* thread = new QThread(this);
    worker->moveToThread(thread);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    const bool isSvg = suffix == QLatin1String("svg");
    connect(worker, &ImageProcess::sig_imageConverResult, this,
            [this, isSvg, filePath, thread](const IMAGE_DATA& result) { onResult(result, isSvg, filePath, thread); });
    connect(worker, &ImageProcess::sig_queryError, this,
            [this, filePath, thread](const QString& error) { onError(filePath, error, thread); });
    // The request reaches this file's worker only.
    const QMetaObject::Connection request =
        isSvg ? connect(this, &UploadPageView::sig_loadLocalImage, worker, &ImageProcess::slot_loadLocalSVG)
              : connect(this, &UploadPageView::sig_loadLocalImage, worker, &ImageProcess::slot_loadLocalImage);
    m_threads.append(thread);
    thread->start(QThread::InheritPriority);
    // The call is queued in the worker's thread, so it is still delivered after the disconnect,
    // and the next file's signal no longer reaches this worker.
    emit sig_loadLocalImage(filePath);
    disconnect(request);
}

// For an SVG the base path is the picked file and the base image is the worker's; for other
// pictures the worker's current image doubles as the base. A null base image is reported as a
// failure with an empty name, whatever the file type.
void UploadPageView::onResult(const IMAGE_DATA& result, bool isSvg, const QString& filePath, QThread* thread)
{
    IMAGE_DATA data;
    data.curImagePath = result.curImagePath;
    data.curImage = result.curImage;
    data.svgData = result.svgData;
    data.reservedPath = result.reservedPath;
    data.name = result.name;
    data.suffix = result.suffix;
    if (isSvg) {
        data.baseImagePath = filePath;
        data.svgPath = result.svgPath;
        data.baseImage = result.baseImage;
    } else {
        data.baseImagePath = result.baseImagePath;
        data.svgPath = QStringLiteral("");
        data.baseImage = result.curImage;
    }
    data.isSvg = isSvg;
    if (!data.baseImage.isNull())
        emit sig_entryEditImg(result.name, data, isSvg, true);
    else
        emit sig_entryEditImg(QString(), data, false, false);
    emit sig_hideLoading();
    registerResultPage();
    stopThread(thread);
}

// There is no image to pass on, so the record holds just what the path tells: /tmp/a.b.png gives
// the name a.b and the suffix png.
void UploadPageView::onError(const QString& filePath, const QString& reason, QThread* thread)
{
    stopThread(thread);
    IMAGE_DATA data;
    const QFileInfo info(filePath);
    data.suffix = info.suffix();
    data.name = info.completeBaseName();
    emit sig_entryEditImg(QString(), data, false, false, reason);
}

void UploadPageView::registerResultPage()
{
    sensors_analytics::PropertiesNode node;
    node.SetString("page_code", "ferpc00023");
    node.SetString("page_name", "upload_result");
    node.SetString("page_title", "图像上传结果页");
    Kalvo::KLTrack::registerCommonProperties(node);
}

void UploadPageView::UploadElementClick()
{
    const bool home = m_showType == 0;
    qCDebug(lcUpload) << "====entry_type====" << (home ? "homepage" : "canvas");
    sensors_analytics::PropertiesNode node;
    node.SetString("page_code", home ? "ferpc00001" : "ferpc00003");
    node.SetString("page_name", home ? "homepage" : "canvas");
    node.SetString("page_title", home ? "主页" : "画布");
    node.SetString("element_type", "button");
    node.SetString("element_title", "上传");
    node.SetString("element_name", "上传文件点击");
    Kalvo::KLTrack::trackEvent("PCElementClick", node);
    Kalvo::KLTrack::flush();
}

// pos is in this widget's coordinates, as the drag events give it, so the frame's corner is mapped
// there first.
bool UploadPageView::insideFrame(const QPoint& pos) const
{
    const QRect frame(m_pFrame->mapTo(this, QPoint(0, 0)), m_pFrame->size());
    return frame.contains(pos);
}

void UploadPageView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void UploadPageView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasUrls())
        return;
    m_pFrame->setStyleSheet(QString::fromLatin1(insideFrame(event->pos()) ? kHoverLook : kRestingLook));
    // The move is accepted outside the frame too; dropEvent() tests the position again before it
    // loads anything.
    event->acceptProposedAction();
}

void UploadPageView::dragLeaveEvent(QDragLeaveEvent* event)
{
    Q_UNUSED(event);
    m_pFrame->setStyleSheet(QString::fromLatin1(kRestingLook));
}

void UploadPageView::dropEvent(QDropEvent* event)
{
    m_pFrame->setStyleSheet(QString::fromLatin1(kDropLook));
    if (event->mimeData()->hasUrls()) {
        // Each file gets its own worker. The prompt follows the last file: a png and then a txt
        // leave the unsupported text standing while the png is read.
        for (const QUrl& url : event->mimeData()->urls()) {
            if (!insideFrame(event->pos()))
                break;
            loadLocalFile(url.toLocalFile());
        }
    }
    event->acceptProposedAction();
}
