#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <opencv2/core.hpp>

// Turns one local picture of a generated AI image into SVG bytes for the
// canvas, by its style type: 0 outlines for cutting, 1 centre-line strokes
// for a pen, 2 the picture itself (white surroundings transparent) for
// print-then-cut. Lives on a thread of its own; every request is answered
// once, with the request's style id and key.
class AiImageProcess : public QObject
{
    Q_OBJECT
public:
    explicit AiImageProcess(QObject* parent = nullptr);

    // Deep copies: an 8-bit B, G, R, A matrix of the image, and an ARGB32
    // image of a 1, 3 or 4-channel matrix (null for other matrices).
    static cv::Mat imageToMat(const QImage& image);
    static QImage matToImage(const cv::Mat& mat);

    QByteArray lastSvg() const { return m_lastSvg; }

public slots:
    void slot_imageConverToSVG(QString imagePath, int type, qlonglong styleId, QString key);

signals:
    void sig_imageToSVGResult(QByteArray svgData, bool statues, qlonglong styleId, QString key);

private:
    QByteArray convert(const QString& path, int type, bool* ok);

    QByteArray m_lastSvg;   // the most recent successful result
};
