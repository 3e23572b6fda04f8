#include "svgelementimage.h"

#include "svgdocument.h"
#include "svgelementpath.h"
#include "svgshapehelpers.h"
#include "svgutil.h"
#include "logcategories.h"
#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPolygonF>
#include <QRegExp>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cmath>

namespace {

// Whether the reader's header names a size we are willing to decode.
bool sizeAcceptable(const QSize& size)
{
    return size.isValid() && qint64(size.width()) * size.height() <= CSVGElementImage::kMaxPixels;
}

// Only plain raster pictures are decoded: a vector format (an SVG picture
// inside a data URI) would be rendered by a plugin that follows its own
// references and could read any local file into the design.
bool isRasterFormat(const QByteArray& format)
{
    static const QList<QByteArray> raster{"png", "jpeg", "jpg", "bmp", "gif", "webp"};
    return raster.contains(format.toLower());
}

// Checks the reader's format and header size before anything is decoded.
bool readerAcceptable(QImageReader& reader)
{
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return false;
    if (!isRasterFormat(reader.format())) {
        qCWarning(lcSvg) << "Image refused, not a raster format:" << reader.format();
        return false;
    }
    // A crafted header must not make us allocate gigabytes.
    if (!sizeAcceptable(reader.size())) {
        qCWarning(lcSvg) << "Image refused, size" << reader.size();
        return false;
    }
    return true;
}

// A picture file, refused before decoding when it is not a raster picture
// or its header is too large.
QImage loadFile(const QString& path)
{
    QImageReader reader(path);
    if (!readerAcceptable(reader))
        return QImage();
    return reader.read();
}

QString pngBase64(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// The outline of the pixels whose alpha is at least 128, one closed
// polygon per contour (holes included, odd-even filled), along the pixel
// edges: a block of w x h pixels gives a w x h rectangle. extent receives
// the pixel rectangle the contours cover.
QPainterPath traceOpaqueOutline(const QImage& picture, QRect& extent)
{
    QImage source = picture;
    if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32
        && source.format() != QImage::Format_ARGB32_Premultiplied)
        source = source.convertToFormat(QImage::Format_ARGB32);
    const cv::Mat wrapped(source.height(), source.width(), CV_8UC4, const_cast<uchar*>(source.constBits()),
                          size_t(source.bytesPerLine()));
    cv::Mat rgba;
    cv::cvtColor(wrapped.clone(), rgba, cv::COLOR_BGR2RGBA);
    cv::Mat alpha;
    cv::extractChannel(rgba, alpha, 3);
    cv::Mat mask;
    cv::threshold(alpha, mask, 127, 255, cv::THRESH_BINARY);
    // At twice the size every pixel is a 2 x 2 block, so the contour pixels
    // of a block sit on both of its sides: pixel 2k lies on edge k and
    // pixel 2k + 1 on edge k + 1. This turns the traced pixel centres into
    // the pixel edges, also for one-pixel lines and holes.
    cv::Mat doubled;
    cv::resize(mask, doubled, cv::Size(mask.cols * 2, mask.rows * 2), 0, 0, cv::INTER_NEAREST);
    const auto edge = [](int u) { return (u + 1) / 2; };

    std::vector<std::vector<cv::Point>> contours;
    std::vector<cv::Vec4i> hierarchy;
    cv::findContours(doubled, contours, hierarchy, cv::RETR_CCOMP, cv::CHAIN_APPROX_SIMPLE);
    QPainterPath outline;
    extent = QRect();
    for (const auto& contour : contours) {
        if (contour.empty())
            continue;
        QPolygonF polygon;
        for (const cv::Point& p : contour) {
            const QPointF corner(edge(p.x), edge(p.y));
            if (polygon.isEmpty() || polygon.last() != corner)
                polygon << corner;
        }
        if (polygon.size() > 1 && polygon.first() == polygon.last())
            polygon.removeLast();
        const QRectF box = polygon.boundingRect();
        if (box.width() <= 0 || box.height() <= 0)
            continue;
        extent |= box.toRect();
        outline.addPolygon(polygon);
        outline.closeSubpath();
    }
    return outline;
}

} // namespace

CSVGElementImage::CSVGElementImage(CSVGDocument* document)
    : CSVGElementShape(document, L"image", SVG_ELEM_IMAGE)
{
}

