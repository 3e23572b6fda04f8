#include "kltoastex.h"
#include "logcategories.h"

#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QUrl>
#include <QVariant>
#include <QVBoxLayout>

namespace Kalvo {

namespace {

const char* const kLinkProperty = "linkUrl";
const QSize kIconSize(26, 26);

QString iconFor(int type)
{
    switch (type) {
    case KLToastEx::Success: return QStringLiteral(":/images/success.png");
    case KLToastEx::Warning:
    case KLToastEx::Error: return QStringLiteral(":/images/error.png");
    default: return QStringLiteral(":/images/info.png");
    }
}

QColor borderFor(int type)
{
    switch (type) {
    case KLToastEx::Success: return QColor(QStringLiteral("#2CD2DB"));
    case KLToastEx::Warning:
    case KLToastEx::Error: return QColor(QStringLiteral("#E55149"));
    default: return QColor(QStringLiteral("#2674F4"));
    }
}

QPixmap iconPixmap(int type)
{
    return QPixmap(iconFor(type)).scaled(kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}

KLToastEx::KLToastEx(QWidget* parent)
    : QWidget(parent)
{
    // A notice: it never takes the keyboard from the window the user types in.
    setWindowFlags(Qt::FramelessWindowHint | Qt::Tool | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setFixedSize(kIconSize);
    m_iconLabel->setPixmap(iconPixmap(Info));

    m_textLabel = new QLabel(this);
    m_textLabel->setStyleSheet(QStringLiteral("QLabel{font-size:16px;}"));

    m_linkArea = new QWidget(this);
    m_linkButton = new QPushButton(m_linkArea);
    m_linkButton->setCursor(Qt::PointingHandCursor);
    m_linkButton->setStyleSheet(QStringLiteral(
        "QPushButton{font-size:14px;color:#2CD2DB;background:transparent;border:none;}"
        "QPushButton:hover{color:#992CD2DB;text-decoration:underline;}"));
    connect(m_linkButton, &QPushButton::clicked, this, &KLToastEx::handleLinkClick);
    auto* linkRow = new QHBoxLayout(m_linkArea);
    linkRow->setContentsMargins(0, 0, 0, 0);
    linkRow->setSpacing(0);
    linkRow->addSpacing(20);
    linkRow->addWidget(m_linkButton);
    m_linkArea->hide();

    auto* content = new QHBoxLayout;
    content->setContentsMargins(20, 0, 20, 0);
    content->addWidget(m_iconLabel);
    content->addSpacing(10);
    content->addWidget(m_textLabel);
    content->addWidget(m_linkArea);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(21);
    column->addLayout(content);
    column->addSpacing(21);

    connect(&m_closeTimer, &QTimer::timeout, this, &QWidget::close);
}

KLToastEx::~KLToastEx() = default;

void KLToastEx::setContent(const QString& text, ToastType type, bool wordWrap)
{
    if (text != m_textLabel->text()) {
        m_textLabel->setWordWrap(wordWrap);
        m_textLabel->setText(text);
        m_textLabel->adjustSize();
    }
    if (type == m_type)
        return;
    m_type = type;
    m_iconLabel->setPixmap(iconPixmap(m_type));
    update();
}

void KLToastEx::setLink(const QString& text, const QString& url)
{
    if (text.isEmpty() || url.isEmpty()) {
        m_linkArea->hide();
        return;
    }
    m_linkButton->setText(text);
    m_linkButton->setProperty(kLinkProperty, url);
    m_linkArea->show();
}

void KLToastEx::showWithTimeout(int msec)
{
    if (m_linkArea->isHidden())
        resize(width() - m_linkButton->width() - 30, height());
    show();
    m_closeTimer.start(msec);
}

void KLToastEx::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(QStringLiteral("#FFFFFF")));
    painter.setPen(QPen(borderFor(m_type), 1.0));
    QPainterPath path;
    path.addRoundedRect(QRectF(1, 1, width() - 2, height() - 2), 16, 16, Qt::AbsoluteSize);
    painter.drawPath(path);
}

void KLToastEx::handleLinkClick()
{
    const QString link = m_linkButton->property(kLinkProperty).toString();
    if (link.isEmpty())
        return;
    const QUrl url(link, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // Only web links open; any other scheme could start a local program or file.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        qCWarning(lcUiParts).noquote() << "Toast link ignored: scheme" << (scheme.isEmpty() ? QStringLiteral("(none)") : scheme)
                             << "is not http or https";
        return;
    }
    QDesktopServices::openUrl(url);
}

}
