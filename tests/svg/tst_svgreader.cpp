// The SVG reader: how it cuts text into elements, attributes and text runs,
// how it reads bad markup, what it decodes, what it leaves out and what it
// refuses.

#include "testmain.h"

#include "svgdocument.h"
#include "svgelementshape.h"
#include "svgelementarena.h"
#include "svgelementtext.h"
#include "svglimits.h"
#include "poolthreads.h"
#include "svgparallel.h"
#include "svgtokenizer.h"
#include "svgutil.h"
#include <QLoggingCategory>
#include <QSet>
#include <memory>

namespace {

// The document works with wide strings, the tests with QString, whose values QCOMPARE prints
// readably. This and w() below are the two directions between them.
QString q(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

std::wstring w(const QString& s)
{
    return s.toStdWString();
}

// A root that counts the end-of-parse calls it gets.
class CountingRoot : public CSVGElement
{
public:
    // The root is an ordinary g made outside the document's tree, so what is parsed into it stays
    // detached from the design.
    explicit CountingRoot(CSVGDocument* document) : CSVGElement(document, L"g", SVG_ELEM_G) {}
    // Counts calls and does nothing else; a test reads the number to see how many end tags reached
    // the root instead of an opened element.
    void OnParseEnd() override { ++ends; }
    int ends = 0;
};

// Result of one parse: the detached root with whatever was read into it, and the status. It owns
// both root and children and frees them on destruction. The elements were made by a document, and
// the tests declare that document first so that it outlives them.
struct Parsed
{
    std::unique_ptr<CountingRoot> root;
    SvgParseStatus status = SvgParseStatus::Ok;

    Parsed() = default;
    // Declaring the destructor suppresses the implicit move, and the unique_ptr rules out copying,
    // so parse() could not return a Parsed without this line. A moved-from object has a null root,
    // which the destructor checks for.
    Parsed(Parsed&&) = default;
    ~Parsed()
    {
        // A root without id leaves its children alive: free them here.
        if (root) {
            // The children are taken off the root first, so that deleting the root afterwards no
            // longer meets them. Each one is freed together with its own descendants.
            for (CSVGElement* child : root->TakeChildren())
                CSVGElement::DeleteDetachedTree(child);
        }
    }

    CSVGElement* child(int index) const { return root->GetChild(index); }
    int count() const { return root->GetChildCount(); }
};

// Parses into a fresh root and only records the status: tests of refused texts need the result as
// well, so nothing is asserted here. A test that cares about success compares the status itself.
Parsed parse(CSVGDocument& doc, const QString& text)
{
    Parsed parsed;
    parsed.root = std::make_unique<CountingRoot>(&doc);
    parsed.status = doc.ParseSvgText(w(text), parsed.root.get());
    return parsed;
}

// The tags of an element's children, joined by blanks.
QString tags(const CSVGElement* element)
{
    QStringList names;
    for (CSVGElement* child : element->GetChildren())
        names << q(child->GetTagName());
    return names.join(QLatin1Char(' '));
}

// The tags and kinds of an element's descendants, as "tag:kind", each
// element's children in brackets after it.
QString kinds(const CSVGElement* element)
{
    QStringList parts;
    for (CSVGElement* child : element->GetChildren()) {
        // Recurses into children, so nesting shows in the text: a path inside a g becomes
        // "g:N(path:M)", with the numbers of their kinds. Comparing one string thus checks tags,
        // kinds and structure together.
        QString part = q(child->GetTagName()) + QLatin1Char(':') + QString::number(child->GetType());
        if (child->GetChildCount() > 0)
            part += QLatin1Char('(') + kinds(child) + QLatin1Char(')');
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

// Every stored attribute of an element as name=value lines, in id order.
QString storedAttributes(const CSVGElement* element)
{
    QStringList lines;
    // Walks the attributes by id, not by their order in the tag, so two elements with the same
    // names and values give the same text however those were written.
    for (const auto& [id, value] : element->GetAttributes())
        lines << q(g_svgUtil.GetAttributeName(id)) + QLatin1Char('=') + q(value);
    return lines.join(QLatin1Char('\n'));
}

// Catches the reader's "left out" lines.
QStringList g_leftOut;
// The handler that was active before, kept for two uses: other messages are passed on to it, and
// the test puts it back when done.
QtMessageHandler g_previousHandler = nullptr;

// Message handler that is installed around a single parse. It adds to g_leftOut without emptying
// it, so a test clears the list first. Debug messages are swallowed, and other kinds go to the
// earlier handler if there was one.
void collectLeftOut(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("SVG reader left out")))
        g_leftOut << message;
    else if (g_previousHandler && type != QtDebugMsg)
        g_previousHandler(type, context, message);
}

} // namespace

// Each test parses short texts through parse() and inspects the tree. Qt Test runs the slots in
// declaration order. The attribute name table is shared and lives as long as the process, so tests
// that need unknown names make them up anew on each run.
class TestSvgReader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void xmlDeclarationIsKeptAsCommentBesideUnopenedSvg();
    void commentOfFiveUnitsIsWhole();
    void cdataSection_data();
    void cdataSection();
    void doctypeEndsAtFirstCloseBracket();
    void selfClosingElementIsNotOpened();
    void quotesOfEitherKindHoldTheOther();
    void blanksAroundEqualsAreNotPartOfTheName();
    void surplusEndTagsEndTheRootAgain();
    void cutOffValueEndsParseWithEmptyValue();
    void cutOffTokensEndParse_data();
    void cutOffTokensEndParse();
    void textRunsLoseLeadingBlanksOutsidePreserve();
    void everyPreservingTextKeepsItsBlanks();
    void runAfterChildElementIsDropped();
    void runAfterATspanIsAPieceOfItsOwn();
    void namelessTagMakesNothing();
    void eachTagGetsItsOwnKindWhateverCameBefore_data();
    void eachTagGetsItsOwnKindWhateverCameBefore();
    void charactersBeyondLatinAreNameCharacters();
    void entitiesAreDecoded_data();
    void entitiesAreDecoded();
    void everyValueIsReadOnItsOwn_data();
    void everyValueIsReadOnItsOwn();
    void unsupportedKindsAreLeftOutWithOneLinePerKind();
    void eventAttributesAreDropped();
    void overlongAttributeNamesAreLeftOut();
    void nestingBeyondBoundIsRefusedWhole();
    void refusalLeavesTheRootAsItWas();
    void parsedIdsOfDetachedHoldersStayOutOfRegistry();
    void idsParsedIntoTheDesignAreRegistered();
    void shapesStoreTheAttributesAnyElementStores_data();
    void shapesStoreTheAttributesAnyElementStores();
    void shapeContentIsReadBesideItsAttributes();
    void newNamesOnShapesGetIdsInTextOrder();
    void shapeIdsReachTheRegistryAsTheyAreRead();
    void shapesKeepTheirAttributesWhereverTheBatchesBreak_data();
    void shapesKeepTheirAttributesWhereverTheBatchesBreak();
    void lookAlikeNamesOnShapesKeepTheirOwnMeaning_data();
    void lookAlikeNamesOnShapesKeepTheirOwnMeaning();
    void shapesReadTheirGeometryByNameWhileNewNamesKeepComing_data();
    void shapesReadTheirGeometryByNameWhileNewNamesKeepComing();
    void refusedTextLeavesNoShapeBehind_data();
    void refusedTextLeavesNoShapeBehind();
    void longTextsMakeTheirElementsInAnArena_data();
    void longTextsMakeTheirElementsInAnArena();
    // Fills the shared name table: keep it last.
    void shapesCannotGrowTheNameTableWithoutBound();
};

// Runs before the first test. The tests that read g_leftOut depend on these info lines reaching
// the message handler; with the category switched off they would find an empty list.
void TestSvgReader::initTestCase()
{
    // The reader's "left out" lines are info lines of the svg category.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\nferrow.svg.info=true"));
}

