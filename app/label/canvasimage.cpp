/*
 * Loads, sizes and draws a picture on the label. A picture comes either from a source URL, decoded
 * at once on the calling thread, or ready made through setImage(); both ways drop the cached
 * encoded text and mark the content for redrawing. The size is taken from the picture only while
 * the item has none, so a size set by a user or a stored label survives a reload. A failed load
 * leaves the image null, which paint() shows as a placeholder.
 */
#include "canvasimage.h"
#include "canvaslabelconvert.h"
#include "imgloader.h"
#include "labellog.h"
#include <QImageReader>
#include <QPainter>

CanvasImage::CanvasImage(QQuickItem* parent)
    : CanvasItem(parent)
{
}

QString CanvasImage::itemType() const
{
    return QStringLiteral("CanvasImage");
}

void CanvasImage::setSource(const QUrl& url)
{
    if (url == m_source)
        return;
    m_source = url;
    // Loading comes before the signal, so a listener already sees the result for the new source.
    loadImage();
    emit sourceChanged();
}

void CanvasImage::setFillMode(int mode)
{
    if (mode == m_fillMode)
        return;
    m_fillMode = mode;
    invalidateContent();
    emit fillModeChanged();
}

QString CanvasImage::encodedImage() const
{
    // Encoding is put off until a caller asks and is then kept; setImage() and loadImage() clear
    // the text, as it would otherwise describe the previous picture.
    if (m_encodedImage.isEmpty() && !m_image.isNull())
        m_encodedImage = CanvasJson::imageToBase64(m_image);
    return m_encodedImage;
}

void CanvasImage::setImage(const QImage& image)
{
    m_image = image;
    m_encodedImage.clear();
    if (!m_image.isNull())
        fitSizeToImage();
    invalidateContent();
    emit loadedChanged();
}

void CanvasImage::loadImage()
{
    // Dropped first, so a failed load does not keep showing the picture of the old source.
    m_image = QImage();
    m_encodedImage.clear();
    if (m_source.isEmpty()) {
        qCWarning(lcLabel) << "CanvasImage: empty source URL";
        invalidateContent();
        emit loadedChanged();
        return;
    }
    // Only file URLs name files; any other URL's text is taken as a file
    // name, so resources and network addresses are never read.
    const QString path = m_source.isLocalFile() ? m_source.toLocalFile() : m_source.toString();
    if (path.isEmpty()) {
        qCWarning(lcLabel) << "CanvasImage: cannot resolve path from URL";
        invalidateContent();
        emit loadedChanged();
        return;
    }
    QImageReader reader;
    // For resource paths the reader gets no file name, so the read fails and ends in the common
    // error branch below.
    if (!path.startsWith(QLatin1Char(':')) && !path.startsWith(QLatin1String("qrc:"), Qt::CaseInsensitive))
        reader.setFileName(path);
    reader.setAutoTransform(true);
    // The header's size is checked before any pixel is decoded.
    const QSize declared = reader.size();
    // Widened to 64 bits before multiplying: 60000 x 60000 is 3.6 billion, more than an int holds.
    const bool tooLarge = declared.isValid() && qint64(declared.width()) * declared.height() > ImgLoader::maxPixels();
    if (!tooLarge)
        m_image = reader.read();
    if (m_image.isNull()) {
        qCWarning(lcLabel) << "CanvasImage: failed to load" << "->"
                           << (tooLarge ? QStringLiteral("the picture is larger than the pixel cap") : reader.errorString());
    } else {
        qCDebug(lcLabel) << "CanvasImage: loaded" << m_image.size() << "depth=" << m_image.depth();
    }
    invalidateContent();
    emit loadedChanged();
    fitSizeToImage();
}

void CanvasImage::fitSizeToImage()
{
    // An item with both sides set keeps them; if either is missing, both are replaced to keep the
    // picture's proportions.
    if (m_image.isNull() || (width() > 0 && height() > 0))
        return;
    const QSize ps = m_image.size();
    if (ps.isEmpty())
        return;
    // Fits the picture into 400 x 400 without enlarging it: 1600 x 800 gives k 0.25 and 400 x 200,
    // while 100 x 50 would give 4, is held at 1 and keeps its size.
    double k = qMin(400.0 / ps.width(), 400.0 / ps.height());
    if (k > 1)
        k = 1;
    setWidth(ps.width() * k);
    setHeight(ps.height() * k);
    invalidateContent();
    emit iwChanged();
    emit ihChanged();
}

void CanvasImage::onPlaced()
{
    if (!m_image.isNull())
        fitSizeToImage();
    // Without a picture the item still needs an area to be seen and grabbed, so missing sides get
    // default values.
    if (width() <= 0)
        setWidth(160);
    if (height() <= 0)
        setHeight(120);
    invalidateContent();
    emit iwChanged();
    emit ihChanged();
}

QRectF CanvasImage::targetRect(const QSizeF& itemSize) const
{
    const QRectF r(QPointF(0, 0), itemSize);
    // A null image has width and height 0, so returning here also avoids dividing by zero below.
    if (m_image.isNull() || r.isEmpty() || m_fillMode == Stretch)
        return r;
    const double pw = m_image.width();
    const double ph = m_image.height();
    const double sx = r.width() / pw;
    const double sy = r.height() / ph;
    // The smaller factor shows the whole picture, the larger fills the item. For a 100 x 100
    // picture in a 200 x 100 item, fit gives k 1 and a 100 x 100 area at x 50; crop gives k 2 and
    // 200 x 200 at y -50.
    const double k = m_fillMode == PreserveAspectFit ? qMin(sx, sy) : qMax(sx, sy);
    return QRectF(r.x() + (r.width() - pw * k) / 2, r.y() + (r.height() - ph * k) / 2, pw * k, ph * k);
}

void CanvasImage::paint(QPainter* painter)
{
    const QRectF r(0, 0, width(), height());
    if (m_image.isNull()) {
        painter->setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin));
        painter->setBrush(QColor(245, 245, 245));
        painter->drawRect(r);
        QFont font = painter->font();
        font.setPointSize(10);
        painter->setFont(font);
        painter->setPen(QColor(120, 120, 120));
        painter->drawText(r, Qt::AlignCenter, tr("No Image"));
        return;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(targetRect(r.size()), m_image);
}
