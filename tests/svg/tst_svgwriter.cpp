// Writing the design as SVG text: namespaces, referenced definitions, the
// working form of the written tree, and text that survives write and read.

#include "testmain.h"

#include "svgdocument.h"
#include "svgelementshape.h"
#include "svgelementtext.h"
#include "svgutil.h"
#include <QLoggingCategory>
#include <QRegularExpression>

namespace {

QString q(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

std::wstring w(const QString& s)
{
    return s.toStdWString();
}

// Gives access to the inherited root pointer, so that a test can bring about a document without a
// root.
class RootlessDocument : public CSVGDocument
{
public:
    void DropRoot() { m_pSvgRoot = nullptr; }
};

// Creates an element, sets its attributes in the order given and only then appends it to the
// parent. The returned pointer refers to an element that is already part of the document's tree,
// so callers don't delete it.
CSVGElement* add(CSVGDocument& doc, CSVGElement* parent, const wchar_t* tag,
                 std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> attributes)
{
    CSVGElement* element = doc.CreateElement(tag);
    for (const auto& [name, value] : attributes)
        element->SetAttribute(name, value, true);
    parent->AppendChild(element, true, true);
    return element;
}

// The first text element of the design, searched through groups.
CSVGElementText* firstText(CSVGDocument& doc)
{
    std::vector<CSVGElement*> all;
    doc.GetSvgRoot()->CollectSubtree(all, false);
    for (CSVGElement* element : all) {
        if (element->GetType() == SVG_ELEM_TEXT)
            return dynamic_cast<CSVGElementText*>(element);
    }
    // Null means that the design has no text element; callers check for it before they use the
    // result.
    return nullptr;
}

// Returns the first start tag of that name, from "<" to ">", or an empty string. The space after
// the name keeps "svg" from matching a longer tag name, but also means that a tag without
// attributes is not found. In <?x?><svg a="1"> the tag starts at 5 and ends at 15, so 15 - 5 + 1 =
// 11 characters are cut out. A ">" inside an attribute value would end the result early.
QString startTagOf(const QString& text, const QString& tag)
{
    const int at = text.indexOf(QLatin1Char('<') + tag + QLatin1Char(' '));
    return at < 0 ? QString() : text.mid(at, text.indexOf(QLatin1Char('>'), at) - at + 1);
}

} // namespace

// The tests here follow two patterns: some write a design and search the text for what must or
// must not be in it, others read the written text into a second document and compare the two. Each
// test makes its own documents, so they can run in any order.
class TestSvgWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void documentWithoutRootWritesDeclarationOnly();
    void writingLeavesTheModifiedFlag_data();
    void writingLeavesTheModifiedFlag();
    void usedPrefixesAreDeclared_data();
    void usedPrefixesAreDeclared();
    void declaredNamespaceKeepsItsValue();
    void unreferencedDefinitionsAreLeftOut_data();
    void unreferencedDefinitionsAreLeftOut();
    void writtenShapesCarryTheirLiveIdAsLayerId();
    void commentInsideRootIsWrittenVerbatim();
    void movedPathIsWrittenWhereItIs();
    void scaledGroupKeepsItsPathsScaled();
    void textSurvivesWriteAndRead_data();
    void textSurvivesWriteAndRead();
    void attributeValuesSurviveWriteAndRead();
};

void TestSvgWriter::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
}

