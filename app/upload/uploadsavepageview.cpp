/*
 * Builds the naming step of the upload wizard and passes the request on by signals; it uploads
 * nothing itself. The image given to setImageData feeds the preview and decides both the path that
 * is sent and the page that going back leads to. slot_uploadSvgData checks the login and the name,
 * then signals that uploading is barred and emits the request. resetPage signals that it is
 * allowed again.
 */
#include "uploadsavepageview.h"
#include "klaccountmanager.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "kltoast.h"
#include "kltrack.h"
#include "uploadcanvasview.h"
#include "uploadlog.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

UploadSavePageView::UploadSavePageView(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    initUI();
}

void UploadSavePageView::initUI()
{
    QFont font = this->font();
    font.setPixelSize(16);
    m_pCanvasView = new UploadCanvasView(this);
    m_pCanvasView->setAttribute(Qt::WA_TranslucentBackground);
    m_pCanvasView->setViewMode(false);

    m_pNameEdit = new QLineEdit(this);
    m_pNameEdit->setObjectName(QStringLiteral("UPLOAD_NAME_LE"));
    m_pNameEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_pNameEdit->setFixedHeight(40);
    m_pNameEdit->setMaxLength(50);
    m_pNameEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pNameEdit->setFont(font);
    m_pNameEdit->setTextMargins(20, 0, 20, 0);
    m_pNameEdit->setPlaceholderText(tr("cut_PleaseEnter"));

    auto* caption = new QLabel(this);
    caption->setFixedHeight(20);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    caption->setFont(font);
    // The font tag makes the label show rich text, so the translated caption is escaped; a "<" or
    // "&" in it would otherwise be read as markup.
    caption->setText(QStringLiteral("<font color='red'>*</font>") + tr("cut_ImageName").toHtmlEscaped());

    auto* nameLayout = new QVBoxLayout;
    nameLayout->setContentsMargins(0, 0, 0, 0);
    nameLayout->setSpacing(11);
    nameLayout->addWidget(caption);
    nameLayout->addWidget(m_pNameEdit);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(60, 60, 60, 60);
    layout->setSpacing(30);
    layout->addLayout(nameLayout);
    layout->addWidget(m_pCanvasView, 1);
}

void UploadSavePageView::setSvgFilePath(const QString& path)
{
    m_svgFilePath = path;
    m_pCanvasView->showSvgFile(path);
}

void UploadSavePageView::setImageData(IMAGE_DATA data)
{
    // data is the page's own copy, so the reset to the identity transform leaves the caller's
    // image as it was.
    data.viewTransform = QTransform();
    m_imageData = data;
    m_pCanvasView->setImageData(data);
}

void UploadSavePageView::resetPage()
{
    emit sig_canUploadChanged(true);
    m_pNameEdit->clear();
}

void UploadSavePageView::slot_prev()
{
    // isSvg is tested first and wins over isLayered: an SVG source goes back to page 0, a layered
    // image to page 3, any other to page 2.
    emit sig_prePage(m_imageData.isSvg ? 0 : (m_imageData.isLayered ? 3 : 2));
}

void UploadSavePageView::slot_uploadSvgData()
{
    qCDebug(lcUpload) << "uploading a custom picture";
    if (!Kalvo::KLAccountManager::Instance()->getLoginState()) {
        emit loginFromInvalidLogin();
        return;
    }
    if (m_pNameEdit->text().isEmpty()) {
        QWidget* host = KLMainFrame::instance()->mainWindow();
        Kalvo::KLToast::showToastEx(tr("cut_NameEmpty"), Kalvo::KLToastEx::Warning, host ? host : window(), false,
                                    3000);
        return;
    }
    // Emitted before the request: with direct connections, a handler that ends at once and calls
    // resetPage would otherwise have its true overwritten by this false.
    emit sig_canUploadChanged(false);
    emit sig_uploadSvg(m_pNameEdit->text(), m_imageData.svgPath);
}

void UploadSavePageView::showEvent(QShowEvent* event)
{
    // A name typed before the page was hidden is not kept.
    m_pNameEdit->clear();
    sensors_analytics::PropertiesNode node;
    node.SetString("page_code", "ferpc00028");
    node.SetString("page_name", "rename_layer");
    node.SetString("page_title", "图像命名");
    Kalvo::KLTrack::registerCommonProperties(node);
    QWidget::showEvent(event);
}
