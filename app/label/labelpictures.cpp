#include "labelpictures.h"
#include "imgloader.h"
#include "labellog.h"
#include <QBuffer>
#include <QImageReader>
#include <QtConcurrent>

namespace {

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
        m_jobs.push_back(Job{&base64, target, QByteArray()});
}

bool LabelPictureBatch::admit(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    const QSize size = reader.size();
    if (!size.isValid())
        return false;
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > ImgLoader::maxPixels()) {
        qCWarning(lcLabel) << "a picture of" << size << "is past the pixel cap; left out";
        return false;
    }
    if (m_pixels + pixels > kMaxLabelPicturePixels) {
        qCWarning(lcLabel) << "a picture of" << size << "is past the pixel cap of the pictures together; left out";
        ++m_leftOutBySum;
        return false;
    }
    m_pixels += pixels;
    return true;
}

void LabelPictureBatch::run()
{
    for (Job& job : m_jobs) {
        job.bytes = QByteArray::fromBase64(QByteArray::fromRawData(job.text->data(), int(job.text->size())));
        if (!admit(job.bytes))
            job.bytes.clear();
    }
    QtConcurrent::blockingMap(m_jobs, [](Job& job) {
        if (!job.bytes.isEmpty())
            *job.target = decode(job.bytes);
        job.bytes.clear();
    });
    m_jobs.clear();
}
