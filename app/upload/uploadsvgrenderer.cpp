/*
 * Rewrites SVG text into a bounded form and paints it with Qt's SVG renderer. prepare applies the
 * cheap checks on the raw bytes first, then lets a Preparer copy the text token by token,
 * filtering references and recording the element tree on the way. Only when the whole text has
 * been read does it count what the "use" references would draw, since they may point forward.
 * render and renderInto go through prepare, whereas renderOwn and renderSize load the text as
 * given. A refusal comes back as an empty or null result, not as an exception.
 */
#include "uploadsvgrenderer.h"

#include "imgloader.h"
#include "svglimits.h"
#include "svgtokenizer.h"
#include "uploadlog.h"

#include <QBuffer>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <vector>

namespace {

// The size fitted into maxSide on its longer side (the loader's rule).
QSize fitted(const QSize& size, int maxSide)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QSize();
    // With maxSide 1000, 4000 by 1000 has the ratio 4 and becomes 1000 by 250. A smaller size is
    // not enlarged. qMax keeps a very thin drawing at least 1 pixel wide or high: 5000 by 1 would
    // otherwise come out with height 0.
    const double ratio = double(size.width()) / double(size.height());
    if (size.width() >= size.height() && size.width() > maxSide)
        return QSize(maxSide, qMax(1, int(maxSide / ratio)));
    if (size.width() < size.height() && size.height() > maxSide)
        return QSize(qMax(1, int(maxSide * ratio)), maxSide);
    return size;
}

// A name without its prefix: Qt's renderer reads names so, namespaces off.
QStringRef localPart(const QStringRef& name)
{
    // "xlink:href" gives "href"; a name without a colon is returned whole.
    const int colon = name.lastIndexOf(QLatin1Char(':'));
    return colon < 0 ? name : name.mid(colon + 1);
}

bool isHref(const QXmlStreamAttribute& attribute)
{
    return localPart(attribute.qualifiedName()) == QLatin1String("href");
}

// One element of the text, for the count of what its "use" references draw.
struct Node
{
    // Index into Preparer's m_nodes, -1 for an element at the top.
    int parent = -1;
    int target = -1;  // the element a "use" draws, once resolved
    QString targetId;
};

// Serves one run only: the nodes, ids and picture totals build up during the copy and are not
// reset.
class Preparer
{
public:
    explicit Preparer(int maxSide) : m_maxSide(maxSide) {}

    QByteArray run(const QByteArray& svg)
    {
        QXmlStreamReader reader(svg);
        // As Qt's renderer reads it: files often use prefixes they never declare.
        reader.setNamespaceProcessing(false);
        QByteArray out;
        QXmlStreamWriter writer(&out);
        // The indexes of the elements now open, outermost first; the last one is the parent of the
        // next element.
        std::vector<int> open;
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartDocument:
            case QXmlStreamReader::EndDocument:
                writer.writeCurrentToken(reader);
                break;
            case QXmlStreamReader::StartElement: {
                if (int(open.size()) >= kMaxSvgNesting)
                    return refuse("nested too deep");
                const int index = int(m_nodes.size());
                m_nodes.push_back(Node{open.empty() ? -1 : open.back(), -1, QString()});
                if (m_nodes.size() > kMaxSvgElements)
                    return refuse("too many elements");
                open.push_back(index);
                writeStart(reader, writer, index);
                break;
            }
            case QXmlStreamReader::EndElement:
                // The stack cannot be empty here, because the reader reports an end only for an
                // element it has started; a mismatch is an error and ends the loop.
                open.pop_back();
                writer.writeEndElement();
                break;
            case QXmlStreamReader::Characters:
                writer.writeCurrentToken(reader);
                break;
            default:
                // Comments, instructions (style sheets by address among
                // them), the document type and unknown entities: not drawn.
                break;
            }
        }
        // An error also ends the loop, with part of the text already written, so that output must
        // be dropped.
        if (reader.hasError())
            return refuse("no well-formed XML");
        if (!drawnWithinBounds())
            return refuse("its references draw too much or loop");
        return out;
    }

