#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// Renders SVG text the upload page did not write itself (a picked file, a
// library copy) as the page needs it, with Qt's SVG renderer:
// - only pictures embedded as data are drawn: a reference to a file, a path
//   or an address is dropped (Qt's renderer would read the file from disk),
//   an embedded picture larger than the rendering is scaled down first, and
//   all of them together hold at most kMaxPicturePixels;
// - the text is refused beyond the program's SVG bounds (size, elements,
//   path segments), nesting deeper than kMaxSvgNesting, and when its "use"
//   references would draw more than kMaxDrawnElements elements or loop;
// - the rendering's longer side is at most maxSide (the picture loader's).
// Stateless; any thread.
class UploadSvgRenderer
{
public:
    static constexpr qint64 kMaxPicturePixels = 32LL * 1000 * 1000;
    static constexpr int kMaxPictures = 256;
    static constexpr qint64 kMaxDrawnElements = 2000000;

    // The text as it is drawn: external pictures and references dropped,
    // embedded pictures within the bounds; empty when refused.
    static QByteArray prepare(const QByteArray& svg, int maxSide);
    // The size the text is rendered at: its default size, fitted into
    // maxSide; invalid when the text has none.
    static QSize renderSize(const QByteArray& preparedSvg, int maxSide);
    // Rendered on transparent black at renderSize; null when refused.
    static QImage render(const QByteArray& svg, int maxSide);
    // Rendered to fill size exactly (a thumbnail), null when refused.
    static QImage renderInto(const QByteArray& svg, const QSize& size);
    // Text the program wrote itself (its tracers' layers): rendered at its
    // default size fitted into maxSide, without the preparation.
    static QImage renderOwn(const QByteArray& svg, int maxSide);
};
