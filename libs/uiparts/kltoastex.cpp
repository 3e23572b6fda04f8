#include "kltoastex.h"
#include "logcategories.h"

#include <QDebug>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVariant>
#include <QVBoxLayout>

namespace Kalvo {

namespace {

const char* const kLinkProperty = "linkUrl";
const QSize kIconSize(26, 26);
// The toast's own parts beside its text: margins, icon and spacing.
constexpr int kChromeWidth = 20 + 26 + 10 + 20;
// Kept clear on each side of the toast within its window.
constexpr int kWindowMargin = 24;
// The narrowest a text wraps at, however narrow the window.
constexpr int kMinTextWidth = 120;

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
    m_textLabel->setObjectName(QStringLiteral("toastText"));
    // What a notice says is shown as it is, never as markup.
    m_textLabel->setTextFormat(Qt::PlainText);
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
    if (text != m_textLabel->text())
        fitText(text, wordWrap);
    if (type == m_type)
        return;
    m_type = type;
    m_iconLabel->setPixmap(iconPixmap(m_type));
    update();
}

int KLToastEx::textRoom() const
{
    int room = 0;
    if (const QWidget* parent = parentWidget())
        room = parent->window()->width();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        room = screen->availableGeometry().width();
    return qMax(kMinTextWidth, room - kChromeWidth - 2 * kWindowMargin);
}

void KLToastEx::fitText(const QString& text, bool wordWrap)
{
    m_textLabel->setMinimumSize(0, 0);
    m_textLabel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_textLabel->setText(text);
    // The label's font comes from its style sheet.
    m_textLabel->ensurePolished();
    const int room = textRoom();
    const int bound = qMin(kMaxTextWidth, room);
    const QFontMetrics metrics(m_textLabel->font());
    // (a pixel or two over the advance: the line is laid out in whole pixels)
    const int natural = metrics.horizontalAdvance(text) + 2;
    if (!wordWrap && natural <= bound) {
        m_textLabel->setWordWrap(false);
        m_textLabel->adjustSize();
        return;
    }
    // Wrapped in a box that fits it: as wide as its longest line needs, at
    // most the bound, as tall as its lines at that width.
    m_textLabel->setWordWrap(true);
    int width = qMin(natural, bound);
    // A word longer than that widens the box, up to the window's room.
    const int widest = metrics.boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX / 2), Qt::TextWordWrap, text).width();
    width = qMin(qMax(width, widest + 2), qMax(width, room));
    // (the lines as they are drawn: the metrics' box may be a pixel taller)
    const int height = metrics.boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX / 2), Qt::TextWordWrap, text).height();
    m_textLabel->setFixedSize(width, qMax(height, m_textLabel->heightForWidth(width)));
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