private:
    QByteArray refuse(const char* why)
    {
        qCWarning(lcUpload) << "SVG refused:" << why;
        return QByteArray();
    }

    void writeStart(const QXmlStreamReader& reader, QXmlStreamWriter& writer, int index)
    {
        // Names as written (namespaces off): declarations are attributes.
        writer.writeStartElement(reader.qualifiedName().toString());
        for (const QXmlStreamNamespaceDeclaration& ns : reader.namespaceDeclarations()) {
            writer.writeAttribute(ns.prefix().isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + ns.prefix(),
                                  ns.namespaceUri().toString());
        }
        const QStringRef name = localPart(reader.qualifiedName());
        const bool image = name == QLatin1String("image");
        const bool use = name == QLatin1String("use");
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            if (attribute.qualifiedName() == QLatin1String("id")) {
                const QString id = attribute.value().toString();
                // When an id occurs twice, the first element in document order keeps it.
                if (!m_ids.contains(id))
                    m_ids.insert(id, index);
            }
            if (!isHref(attribute)) {
                writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
                continue;
            }
            const QString value = attribute.value().trimmed().toString();
            if (value.startsWith(QLatin1Char('#'))) {
                // The target is stored by name only, as its element may come later in the text. A
                // bare "#" leaves the name empty and counts as no target.
                if (use)
                    m_nodes[size_t(index)].targetId = value.mid(1);
                writer.writeAttribute(attribute.qualifiedName().toString(), value);
            } else if (image && value.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
                const QString kept = embeddedPicture(value);
                // A dropped picture loses only this attribute; its element stays in the text and
                // in the count.
                if (!kept.isEmpty())
                    writer.writeAttribute(attribute.qualifiedName().toString(), kept);
            } else {
                qCInfo(lcUpload) << "SVG: a picture or reference outside the text is not drawn";
            }
        }
    }

    // The data address as it is drawn: unchanged when its picture fits the
    // rendering, else that picture scaled down; empty to drop it.
    QString embeddedPicture(const QString& value)
    {
        const int comma = value.indexOf(QLatin1Char(','));
        if (comma < 0 || !value.left(comma).contains(QLatin1String(";base64"), Qt::CaseInsensitive))
            return QString();
        const QByteArray bytes = QByteArray::fromBase64(value.mid(comma + 1).toLatin1());
        const QSize declared = ImgLoader::headerSize(bytes);
        // The size declared in the picture's header is judged before anything is decoded, so that
        // a few bytes cannot call for a huge image.
        if (!ImgLoader::sizeAllowed(declared))
            return QString();
        // The budget counts pixels as shown, not as declared: with maxSide 2000, a picture of 8000
        // by 4000 counts as 2000 by 1000, or 2 million, and 16 such pictures fill the 32 million.
        // One that would overstep is dropped, but a smaller one after it may still fit.
        const QSize shown = fitted(declared, m_maxSide);
        const qint64 pixels = qint64(shown.width()) * shown.height();
        if (m_pictures >= UploadSvgRenderer::kMaxPictures
            || m_picturePixels + pixels > UploadSvgRenderer::kMaxPicturePixels) {
            qCWarning(lcUpload) << "SVG: embedded pictures beyond the bound are not drawn";
            return QString();
        }
        // Charged before decoding, so a picture that then fails to decode still uses up its share.
        ++m_pictures;
        m_picturePixels += pixels;
        if (shown == declared)
            return value;
        const QImage image = ImgLoader::decodeBytes(bytes, m_maxSide);
        if (image.isNull())
            return QString();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    }

    // The elements drawn, each "use" drawing its target again, within
    // kMaxDrawnElements and without a loop.
    bool drawnWithinBounds()
    {
        std::vector<std::vector<int>> children(m_nodes.size());
        std::vector<int> roots;
        for (size_t i = 0; i < m_nodes.size(); ++i) {
            Node& node = m_nodes[i];
            // All ids are known by now. One that no element carries gives -1, and the "use" then
            // counts only itself.
            if (!node.targetId.isEmpty())
                node.target = m_ids.value(node.targetId, -1);
            if (node.parent < 0)
                roots.push_back(int(i));
            else
                children[size_t(node.parent)].push_back(int(i));
        }
        m_cost.assign(m_nodes.size(), -1);
        qint64 total = 0;
        for (int root : roots) {
            total += cost(root, children, 0);
            if (total < 0 || total > UploadSvgRenderer::kMaxDrawnElements)
                return false;
        }
        return true;
    }

    // Elements drawn for node; -1 for a loop or past the bound.
    qint64 cost(int node, const std::vector<std::vector<int>>& children, int depth)
    {
        // The reference stays valid through the recursion because m_cost has its full size before
        // the first call.
        qint64& known = m_cost[size_t(node)];
        // Each element is summed once and then looked up. Without this, groups that each use the
        // one before several times would take time growing exponentially with their number.
        if (known >= 0)
            return known;
        // A "use" inside the very group it draws comes back to that group while it is marked -2.
        // The depth limit bounds the call stack for long chains of references, which can go deeper
        // than the nesting of the text, and refuses them even without a loop.
        if (known == -2 || depth > 4 * kMaxSvgNesting)
            return -1;  // met again while being counted: a loop
        known = -2;
        // The element itself counts as 1. A group of three paths costs 4, a "use" of that group 1
        // + 4 = 5, and a group of ten such uses 1 + 50 = 51.
        qint64 sum = 1;
        const auto add = [&](int other) {
            const qint64 part = cost(other, children, depth + 1);
            // Testing at each addition keeps the sum within the bound, so it cannot overflow. A
            // failure leaves the -2 marks in place, which does no harm as the whole count is given
            // up.
            if (part < 0 || sum + part > UploadSvgRenderer::kMaxDrawnElements)
                return false;
            sum += part;
            return true;
        };
        for (int child : children[size_t(node)]) {
            if (!add(child))
                return -1;
        }
        const int target = m_nodes[size_t(node)].target;
        if (target >= 0 && !add(target))
            return -1;
        known = sum;
        return sum;
    }

    const int m_maxSide;
    std::vector<Node> m_nodes;
    // Per node: -1 not yet counted, -2 being counted, otherwise the number of elements it draws.
    std::vector<qint64> m_cost;
    QHash<QString, int> m_ids;
    int m_pictures = 0;
    qint64 m_picturePixels = 0;
};

}

