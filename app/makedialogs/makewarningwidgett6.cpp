#include "makewarningwidgett6.h"

#include "makedialogsresources.h"
#include "makepagehost.h"

#include "cglobalnotifycenter.h"
#include "common.h"
#include "klbeginner.h"
#include "klmainframe.h"
#include "klmainwindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MakeWarningWidgetT6::MakeWarningWidgetT6(QWidget* parent, bool keepGuide)
    : QFrame(parent)
    , m_keepGuide(keepGuide)
{
    ensureMakeDialogsResources();
    setObjectName(QStringLiteral("UPLOAD_MASK_FRAME"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_content = new QFrame(this);
    m_content->setObjectName(QStringLiteral("UPLOAD_DETAIL_FRAME_SMALL"));
    m_content->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    outer->addWidget(m_content, 0, Qt::AlignCenter);

    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);

    m_title = new QLabel(m_content);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_title->setWordWrap(true);
    m_title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    column->addWidget(m_title);

    m_body = new QLabel(m_content);
    QFont bodyFont = m_body->font();
    bodyFont.setPixelSize(14);
    bodyFont.setBold(false);
    m_body->setFont(bodyFont);
    m_body->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_body->setWordWrap(true);
    m_body->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    column->addWidget(m_body);
    column->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 8, 0, 0);
    buttons->setSpacing(12);
    buttons->addStretch();
    m_second = new QPushButton(tr("cut_I_know"), m_content);
    m_second->setObjectName(QStringLiteral("SECOND_BTN_SMALL"));
    m_second->setFixedHeight(32);
    m_second->setMinimumWidth(104);
    m_second->hide();
    m_first = new QPushButton(tr("cut_I_know"), m_content);
    m_first->setObjectName(QStringLiteral("FIRST_BTN_SMALL"));
    m_first->setFixedHeight(32);
    m_first->setMinimumWidth(104);
    buttons->addWidget(m_second);
    buttons->addWidget(m_first);
    column->addLayout(buttons);
    connect(m_first, &QPushButton::clicked, this, &MakeWarningWidgetT6::sig_I_know);
    connect(m_second, &QPushButton::clicked, this, &MakeWarningWidgetT6::sig_cancel);

    // Over the card, outside every layout.
    m_close = new QPushButton(this);
    m_close->setCursor(Qt::PointingHandCursor);
    m_close->setFixedSize(20, 20);
    m_close->setIcon(QIcon(QStringLiteral(":/images/upload_page/close.png")));
    m_close->setIconSize(m_close->size());
    m_close->setStyleSheet(QStringLiteral("background: none;border:none;"));
    connect(m_close, &QPushButton::clicked, this, [this] {
        emit sig_close();
        close();
    });

    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowResize, this,
            [this](QSize size) { setFixedSize(size.width(), size.height()); });
}

void MakeWarningWidgetT6::setTitle(const QString& text)
{
    if (!m_title || !m_content)
        return;
    m_title->setText(text);
    m_title->adjustSize();
    m_content->adjustSize();
}

void MakeWarningWidgetT6::setContent(const QString& text)
{
    if (!m_body || !m_content)
        return;
    m_body->setText(text);
    m_body->adjustSize();
    m_content->adjustSize();
}

void MakeWarningWidgetT6::setFirstButtonText(const QString& text)
{
    if (m_first)
        m_first->setText(text);
}

void MakeWarningWidgetT6::setSecondButtonText(const QString& text)
{
    if (!m_second)
        return;
    m_second->show();
    m_second->setText(text);
}

void MakeWarningWidgetT6::setContentSize(int width, int minimumHeight)
{
    if (!m_content)
        return;
    m_content->setFixedWidth(width);
    m_content->setMinimumHeight(minimumHeight);
}

void MakeWarningWidgetT6::placeCloseButton()
{
    if (!m_content || !m_close)
        return;
    m_close->move(m_content->x() + m_content->width() - m_close->width() - 10, m_content->y() + 10);
    m_close->raise();
}

// A running guide step loses its target under the popup: the overlay is
// made anew over the whole make page without a hole or bubble.
void MakeWarningWidgetT6::resetGuide()
{
    if (!Common::Instance()->getGuideing() || m_keepGuide)
        return;
    Kalvo::KLBeginner::release();
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    QWidget* page = makePageHost();
    if (window && page)
        window->showGuideMaskOn(page, 0, 0, page->width(), page->height());
    Kalvo::KLBeginner::instance()->setFocusArea(QRect(0, 0, 0, 0), 0, true, false,
                                                Kalvo::KLBubbleWidget::ArrowDirection(0), QString(), QString(),
                                                false);
}

void MakeWarningWidgetT6::showEvent(QShowEvent* event)
{
    placeCloseButton();
    setFocus();
    resetGuide();
    QFrame::showEvent(event);
}

void MakeWarningWidgetT6::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    placeCloseButton();
}

void MakeWarningWidgetT6::closeEvent(QCloseEvent* event)
{
    resetGuide();
    QFrame::closeEvent(event);
}

void MakeWarningWidgetT6::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        emit sig_close();
    }
    QFrame::keyPressEvent(event);
}
