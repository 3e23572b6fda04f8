#pragma once

#include <QImage>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>
#include <opencv2/core.hpp>

class QNetworkReply;

// Product mock-ups for the main page: downloads the user's design, pastes it
// onto each product photograph that the operation type lists, and sends the
// results to page "MainPage" as "getPhotoList": an indented JSON array of PNG
// data URLs, or the empty text when the download failed. GUI thread.
class KLSceneGraph : public QObject
{
    Q_OBJECT
public:
    static KLSceneGraph* instance();
    explicit KLSceneGraph(QObject* parent = nullptr);
    ~KLSceneGraph() override;

    // logo is the design's full address.
    void getPhotoList(QString logo, int operateTypeId, int type);
    void downloadImage(QString url);
    void initPhotoTables();

    // "data:image/png;base64,..." of the matrix; empty on failure.
    static QString matToBase64(cv::Mat mat);
    // Four 8-bit channels in Qt's 32-bit byte order (B, G, R, A).
    static cv::Mat imageToMat(QImage image);

signals:
    void sigGetPhoto(QString logo, int operateTypeId, int type);

public slots:
    void onDownloadFinished(QNetworkReply* reply);
    // logo is the design file's bytes in Base64.
    void onGetPhotoList(QString logo, int operateTypeId, int type);

private:
    QMap<int, QVector<int>> m_photoTable0;
    QMap<int, QVector<int>> m_photoTable1;
    cv::Mat m_logo;
};
