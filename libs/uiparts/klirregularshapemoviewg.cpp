#include "klirregularshapemoviewg.h"

#include <QMovie>
#include <QPainter>

namespace Kalvo {

KLIrregularShapeMovieWG::KLIrregularShapeMovieWG(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_movie = new QMovie(this);
}

KLIrregularShapeMovieWG::~KLIrregularShapeMovieWG() = default;

void KLIrregularShapeMovieWG::setFilePath(QString path)
{
    m_filePath = path;
    resetMovie();
}

QString KLIrregularShapeMovieWG::getFilePath() const
{
    return m_filePath;
}

void KLIrregularShapeMovieWG::setRoundedRadius(double radius)
{
    m_radius = radius;
}

double KLIrregularShapeMovieWG::getRoundedRadis() const
{
    return m_radius;
}

void KLIrregularShapeMovieWG::resetMovie()
{
    m_movie->stop();
    m_movie->setFileName(m_filePath);
    m_movie->start();
    connect(m_movie, &QMovie::frameChanged, this, static_cast<void (QWidget::*)()>(&QWidget::update),
            Qt::UniqueConnection);
}

void KLIrregularShapeMovieWG::paintEvent(QPaintEvent* event)
{
    if (m_movie) {
        const QPixmap frame = m_movie->currentPixmap();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(frame));
        painter.drawRoundedRect(QRectF(0, 0, frame.width(), frame.height()), m_radius, m_radius, Qt::AbsoluteSize);
    }
    QWidget::paintEvent(event);
}

void KLIrregularShapeMovieWG::resizeEvent(QResizeEvent* event)
{
    if (m_movie && m_movie->currentPixmap().size() != size())
        m_movie->setScaledSize(size());
    QWidget::resizeEvent(event);
}

}