void TestSvgWriter::documentWithoutRootWritesDeclarationOnly()
{
    RootlessDocument doc;
    doc.DropRoot();
    // WriteTree gives the tree alone, which is empty here, while GetSvgText puts the XML
    // declaration in front of it.
    QCOMPARE(q(doc.WriteTree()), QString());
    QCOMPARE(q(doc.GetSvgText()), QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>"));
}

void TestSvgWriter::writingLeavesTheModifiedFlag_data()
{
    QTest::addColumn<bool>("modified");
    QTest::newRow("saved design") << false;
    QTest::newRow("changed design") << true;
}

// Writing a design out (export, drop, save) is no change to it: a saved
// design is not asked about again because it was written.
void TestSvgWriter::writingLeavesTheModifiedFlag()
{
    QFETCH(bool, modified);
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(L"<svg><rect width='5' height='5'/><text x='1' y='9'>Ab</text></svg>", QString()));
    // Set after loading, so that whatever the load did to the flag doesn't matter and each row
    // starts from a known state.
    doc.SetModified(modified);
    // Checking for real output makes sure that the flag survived an actual write and not one that
    // gave up early.
    QVERIFY(!doc.GetSvgText().empty());
    QCOMPARE(doc.IsModified(), modified);
    QVERIFY(!doc.WriteTree().empty());
    QCOMPARE(doc.IsModified(), modified);
}

// An empty uri in a row means that the declaration must be absent from the root.
void TestSvgWriter::usedPrefixesAreDeclared_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QString>("declaration");
    QTest::addColumn<QString>("uri");
    QTest::newRow("known prefix") << "sodipodi:docname" << "xmlns:sodipodi"
                                  << "http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd";
    QTest::newRow("rdf") << "rdf:about" << "xmlns:rdf" << "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
    // A prefix without a known namespace still has to be declared, because a namespace-aware XML
    // parser rejects an undeclared one.
    QTest::newRow("unknown prefix") << "foo:bar" << "xmlns:foo" << "http://www.w3.org/2000/svg#unknown-prefix";
    // XML itself binds the xml prefix, so it may be used without any declaration.
    QTest::newRow("xml itself") << "xml:space" << "xmlns:xml" << "";
}

void TestSvgWriter::usedPrefixesAreDeclared()
{
    QFETCH(QString, attribute);
    QFETCH(QString, declaration);
    QFETCH(QString, uri);
    CSVGDocument doc;
    // The temporary string behind c_str() lives until the end of this statement, which covers the
    // loop in add() that reads it.
    add(doc, doc.GetSvgRoot(), L"desc", {{w(attribute).c_str(), L"v"}});
    const QString text = q(doc.WriteTree());
    // Only the root's start tag is searched, so a declaration further down in the tree would not
    // satisfy the checks. The default namespace, xlink and the version are expected for every row,
    // whichever prefix it uses.
    const QString root = startTagOf(text, QStringLiteral("svg"));
    QVERIFY2(root.contains(QStringLiteral("xmlns=\"http://www.w3.org/2000/svg\"")), qPrintable(root));
    QVERIFY(root.contains(QStringLiteral("xmlns:xlink=\"http://www.w3.org/1999/xlink\"")));
    QVERIFY(root.contains(QStringLiteral("version=\"1.1\"")));
    if (uri.isEmpty())
        QVERIFY2(!root.contains(declaration), qPrintable(root));
    else
        QVERIFY2(root.contains(declaration + QStringLiteral("=\"") + uri + QLatin1Char('"')), qPrintable(root));
}

void TestSvgWriter::declaredNamespaceKeepsItsValue()
{
    CSVGDocument doc;
    // The design declares the prefix with a value of its own before the namespaces are completed;
    // filling in missing declarations must not overwrite it.
    doc.GetSvgRoot()->SetAttribute(L"xmlns:dc", L"urn:mine", true);
    add(doc, doc.GetSvgRoot(), L"desc", {{L"dc:title", L"x"}});
    doc.FixRootNamespaces();
    QCOMPARE(q(doc.GetSvgRoot()->GetAttribute(L"xmlns:dc")), QStringLiteral("urn:mine"));
}