void TestSvgReader::xmlDeclarationIsKeptAsCommentBesideUnopenedSvg()
{
    CSVGDocument doc;
    const QString decl = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    const Parsed p = parse(doc, decl + QStringLiteral("<svg width='10'/><g/>"));
    // Declaration, svg and g all end up side by side under the root.
    QCOMPARE(p.count(), 3);
    // GetType returns a short and QCOMPARE wants both sides of one type, hence the cast of the
    // enum value.
    QCOMPARE(p.child(0)->GetType(), short(SVG_ELEM_COMMENT_NODE));
    QCOMPARE(q(p.child(0)->GetText()), decl);
    QCOMPARE(q(p.child(1)->GetTagName()), QStringLiteral("svg"));
    QCOMPARE(q(p.child(1)->GetAttribute(L"width")), QStringLiteral("10"));
    // The svg was not opened: the g is its sibling.
    QCOMPARE(p.child(1)->GetChildCount(), 0);
    QCOMPARE(q(p.child(2)->GetTagName()), QStringLiteral("g"));
}

// In the first comment the two dashes of the opening also serve as the closing ones, so it ends
// after five characters and the g behind it is read. Two dashes without a ">" after them, as in
// the second comment, do not end it.
void TestSvgReader::commentOfFiveUnitsIsWhole()
{
    CSVGDocument doc;
    const Parsed p = parse(doc, QStringLiteral("<!--><g/><!-- two -- dashes -->"));
    QCOMPARE(tags(p.root.get()), QStringLiteral("comment g comment"));
    QCOMPARE(q(p.child(0)->GetText()), QStringLiteral("<!-->"));
    QCOMPARE(q(p.child(2)->GetText()), QStringLiteral("<!-- two -- dashes -->"));
}

void TestSvgReader::cdataSection_data()
{
    QTest::addColumn<QString>("section");
    QTest::newRow("line break after the marker") << QStringLiteral("<![CDATA[\n.a{fill:red}\n]]>");
    QTest::newRow("blank after the marker") << QStringLiteral("<![CDATA[ .a{fill:red} ]]>");
    // Style sheets are often written so; the section still ends at "]]>"
    // and the element after it is read.
    QTest::newRow("content right after the marker") << QStringLiteral("<![CDATA[.a{fill:red}]]>");
    // The tags and the reference inside are plain content: the stored text must be the section
    // exactly as written, with "&amp;" not decoded.
    QTest::newRow("markup inside") << QStringLiteral("<![CDATA[<g>&amp;</g>]]>");
}

void TestSvgReader::cdataSection()
{
    QFETCH(QString, section);
    CSVGDocument doc;
    // The element after the style has an id, so the test can tell that reading went on right
    // behind the section and not somewhere inside or past it.
    const Parsed p = parse(doc, QStringLiteral("<style>") + section + QStringLiteral("</style>\n<g id='after'/>"));
    QCOMPARE(tags(p.root.get()), QStringLiteral("style g"));
    CSVGElement* style = p.child(0);
    QCOMPARE(style->GetChildCount(), 1);
    QCOMPARE(style->GetChild(0)->GetType(), short(SVG_ELEM_CDATA));
    // The stored text includes the opening marker and the closing "]]>", not just the content
    // between them.
    QCOMPARE(q(style->GetChild(0)->GetText()), section);
    QCOMPARE(q(p.child(1)->GetId()), QStringLiteral("after"));
}

