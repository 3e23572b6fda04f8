// Feeds arbitrary bytes, as project and as phrase JSON, through the parse
// worker's reader and builders into elements. Any crash, hang or sanitizer
// report is a finding; so is a built outline or box that is not finite.

#include "fuzzapp.h"
#include "projectjsonreader.h"
#include "projectpathcipher.h"
#include "svgdocument.h"
#include "svgelementshape.h"
#include "svgparse.h"
#include <cstdint>

using FuzzApp::check;

namespace {

void checkTree(CSVGElement* root)
{
    std::vector<CSVGElement*> all;
    root->CollectSubtree(all, true);
    for (CSVGElement* element : all) {
        auto* shape = dynamic_cast<CSVGElementShape*>(element);
        if (!shape)
            continue;
        FuzzApp::checkPath(shape->OutlinePath());
        const QRectF box = shape->GetBoundRect();
        check(std::isfinite(box.x()) && std::isfinite(box.y()) && std::isfinite(box.width())
              && std::isfinite(box.height()));
        check(shape->GetRotateAngle() >= 0.0f && shape->GetRotateAngle() < 360.0f);
    }
}

void build(CSVGParse& parser, const NodeList& nodes)
{
    for (const QSharedPointer<Node_JSON>& node : nodes) {
        CSVGElement* element = nullptr;
        if (const auto* shape = nodeAs<ShapeNode_JSON>(node.data()))
            element = parser.BuildShapeElement(*shape, QTransform(), nullptr, 0.0f);
        else if (const auto* text = nodeAs<TextNode_JSON>(node.data()))
            element = parser.BuildTextElement(*text, QTransform(), nullptr);
        else if (const auto* image = nodeAs<ImageNode_JSON>(node.data()))
            element = parser.BuildImageElement(*image, QTransform(), nullptr, 0.0f);
        else if (const auto* group = nodeAs<GroupNode_JSON>(node.data()))
            element = parser.BuildGroupElement(*group, QTransform(), nullptr, 0.0f);
        if (element) {
            checkTree(element);
            CSVGElement::DeleteDetachedTree(element);
        }
    }
}

// Plain path texts in "path" values, enciphered as the files store them, so
// the builders see outlines.
QByteArray withEncipheredPaths(const QByteArray& bytes)
{
    QByteArray out;
    const QByteArray key = "\"path\":\"";
    int from = 0;
    for (int at = bytes.indexOf(key); at >= 0; at = bytes.indexOf(key, from)) {
        const int start = at + key.size();
        const int end = bytes.indexOf('"', start);
        if (end < 0)
            break;
        out += bytes.mid(from, start - from);
        out += ProjectPathCipher().encipher(QString::fromUtf8(bytes.mid(start, end - start))).toUtf8();
        from = end;
    }
    return out + bytes.mid(from);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    FuzzApp::start<QGuiApplication>();
    static CSVGDocument* document = new CSVGDocument;
    static CSVGParse* parser = [] {
        auto* p = new CSVGParse;
        p->SetDocument(document);
        return p;
    }();
    // A smaller bound than the program's keeps every input quick.
    parser->SetMaxBuiltNodes(20000);
    const QByteArray bytes = withEncipheredPaths(QByteArray(reinterpret_cast<const char*>(data), int(size)));

    ProjectJsonInfo header;
    NodeList nodes;
    if (ProjectJsonReader(ProjectReadOptions::parseWorkerProject(QStringLiteral("p"), 1, QString()))
            .readProject(bytes, header, nodes))
        build(*parser, nodes);
    nodes.clear();
    if (ProjectJsonReader(ProjectReadOptions::parseWorkerPhrase(QStringLiteral("m"), 1))
            .readPhrase(bytes, header, nodes))
        build(*parser, nodes);
    return 0;
}