void TestSvgWriter::unreferencedDefinitionsAreLeftOut_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("written");
    const QString gradient = QStringLiteral("<defs><linearGradient id='lg'><stop offset='0' stop-color='red'/>"
                                            "</linearGradient></defs>");
    // The plain colour fill refers to nothing, so the gradient must be missing from the written
    // text.
    QTest::newRow("nothing uses it") << gradient + "<rect width='5' height='5' fill='red'/>" << false;
    QTest::newRow("a fill uses it") << gradient + "<rect width='5' height='5' fill='url(#lg)'/>" << true;
    // Here the reference sits inside a style value and not in an attribute of its own, so looking
    // at fill and stroke attributes alone would lose the gradient.
    QTest::newRow("a stroke in a style uses it")
        << gradient + "<rect width='5' height='5' style='stroke:url(#lg)'/>" << true;
    // The rect names only lg2, and lg is reached through the href of lg2. References therefore
    // have to be followed from definition to definition, or lg2 would be written without its
    // stops.
    QTest::newRow("another gradient builds on it")
        << gradient + "<defs><linearGradient id='lg2' xlink:href='#lg'/></defs>"
                      "<rect width='5' height='5' fill='url(#lg2)'/>"
        << true;
}

void TestSvgWriter::unreferencedDefinitionsAreLeftOut()
{
    QFETCH(QString, body);
    QFETCH(bool, written);
    CSVGDocument doc;
    // The root declares xlink because one of the rows uses xlink:href.
    QVERIFY(doc.NewCanvasRoot4(w(QStringLiteral("<svg xmlns:xlink='http://www.w3.org/1999/xlink'>") + body
                                 + QStringLiteral("</svg>")),
                               QString()));
    const QString text = q(doc.WriteTree());
    // The closing quote is part of the search text, so id="lg2" doesn't count as a match for lg.
    QCOMPARE(text.contains(QStringLiteral("id=\"lg\"")), written);
}

void TestSvgWriter::writtenShapesCarryTheirLiveIdAsLayerId()
{
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(L"<svg><rect width='5' height='5'/><circle cx='20' r='3'/></svg>", QString()));
    const QList<CSVGElement*> leaves = doc.GetSvgRoot()->GetShapeLeavesNoMerges();
    QCOMPARE(leaves.size(), 2);
    const QString text = q(doc.WriteTree());
    for (CSVGElement* leaf : leaves) {
        const QString liveId = q(leaf->GetId());
        QVERIFY2(text.contains(QStringLiteral("layer-id=\"%1\"").arg(liveId)), qPrintable(text));
        // The leading space matters: without it the search would also hit the tail of
        // layer-id="...", which has just been shown to be present.
        QVERIFY(!text.contains(QStringLiteral(" id=\"%1\"").arg(liveId)));
    }
    // The program's own attributes go along.
    QVERIFY(text.contains(QStringLiteral("rect-width=\"")));
    // Either of the two attributes is enough for this check to pass.
    QVERIFY(text.contains(QStringLiteral("ctype=")) || text.contains(QStringLiteral("fill-opacity=\"0\"")));
}

void TestSvgWriter::commentInsideRootIsWrittenVerbatim()
{
    CSVGDocument doc;
    // Inside an XML comment "<" and "&" are plain characters. Escaping them as in element text
    // would change the comment, since a reader does not decode entities there.
    QVERIFY(doc.NewCanvasRoot4(L"<svg><!-- a <b> & c --><rect width='5' height='5'/></svg>", QString()));
    const QString text = q(doc.WriteTree());
    QVERIFY2(text.contains(QStringLiteral("<!-- a <b> & c --> <")), qPrintable(text));
}

