/*
 * Builds a popup that covers its host and centres a card on it, with the optional animation, text
 * and second button hidden until their setters are called. The caller fills it in, shows it and
 * listens to its signals; each button emits its own signal and then closes the popup. Showing fits
 * the card to its contents, while later resizes only centre it again. Because closing also deletes
 * the object, a caller must not keep using a plain pointer to it afterwards.
 */
#include "klcalibrawarningwidget.h"

#include "calibrationresources.h"

#include "cglobalnotifycenter.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* cardButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(32);
    button->setMinimumWidth(104);
    return button;
}

// Room for the text and a margin on each side, whatever the language.
void fitText(QPushButton* button)
{
    // The style sheet may change the font, so it has to be applied before the text is measured. A
    // text 90 pixels wide gives 130, and one of 50 stays at the minimum of 104.
    button->ensurePolished();
    button->setMinimumWidth(qMax(104, button->fontMetrics().horizontalAdvance(button->text()) + 40));
}

QLabel* textLabel(int pixelSize, bool bold, QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

}

KLCalibraWarningWidget::KLCalibraWarningWidget(QWidget* parent)
    : QFrame(parent)
{
    ensureCalibrationResources();
    setObjectName(QStringLiteral("UPLOAD_MASK_FRAME"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_card = new QFrame(this);
    m_card->setObjectName(QStringLiteral("UPLOAD_DETAIL_FRAME_SMALL"));
    auto* cardLayout = new QVBoxLayout(m_card);
    cardLayout->setContentsMargins(20, 20, 20, 20);
    cardLayout->setSpacing(6);

    auto* titleLayout = new QVBoxLayout;
    titleLayout->setContentsMargins(0, 0, 0, 12);
    m_title = textLabel(16, true, m_card);
    titleLayout->addWidget(m_title);
    cardLayout->addLayout(titleLayout);

    m_movieLabel = new QLabel(m_card);
    m_movieLabel->setFixedSize(320, 180);
    m_movieLabel->setAlignment(Qt::AlignCenter);
    m_movieLabel->hide();
    cardLayout->addWidget(m_movieLabel, 0, Qt::AlignCenter);

    m_content = textLabel(14, false, m_card);
    m_content->hide();
    cardLayout->addWidget(m_content);
    cardLayout->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    m_second = cardButton(tr("cut_Cancel"), QStringLiteral("SECOND_BTN_SMALL"), m_card);
    m_second->hide();
    buttons->addWidget(m_second);
    m_first = cardButton(tr("cut_I_know"), QStringLiteral("FIRST_BTN_SMALL"), m_card);
    buttons->addWidget(m_first);
    cardLayout->addLayout(buttons);

    m_close = new QPushButton(this);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setFixedSize(20, 20);
    m_close->setIcon(QIcon(QStringLiteral(":/images/upload_page/close.png")));
    m_close->setIconSize(QSize(20, 20));
    m_close->setStyleSheet(QStringLiteral("background: none;border:none;"));

    connect(m_first, &QPushButton::clicked, this, [this] {
        // The signal goes out before close(), so directly connected slots run while the popup is
        // still open. The other two buttons keep the same order.
        emit sig_I_know();
        close();
    });
    connect(m_second, &QPushButton::clicked, this, [this] {
        emit sig_cancel();
        close();
    });
    connect(m_close, &QPushButton::clicked, this, [this] {
        emit sig_close();
        close();
    });
    // The new fixed size leads to resizeEvent, which centres the card again.
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            [this](QSize size) { setFixedSize(size); });
}

void KLCalibraWarningWidget::setTitle(const QString& title)
{
    m_title->setText(title);
}

void KLCalibraWarningWidget::setContent(const QString& content)
{
    m_content->show();
    m_content->setText(content);
}

void KLCalibraWarningWidget::setMovie(const QString& file)
{
    // A second call replaces the running animation; on the first call the pointer is null and the
    // delete does nothing.
    delete m_movie;
    m_movie = new QMovie(file, QByteArray(), this);
    m_movie->setScaledSize(m_movieLabel->size());
    m_movieLabel->setMovie(m_movie);
    m_movie->start();
    m_movieLabel->show();
}

void KLCalibraWarningWidget::setContentMinimumSize(int width, int height)
{
    m_card->setMinimumSize(width, height);
}

void KLCalibraWarningWidget::setSecondButtonText(const QString& text)
{
    m_second->show();
    m_second->setText(text);
    fitText(m_second);
}

void KLCalibraWarningWidget::setFirstButtonText(const QString& text)
{
    m_first->setText(text);
    fitText(m_first);
}

void KLCalibraWarningWidget::placeCard(bool fitCard)
{
    // In a 1000 x 700 popup the centre is (499, 349), so a 480 x 152 card goes to (259, 273) and
    // the cross to (709, 283), 10 pixels inside the card's top right corner.
    const QPoint centre = rect().center();
    if (fitCard)
        m_card->adjustSize();
    m_card->move(centre.x() - m_card->width() / 2, centre.y() - m_card->height() / 2);
    m_close->move(m_card->x() + m_card->width() - m_close->width() - 10, m_card->y() + 10);
    // The cross is a sibling of the card, not its child, so it has to be raised to be seen and
    // clicked above it.
    m_close->raise();
}

void KLCalibraWarningWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Here close() comes first. Qt defers the deletion to the event loop, so the signal and
        // the base call below still run on a live object.
        close();
        emit sig_close();
    }
    QFrame::keyPressEvent(event);
}

void KLCalibraWarningWidget::resizeEvent(QResizeEvent* event)
{
    placeCard(false);
    QFrame::resizeEvent(event);
}

void KLCalibraWarningWidget::closeEvent(QCloseEvent* event)
{
    event->accept();
}

void KLCalibraWarningWidget::showEvent(QShowEvent* event)
{
    // The card is fitted here because its texts and minimum size are normally set by now; a resize
    // keeps the size it has.
    placeCard(true);
    // Without the focus, Escape would not reach keyPressEvent.
    setFocus();
    QFrame::showEvent(event);
}