// Brackets of the internal subset are not tracked: the first ">" is the one of the ENTITY line,
// and the declaration's text stops there. How many children the remaining "]>" makes is left open,
// so the svg is looked up as the last child.
void TestSvgReader::doctypeEndsAtFirstCloseBracket()
{
    CSVGDocument doc;
    const QString doctype = QStringLiteral("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" [\n"
                                           "  <!ENTITY ns_a \"http://example.org/a\">\n]>");
    const Parsed p = parse(doc, doctype + QStringLiteral("\n<svg><rect width='1'/></svg>"));
    QCOMPARE(p.child(0)->GetType(), short(SVG_ELEM_DOCTYPE));
    QCOMPARE(q(p.child(0)->GetText()),
             QStringLiteral("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" [\n  <!ENTITY ns_a \"http://example.org/a\">"));
    // The rest of the internal subset is read as markup; the drawing after it is whole.
    CSVGElement* svg = p.child(p.count() - 1);
    QCOMPARE(q(svg->GetTagName()), QStringLiteral("svg"));
    QCOMPARE(tags(svg), QStringLiteral("rect"));
}

void TestSvgReader::selfClosingElementIsNotOpened()
{
    CSVGDocument doc;
    // Both self-closing tags must leave the open element unchanged: the rect stays empty inside
    // the g, and the path follows as the g's sibling. If the rect had been opened, the end tag
    // would close it and the path would land in the g.
    const Parsed p = parse(doc, QStringLiteral("<g><rect x='1' y=\"2\"/></g><path d='M0 0'/>"));
    QCOMPARE(tags(p.root.get()), QStringLiteral("g path"));
    CSVGElement* rect = p.child(0)->GetChild(0);
    QCOMPARE(q(rect->GetAttribute(L"x")), QStringLiteral("1"));
    QCOMPARE(q(rect->GetAttribute(L"y")), QStringLiteral("2"));
    QCOMPARE(rect->GetChildCount(), 0);
    // The g's end tag was the one end the root did not get.
    QCOMPARE(p.root->ends, 0);
}

// A value runs to the same kind of quote it began with, so the other kind is ordinary text inside
// it and needs no reference.
void TestSvgReader::quotesOfEitherKindHoldTheOther()
{
    CSVGDocument doc;
    const Parsed p = parse(doc, QStringLiteral("<g a='say \"hi\"' b=\"it's\"/>"));
    QCOMPARE(q(p.child(0)->GetAttribute(L"a")), QStringLiteral("say \"hi\""));
    QCOMPARE(q(p.child(0)->GetAttribute(L"b")), QStringLiteral("it's"));
}

void TestSvgReader::blanksAroundEqualsAreNotPartOfTheName()
{
    CSVGDocument doc;
    // Blank, tab and line break are tried before, after and between; a name that kept its trailing
    // blank would not be found as "width".
    const Parsed p = parse(doc, QStringLiteral("<rect width = \"10\"\theight\n=\n'20'/>"));
    QCOMPARE(q(p.child(0)->GetAttribute(L"width")), QStringLiteral("10"));
    QCOMPARE(q(p.child(0)->GetAttribute(L"height")), QStringLiteral("20"));
}

// With nothing open, each end tag is given to the root, which gets two calls here. The names x and
// y match no element and are not compared, and reading goes on: the path is still added.
void TestSvgReader::surplusEndTagsEndTheRootAgain()
{
    CSVGDocument doc;
    const Parsed p = parse(doc, QStringLiteral("<g/></x></y><path/>"));
    QCOMPARE(p.root->ends, 2);
    QCOMPARE(tags(p.root.get()), QStringLiteral("g path"));
}

// Text that breaks off inside a value is no error. The element and its finished attributes stay,
// and the unfinished one is stored empty, without the "12" read so far.
void TestSvgReader::cutOffValueEndsParseWithEmptyValue()
{
    CSVGDocument doc;
    const Parsed p = parse(doc, QStringLiteral("<g id='a'/><rect x='5' width=\"12"));
    QCOMPARE(p.status, SvgParseStatus::Ok);
    QCOMPARE(tags(p.root.get()), QStringLiteral("g rect"));
    CSVGElement* rect = p.child(1);
    QCOMPARE(q(rect->GetAttribute(L"x")), QStringLiteral("5"));
    // An attribute that was not stored reads as an empty string too, so the value alone would not
    // show that width is present. Counting the id tells the two cases apart.
    QVERIFY(rect->GetAttributes().count(g_svgUtil.GetAttributeId(L"width")) == 1);
    QCOMPARE(q(rect->GetAttribute(L"width")), QString());
}

void TestSvgReader::cutOffTokensEndParse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tags");
    // Rows differ in how far the last token got. An unfinished instruction or comment leaves no
    // element at all, and in each row the g before it is kept.
    QTest::newRow("instruction") << QStringLiteral("<g/><?xml version='1.0'") << QStringLiteral("g");
    QTest::newRow("comment") << QStringLiteral("<g/><!-- open") << QStringLiteral("g");
    // The declaration made before the end stays, without its text.
    QTest::newRow("declaration") << QStringLiteral("<g/><!DOCTYPE svg") << QStringLiteral("g DOCTYPE");
    // The name itself runs into the end of the text, so no element is made. In the last row a
    // blank ends the name, and the rect exists, though without the attribute.
    QTest::newRow("tag name") << QStringLiteral("<g/><rect") << QStringLiteral("g");
    QTest::newRow("text after the last tag") << QStringLiteral("<g/>tail") << QStringLiteral("g");
    QTest::newRow("attribute without =") << QStringLiteral("<g/><rect x") << QStringLiteral("g rect");
}

void TestSvgReader::cutOffTokensEndParse()
{
    QFETCH(QString, text);
    QFETCH(QString, tags);
    CSVGDocument doc;
    const Parsed p = parse(doc, text);
    QCOMPARE(p.status, SvgParseStatus::Ok);
    // The local variable hides the function of the same name, so the function is called with its
    // global qualifier.
    QCOMPARE(::tags(p.root.get()), tags);
}

void TestSvgReader::textRunsLoseLeadingBlanksOutsidePreserve()
{
    CSVGDocument doc;
    // Only the blanks in front are skipped; the two at the end belong to the run and are stored.
    const Parsed p = parse(doc, QStringLiteral("<desc>  a b  </desc>"));
    QCOMPARE(q(p.child(0)->GetText()), QStringLiteral("a b  "));
}

// The setting is made on the text and applies to the tspan within it. A second preserving text
// after an ordinary element checks that it can be switched on again once it has been switched off.
void TestSvgReader::everyPreservingTextKeepsItsBlanks()
{
    CSVGDocument doc;
    const Parsed p = parse(doc, QStringLiteral("<text xml:space='preserve'><tspan>  one</tspan></text>"
                                               "<desc>  outside</desc>"
                                               "<text xml:space=\"preserve\"><tspan>  two</tspan></text>"));
    QCOMPARE(tags(p.root.get()), QStringLiteral("text desc text"));
    QCOMPARE(q(p.child(0)->GetChild(0)->GetText()), QStringLiteral("  one"));
    // Between the texts, blanks before a token are skipped again.
    QCOMPARE(q(p.child(1)->GetText()), QStringLiteral("outside"));
    QCOMPARE(q(p.child(2)->GetChild(0)->GetText()), QStringLiteral("  two"));
}

void TestSvgReader::runAfterChildElementIsDropped()
{
    CSVGDocument doc;
    // A run after a child would otherwise replace the element's text; in a
    // text it is a piece of its own after the tspan (see below).
    const Parsed p = parse(doc, QStringLiteral("<g>before<rect/>after</g>"));
    QCOMPARE(q(p.child(0)->GetText()), QStringLiteral("before"));
}

void TestSvgReader::runAfterATspanIsAPieceOfItsOwn()
{
    CSVGDocument doc;
    // Blanks before it, or at the start of a tspan's text, end the piece
    // before as one space.
    const Parsed p = parse(doc, QStringLiteral("<text>Hello <tspan>world</tspan>!<tspan>a</tspan>\n  b<tspan> c</tspan></text>"));
    auto* text = dynamic_cast<CSVGElementText*>(p.child(0));
    QVERIFY(text);
    // Pieces are joined by a carriage return. "Hello " keeps its own blank; the line break and
    // blanks before b become the one space after a, and the blank in front of c becomes the one
    // after b.
    QCOMPARE(q(text->GetText()), QStringLiteral("Hello \rworld\r!\ra \rb \rc"));
    int tspans = 0;
    for (CSVGElement* child : text->GetChildren())
        tspans += child && child->GetType() == SVG_ELEM_TSPAN;
    // The markup has three tspans. The loose runs "!" and "b" were given one each, which makes
    // five, while "Hello " stays the text's own run.
    QCOMPARE(tspans, 5);
}

// A blank right after "<" leaves the name empty. The whole tag is passed over with its attribute,
// and since nothing was opened the rect lands directly under the root.
void TestSvgReader::namelessTagMakesNothing()
{
    CSVGDocument doc;
    const Parsed p = parse(doc, QStringLiteral("< a='1'><rect/>"));
    QCOMPARE(tags(p.root.get()), QStringLiteral("rect"));
}

// Kinds are written as tag and number, built from the enum so that the rows survive a renumbering.
// The texts put similar tags next to each other: a reader that reuses the kind of the previous tag
// after too weak a comparison would mislabel one of them.
void TestSvgReader::eachTagGetsItsOwnKindWhateverCameBefore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kinds");
    const QString path = QStringLiteral("path:%1").arg(SVG_ELEM_PATH);
    const QString rect = QStringLiteral("rect:%1").arg(SVG_ELEM_RECT);
    const QString g = QStringLiteral("g:%1").arg(SVG_ELEM_G);
    QTest::newRow("same tag over and over") << "<path/><path/><path/>" << QStringList{path, path, path}.join(' ');
    // "pathx" begins with a known tag but is not one, so it gets the general element kind, and the
    // path after it must be recognised again.
    QTest::newRow("longer tag after")
        << "<path/><pathx/><path/>" << QStringLiteral("%1 pathx:%2 %1").arg(path).arg(SVG_ELEM_ELEMENT_NODE);
    QTest::newRow("shorter tag after")
        << "<pathx/><path/><pathx/>" << QStringLiteral("pathx:%2 %1 pathx:%2").arg(path).arg(SVG_ELEM_ELEMENT_NODE);
    QTest::newRow("same length, other tag")
        << "<rect/><line/><rect/>" << QStringLiteral("%1 line:%2 %1").arg(rect).arg(SVG_ELEM_LINE);
    // Tags are case-sensitive: "Rect" is an unknown element, not a rect.
    QTest::newRow("case differs")
        << "<rect/><Rect/><rect/>" << QStringLiteral("%1 Rect:%2 %1").arg(rect).arg(SVG_ELEM_ELEMENT_NODE);
    QTest::newRow("nested repeats")
        << "<g><g><path/></g><path/></g><path/>" << QStringLiteral("%1(%1(%2) %2) %2").arg(g, path);
    QTest::newRow("left out between kept")
        << "<rect/><set/><rect/><set/><set/><rect/>" << QStringList{rect, rect, rect}.join(' ');
    // What stands inside a left out element goes with it. Of the three rects only the one between
    // the masks remains.
    QTest::newRow("left out, then its content's tag")
        << "<mask><rect/></mask><rect/><mask/><mask><rect/></mask>" << rect;
    QTest::newRow("nameless tag between")
        << "<rect/>< a='1'/><rect/>" << QStringList{rect, rect}.join(' ');
    QTest::newRow("kinds set by the tag alone")
        << "<tref/><textPath/><tref/><comment/><comment/>"
        << QStringLiteral("tref:%1 textPath:%2 tref:%1 comment:%3 comment:%3")
               .arg(SVG_ELEM_TREF)
               .arg(SVG_ELEM_TEXTPATH)
               .arg(SVG_ELEM_COMMENT_NODE);
}

void TestSvgReader::eachTagGetsItsOwnKindWhateverCameBefore()
{
    QFETCH(QString, text);
    QFETCH(QString, kinds);
    CSVGDocument doc;
    const Parsed p = parse(doc, text);
    QCOMPARE(p.status, SvgParseStatus::Ok);
    QCOMPARE(::kinds(p.root.get()), kinds);
    // Each one as the factory alone makes it from its tag.
    for (CSVGElement* child : p.root->GetChildren()) {
        // The factory sees nothing but the tag, so it is the reference for both kind and class.
        // The element it makes is not put into any tree and is owned by the pointer. Children of
        // the root are compared; deeper ones are covered by the kinds text above.
        std::unique_ptr<CSVGElement> made(doc.CreateElement(child->GetTagName()));
        QCOMPARE(child->GetType(), made->GetType());
        QCOMPARE(typeid(*child).name(), typeid(*made).name());
    }
}

// Tag and attribute names in Chinese characters are read like any others. U+3000 in front of the x
// is stored, whereas an ordinary blank there would have been skipped.
void TestSvgReader::charactersBeyondLatinAreNameCharacters()
{
    CSVGDocument doc;
    const Parsed p = parse(doc, QStringLiteral("<图层 名称='甲'>\u3000x</图层>"));
    QCOMPARE(q(p.child(0)->GetTagName()), QStringLiteral("图层"));
    QCOMPARE(q(p.child(0)->GetAttribute(L"名称")), QStringLiteral("甲"));
    // An ideographic space is not a blank.
    QCOMPARE(q(p.child(0)->GetText()), QStringLiteral("\u3000x"));
}