void TestSvgWriter::movedPathIsWrittenWhereItIs()
{
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(L"<svg><path d='M0 0L10 0L10 10Z'/></svg>", QString()));
    CSVGElement* path = doc.GetSvgRoot()->GetShapeLeavesNoMerges().first();
    doc.UpdateRectAttributes(QTransform::fromTranslate(300, 200), path, false);
    const QString text = q(doc.WriteTree());
    CSVGDocument again;
    // A first check that the text of a moved design can be loaded again; positions are compared
    // further down.
    QVERIFY(again.NewCanvasRoot4(w(text), QString()));
    // Loading moves a drawing to the origin: compare against a second
    // element that stayed, so the distance between the two tells.
    QVERIFY(doc.NewCanvasRoot4(L"<svg><path d='M0 0L10 0L10 10Z'/><path d='M0 0L1 0L1 1Z'/></svg>", QString()));
    const QList<CSVGElement*> two = doc.GetSvgRoot()->GetShapeLeavesNoMerges();
    // Only the first path is moved. Both start at 0,0, so they should end up exactly 300 and 200
    // apart.
    doc.UpdateRectAttributes(QTransform::fromTranslate(300, 200), two.first(), false);
    CSVGDocument reread;
    QVERIFY(reread.NewCanvasRoot4(doc.WriteTree(), QString()));
    const QList<CSVGElement*> read = reread.GetSvgRoot()->GetShapeLeavesNoMerges();
    QCOMPARE(read.size(), 2);
    const QRectF moved = dynamic_cast<CSVGElementShape*>(read.at(0))->GetPainterPath().boundingRect();
    const QRectF stayed = dynamic_cast<CSVGElementShape*>(read.at(1))->GetPainterPath().boundingRect();
    // If loading shifts the whole drawing, both boxes move by the same amount and their difference
    // stays the same. The tolerance of 0.1 leaves room for rounding in the written numbers.
    QVERIFY2(qAbs(moved.x() - stayed.x() - 300) < 0.1 && qAbs(moved.y() - stayed.y() - 200) < 0.1,
             qPrintable(QStringLiteral("%1,%2 %3,%4").arg(moved.x()).arg(moved.y()).arg(stayed.x()).arg(stayed.y())));
}

void TestSvgWriter::scaledGroupKeepsItsPathsScaled()
{
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(L"<svg><path d='M0 0L10 0L10 10Z'/><path d='M20 0L30 0L30 10Z'/></svg>", QString()));
    // Both paths of the loaded drawing sit in one group, the last child of the root, and that
    // group is what gets scaled.
    CSVGElement* group = doc.GetSvgRoot()->GetChild(doc.GetSvgRoot()->GetChildCount() - 1);
    QCOMPARE(group->GetChildCount(), 2);
    doc.BakeTransform(QTransform::fromScale(2, 2), group, group, false);
    // The second path runs from x 20 to 30, so it is 10 wide before the scaling and 20 after it.
    auto* second = dynamic_cast<CSVGElementShape*>(group->GetChild(1));
    QVERIFY(second);
    // Asking for the outline again does not rebuild it from the old "d".
    QVERIFY(qAbs(second->GetPainterPath().boundingRect().width() - 20) < 0.01);
    // Nor for a path whose outline was never built before.
    doc.ParseSvgText(std::wstring(L"<g><path d='M0 0L10 0L10 10Z'/></g>"), doc.GetSvgRoot());
    CSVGElement* fresh = doc.GetSvgRoot()->GetChild(doc.GetSvgRoot()->GetChildCount() - 1);
    // Nothing has asked for this path's outline yet, so it has to be built from "d" with the
    // scaling included: 10 times 3 gives 30.
    doc.BakeTransform(QTransform::fromScale(3, 3), fresh, fresh, false);
    auto* freshPath = dynamic_cast<CSVGElementShape*>(fresh->GetChild(0));
    QVERIFY(freshPath);
    QVERIFY2(qAbs(freshPath->GetPainterPath().boundingRect().width() - 30) < 0.01,
             qPrintable(QString::number(freshPath->GetPainterPath().boundingRect().width())));
    CSVGDocument reread;
    QVERIFY(reread.NewCanvasRoot4(doc.WriteTree(), QString()));
    CSVGElement* readGroup = reread.GetSvgRoot()->GetChild(reread.GetSvgRoot()->GetChildCount() - 1);
    // The first two paths together span 0 to 30, so 0 to 60 after doubling. The tripled path spans
    // 0 to 30 and lies within that range, which leaves the whole drawing 60 wide.
    QVERIFY2(qAbs(readGroup->GetAttributeNumber(L"rect-width") - 60) < 0.05,
             qPrintable(q(readGroup->GetAttribute(L"rect-width"))));
}

