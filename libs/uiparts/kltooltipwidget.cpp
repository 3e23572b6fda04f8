#include "kltooltipwidget.h"

#include "ui_kltooltipwidget.h"

#include <QFontMetrics>
#include <QMovie>

namespace {

const int kMaxWidth = 238;
const QSize kMovieSize(136, 80);

}

KLToolTipWidget::KLToolTipWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::KLToolTipWidget)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setMouseTracking(true);
    ui->movieLab->hide();
    ui->labContent->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->labTitle->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont contentFont = ui->labContent->font();
    contentFont.setPixelSize(12);
    ui->labContent->setFont(contentFont);
    QFont titleFont = ui->labTitle->font();
    titleFont.setPixelSize(12);
    titleFont.setBold(true);
    ui->labTitle->setFont(titleFont);
    connect(&m_closeTimer, &QTimer::timeout, this, [this] {
        if (m_moviePath.isEmpty() || !underMouse())
            close();
    });
}

KLToolTipWidget::~KLToolTipWidget()
{
    delete ui;
}

void KLToolTipWidget::setTipContent(const QString& title, const QString& content, const QString& moviePath)
{
    m_content = content;
    ui->labTitle->setText(title);
    ui->labTitle->setVisible(!title.isEmpty());
    m_moviePath = moviePath;
    ui->movieLab->setVisible(!moviePath.isEmpty());

    if (moviePath.isEmpty()) {
        ui->labContent->setText(content);
        QRect bounds = QFontMetrics(ui->labContent->font())
                           .boundingRect(QRect(0, 0, kMaxWidth, INT_MAX), Qt::TextWordWrap, content);
        bounds.setHeight(bounds.height() + 18);
        ui->labContent->adjustSize();
        const int width = ui->labContent->width() + 30;
        const int extraHeight = title.isEmpty() ? 36 : 42;
        if (width > kMaxWidth) {
            setFixedWidth(kMaxWidth);
            ui->labContent->setWordWrap(true);
            setFixedHeight(bounds.height() + extraHeight);
        } else {
            setFixedSize(width, bounds.height() + (title.isEmpty() ? 26 : 42));
        }
        return;
    }

    ui->movieLab->setFixedSize(kMovieSize);
    auto* movie = new QMovie(moviePath, QByteArray(), this);
    movie->setScaledSize(kMovieSize);
    movie->start();
    ui->movieLab->setMovie(movie);
    ui->labContent->setWordWrap(true);
    ui->labContent->setFixedWidth(kMovieSize.width());
    ui->labContent->setText(content);
    ui->labContent->adjustSize();
    setFixedSize(166, ui->movieLab->height() + ui->labContent->height() + 42);
}

void KLToolTipWidget::showWithTimeout(int duration)
{
    show();
    if (duration > 0)
        m_closeTimer.start(duration);
}

void KLToolTipWidget::fitToText()
{
    const QFontMetrics metrics(ui->labContent->font());
    const QStringList lines = ui->labContent->text().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    setFixedSize(widest + 32, (lines.size() + 1) * 16 + 9);
}

void KLToolTipWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    close();
}