void TestSvgReader::entitiesAreDecoded_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    QTest::newRow("predefined") << QStringLiteral("&lt;&gt;&amp;&quot;&apos;") << QStringLiteral("<>&\"'");
    QTest::newRow("decimal") << QStringLiteral("&#20013;&#128512;") << QStringLiteral("中😀");
    // The marker must be a small x: "&#X1;" is left as written, while the references on both sides
    // of it are decoded.
    QTest::newRow("hexadecimal") << QStringLiteral("&#x4E2D;&#X1;&#x1F600;") << QStringLiteral("中&#X1;😀");
    // Decoding happens once. "&amp;lt;" becomes "&lt;" and is not read again as "<".
    QTest::newRow("amp of an entity") << QStringLiteral("&amp;lt;") << QStringLiteral("&lt;");
    QTest::newRow("unknown entity") << QStringLiteral("&nbsp;&ns_svg;") << QStringLiteral("&nbsp;&ns_svg;");
    // Zero, a surrogate, a number beyond 0x10FFFF and a reference without digits name no
    // character. Each stays in the text unchanged instead of being dropped or replaced.
    QTest::newRow("no code point") << QStringLiteral("&#0;&#xD800;&#x110000;&#;")
                                   << QStringLiteral("&#0;&#xD800;&#x110000;&#;");
    QTest::newRow("no semicolon") << QStringLiteral("a & b &amp c") << QStringLiteral("a & b &amp c");
}

void TestSvgReader::entitiesAreDecoded()
{
    QFETCH(QString, written);
    QFETCH(QString, read);
    CSVGDocument doc;
    // The same text is put into an attribute and into a text run, since both have to be decoded
    // alike. The rows write the double quote as a reference, so it cannot end the attribute early.
    const Parsed p = parse(doc, QStringLiteral("<desc title=\"") + written + QStringLiteral("\">") + written
                                     + QStringLiteral("</desc>"));
    QCOMPARE(q(p.child(0)->GetAttribute(L"title")), read);
    QCOMPARE(q(p.child(0)->GetText()), read);
}

// Each attribute value and tag holds only its own text, whatever the
// values and tags read before it held.
void TestSvgReader::everyValueIsReadOnItsOwn_data()
{
    // The values of a and b are expected as "a|b". Each row reads something long or decoded first
    // and something different after it, so leftovers from a reused buffer would appear in the
    // second value.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("values");
    QTest::newRow("short after long") << QStringLiteral("<g a='a long first value' b='x'/>")
                                      << QStringLiteral("a long first value|x");
    QTest::newRow("plain after decoded") << QStringLiteral("<g a='&lt;&amp;&gt; and more' b='yz'/>")
                                         << QStringLiteral("<&> and more|yz");
    QTest::newRow("decoded after plain") << QStringLiteral("<g a='plain text here' b='&amp;'/>")
                                         << QStringLiteral("plain text here|&");
    QTest::newRow("empty after long") << QStringLiteral("<g a='something' b=''/>")
                                      << QStringLiteral("something|");
    QTest::newRow("across elements") << QStringLiteral("<rect a='first element'/><g b='2'/>")
                                     << QStringLiteral("first element|2");
    // The unfinished value must come out empty, neither as "cut" nor as the long value before it.
    QTest::newRow("cut off after long") << QStringLiteral("<g a='a long value'/><g b='cut")
                                        << QStringLiteral("a long value|");
}

void TestSvgReader::everyValueIsReadOnItsOwn()
{
    QFETCH(QString, text);
    QFETCH(QString, values);
    CSVGDocument doc;
    const Parsed p = parse(doc, text);
    CSVGElement* first = p.child(0);
    // A text with one element carries both attributes on it; with two, a is on the first and b on
    // the second.
    CSVGElement* second = p.count() > 1 ? p.child(1) : first;
    QCOMPARE(q(first->GetAttribute(L"a")) + QLatin1Char('|') + q(second->GetAttribute(L"b")), values);
    // The expected tag is cut from the source: the part after the last "<" up to its first blank.
    // This works because the rows write "<" inside values as a reference.
    QCOMPARE(q(second->GetTagName()), text.section(QLatin1Char('<'), -1).section(QLatin1Char(' '), 0, 0));
}

// An unsupported element disappears with its content, and the log gets one line per kind with a
// count, not one per element.
void TestSvgReader::unsupportedKindsAreLeftOutWithOneLinePerKind()
{
    CSVGDocument doc;
    g_leftOut.clear();
    // The collecting handler is in place during the parse alone. The earlier one is restored
    // before the comparisons, because a failing comparison leaves the function at once.
    g_previousHandler = qInstallMessageHandler(collectLeftOut);
    const Parsed p = parse(doc, QStringLiteral(
        "<svg><filter id='f'><feGaussianBlur stdDeviation='2'/></filter>"
        "<filter id='f2'/><mask id='m'><rect/></mask>"
        "<foreignObject><div xmlns='http://www.w3.org/1999/xhtml'><p>x</p></div></foreignObject>"
        "<rect width='1'><animate attributeName='x' to='5'/><set attributeName='y' to='1'/></rect>"
        "<script><![CDATA[alert(1)]]></script><circle r='2'/></svg>"));
    qInstallMessageHandler(g_previousHandler);
    CSVGElement* svg = p.child(0);
    QCOMPARE(tags(svg), QStringLiteral("rect circle"));
    // Both children of the rect are of kinds that are left out; the rect itself stays.
    QCOMPARE(svg->GetChild(0)->GetChildCount(), 0);
    g_leftOut.sort();
    // Six kinds: filter, mask, foreignObject, animate, set and script. The blur, the div with its
    // paragraph and the rect in the mask are not reported, as they went with their parents.
    QCOMPARE(g_leftOut.size(), 6);
    // The text has two filters, and they share one line that gives the number.
    QVERIFY(g_leftOut.filter(QStringLiteral("2 filter")).size() == 1);
    for (const char* kind : {"1 mask", "1 foreignObject", "1 animate", "1 set", "1 script"})
        QVERIFY2(g_leftOut.filter(QLatin1String(kind)).size() == 1, kind);
}

// Names beginning with "on" are dropped in either case and also behind the "ev:" prefix. "opacity"
// begins with an o as well and must be kept, so a test on the first letter would be too broad.
void TestSvgReader::eventAttributesAreDropped()
{
    CSVGDocument doc;
    const Parsed p = parse(doc, QStringLiteral("<rect onclick='alert(1)' ONLOAD=\"x()\" ev:onfocus='y' "
                                               "opacity='0.5' width='3'/>"));
    CSVGElement* rect = p.child(0);
    QCOMPARE(q(rect->GetAttribute(L"onclick")), QString());
    QCOMPARE(q(rect->GetAttribute(L"ONLOAD")), QString());
    QCOMPARE(q(rect->GetAttribute(L"ev:onfocus")), QString());
    QCOMPARE(q(rect->GetAttribute(L"opacity")), QStringLiteral("0.5"));
    QCOMPARE(q(rect->GetAttribute(L"width")), QStringLiteral("3"));
}

void TestSvgReader::overlongAttributeNamesAreLeftOut()
{
    CSVGDocument doc;
    // One character over the bound, while the second name has exactly the permitted length. The
    // pair pins the limit as inclusive, and width shows that reading goes on after a name that was
    // left out.
    const QString longName = QString(int(kMaxSvgAttributeNameLength) + 1, QLatin1Char('a'));
    const QString atBound = QString(int(kMaxSvgAttributeNameLength), QLatin1Char('b'));
    const Parsed p = parse(doc, QStringLiteral("<rect %1='1' %2='2' width='3'/>").arg(longName, atBound));
    CSVGElement* rect = p.child(0);
    QCOMPARE(q(rect->GetAttribute(w(longName))), QString());
    QCOMPARE(q(rect->GetAttribute(w(atBound))), QStringLiteral("2"));
    QCOMPARE(q(rect->GetAttribute(L"width")), QStringLiteral("3"));
}

