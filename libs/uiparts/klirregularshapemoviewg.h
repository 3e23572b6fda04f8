#pragma once

#include "uiparts_global.h"

#include <QWidget>

class QMovie;

namespace Kalvo {

// Plays an animated image inside a rounded rectangle on a transparent,
// frameless widget; the frames follow the widget's size.
class UIPARTS_EXPORT KLIrregularShapeMovieWG : public QWidget
{
    Q_OBJECT
public:
    explicit KLIrregularShapeMovieWG(QWidget* parent = nullptr);
    ~KLIrregularShapeMovieWG() override;

    // Stores the path and restarts the movie with it.
    void setFilePath(QString path);
    QString getFilePath() const;
    void setRoundedRadius(double radius);
    double getRoundedRadis() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void resetMovie();

    QMovie* m_movie = nullptr;
    QString m_filePath;
    double m_radius = 16.0;
};

}
