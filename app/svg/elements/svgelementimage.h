#pragma once

#include "svgelementshape.h"
#include "svglimits.h"
#include "svgpathdata.h"
#include <QImage>

// An image element: a raster picture carried in its reference (a data URI
// or plain Base64), and an outline of its opaque pixels kept as "d". The
// outline is traced, and the picture cropped to it, the first time the
// element finds its picture missing. Also rescales its picture into a
// pattern tile and clips it to a path.
class CSVGElementImage : public CSVGElementShape
{
public:
    explicit CSVGElementImage(CSVGDocument* document);
    ~CSVGElementImage() override;

    void SetAttribute(const std::wstring& name, const std::wstring& value, bool notify) override;
    void CollectAttributeNameIds(std::vector<int>& ids) const override;
    // Decodes the reference again and draws the picture, aspect kept and
    // centred, on a transparent canvas of the target size; a target over
    // kMaxRasterPixels leaves the picture as it was.
    void ScaleToSize(int width, int height) override;
    // The whole rotated frame is sensitive.
    bool HitTest(float x, int y, std::wstring& text, std::wstring& id) override;
    void BuildPath() override;
    void UpdateBBox() override;

    // Decodes Base64 picture data, at most 2000 pixels on the long side; a
    // null image for undecodable data, data that is not a raster picture
    // (PNG, JPEG, BMP, GIF, WebP) or a picture over 100 megapixels.
    static QImage LoadFromBase64(const std::wstring& text);
    QImage GetImage() const { return m_image; }
    void SetImage(const QImage& image) { m_image = image; }
    // A copy that takes its picture and outline from its source is marked
    // traced, so building its path does not trace the picture again.
    void SetOutlineQueried(bool queried) { m_bOutlineQueried = queried; }
    std::wstring GetHref() const { return m_strHref; }
    // The reference as a QString for the element records: converted on the
    // first call after it changes, then shared by every record made until
    // the next change (a picture's reference runs to millions of characters).
    QString GetHrefText() const;
    // Clips the picture to the path (pixel coordinates) and stores the
    // result as "href".
    void RenderToPng(const QPainterPath& clip);
    // Traces the opaque outline, crops the picture to it and stores
    // picture, "d" and size as attributes.
    void querySVGLayer();

    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    float GetWidth() const { return m_width; }
    float GetHeight() const { return m_height; }
    int GetSegmentCount() const { return int(m_segments.size()); }

    // Pictures above this many pixels are refused before decoding.
    static constexpr qint64 kMaxPixels = 100000000;
    // Decoded pictures are scaled down to this many pixels on the long side.
    static constexpr int kMaxSide = 2000;
    // ScaleToSize refuses target canvases larger than this many pixels.
    static constexpr qint64 kMaxRasterPixels = kMaxSvgRasterPixels;

private:
    // The picture file a reference names inside the document's folder, or
    // empty when it is not such a file.
    QString ResolveFileReference(const std::wstring& reference) const;

    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
    std::wstring m_strHref;
    mutable QString m_hrefText;          // m_strHref converted; valid while m_bHrefTextCurrent
    mutable bool m_bHrefTextCurrent = false;
    QImage m_image;
    bool m_bOutlineQueried = false;
    PathSegList m_segments;
};