void TestSvgReader::nestingBeyondBoundIsRefusedWhole()
{
    CSVGDocument doc;
    // Builds the given number of open groups around one path. The path closes itself and is not
    // opened, so it does not count as a level: with exactly the permitted number of groups the
    // text is still accepted.
    const auto nested = [](int levels) {
        return QStringLiteral("<g>").repeated(levels) + QStringLiteral("<path d='M0 0L1 1'/>")
               + QStringLiteral("</g>").repeated(levels);
    };
    const Parsed ok = parse(doc, nested(kMaxSvgNesting));
    QCOMPARE(ok.status, SvgParseStatus::Ok);
    QCOMPARE(ok.count(), 1);
    const Parsed deep = parse(doc, nested(kMaxSvgNesting + 1));
    QCOMPARE(deep.status, SvgParseStatus::TooDeep);
    // Nothing of the refused text is handed over, not even the outer groups, which were within the
    // bound.
    QCOMPARE(deep.count(), 0);
    // Far deeper than any call stack would hold, still refused in time.
    const Parsed crafted = parse(doc, QStringLiteral("<g>").repeated(200000));
    QCOMPARE(crafted.status, SvgParseStatus::TooDeep);
    QCOMPARE(crafted.count(), 0);
}

void TestSvgReader::refusalLeavesTheRootAsItWas()
{
    CSVGDocument doc;
    // Gives the root a child from an accepted text first, so that there is something a later
    // refusal could damage.
    Parsed p = parse(doc, QStringLiteral("<g id='kept'/>"));
    const QString deep = QStringLiteral("<a>") + QStringLiteral("<g>").repeated(kMaxSvgNesting + 5);
    // The same root is used again. The outer "a" was read before the bound was passed, and it must
    // not turn up beside the kept g.
    QCOMPARE(doc.ParseSvgText(w(deep), p.root.get()), SvgParseStatus::TooDeep);
    QCOMPARE(tags(p.root.get()), QStringLiteral("g"));
    QCOMPARE(q(p.child(0)->GetId()), QStringLiteral("kept"));
}

// An id belongs to the design as long as elements parsed elsewhere are not part of it. Otherwise a
// copy with the same id would take over lookups, or remove the design's entry when it is deleted.
void TestSvgReader::parsedIdsOfDetachedHoldersStayOutOfRegistry()
{
    CSVGDocument doc;
    CSVGElement* live = doc.CreateElement(L"path");
    live->SetAttribute(L"id", L"path_7", false);
    doc.GetSvgRoot()->AppendChild(live, true, false);
    {
        // The block ends the life of the parsed copy before the last two checks, which are about
        // what its deletion leaves behind.
        const Parsed p = parse(doc, QStringLiteral("<svg><path id='path_7'/><path id='material_1'/></svg>"));
        QCOMPARE(doc.GetElementById(L"path_7"), live);
        QVERIFY(!doc.GetElementById(L"material_1"));
    }
    // The parsed copy is gone and took nothing of the design's with it.
    QCOMPARE(doc.GetElementById(L"path_7"), live);
    QVERIFY(doc.IsIdRegistered(L"path_7"));
}

// Counterpart to the test before: the target is the design's own root, so ids count from the
// moment of the parse.
void TestSvgReader::idsParsedIntoTheDesignAreRegistered()
{
    CSVGDocument doc;
    QCOMPARE(doc.ParseSvgText(std::wstring(L"<g id='layer_40'><path id='p'/></g>"), doc.GetSvgRoot()),
             SvgParseStatus::Ok);
    QVERIFY(doc.GetElementById(L"p"));
    QCOMPARE(q(doc.GetElementById(L"layer_40")->GetTagName()), QStringLiteral("g"));
    // Numbering goes on after the highest number found in the ids, whatever word stands before it:
    // layer_40 leads to path_41.
    QCOMPARE(q(doc.MakeUniqueId(L"path")), QStringLiteral("path_41"));
}

// Shapes get their attributes after the pass, many at a time; what they
// store must be what an element of no particular kind stores for the same
// start tag, written in the same order.
void TestSvgReader::shapesStoreTheAttributesAnyElementStores_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("attributes");
    QTest::newRow("path, references") << QStringLiteral("path")
                                      << QStringLiteral("d='M0 0 L&#49;0 0&#xA;Z' fill='&amp;x' title='a&lt;b'");
    // The same name three times, with other attributes between. Which value stays is not spelled
    // out here; the shape has to agree with the general element.
    QTest::newRow("rect, repeated") << QStringLiteral("rect")
                                    << QStringLiteral("width='1' x='4' width='2' style='fill:red' width=\"3\"");
    QTest::newRow("circle, id among others")
        << QStringLiteral("circle") << QStringLiteral("id='c1' r='5' id='c2' stroke='#00ff00' name='n'");
    QTest::newRow("ellipse, empty values") << QStringLiteral("ellipse") << QStringLiteral("rx='' ry='' fill=''");
    // Two names have to be passed over: an event attribute and one a single character longer than
    // the bound. The attributes on both sides of them are kept.
    QTest::newRow("line, left out names")
        << QStringLiteral("line")
        << QStringLiteral("x1='1' onclick='x()' %1='9' y2='4'").arg(QString(int(kMaxSvgAttributeNameLength) + 1, QLatin1Char('n')));
    QTest::newRow("polyline, blanks") << QStringLiteral("polyline")
                                      << QStringLiteral("points = '1,2 3,4'\n\tstroke-width\n=\n'2'");
    QTest::newRow("polygon, clip path") << QStringLiteral("polygon")
                                        << QStringLiteral("points='0,0 5,0 5,5' clip-path='url(#c)' fill='none'");
    // The only row with an odd number of double quotes, and that is how the test recognises a
    // cut-off value.
    QTest::newRow("path, cut off value") << QStringLiteral("path") << QStringLiteral("d='M1 1' fill=\"re");
}

void TestSvgReader::shapesStoreTheAttributesAnyElementStores()
{
    QFETCH(QString, tag);
    QFETCH(QString, attributes);
    // A cut-off value ends the text; the shapes before it have it closed.
    const bool cutOff = attributes.count(QLatin1Char('"')) % 2 == 1;
    // The text can break off only at its end, so elements before the last use the closed form and
    // the last one uses the row as given, without an end of tag.
    const QString whole = cutOff ? attributes + QLatin1Char('"') : attributes;
    const QString end = cutOff ? QString() : QStringLiteral("/>");
    CSVGDocument doc;
    // "plain" is no shape, so it takes the general way of storing attributes. The first of the two
    // is the reference for the closed form and the second for a final, possibly cut-off tag.
    const Parsed plain = parse(doc, QStringLiteral("<plain %1/><plain %2").arg(whole, attributes) + end);
    QCOMPARE(plain.count(), 2);
    // Many shapes, so that the pool shares them out.
    const PoolThreads threads(8);
    QString shapes;
    for (int i = 0; i < 199; ++i)
        shapes += QStringLiteral("<%1 %2/>").arg(tag, whole);
    // Makes 199 + 1 = 200 shapes in one text. In the cut-off row the last value runs into the end
    // of the text.
    const Parsed p = parse(doc, shapes + QStringLiteral("<%1 %2").arg(tag, attributes) + end);
    QCOMPARE(p.status, SvgParseStatus::Ok);
    QCOMPARE(p.count(), 200);
    for (int i = 0; i < p.count(); ++i) {
        CSVGElement* shape = p.child(i);
        // Shapes 0 to 198 are compared with the first reference and the last shape with the
        // second.
        CSVGElement* reference = plain.child(i + 1 < p.count() ? 0 : 1);
        QCOMPARE(q(shape->GetTagName()), tag);
        // Two empty lists would compare equal, so the reference has to have stored something.
        QVERIFY(!reference->GetAttributes().empty());
        QCOMPARE(storedAttributes(shape), storedAttributes(reference));
        // The rebuilt tags differ only in the name. Cutting "<" and the tag from one and the six
        // characters of "<plain" from the other leaves the attributes, whose written order is
        // compared here.
        QCOMPARE(q(shape->BuildStartTag()).mid(tag.size() + 1), q(reference->BuildStartTag()).mid(6));
        QCOMPARE(q(shape->GetName()), q(reference->GetName()));
    }
}