CSVGElementImage::~CSVGElementImage()
{
    m_segments.clear();
}

void CSVGElementImage::SetAttribute(const std::wstring& name, const std::wstring& value, bool notify)
{
    float* member = svgshape::FindMember<float>(
        name, {{L"x", &m_x}, {L"y", &m_y}, {L"width", &m_width}, {L"height", &m_height}});
    if (member) {
        *member = g_svgUtil.StrToNumber(value);
    } else if (name == L"xlink:href" || name == L"href") {
        m_strHref = value;
        m_hrefText = QString();
        m_bHrefTextCurrent = false;
    } else if (name == L"d") {
        if (GetAuxFlag()) {
            m_segments.clear();
            m_image = QImage();
            m_segments = ParsePathData(CSVGElementPath::StripEntities(value));
        }
    } else {
        CSVGElementStyleable::SetAttribute(name, value, notify);
        return;
    }
    if (notify)
        InvalidatePath();
    CSVGElement::SetAttribute(name, value, notify);
}

QString CSVGElementImage::GetHrefText() const
{
    if (!m_bHrefTextCurrent) {
        m_hrefText = g_svgUtil.ToQString(m_strHref);
        m_bHrefTextCurrent = true;
    }
    return m_hrefText;
}

void CSVGElementImage::CollectAttributeNameIds(std::vector<int>& ids) const
{
    CSVGElementShape::CollectAttributeNameIds(ids);
    ids.insert(ids.end(), {SVG_ATTR_X, SVG_ATTR_Y, SVG_ATTR_WIDTH, SVG_ATTR_HEIGHT});
}

void CSVGElementImage::UpdateBBox()
{
    m_bbox = CSVGRect(m_x, m_y, m_width, m_height);
}

void CSVGElementImage::BuildPath()
{
    if (!GetAuxFlag())
        return;
    m_outlinePath = QPainterPath();
    CSVGElementPath::AppendSegments(m_outlinePath, m_segments);
    if (m_image.isNull()) {
        if (!m_strHref.empty()) {
            const size_t marker = m_strHref.rfind(L"base64,");
            m_image = LoadFromBase64(marker == std::wstring::npos ? m_strHref : m_strHref.substr(marker + 7));
        }
        if (!m_bOutlineQueried) {
            m_bOutlineQueried = true;
            querySVGLayer();
        }
    }
    CSVGElementShape::BuildPath();
}

QImage CSVGElementImage::LoadFromBase64(const std::wstring& text)
{
    QString clean = QString::fromStdWString(text);
    clean.remove(QStringLiteral("&#10;"));
    const QByteArray bytes = QByteArray::fromBase64(clean.toLatin1());
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!readerAcceptable(reader))
        return QImage();
    const QSize size = reader.size();
    const double ratio = double(size.width()) / size.height();
    QSize scaled = size;
    if (size.width() >= size.height() && size.width() > kMaxSide)
        scaled = QSize(kMaxSide, int(kMaxSide / ratio));
    else if (size.width() < size.height() && size.height() > kMaxSide)
        scaled = QSize(int(kMaxSide * ratio), kMaxSide);
    if (scaled != size)
        reader.setScaledSize(scaled);
    qCDebug(lcSvg) << "Image scaled size" << scaled << "size" << size;
    QImage image;
    if (reader.read(&image)) {
        qCDebug(lcSvg) << "Image load success!";
        return image;
    }
    qCDebug(lcSvg) << QStringLiteral("Image load failed, last error:%1\n").arg(reader.errorString()) << reader.error();
    return QImage();
}

void CSVGElementImage::querySVGLayer()
{
    if (m_image.isNull()) {
        qCDebug(lcSvg) << QStringLiteral("image element failed to load");
        return;
    }
    QRect extent;
    const QPainterPath outline = traceOpaqueOutline(m_image, extent);
    if (outline.isEmpty() || extent.isEmpty())
        return;
    const QImage cropped = m_image.copy(extent);
    MovesForChange().total *= QTransform::fromTranslate(extent.x(), extent.y());
    SetAttribute(L"href", pngBase64(cropped).toStdWString(), true);
    SetAttribute(L"d", g_svgUtil.PainterPathToPathData(outline), true);
    SetAttributeNumber(L"width", float(cropped.width()), true);
    SetAttributeNumber(L"height", float(cropped.height()), true);
}