QByteArray UploadSvgRenderer::prepare(const QByteArray& svg, int maxSide)
{
    if (svg.isEmpty() || svg.size() > kMaxSvgFileBytes || maxSide < 1)
        return QByteArray();
    // Taken over the raw bytes, so that text beyond the bounds is turned away before the XML
    // reader builds a tree from it.
    const SvgTokenizer::Census census = SvgTokenizer::TakeAsciiCensus(svg.constData(), size_t(svg.size()));
    if (census.Verdict() != SvgParseStatus::Ok) {
        qCWarning(lcUpload) << "SVG refused:" << SvgTokenizer::RefusalReason(census.Verdict());
        return QByteArray();
    }
    return Preparer(maxSide).run(svg);
}

QSize UploadSvgRenderer::renderSize(const QByteArray& preparedSvg, int maxSide)
{
    // No filtering happens here; the caller passes what prepare returned.
    QSvgRenderer renderer(preparedSvg);
    if (!renderer.isValid())
        return QSize();
    return fitted(renderer.defaultSize(), maxSide);
}

namespace {

// The drawing over a transparent picture of the size (null when it cannot be had).
QImage paintedAt(QSvgRenderer& renderer, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    // A new QImage holds undefined pixels, which would show wherever the drawing leaves the
    // background open.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

QImage renderFitted(const QByteArray& svg, int maxSide)
{
    QSvgRenderer renderer(svg);
    // Text that the renderer cannot read gets an invalid size and ends as a null image.
    const QSize size = renderer.isValid() ? fitted(renderer.defaultSize(), maxSide) : QSize();
    if (!ImgLoader::sizeAllowed(size)) {
        qCWarning(lcUpload) << "SVG refused, picture size" << renderer.defaultSize();
        return QImage();
    }
    return paintedAt(renderer, size);
}

}

QImage UploadSvgRenderer::render(const QByteArray& svg, int maxSide)
{
    // Both steps get the same maxSide, so embedded pictures are scaled to the bound that the
    // rendering itself keeps.
    const QByteArray prepared = prepare(svg, maxSide);
    return prepared.isEmpty() ? QImage() : renderFitted(prepared, maxSide);
}

QImage UploadSvgRenderer::renderOwn(const QByteArray& svg, int maxSide)
{
    // Only emptiness and file size are checked. References stay in the text, so this way is for
    // the program's own output and not for a picked file.
    if (svg.isEmpty() || svg.size() > kMaxSvgFileBytes)
        return QImage();
    return renderFitted(svg, maxSide);
}

QImage UploadSvgRenderer::renderInto(const QByteArray& svg, const QSize& size)
{
    if (!ImgLoader::sizeAllowed(size))
        return QImage();
    // An embedded picture needs no more pixels than the longer side of the result: a thumbnail of
    // 120 by 80 prepares with 120.
    const QByteArray prepared = prepare(svg, qMax(size.width(), size.height()));
    QSvgRenderer renderer(prepared);
    if (prepared.isEmpty() || !renderer.isValid())
        return QImage();
    // The drawing is stretched to the size given, so its proportions change unless the caller's
    // size has the same ones.
    return paintedAt(renderer, size);
}