// While shapes wait for their attributes, the content between their tags is read on. The number i
// appears in the attribute, the run and the child, so a mix-up between neighbouring shapes shows
// at once. The child is no shape but uses d, a name that shapes use too.
void TestSvgReader::shapeContentIsReadBesideItsAttributes()
{
    CSVGDocument doc;
    const PoolThreads threads(8);
    QString text;
    for (int i = 0; i < 100; ++i)
        text += QStringLiteral("<rect width='%1'>run %1<desc d='%1'>x</desc></rect>").arg(i);
    const Parsed p = parse(doc, text);
    QCOMPARE(p.count(), 100);
    for (int i = 0; i < p.count(); ++i) {
        CSVGElement* rect = p.child(i);
        QCOMPARE(q(rect->GetAttribute(L"width")), QString::number(i));
        QCOMPARE(q(rect->GetText()), QStringLiteral("run %1").arg(i));
        QCOMPARE(rect->GetChildCount(), 1);
        QCOMPARE(q(rect->GetChild(0)->GetAttribute(L"d")), QString::number(i));
        QCOMPARE(q(rect->GetChild(0)->GetText()), QStringLiteral("x"));
    }
}

// A name the table has not met gets the next id when the reader meets it:
// run after run the same names get the same ids, whatever the threads do.
void TestSvgReader::newNamesOnShapesGetIdsInTextOrder()
{
    // Counts runs within the process: the name table keeps every name it has met, and names from
    // an earlier run would no longer be new.
    static int run = 0;
    const QString prefix = QStringLiteral("ordered-%1-").arg(++run);
    CSVGDocument doc;
    const PoolThreads threads(8);
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("<path d='M0 0' %1%2='%2'/>").arg(prefix).arg(i);
    const Parsed p = parse(doc, text);
    QCOMPARE(p.count(), 300);
    // Each id must be larger than the one before. That holds only if the names entered the table
    // in the order of the text; had the threads entered them as they worked, the order could
    // change from run to run.
    int previous = -1;
    for (int i = 0; i < 300; ++i) {
        const int id = g_svgUtil.GetAttributeId(w(prefix + QString::number(i)));
        QVERIFY2(id > previous, qPrintable(QString::number(i)));
        previous = id;
        // The value has to be found under the id just looked up, and on the shape it was written
        // on.
        QCOMPARE(q(p.child(i)->GetAttribute(w(prefix + QString::number(i)))), QString::number(i));
    }
}

// The ids of shapes have to be known to the registry after a parse into the design, and unknown to
// it after a parse into a detached root.
void TestSvgReader::shapeIdsReachTheRegistryAsTheyAreRead()
{
    CSVGDocument doc;
    const PoolThreads threads(8);
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("<path id='old_%1' d='M0 0' id='shape_%1'/>").arg(i);
    // Each shape writes two ids. The second one wins, and the first must not stay behind in the
    // registry.
    QCOMPARE(doc.ParseSvgText(w(QStringLiteral("<g id='layer_1'>") + text + QStringLiteral("</g>")),
                              doc.GetSvgRoot()),
             SvgParseStatus::Ok);
    for (int i = 0; i < 200; ++i) {
        CSVGElement* shape = doc.GetElementById(w(QStringLiteral("shape_%1").arg(i)));
        QVERIFY(shape);
        QCOMPARE(q(shape->GetAttribute(L"d")), QStringLiteral("M0 0"));
        QVERIFY(!doc.GetElementById(w(QStringLiteral("old_%1").arg(i))));
    }
    // The highest number in any id is 199, from both old_199 and shape_199, so the next one handed
    // out is 200.
    QCOMPARE(q(doc.MakeUniqueId(L"path")), QStringLiteral("path_200"));
    // Read into a detached holder, the shapes' ids stay out of the registry.
    QString material;
    for (int i = 0; i < 3000; ++i)
        material += QStringLiteral("<path id='material_%1' d='M1 1 L2 2 3 3 4 4'/>").arg(i);
    // The elements do know their own ids here; only the document does not, whether asked for the
    // element or for the id.
    const Parsed detached = parse(doc, material);
    QCOMPARE(detached.count(), 3000);
    for (int i = 0; i < 3000; ++i) {
        QCOMPARE(q(detached.child(i)->GetId()), QStringLiteral("material_%1").arg(i));
        QVERIFY(!doc.GetElementById(w(QStringLiteral("material_%1").arg(i))));
        QVERIFY(!doc.IsIdRegistered(w(QStringLiteral("material_%1").arg(i))));
    }
}

// Shapes closed in their own tag are set in batches while the reader goes
// on, shapes that hold content after it: wherever one stands among the
// batches, each shape ends up with its own attributes, as with one thread.
void TestSvgReader::shapesKeepTheirAttributesWhereverTheBatchesBreak_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("withContent");
    QTest::addColumn<bool>("cutOff");
    QTest::newRow("all closed") << 300 << QString() << false;
    // Fewer shapes than one batch takes: the rest has to be handed on at the end of the text, or
    // these five would stay without attributes.
    QTest::newRow("one batch, part full") << 5 << QString() << false;
    QTest::newRow("first holds content") << 300 << QStringLiteral("0") << false;
    QTest::newRow("before a batch boundary") << 300 << QStringLiteral("127") << false;
    QTest::newRow("at a batch boundary") << 300 << QStringLiteral("128") << false;
    QTest::newRow("around two boundaries") << 400 << QStringLiteral("126 127 128 129 255 256 257") << false;
    // 257 shapes are two full batches and one more, and that one holds content, so no shape is
    // left for a third batch.
    QTest::newRow("last holds content") << 257 << QStringLiteral("256") << false;
    QString odd;
    // With content at each odd position, the batches are filled from the even ones and their
    // borders no longer fall on multiples of 128 in the text.
    for (int i = 1; i < 300; i += 2)
        odd += QString::number(i) + QLatin1Char(' ');
    QTest::newRow("every other") << 300 << odd << false;
    QTest::newRow("cut off in the last tag") << 300 << QString() << true;
    QTest::newRow("cut off after content") << 300 << QStringLiteral("298") << true;
}

