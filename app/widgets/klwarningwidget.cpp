/*
 * Builds the whole card once in the constructor; the setters then only change its texts and size.
 * The close cross lies outside the layouts, so placeCross positions it by hand on each resize and
 * show. The notify centre's resize signal sets the size of this widget, which leads through
 * resizeEvent back to placeCross. The confirm, cancel and cross handlers emit first and close
 * afterwards, while Escape closes first.
 */
#include "klwarningwidget.h"

#include "cglobalnotifycenter.h"
#include "widgetresources.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

KLWarningWidget::KLWarningWidget(QWidget* parent)
    : KLWarningWidget(parent, true)
{
}

KLWarningWidget::KLWarningWidget(QWidget* parent, bool buttonsClose)
    : QFrame(parent)
    , m_buttonsClose(buttonsClose)
{
    ensureWidgetResources();
    setObjectName(QStringLiteral("UPLOAD_MASK_FRAME"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    m_card = new QFrame(this);
    m_card->setObjectName(QStringLiteral("UPLOAD_DETAIL_FRAME_SMALL"));
    m_card->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* cardLayout = new QVBoxLayout(m_card);
    cardLayout->setContentsMargins(20, 20, 20, 20);
    cardLayout->setSpacing(12);

    m_title = new QLabel(m_card);
    QFont titleFont;
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setWordWrap(true);
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    cardLayout->addWidget(m_title);

    m_content = new QLabel(m_card);
    QFont bodyFont;
    bodyFont.setPixelSize(14);
    bodyFont.setBold(false);
    m_content->setFont(bodyFont);
    m_content->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_content->setWordWrap(true);
    m_content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    cardLayout->addWidget(m_content);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 8, 0, 0);
    buttons->setSpacing(12);
    buttons->addStretch();
    m_cancel = new QPushButton(tr("cut_Cancel"), m_card);
    m_cancel->setObjectName(QStringLiteral("SECOND_BTN_SMALL"));
    m_cancel->setFixedHeight(32);
    m_cancel->setMinimumWidth(104);
    // An explicit hide survives the parent being shown, and a hidden widget takes no room in the
    // row, so the confirm button stands alone until setCancelText.
    m_cancel->hide();
    buttons->addWidget(m_cancel);
    m_ok = new QPushButton(tr("cut_ok"), m_card);
    m_ok->setObjectName(QStringLiteral("FIRST_BTN_SMALL"));
    m_ok->setFixedHeight(32);
    m_ok->setMinimumWidth(104);
    buttons->addWidget(m_ok);
    cardLayout->addLayout(buttons);
    layout->addWidget(m_card, 0, Qt::AlignCenter);

    m_close = new QPushButton(this);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setFixedSize(20, 20);
    m_close->setIcon(QIcon(QStringLiteral(":/images/upload_page/close.png")));
    m_close->setIconSize(QSize(20, 20));
    m_close->setStyleSheet(QStringLiteral("background: none;border:none;"));

    // m_buttonsClose is read after the emit, so a slot on sig_ok must not delete this widget
    // outright; close() or deleteLater() keeps it alive until control is back in the event loop.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        emit sig_ok();
        if (m_buttonsClose)
            close();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        emit sig_cancel();
        if (m_buttonsClose)
            close();
    });
    connect(m_close, &QPushButton::clicked, this, [this] {
        emit sig_close();
        close();
    });
    // With this as the context object, the connection ends when the popup is destroyed.
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            [this](QSize size) { setFixedSize(size); });
}

void KLWarningWidget::setTitle(const QString& title)
{
    m_title->setText(title);
    m_title->adjustSize();
    m_card->adjustSize();
}

void KLWarningWidget::setContent(const QString& content)
{
    m_content->setText(content);
    m_content->adjustSize();
    m_card->adjustSize();
}

void KLWarningWidget::setOkText(const QString& text)
{
    m_ok->setText(text);
}

void KLWarningWidget::setCancelText(const QString& text)
{
    m_cancel->show();
    m_cancel->setText(text);
}

void KLWarningWidget::setContentSize(int width, int height)
{
    m_card->setFixedWidth(width);
    m_card->setMinimumHeight(height);
}

// Card and cross are both children of the mask, so the sum is in the mask's coordinates: a 400
// wide card at (100, 50) puts the 20 wide cross at x = 100 + 400 - 20 - 10 = 470, y = 60. raise()
// keeps it above the card it overlaps.
void KLWarningWidget::placeCross()
{
    if (!m_card || !m_close)
        return;
    m_close->move(m_card->x() + m_card->width() - m_close->width() - 10, m_card->y() + 10);
    m_close->raise();
}

void KLWarningWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // WA_DeleteOnClose deletes through deleteLater, so the object still exists for the emit
        // and the base call below.
        close();
        emit sig_close();
    }
    QFrame::keyPressEvent(event);
}

void KLWarningWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeCross();
}

void KLWarningWidget::closeEvent(QCloseEvent* event)
{
    QFrame::closeEvent(event);
}

void KLWarningWidget::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    placeCross();
    // Key events go to the widget with focus; without it Escape may not reach keyPressEvent.
    setFocus();
}
