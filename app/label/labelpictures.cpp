#include "labelpictures.h"
#include "imgloader.h"
#include "labellog.h"
#include <QBuffer>
#include <QImageReader>
#include <QtConcurrent>

namespace {

QSize declaredSize(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QSize();
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "PNG").size();
}

QImage decode(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    return reader.read();
}

}

void LabelPictureBatch::add(const std::string& base64, QImage* target)
{
    if (!base64.empty() && target)
        m_jobs.push_back(Job{&base64, target, QByteArray(), QSize()});
}

bool LabelPictureBatch::admit(const Job& job)
{
    if (job.bytes.isEmpty() || !job.size.isValid())
        return false;
    const qint64 pixels = qint64(job.size.width()) * job.size.height();
    if (pixels > ImgLoader::maxPixels()) {
        qCWarning(lcLabel) << "a picture of" << job.size << "is past the pixel cap; left out";
        ++m_leftOutBySize;
        return false;
    }
    if (m_pixels + pixels > kMaxLabelPicturePixels) {
        qCWarning(lcLabel) << "a picture of" << job.size << "is past the pixel cap of the pictures together; left out";
        ++m_leftOutBySum;
        return false;
    }
    m_pixels += pixels;
    return true;
}

void LabelPictureBatch::run()
{
    QtConcurrent::blockingMap(m_jobs, [](Job& job) {
        job.bytes = QByteArray::fromBase64(QByteArray::fromRawData(job.text->data(), int(job.text->size())));
        job.size = declaredSize(job.bytes);
    });
    // In the batch's order: which pictures the sum leaves out does not
    // depend on the threads.
    for (Job& job : m_jobs) {
        if (!admit(job))
            job.bytes.clear();
    }
    QtConcurrent::blockingMap(m_jobs, [](Job& job) {
        if (!job.bytes.isEmpty())
            *job.target = decode(job.bytes);
        job.bytes.clear();
    });
    m_jobs.clear();
}