void TestSvgWriter::textSurvivesWriteAndRead_data()
{
    QTest::addColumn<QString>("content");
    QTest::newRow("quote") << QStringLiteral("say \"hi\"");
    QTest::newRow("less than") << QStringLiteral("a < b > c");
    // The entities are literal characters of the text here, not markup. "&amp;" has to be written
    // as "&amp;amp;", or it would come back as a bare "&".
    QTest::newRow("ampersand") << QStringLiteral("R&D &amp; &lt; &#65;");
    QTest::newRow("CJK") << QStringLiteral("中文字体设计");
    // These characters lie beyond the 16-bit range: where wchar_t has 16 bits, as on Windows, each
    // takes two units that must not be split. The last emoji is made of two code points, a hand
    // and a skin tone.
    QTest::newRow("emoji") << QStringLiteral("😀🎉👍🏽");
    // XML does not allow "]]>" to stand unescaped in element text, so this row needs its ">"
    // escaped too.
    QTest::newRow("all of them") << QStringLiteral("\"<&中😀'>]]>");
}

void TestSvgWriter::textSurvivesWriteAndRead()
{
    QFETCH(QString, content);
    CSVGDocument doc;
    // The text element is built directly instead of parsed from markup, so the content goes in
    // exactly as the row gives it.
    CSVGElement* text = doc.CreateElement(L"text");
    text->SetAttribute(L"font-size", L"20", true);
    text->SetText(w(content), true);
    doc.GetSvgRoot()->AppendChild(text, true, true);
    const std::wstring first = doc.GetSvgText();

    CSVGDocument read;
    QVERIFY(read.NewCanvasRoot4(first, QString()));
    CSVGElementText* readText = firstText(read);
    QVERIFY(readText);
    QCOMPARE(q(readText->GetText()), content);
    // The name attribute carries the same content, so the characters are also tested under
    // attribute rules, where quotes matter.
    QCOMPARE(q(readText->GetAttribute(L"name")), content);
    // And once more: the text is stable.
    CSVGDocument again;
    // A second round trip finds escaping that piles up, such as "&" turning into "&amp;" and then
    // into "&amp;amp;".
    QVERIFY(again.NewCanvasRoot4(read.GetSvgText(), QString()));
    QVERIFY(firstText(again));
    QCOMPARE(q(firstText(again)->GetText()), content);
}

void TestSvgWriter::attributeValuesSurviveWriteAndRead()
{
    // Contains both kinds of quotes, so whichever one the writer puts around attribute values, the
    // value holds it and it has to be escaped.
    const QString value = QStringLiteral("\"quoted\" <tag> & 'single' 中😀");
    CSVGDocument doc;
    CSVGElement* desc = add(doc, doc.GetSvgRoot(), L"desc", {});
    // The same value goes in as attribute and as text, since the two are escaped under different
    // rules.
    desc->SetAttribute(L"title", w(value), true);
    desc->SetText(w(value), true);
    CSVGDocument read;
    QVERIFY(read.NewCanvasRoot4(doc.GetSvgText(), QString()));
    // Stays null if no direct child of the root is a desc element; the check after the loop then
    // stops the test before the pointer is used.
    CSVGElement* readDesc = nullptr;
    for (CSVGElement* child : read.GetSvgRoot()->GetChildren()) {
        if (child->GetTagName() == L"desc")
            readDesc = child;
    }
    QVERIFY(readDesc);
    QCOMPARE(q(readDesc->GetAttribute(L"title")), value);
    QCOMPARE(q(readDesc->GetText()), value);
}

FERROW_TEST_MAIN(TestSvgWriter)
#include "tst_svgwriter.moc"
