// Feeds arbitrary bytes to the project and phrase readers of every user,
// to the outline decipherer and to the path-text separator rewriter. Any
// crash, hang or sanitizer report is a finding; so is a document the
// readers accept whose written form does not read back to the same written
// form, and a rewrite that changes the text's length.

#include "fuzzapp.h"
#include "projectjsonreader.h"
#include "projectjsonwriter.h"
#include "projectpathcipher.h"
#include "svgcommon.h"
#include <cstdint>

using FuzzApp::check;

namespace {

// Read, write, read again: the second written form equals the first.
void checkStable(const ProjectReadOptions& options, const QByteArray& bytes, bool phrase)
{
    const ProjectJsonReader reader(options);
    ProjectJsonInfo header;
    header.name = QStringLiteral("fuzz");
    NodeList nodes;
    const bool ok = phrase ? reader.readPhrase(bytes, header, nodes) : reader.readProject(bytes, header, nodes);
    if (!ok)
        return;
    const auto write = [&](const NodeList& list) {
        return phrase ? ProjectJsonWriter::writePhrase(list)
                      : ProjectJsonWriter::writeProject(header.name, QPoint(header.viewStartX, header.viewStartY),
                                                        double(header.canvasScale), list);
    };
    const QByteArray first = write(nodes);
    NodeList again;
    ProjectJsonInfo header2 = header;
    check(phrase ? reader.readPhrase(first, header2, again) : reader.readProject(first, header2, again));
    check(again.size() == nodes.size());
    check(write(again) == first);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 256 * 1024)
        return 0;
    FuzzApp::start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    checkStable(ProjectReadOptions::parseWorkerProject(QStringLiteral("p"), 0, QString::fromUtf8(bytes.left(200))),
                bytes, false);
    checkStable(ProjectReadOptions::canvasLoader(QStringLiteral("p"), QString()), bytes, false);
    checkStable(ProjectReadOptions::designWindow(), bytes, true);
    checkStable(ProjectReadOptions::parseWorkerPhrase(QStringLiteral("m"), 1), bytes, true);

    const QString text = QString::fromUtf8(bytes);
    ProjectPathCipher().decipher(text);
    ProjectPathCipher().decipher(QString::fromLatin1(bytes.toBase64()));
    check(SVGCommon::instance()->formatPathData(text).size() == text.size());
    return 0;
}