void TestSvgReader::shapesKeepTheirAttributesWhereverTheBatchesBreak()
{
    QFETCH(int, count);
    QFETCH(QString, withContent);
    QFETCH(bool, cutOff);
    QSet<int> holders;
    for (const QString& at : withContent.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        holders.insert(at.toInt());
    QString text;
    for (int i = 0; i < count; ++i) {
        const QString n = QString::number(i);
        QString tag;
        switch (i % 3) {
        // Three kinds of shape take turns, each with its number in one attribute that is checked
        // later. The fill is three hexadecimal digits, and the remainder by 4096 keeps it to
        // three: 298 gives #12a.
        case 0: tag = QStringLiteral("<rect x='%1' width='2' fill='#%2'").arg(n).arg(i % 4096, 3, 16, QLatin1Char('0')); break;
        // The name holds a reference, so decoding is part of the work that must not get mixed up
        // between shapes.
        case 1: tag = QStringLiteral("<path d='M%1 0 l1 1z' stroke-width='%1' name='n&amp;%1'").arg(n); break;
        default: tag = QStringLiteral("<circle cx='%1' r='1' style='fill:blue;opacity:0.%1'").arg(n); break;
        }
        // The end tag's name is taken from the start tag: in "<rect x=..." the first blank is at
        // 5, so four characters from position 1 give "rect".
        if (holders.contains(i))
            text += tag + QStringLiteral(">run %1<desc d='%1'/></%2>").arg(n, tag.mid(1, tag.indexOf(QLatin1Char(' ')) - 1));
        else
            text += tag + QStringLiteral("/>");
    }
    // Adds one more rect, whose y breaks off. The loop below expects a rect at positions divisible
    // by three, so a row with cutOff needs a count divisible by three, as 300 is.
    if (cutOff)
        text += QStringLiteral("<rect x='%1' y='1").arg(count);
    const int made = count + (cutOff ? 1 : 0);

    CSVGDocument doc;
    // Reference made with one thread. The setting lives inside the lambda and is gone before the
    // eight threads are set up; the comparison is then between the two ways of working on the same
    // text.
    const Parsed serial = [&doc, &text] {
        const PoolThreads threads(1);
        return parse(doc, text);
    }();
    const PoolThreads threads(8);
    // Twice over the same text, as threads may share out the batches differently each time.
    for (int run = 0; run < 2; ++run) {
        const Parsed p = parse(doc, text);
        QCOMPARE(p.status, SvgParseStatus::Ok);
        QCOMPARE(p.count(), made);
        QCOMPARE(serial.count(), made);
        for (int i = 0; i < made; ++i) {
            CSVGElement* shape = p.child(i);
            const QString n = QString::number(i);
            // Picks the attribute that carries the shape's number for its kind. This check needs
            // no reference, so it would also catch an error that both runs have in common.
            const char* own = i % 3 == 1 ? "stroke-width" : i % 3 == 0 ? "x" : "cx";
            QCOMPARE(q(shape->GetAttribute(w(QLatin1String(own)))), n);
            QCOMPARE(storedAttributes(shape), storedAttributes(serial.child(i)));
            QCOMPARE(q(shape->GetName()), q(serial.child(i)->GetName()));
            QCOMPARE(q(shape->GetText()), holders.contains(i) ? QStringLiteral("run ") + n : QString());
            QCOMPARE(shape->GetChildCount(), holders.contains(i) ? 1 : 0);
        }
        // The unfinished y is empty here as well, although the shapes before it may have been set
        // in another thread.
        if (cutOff)
            QCOMPARE(q(p.child(count)->GetAttribute(L"y")), QString());
    }
}

// The reader remembers the ids of the names shapes use: a name alike to a
// remembered one in its first and last characters and in its length (or in
// all but a length 64 longer) must still be looked up as itself: a new
// name gets its id in text order, an event attribute is dropped, and an id
// goes to the element at once.
void TestSvgReader::lookAlikeNamesOnShapesKeepTheirOwnMeaning_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("meaning");
    // With run 1 these are "n1-a-z" and "n1-b-z": same ends and same length, different only in the
    // middle.
    QTest::newRow("new names, middle differs") << QStringLiteral("n%1-a-z") << QStringLiteral("n%1-b-z") << "value";
    // "m1--z" has 5 characters and the second name 2 + 66 + 1 = 69, which is 64 more. A length
    // kept in six bits would be the same for both.
    QTest::newRow("new names, length differs by 64")
        << QStringLiteral("m%1--z") << QStringLiteral("m%1") + QString(66, QLatin1Char('-')) + QStringLiteral("z") << "value";
    QTest::newRow("event attribute") << QStringLiteral("o-%1-k") << QStringLiteral("on%1-k") << "dropped";
    // 66 characters against the 2 of "id", again 64 apart. If the long name were taken for "id",
    // the shape would end up with the wrong id and the long attribute would be lost.
    QTest::newRow("id") << QStringLiteral("i") + QString(64, QLatin1Char('-')) + QStringLiteral("d") << QStringLiteral("id") << "id";
}

void TestSvgReader::lookAlikeNamesOnShapesKeepTheirOwnMeaning()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, meaning);
    // New names each run, as the name table lives as long as the process.
    static int run = 0;
    ++run;
    // The remainder keeps the number to one digit, so the names keep their lengths in later runs.
    // Names without a place for it are left alone, since arg() would find nothing to fill.
    first = first.contains(QLatin1String("%1")) ? first.arg(run % 10) : first;
    second = second.contains(QLatin1String("%1")) ? second.arg(run % 10) : second;
    // A third name, unlike the other two, follows them in each tag. It shows that reading goes on
    // correctly after the look-alike, even where that one is dropped.
    const QString third = QStringLiteral("third-%1-%2").arg(run).arg(meaning);
    CSVGDocument doc;
    const PoolThreads threads(8);
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("<path d='M0 0' %1='a%4' %2='b%4' %3='c%4'/>").arg(first, second, third).arg(i);
    const Parsed p = parse(doc, text);
    QCOMPARE(p.count(), 300);
    for (int i = 0; i < 300; ++i) {
        CSVGElement* shape = p.child(i);
        // The first name is the one remembered when the second arrives, and its value must not be
        // overwritten by the other's.
        QCOMPARE(q(shape->GetAttribute(w(first))), QStringLiteral("a%1").arg(i));
        QCOMPARE(q(shape->GetAttribute(w(third))), QStringLiteral("c%1").arg(i));
        // A dropped name must be missing from the stored list itself; an empty value would not be
        // enough to prove that.
        if (meaning == QLatin1String("dropped"))
            QVERIFY(!storedAttributes(shape).contains(second));
        else if (meaning == QLatin1String("id"))
            QCOMPARE(q(shape->GetId()), QStringLiteral("b%1").arg(i));
        else
            QCOMPARE(q(shape->GetAttribute(w(second))), QStringLiteral("b%1").arg(i));
    }
    // New names must get rising ids in the order first, second, third. A second name mistaken for
    // the first would have had no id of its own at that point.
    if (meaning == QLatin1String("value")) {
        QVERIFY(g_svgUtil.GetAttributeId(w(first)) < g_svgUtil.GetAttributeId(w(second)));
        QVERIFY(g_svgUtil.GetAttributeId(w(second)) < g_svgUtil.GetAttributeId(w(third)));
    }
}

// The shapes a refused text made are deleted before their attributes would
// be set: nothing of them stays, and nothing touches them after.
// Shapes take their geometry from the names of their attributes, which
// the reader keeps for the attributes it sets after the pass; new names
// keep coming meanwhile, many of them sharing a slot of its name table.
void TestSvgReader::shapesReadTheirGeometryByNameWhileNewNamesKeepComing_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("newNames");
    QTest::newRow("one thread, no new names") << 1 << 0;
    QTest::newRow("one thread, new names") << 1 << 3;
    QTest::newRow("pool, no new names") << 8 << 0;
    QTest::newRow("pool, a new name a shape") << 8 << 1;
    QTest::newRow("pool, new names") << 8 << 3;
}

void TestSvgReader::shapesReadTheirGeometryByNameWhileNewNamesKeepComing()
{
    QFETCH(int, threads);
    QFETCH(int, newNames);
    // New names each run, as the name table lives as long as the process.
    static int run = 0;
    ++run;
    // Up to three new names on each of 400 shapes are 1200 in a row, and they stay in the table
    // for the rest of the process. The test needs room for them: a full table would leave the
    // names out and fail the last check.
    constexpr int kShapes = 400;
    QString text;
    for (int i = 0; i < kShapes; ++i) {
        QString extra;
        // The new names stand in front of the geometry, so they reach the table before the shape's
        // own x or cx is looked up.
        for (int k = 0; k < newNames; ++k)
            extra += QStringLiteral(" g%1-%2-%3='%2'").arg(run).arg(i).arg(k);
        const QString n = QString::number(i);
        if (i % 2 == 0)
            text += QStringLiteral("<rect%1 x='%2' y='1' width='2' height='3'/>").arg(extra, n);
        else
            text += QStringLiteral("<circle%1 cx='%2' cy='5' r='1'/>").arg(extra, n);
    }
    CSVGDocument doc;
    const PoolThreads pool(threads);
    const Parsed p = parse(doc, text);
    QCOMPARE(p.status, SvgParseStatus::Ok);
    QCOMPARE(p.count(), kShapes);
    for (int i = 0; i < kShapes; ++i) {
        // The text contains nothing but rects and circles, both shapes, so the cast needs no
        // check.
        auto* shape = static_cast<CSVGElementShape*>(p.child(i));
        // A rect at x = i is (i, 1, 2, 3). A circle at (i, 5) with radius 1 fills the square from
        // (i - 1, 4) with side 2; for i = 7 that is (6, 4, 2, 2).
        const QRectF expected = i % 2 == 0 ? QRectF(i, 1, 2, 3) : QRectF(i - 1, 4, 2, 2);
        // Builds the path from the attributes as they stand after the parse. A geometry attribute
        // stored under a wrong name would give another box.
        shape->BuildPath();
        QCOMPARE(shape->GetPainterPath().boundingRect(), expected);
        for (int k = 0; k < newNames; ++k)
            QCOMPARE(q(shape->GetAttribute(w(QStringLiteral("g%1-%2-%3").arg(run).arg(i).arg(k)))), QString::number(i));
    }
}