QString CSVGElementImage::ResolveFileReference(const std::wstring& reference) const
{
    // Only a relative path inside the document's own folder: an imported
    // design must not pull other local files into a project.
    const QString ref = QString::fromStdWString(reference);
    if (ref.isEmpty() || ref.contains(QLatin1Char(':')) || ref.startsWith(QLatin1Char('/'))
        || ref.startsWith(QLatin1Char('\\')) || QDir::isAbsolutePath(ref))
        return QString();
    const QStringList parts = ref.split(QRegExp(QStringLiteral("[/\\\\]")), Qt::SkipEmptyParts);
    if (parts.contains(QStringLiteral("..")))
        return QString();
    const QString base = GetDocument() ? QString::fromStdWString(GetDocument()->GetBaseDir()) : QString();
    if (base.isEmpty())
        return QString();
    const QString baseCanonical = QFileInfo(base).canonicalFilePath();
    const QFileInfo file(QDir(base).filePath(parts.join(QLatin1Char('/'))));
    const QString fileCanonical = file.canonicalFilePath();
    if (baseCanonical.isEmpty() || fileCanonical.isEmpty() || !file.isFile()
        || !fileCanonical.startsWith(baseCanonical + QLatin1Char('/')))
        return QString();
    return fileCanonical;
}

void CSVGElementImage::ScaleToSize(int width, int height)
{
    // A frame without width or height has no scale factor: nothing changes.
    float sx, sy;
    if (!GetAuxFlag() || !BeginScale(width, height, sx, sy))
        return;

    if (m_strHref.find(L"data:image") != std::wstring::npos || m_strHref.find(L"data:metafile") != std::wstring::npos) {
        const size_t marker = m_strHref.find(L"base64,");
        m_image = LoadFromBase64(marker == std::wstring::npos ? std::wstring() : m_strHref.substr(marker + 7));
    } else {
        const QString file = ResolveFileReference(m_strHref);
        if (!file.isEmpty())
            m_image = loadFile(file);
    }

    const float tw = m_width * sx;
    const float th = m_height * sy;
    if (!(tw > 0) || !(m_height > 0) || m_image.isNull())
        return;
    const int iw = m_image.width(), ih = m_image.height();
    if (tw == float(iw) && th == float(ih))
        return;
    const float fx = tw / iw, fy = th / ih;
    float factor;
    int ox = 0, oy = 0;
    if (fx >= fy) {
        factor = fy;
        ox = std::max(0, int((tw - iw * factor) / 2));
    } else {
        factor = fx;
        oy = std::max(0, int((th - ih * factor) / 2));
    }
    // The canvas is refused rather than allocated when it would be too large.
    if (double(tw) * double(th) > double(kMaxRasterPixels)) {
        qCWarning(lcSvg) << "Image scaling refused, size" << tw << th;
        return;
    }
    QImage canvas(int(tw), int(th), QImage::Format_ARGB32);
    if (canvas.isNull())
        return;
    canvas.fill(0);
    const QImage scaled = m_image.scaled(int(iw * factor), int(ih * factor), Qt::IgnoreAspectRatio,
                                         Qt::FastTransformation);
    QPainter painter(&canvas);
    painter.drawImage(ox, oy, scaled);
    painter.end();
    m_image = canvas;
}

bool CSVGElementImage::HitTest(float x, int y, std::wstring&, std::wstring& id)
{
    const float angle = GetRotateAngle();
    const QTransform rotation = RotationTransform(angle);
    const QPolygonF polygon = CornerPolygon(GetBoundRect(), angle != 0.0f ? &rotation : nullptr);
    return ReportHit(polygon.containsPoint(QPointF(double(x), double(y)), Qt::WindingFill), id);
}

void CSVGElementImage::RenderToPng(const QPainterPath& clip)
{
    // Without a picture there is nothing to clip; the reference must not be
    // replaced by an empty one.
    if (m_image.isNull())
        return;
    QImage clipped(m_image.size(), QImage::Format_ARGB32);
    clipped.fill(Qt::transparent);
    QPainter painter(&clipped);
    painter.setClipPath(clip, Qt::ReplaceClip);
    painter.drawImage(0, 0, m_image);
    painter.end();
    m_image = clipped;
    SetAttribute(L"href", pngBase64(clipped).toStdWString(), true);
}
