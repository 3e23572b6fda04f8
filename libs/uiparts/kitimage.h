#pragma once

#include <QPixmap>
#include <QString>

namespace Kalvo {

// Largest picture the kit decodes from a file, in pixels: pictures come from
// downloads and the user's files, and a header can claim any size.
constexpr qint64 kMaxPicturePixels = 100LL * 1000 * 1000;

// The picture at the path, or a null pixmap when it cannot be read or is
// larger than kMaxPicturePixels.
QPixmap loadPicture(const QString& path);

}
