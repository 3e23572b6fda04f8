/*
 * Lays out the detail popup, fills it from one image record and sizes it to the wrapped name when
 * shown. setImageInfo stores the record, wraps the name, shows or hides the number button and then
 * loads the thumbnail through ImageDetailItem's helpers. It belongs before the popup is shown,
 * because showEvent works out the height from the labels it has set. The add and delete buttons
 * emit the record and then close the popup, which ends its life.
 */
#include "imagedetailwidget.h"
#include "imagedetailitem.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "kltoast.h"
#include "uploadlog.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

ImageDetailWidget::ImageDetailWidget(QWidget* parent, int type) : QFrame(parent), m_nType(type)
{
    setObjectName(QStringLiteral("UPLOAD_DETAIL_FRAME"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedWidth(kWidth);
    // Holds only until showEvent replaces it with a fixed height that may be larger.
    setMaximumHeight(kMinHeight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 20, 0, 32);
    layout->setSpacing(16);
    auto* upper = new QVBoxLayout;
    upper->setContentsMargins(32, 0, 32, 0);
    upper->setSpacing(16);
    m_pImageLabel = new QLabel(this);
    m_pImageLabel->setFixedSize(152, 152);
    m_pImageLabel->setAlignment(Qt::AlignCenter);
    upper->addWidget(m_pImageLabel, 0, Qt::AlignCenter);
    QFont nameFont = font();
    nameFont.setPixelSize(16);
    nameFont.setBold(true);
    m_pNameLabel = new QLabel(this);
    m_pNameLabel->setFont(nameFont);
    m_pNameLabel->setAlignment(Qt::AlignLeft);
    m_pNameLabel->setWordWrap(true);
    upper->addWidget(m_pNameLabel);
    m_pIdBtn = new QPushButton(this);
    m_pIdBtn->setObjectName(QStringLiteral("UPLOAD_ID_COPY_PB"));
    m_pIdBtn->setFixedHeight(30);
    m_pIdBtn->setCursor(Qt::PointingHandCursor);
    m_pIdBtn->setIcon(QIcon(QStringLiteral(":/images/upload_page/copy.png")));
    // Placeholder text; the button stays hidden until setImageInfo finds a material number.
    m_pIdBtn->setText(QStringLiteral("#M123456"));
    m_pIdBtn->setMinimumWidth(116);
    m_pIdBtn->hide();
    upper->addWidget(m_pIdBtn, 0, Qt::AlignLeft);
    layout->addLayout(upper);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 20, 20, 0);
    buttons->setSpacing(30);
    QFont buttonFont = font();
    buttonFont.setPixelSize(14);
    m_pDeleteBtn = new QPushButton(tr("cut_DeleteImage"), this);
    m_pDeleteBtn->setObjectName(QStringLiteral("SECOND_BTN_MEDIUM"));
    m_pDeleteBtn->setFont(buttonFont);
    m_pDeleteBtn->setFixedHeight(38);
    m_pDeleteBtn->setCursor(Qt::PointingHandCursor);
    m_pAddBtn = new QPushButton(tr("cut_AddCanvas"), this);
    m_pAddBtn->setObjectName(QStringLiteral("FIRST_BTN_MEDIUM"));
    m_pAddBtn->setFont(buttonFont);
    m_pAddBtn->setFixedHeight(38);
    m_pAddBtn->setCursor(Qt::PointingHandCursor);
    // Both buttons take the wider of the two size hints, so they match whatever the translated
    // texts need.
    const int width = qMax(m_pDeleteBtn->sizeHint().width(), m_pAddBtn->sizeHint().width());
    m_pDeleteBtn->setFixedWidth(width);
    m_pAddBtn->setFixedWidth(width);
    buttons->addStretch();
    buttons->addWidget(m_pDeleteBtn);
    buttons->addWidget(m_pAddBtn);
    buttons->addStretch();
    layout->addLayout(buttons);

    m_pCloseBtn = new QPushButton(this);
    m_pCloseBtn->setFixedSize(20, 20);
    m_pCloseBtn->setIcon(QIcon(QStringLiteral(":/images/upload_page/close.png")));
    m_pCloseBtn->setIconSize(QSize(20, 20));
    m_pCloseBtn->setStyleSheet(QStringLiteral("background: none;border:none;"));
    m_pCloseBtn->setCursor(Qt::PointingHandCursor);

    connect(m_pIdBtn, &QPushButton::clicked, this, [this] {
        // Copies the button's text, which setImageInfo set to the material number unchanged.
        QApplication::clipboard()->setText(m_pIdBtn->text());
        QWidget* host = KLMainFrame::instance()->mainWindow();
        Kalvo::KLToast::showToastEx(tr("cut_CopyId").arg(m_pIdBtn->text()), Kalvo::KLToastEx::Success,
                                    host ? host : window(), false, 3000);
    });
    connect(m_pDeleteBtn, &QPushButton::clicked, this, [this] {
        // The record is emitted before close(), since closing schedules the popup's deletion.
        // closeEvent then emits sig_close too, so a listener gets both signals.
        emit sig_deleteImage(m_info);
        close();
    });
    connect(m_pAddBtn, &QPushButton::clicked, this, [this] {
        emit sig_addTcanvas(m_info);
        close();
    });
    connect(m_pCloseBtn, &QPushButton::clicked, this, &QWidget::close);
}

void ImageDetailWidget::setImageInfo(const SourceImageInfo& info)
{
    m_info = info;
    // A record without a name is stored, but the labels and the picture stay as they were.
    if (info.name.isEmpty())
        return;
    // Wrapped by hand to the popup's width less its side margins.
    const QFontMetrics metrics(m_pNameLabel->font());
    // 454 - 64 leaves 390 pixels. With characters 100 wide, three fit; the fourth would reach 400,
    // so it starts the next line and lineWidth restarts at its own 100. Breaking by character also
    // splits long names without spaces, which the label's word wrap would leave whole.
    const int limit = width() - 64;
    QString wrapped;
    int lineWidth = 0;
    int lines = 1;
    for (const QChar c : info.name) {
        const int advance = metrics.horizontalAdvance(c);
        lineWidth += advance;
        if (lineWidth > limit) {
            lineWidth = advance;
            wrapped += QLatin1Char('\n');
            ++lines;
        }
        wrapped += c;
    }
    m_pNameLabel->setText(wrapped);
    // Leaves one spare line: a name wrapped to three lines gets the height of four. showEvent adds
    // this height to the popup's.
    m_pNameLabel->setFixedHeight((lines + 1) * metrics.height());

    if (info.materialNo.isEmpty()) {
        m_pIdBtn->hide();
    } else {
        m_pIdBtn->setText(info.materialNo);
        m_pIdBtn->show();
        m_pIdBtn->adjustSize();
        if (m_pIdBtn->width() < 116)
            m_pIdBtn->setFixedWidth(116);
    }
    getThumbnailFile();
}

void ImageDetailWidget::getThumbnailFile()
{
    if (m_nType != 0) {
        // The URL is copied, so this request keeps its own address even if the record is replaced
        // before the timer fires. The popup is the timer's context and the request's owner, so
        // closing it early drops both.
        const QString url = m_info.thumbnailFileUrl;
        QTimer::singleShot(10, this, [this, url] {
            ImageDetailItem::fetchThumbnail(this, url, [this](bool, const QPixmap& pixmap) { showThumbnail(pixmap); });
        });
        return;
    }
    showThumbnail(ImageDetailItem::readLocalThumbnail(m_info.thumbnailFileUrl));
}

void ImageDetailWidget::showThumbnail(const QPixmap& pixmap)
{
    m_pImageLabel->setPixmap(pixmap.isNull() ? QPixmap()
                                             : pixmap.scaled(m_pImageLabel->size(), Qt::KeepAspectRatio,
                                                             Qt::SmoothTransformation));
}

void ImageDetailWidget::placeCloseButton()
{
    // The button is outside the layout, so it is moved by hand on each show and resize: x = 454 -
    // 20 - 20 = 414. raise() keeps it above the labels.
    m_pCloseBtn->move(width() - m_pCloseBtn->width() - 20, 20);
    m_pCloseBtn->raise();
}

void ImageDetailWidget::closeEvent(QCloseEvent* event)
{
    // Runs for every way of closing, including after add and delete.
    emit sig_close();
    QFrame::closeEvent(event);
}

void ImageDetailWidget::showEvent(QShowEvent* event)
{
    qCDebug(lcUpload) << "====ImageDetailWidget::showEvent====";
    // isVisibleTo asks whether the button will show together with the popup, so the answer does
    // not depend on the popup being visible already.
    const int idHeight = m_pIdBtn->isVisibleTo(this) ? m_pIdBtn->height() : 0;
    // With a name label 40 high and an id button 30 high, 190 + 152 + 40 + 30 gives 412; shorter
    // contents keep the minimum of 368. The close button is placed after this.
    setFixedHeight(qMax(kMinHeight, 190 + m_pImageLabel->height() + m_pNameLabel->height() + idHeight));
    placeCloseButton();
    QFrame::showEvent(event);
}

void ImageDetailWidget::resizeEvent(QResizeEvent* event)
{
    qCDebug(lcUpload) << "====ImageDetailWidget::resizeEvent====";
    placeCloseButton();
    QFrame::resizeEvent(event);
}