void TestSvgReader::refusedTextLeavesNoShapeBehind_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("status");
    QString shapes;
    // 300 shapes are more than two batches of 128, so some may already be in work when the refusal
    // comes. Each has an id to look for and a reference to decode.
    for (int i = 0; i < 300; ++i)
        shapes += QStringLiteral("<path d='M0 0 L%1 1' fill='&#x23;123' id='gone_%1'/>").arg(i);
    QTest::newRow("too deep after shapes")
        << shapes + QStringLiteral("<g>").repeated(kMaxSvgNesting + 2) << int(SvgParseStatus::TooDeep);
    // Here the shapes sit at the deepest permitted level and the two groups after them go past it,
    // so they have to be removed together with the groups around them.
    QTest::newRow("shapes inside too deep")
        << QStringLiteral("<g>").repeated(kMaxSvgNesting) + shapes + QStringLiteral("<g><g>")
        << int(SvgParseStatus::TooDeep);
    // Long enough for the pass to make its elements in an arena.
    const QString padding = QStringLiteral("<!--") + QString(300 * 1024, QLatin1Char('x')) + QStringLiteral("-->");
    QTest::newRow("long text, too deep after shapes")
        << padding + shapes + QStringLiteral("<g>").repeated(kMaxSvgNesting + 2) << int(SvgParseStatus::TooDeep);
}

void TestSvgReader::refusedTextLeavesNoShapeBehind()
{
    QFETCH(QString, text);
    QFETCH(int, status);
    const PoolThreads threads(8);
    CSVGDocument doc;
    // An accepted text comes first, and its rect has to survive the refusal.
    Parsed p = parse(doc, QStringLiteral("<rect id='kept' width='2'/>"));
    // Counted after the first parse, so that blocks held before the refused text do not matter.
    // The same number afterwards shows that an arena made for it was given back.
    const int blocksBefore = CSVGElementArena::BlocksHeld();
    QCOMPARE(int(doc.ParseSvgText(w(text), p.root.get())), status);
    QCOMPARE(tags(p.root.get()), QStringLiteral("rect"));
    QCOMPARE(q(p.child(0)->GetAttribute(L"width")), QStringLiteral("2"));
    // Neither the registry nor the root may still know a shape of the refused text.
    QVERIFY(!doc.GetElementById(L"gone_0"));
    QCOMPARE(CSVGElementArena::BlocksHeld(), blocksBefore);
}

// A long text's elements come from an arena, a short one's from the heap;
// either way they keep every attribute, and an arena's blocks go back to
// the heap with the elements.
void TestSvgReader::longTextsMakeTheirElementsInAnArena_data()
{
    QTest::addColumn<int>("paddingLength");
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("fromArena");
    QTest::newRow("short text") << 0 << 8 << false;
    QTest::newRow("long text") << 300 * 1024 << 8 << true;
    QTest::newRow("long text, one thread") << 300 * 1024 << 1 << true;
}

void TestSvgReader::longTextsMakeTheirElementsInAnArena()
{
    QFETCH(int, paddingLength);
    QFETCH(int, threads);
    QFETCH(bool, fromArena);
    const PoolThreads pool(threads);
    // The count is taken before the document and the elements exist, and again after the block in
    // which they live. Blocks go back with the elements, so the second count has to wait for the
    // end of the block.
    const int blocksBefore = CSVGElementArena::BlocksHeld();
    {
        QString text = QStringLiteral("<!--") + QString(paddingLength, QLatin1Char('x')) + QStringLiteral("-->");
        for (int i = 0; i < 3000; ++i)
            text += QStringLiteral("<path d='M0 0 L%1 1' fill='#123' id='p%1'/>").arg(i);
        text += QStringLiteral("<g id='last'><rect width='7'/></g>");
        CSVGDocument doc;
        Parsed p = parse(doc, text);
        QCOMPARE(p.status, SvgParseStatus::Ok);
        // One comment, 3000 paths and the g at the end.
        QCOMPARE(p.count(), 3002);
        // Takes a sample of every 333rd path. The comment is child 0, so the child at i has the id
        // and the number i - 1.
        for (int i = 1; i <= 3000; i += 333) {
            QCOMPARE(CSVGElementArena::FromArena(p.child(i)), fromArena);
            QCOMPARE(q(p.child(i)->GetId()), QStringLiteral("p%1").arg(i - 1));
            QCOMPARE(q(p.child(i)->GetAttribute(L"d")), QStringLiteral("M0 0 L%1 1").arg(i - 1));
        }
        // An element inside another one comes from the same source as those directly under the
        // root.
        QCOMPARE(CSVGElementArena::FromArena(p.child(3001)->GetChild(0)), fromArena);
        QCOMPARE(q(p.child(3001)->GetChild(0)->GetAttribute(L"width")), QStringLiteral("7"));
        // Made after the parse: from the heap.
        CSVGElement* later = doc.CreateElement(L"rect");
        QVERIFY(!CSVGElementArena::FromArena(later));
        // Made by the document but not appended to any element, so the test deletes it itself.
        delete later;
    }
    QCOMPARE(CSVGElementArena::BlocksHeld(), blocksBefore);
}

// Names are added to a table that outlives the document, so a text full of invented names must not
// make it grow for ever. Past the bound new names are left out and reported, while known names
// keep working.
void TestSvgReader::shapesCannotGrowTheNameTableWithoutBound()
{
    const PoolThreads threads(8);
    QString text;
    // 60 shapes with 100 names each are 6000 different names. The fill comes after them, so it
    // also shows that known names are still read once the table is full.
    for (int shape = 0; shape < 60; ++shape) {
        text += QStringLiteral("<path d='M0 0'");
        for (int i = 0; i < 100; ++i)
            text += QStringLiteral(" invented-%1-%2='%2'").arg(shape).arg(i);
        text += QStringLiteral(" fill='red'/>");
    }
    // The late name is new, and it stands on a g and on a rect: the bound has to hold on both ways
    // of storing attributes.
    text += QStringLiteral("<g invented-late='1' fill='blue'/><rect invented-late='1' width='4'/>");
    g_leftOut.clear();
    g_previousHandler = qInstallMessageHandler(collectLeftOut);
    CSVGDocument doc;
    const Parsed p = parse(doc, text);
    qInstallMessageHandler(g_previousHandler);
    QCOMPARE(p.count(), 62);
    // Asking within the bound gives -1 for an unknown name when there is no room, so the question
    // itself adds nothing to the table.
    QCOMPARE(g_svgUtil.GetAttributeIdWithin(L"invented-never", kMaxSvgAttributeNames), -1);
    QVERIFY(!g_svgUtil.CanRegisterAttribute(L"invented-never", kMaxSvgAttributeNames));
    // A name the table already holds is found as before, however full it is.
    QCOMPARE(g_svgUtil.GetAttributeIdWithin(L"fill", kMaxSvgAttributeNames), int(SVG_ATTR_FILL));
    // Known names are still stored, on shapes and on other elements alike;
    // the last shapes' invented names found the table full.
    for (int i = 0; i < p.count(); ++i)
        QVERIFY(!p.child(i)->GetAttribute(L"fill").empty() || p.child(i)->GetType() == SVG_ELEM_RECT);
    // The rect has no fill, which is why the loop above lets it pass by its kind; its width stands
    // in as the known name.
    QCOMPARE(q(p.child(61)->GetAttribute(L"width")), QStringLiteral("4"));
    QCOMPARE(q(p.child(59)->GetAttribute(L"invented-59-99")), QString());
    // The very first invented name still found room. This and the line before it show that names
    // are taken in text order until the bound is reached.
    QCOMPARE(q(p.child(0)->GetAttribute(L"invented-0-0")), QStringLiteral("0"));
    QCOMPARE(q(p.child(60)->GetAttribute(L"invented-late")), QString());
    QCOMPARE(q(p.child(61)->GetAttribute(L"invented-late")), QString());
    QVERIFY(g_leftOut.join(QLatin1Char('|')).contains(QLatin1String("attribute name")));
}

// As in the other test, the class lives in the .cpp file, so the moc output has to follow it.
FERROW_TEST_MAIN(TestSvgReader)
#include "tst_svgreader.moc"
