#include "kitimage.h"

#include <QImageReader>

namespace Kalvo {

QPixmap loadPicture(const QString& path)
{
    if (path.isEmpty())
        return QPixmap();
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxPicturePixels)
        return QPixmap();
    return QPixmap::fromImageReader(&reader);
}

}
