#pragma once

#include "imagedata.h"
#include <QImage>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <atomic>

class KLHttp;
class QTimer;

// The upload flow's image worker: loads pictures and SVG files into the work
// files, removes clicked regions, uploads SVG files and converts images into
// SVG. Made without a parent and moved to its own QThread; requests arrive
// as queued slot calls, results leave as signals. cancelConvert and
// isConverting may be called from any thread.
class ImageProcess : public QObject
{
    Q_OBJECT
public:
    explicit ImageProcess(QObject* parent = nullptr);
    ~ImageProcess() override;

    void cancelConvert();
    bool isConverting() const;
    // Cancels the automatic cut-out: one empty sig_queryError, nothing later.
    void stopQuery();
    // The cut-out's time limit in ms for requests started afterwards.
    void setCutOutLimitMs(int ms) { m_cutOutLimitMs = ms; }
    // Largest result picture accepted from the segmentation service.
    static constexpr qint64 kMaxCutOutResultBytes = 32LL * 1024 * 1024;

    // The work folder "upload" under the application data folder, created
    // when missing.
    static QString workDir();
    // Pixels of a equal in all four channels to those of b become
    // transparent; the others keep a's value. Both in ARGB32, same size.
    static QImage subtractImage(const QImage& a, const QImage& b);
    // An SVG text rendered at its default size, fitted into the loader's
    // 2000 pixels, on transparent black, without the pictures it names
    // outside itself (UploadSvgRenderer); null when refused.
    static QImage renderSvg(const QByteArray& svg);
    // The same of a text the program's tracers wrote.
    static QImage renderOwnSvg(const QByteArray& svg);

public slots:
    void slot_loadLocalImage(QString filePath);
    void slot_loadLocalSVG(QString filePath);
    // pt in image pixels of imageData.curImage.
    void slot_imageMatting(QPoint pt, IMAGE_DATA imageData);
    void slot_uploadSVG(QString name, QString filePath);
    // count 0: one single-colour result; N with isSelectSingle: one result
    // of as many colours as the picture has, at most N (the blends of its
    // smoothed edges not counted, ColorLayerTracer::colourCount); N without:
    // N results of 1 .. N colours, then the list.
    void slot_imageConverToSVG(QString imagePath, int count, bool isSelectSingle);
    // The automatic cut-out through the segmentation service ("host/segmentation").
    void queryAutoCutOutKey(QString filePath);
    void queryAutoCutOutData(QString takeId);
    void queryAutoCutOutImage(QString imgUrl);

signals:
    void sig_updateImageData(QImage image, QString filePath);
    void sig_uploadSvgDataSuccess(bool success, QString id, QString fileUrl,
                                  QString imageFileKey, QString msg = QString());
    void sig_queryError(QString error = QString());
    void sig_imageToSVGResult(QList<IMAGE_DATA> imageDataList);
    void sig_imageConverResult(IMAGE_DATA result);

private:
    IMAGE_DATA toImageData(const QString& svg, const QString& color) const;
    void handleUploadReply(const QByteArray& body);
    void initAutoCutHttp();
    void handleCutOutReply(KLHttp* http, const QByteArray& body);
    void handleCutOutError(KLHttp* http, const QString& error);
    void endCutOut(const QString& error);
    void stopCutOutTimer();

    std::atomic<bool> m_converting{false};
    std::atomic<bool> m_active{false};
    std::atomic<bool> m_timedOut{false};
    QPointer<KLHttp> m_pCutOutHttp;   // this request's, replaced by each new one
    QTimer* m_pCutOutTimer = nullptr;
    QString m_serviceBase;            // base of the running request
    QString m_taskId;
    int m_stage = 0;                  // 0 create, 1 poll, 2 download
    int m_cutOutLimitMs = 30000;
};
