// Imported texts: tspan lines keep their places as the text moves to the
// origin, the glyphs of the kept outlines are made once per font and
// character and united only where they meet (the unions of the same
// neighbours once per font), a text's glyphs are moved when read, and
// the kept paths are made in room for their elements with the elements
// they had.

#include "testmain.h"

#include "common.h"
#include "svgdocument.h"
#include "svgelementtext.h"
#include "svgelementtextcontent.h"
#include "svgglyphstore.h"
#include "svgglyphunion.h"
#include "svglimits.h"
#include "svgutil.h"
#include "pathbits.h"
#include "poolthreads.h"
#include "svgtightpath.h"
#include "svgpathextent.h"
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>

namespace {

// Where wchar_t has four bytes, as on Linux, the result holds one unit per code point; where it
// has two, a character outside the basic plane becomes a surrogate pair. The tests that count
// characters therefore go through toUcs4 rather than through the length of a QString or wstring.
std::wstring w(const QString& s)
{
    return s.toStdWString();
}

// Parses the body into the design's root and normalises what it made.
CSVGElementText* importText(CSVGDocument& doc, const QString& body)
{
    CSVGElement* root = doc.GetSvgRoot();
    // The count before parsing is the index the first new child will get. Reading it after
    // ParseSvgText would point past the new element, and taking index 0 would pick an older child
    // when doc already holds a text.
    const int before = root->GetChildCount();
    doc.ParseSvgText(w(body), root);
    return dynamic_cast<CSVGElementText*>(doc.NormalizeImportedElement(root->GetChild(before), QString()));
}

// The line of a one-line 20 px DejaVu Sans text, imported into doc.
CSVGElementTextContent* importLine(CSVGDocument& doc)
{
    CSVGElementText* text = importText(
        doc, QStringLiteral("<text x=\"10\" y=\"40\" font-family=\"DejaVu Sans\" font-size=\"20\">x</text>"));
    if (!text)
        return nullptr;
    for (CSVGElement* child : text->GetChildren()) {
        if (auto* content = dynamic_cast<CSVGElementTextContent*>(child))
            return content;
    }
    return nullptr;
}

// The box of each tspan line's glyphs, in the order of the lines.
QList<QRectF> lineBoxes(CSVGElementText* text)
{
    QList<QRectF> boxes;
    for (CSVGElement* child : text->GetChildren()) {
        if (!child || child->GetType() != SVG_ELEM_TSPAN)
            continue;
        for (CSVGElement* line : child->GetChildren()) {
            auto* content = dynamic_cast<CSVGElementTextContent*>(line);
            if (!content)
                continue;
            // Starting from a null rectangle is right here: QRectF's united returns the other
            // operand when one is null. The first glyph sets the box, and a space with an empty
            // path does not pull the box towards the origin.
            QRectF box;
            for (const QPainterPath& glyph : content->GetGlyphPathMap())
                box = box.united(glyph.boundingRect());
            boxes.append(box);
        }
    }
    return boxes;
}

// Paths of one kind, for the tight copies and joins.
std::vector<QPainterPath> pathsOf(const QString& kind)
{
    QPainterPath a, b, c;
    if (kind == QLatin1String("closed rects")) {
        a.addRect(0, 0, 10, 10);
        b.addRect(20, 0, 5, 5);
        c.addRect(-3, 4, 2, 8);
    } else if (kind == QLatin1String("open lines")) {
        a.moveTo(1, 1);
        a.lineTo(5, 2);
        b.moveTo(7, 7);
        b.lineTo(9, 1);
        b.lineTo(3, 3);
    } else if (kind == QLatin1String("an empty path between")) {
        a.addEllipse(0, 0, 8, 6);
        c.addEllipse(10, 0, 8, 6);
    } else if (kind == QLatin1String("a trailing lone move")) {
        // The rectangle is followed by a move with nothing drawn after it. Qt's addPath drops such
        // a trailing move when the next path is added, so the rectangles of a and b come to 5 + 5
        // = 10 elements and not 11; a join has to do the same.
        a.addRect(0, 0, 4, 4);
        a.moveTo(50, 50);
        b.addRect(10, 10, 4, 4);
    } else if (kind == QLatin1String("curves, winding")) {
        // Only a has the winding rule, b and c keep the odd-even default. Since samePaths compares
        // fill rules too, this kind shows which rule a join and a copy end with.
        a.setFillRule(Qt::WindingFill);
        a.moveTo(0, 0);
        a.cubicTo(10, 0, 10, 10, 0, 10);
        a.closeSubpath();
        b.moveTo(0.25, 0.5);
        b.quadTo(3, 9, 6, 0.5);
    } else if (kind == QLatin1String("a glyph")) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(40);
        a.addText(0, 0, font, QStringLiteral("g"));
        b.addText(30, 0, font, QStringLiteral("&"));
    }
    return {a, b, c};
}

// The same elements (types and coordinates, exactly) and fill rule.
bool samePaths(const QPainterPath& left, const QPainterPath& right)
{
    if (left.fillRule() != right.fillRule() || left.elementCount() != right.elementCount())
        return false;
    for (int i = 0; i < left.elementCount(); ++i) {
        const QPainterPath::Element x = left.elementAt(i), y = right.elementAt(i);
        if (x.type != y.type || x.x != y.x || x.y != y.y)
            return false;
    }
    return true;
}

// The glyphs of word in the font's store, each pen position step times
// the glyph's advance (held to the grid) after the one before and rise
// lower; keep false leaves the store's table out of the pieces.
std::vector<CSVGElementText::GlyphPiece> pieces(const QFont& font, const QString& word, QPointF pen, double step,
                                                double rise, bool keep)
{
    const std::shared_ptr<SvgGlyphStore::Table> table = SvgGlyphStore::TableOf(font);
    const QRawFont raw = QRawFont::fromFont(font);
    std::vector<CSVGElementText::GlyphPiece> out;
    for (const QChar ch : word) {
        const uint code = ch.unicode();
        // The table is asked first, so a glyph is made once for the font and later calls read the
        // kept one. With keep false the glyphs still come from the table; what is left out is the
        // table pointer in the piece, and with it the keeping of unions.
        const SvgGlyph* glyph = table->Find(code);
        if (!glyph)
            glyph = &table->Add(code, SvgGlyphStore::Make(font, raw, code, QString(ch)));
        // The outline and the bounds are moved to the pen, while the solid form and its extent
        // stay at the origin with the pen position beside them. The false says that the path is
        // already placed. Mixing the two would move a glyph twice or not at all.
        out.push_back({glyph->outline.translated(pen), glyph->solid, pen, glyph->bounds.translated(pen),
                       keep ? table : nullptr, code, false, glyph->solidExtent});
        // The advance is rounded to 1/1024: 11.3 * 0.6 = 6.78 becomes 6943 / 1024 = 6.7803. With a
        // start such as 10.5 every later pen x stays on that grid, and with 100.3 every one is off
        // it, which is how the rows choose between the two cases. The rise is added unrounded.
        pen += QPointF(std::round(glyph->advance * step * 1024.0) / 1024.0, rise);
    }
    return out;
}

// Sums the cross products of neighbouring points and halves them: a 10 by 10 square gives 0 + 100
// + 100 + 0 = 200, so 100. The loop needs the first point repeated at the end, which
// toFillPolygons sees to. The sign is dropped after the sum, so outlines running the opposite way
// subtract, as a hole should.
double filledArea(const QPainterPath& path)
{
    double area = 0;
    for (const QPolygonF& polygon : path.toFillPolygons()) {
        for (int i = 0; i + 1 < polygon.size(); ++i)
            area += polygon[i].x() * polygon[i + 1].y() - polygon[i + 1].x() * polygon[i].y();
    }
    return std::fabs(area) / 2;
}


// count texts in three families and four sizes, every third in three
// tspan lines (one moved down, one bold, one with its own x), with paint,
// cut types and (every seventh) a transform of their own.
QString manyTexts(int count, const QString& prefix)
{
    static const char* const families[] = {"DejaVu Sans", "serif", "sans-serif"};
    // The suffix becomes part of the id: text 1 with prefix a is called a1_ct_jc, text 2 is plain
    // a2. A reference from a use has to be chosen with this in mind.
    static const char* const cutTypes[] = {"", "_ct_jc", "", "_ct_pc", "", "_ct_yw"};
    QString body;
    for (int i = 0; i < count; ++i) {
        QString open = QStringLiteral("<text id='%1%2%3' x='%4' y='%5' font-family='%6' font-size='%7'")
                           .arg(prefix)
                           .arg(i)
                           .arg(QLatin1String(cutTypes[i % 6]))
                           .arg(i % 4 * 90 + 3)
                           .arg(i / 4 * 11 + 9)
                           .arg(QLatin1String(families[i % 3]))
                           .arg(8 + i % 4 * 3);
        // The product is unsigned and wraps at 32 bits, and the remainder stays below 0xFFFFFF, so
        // six hex digits are enough and the padding fills up smaller values. For i = 1 the colour
        // is #377a4f. Different colours make a mixed-up paint visible when two loads are compared.
        if (i % 5 == 1)
            open += QStringLiteral(" fill='none' stroke='#%1'").arg(i * 2654435761u % 0xFFFFFF, 6, 16, QLatin1Char('0'));
        else
            open += QStringLiteral(" fill='#%1'").arg(i * 2654435761u % 0xFFFFFF, 6, 16, QLatin1Char('0'));
        if (i % 7 == 6)
            open += QStringLiteral(" transform='rotate(%1) scale(1.5)'").arg(i * 5);
        open += QLatin1Char('>');
        // The tspan cuts at 7 and 13 fall inside words. For prefix a and i = 2 the text "cut a
        // plot Weld vinyl 74" is split into "cut a p", "lot We" and "ld vinyl 74"; a longer prefix
        // shifts the letters but not the cuts.
        const QString words = QStringLiteral("cut %1 plot Weld vinyl %2").arg(prefix).arg(i * 37);
        if (i % 3 == 2)
            body += open + QStringLiteral("<tspan>") + words.left(7) + QStringLiteral("</tspan><tspan dy='4' font-weight='bold'>")
                    + words.mid(7, 6) + QStringLiteral("</tspan><tspan x='%1'>").arg(i % 9) + words.mid(13)
                    + QStringLiteral("</tspan></text>");
        else
            body += open + words + QStringLiteral("</text>");
    }
    return body;
}

// count texts with spaces of several kinds, accents, CJK, bold and
// italic lines, and (every fifth) a text in the SVG font "stencil".
QString mixedTexts(int count, const QString& prefix)
{
    static const char* const families[] = {"DejaVu Sans", "serif", "DejaVu Serif", "sans-serif"};
    // The words share the index i % 4 with the families and styles: the A and B words are the bold
    // serif ones, the CJK words the italic ones. Double spaces, a no-break space and spaces at
    // both ends are there because space handling can change how many characters a line has.
    static const QString words[] = {QStringLiteral("Gr\u00FC\u00DFe  vinyl\u00A0cut"), QStringLiteral("AB BA  A"),
                                    QStringLiteral("\u6F22\u5B57 \u304B\u306A plot"), QStringLiteral(" lead and trail ")};
    QString body;
    for (int i = 0; i < count; ++i) {
        QString open = QStringLiteral("<text id='%1%2' x='%3' y='%4' font-family='%5' font-size='%6'")
                           .arg(prefix)
                           .arg(i)
                           .arg(i % 3 * 60 + 2)
                           .arg(i / 3 * 9 + 8)
                           .arg(QLatin1String(families[i % 4]))
                           .arg(9 + i % 5 * 2);
        if (i % 4 == 1)
            open += QStringLiteral(" font-weight='bold'");
        if (i % 4 == 2)
            open += QStringLiteral(" font-style='italic'");
        if (i % 5 == 4)
            open += QStringLiteral(" json-font-id='stencil'");
        const QString line = words[i % 4] + QString::number(i);
        if (i % 3 == 0)
            body += open + QStringLiteral("><tspan>") + line + QStringLiteral("</tspan><tspan dy='3' font-weight='bold'>")
                    + line + QStringLiteral("</tspan></text>");
        else
            body += open + QLatin1Char('>') + line + QStringLiteral("</text>");
    }
    return body;
}

// A drawing loaded with the pool at threads: every element's attributes,
// box and exact outline, each text line's glyphs, the records the editor
// view takes and the written text, one line a field.
QStringList loadedWithThreads(const QString& body, int threads)
{
    // A named object, so that it lasts until the function returns. The thread count has to hold
    // for the load as well as for the reading of outlines and glyphs below it.
    const PoolThreads pool(threads);
    CSVGDocument doc;
    QList<ELEMENT_DATA> records;
    // Connected before the load, since a signal sent during NewCanvasRoot4 reaches only what is
    // connected by then. The lambda runs directly in the sender and overwrites records, so the
    // last set sent is the one written out.
    QObject::connect(&doc, &CSVGDocument::sig_svgRootElement,
                     [&records](QList<ELEMENT_DATA> data, std::wstring, QList<ELEMENT_DATA>) { records = data; });
    const QString text = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>")
                         + body + QStringLiteral("</svg>");
    // A refused load gives a list of one entry. Two refused loads would compare as equal, which is
    // why the callers first ask for more than 200 entries.
    if (!doc.NewCanvasRoot4(w(text), QStringLiteral("texts")))
        return {QStringLiteral("refused")};
    QStringList out;
    std::vector<CSVGElement*> all;
    doc.GetSvgRoot()->CollectSubtree(all, true);
    for (CSVGElement* element : all) {
        out += QString::fromStdWString(element->GetTagName());
        for (const auto& [id, value] : element->GetAttributes())
            out += QStringLiteral(" @%1=%2").arg(QString::fromStdWString(g_svgUtil.GetAttributeName(id)),
                                                  QString::fromStdWString(value));
        if (auto* shape = dynamic_cast<CSVGElementShape*>(element)) {
            const QRectF box = shape->GetBoundRect();
            // The box numbers are printed with the six significant digits arg uses by default; the
            // outline beside them is what carries the exact coordinates.
            out += QStringLiteral(" box %1 %2 %3 %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
            out += QStringLiteral(" outline ") + exactly(shape->GetPainterPath());
        }
        if (auto* content = dynamic_cast<CSVGElementTextContent*>(element)) {
            const QMap<int, QPainterPath> glyphs = content->GetGlyphPathMap();
            for (auto it = glyphs.cbegin(); it != glyphs.cend(); ++it)
                out += QStringLiteral(" glyph %1 ").arg(it.key()) + exactly(it.value());
        }
    }
    for (const ELEMENT_DATA& record : records)
        out += QStringLiteral("record %1 %2 ").arg(record.type).arg(record.children.size()) + exactly(record.path)
               + QLatin1Char(' ') + exactly(record.outlinePath);
    // Splitting at each closing bracket puts about one tag in an entry, so a difference in the
    // written text shows up as a single tag and not as the whole drawing.
    out += QString::fromStdWString(doc.GetSvgText()).split(QLatin1Char('>'));
    // The fresh ids of the file's own texts follow the walk, which meets
    // them in the file's order (a use's copy, whose loaded id is its
    // target's fresh one, comes later).
    QList<int> textIds;
    for (CSVGElement* element : all) {
        const QString loaded = QString::fromStdWString(element->GetAttribute(L"layer-id"));
        // An id such as text_12 gives the number 12. Texts whose loaded id already begins with
        // text_ are left out, as the note above says of copies. The numbers then have to rise
        // along the walk: threads that handed out ids as they finished would give something like
        // 3, 1, 2.
        if (element->GetType() == SVG_ELEM_TEXT && !loaded.startsWith(QLatin1String("text_")))
            textIds += QString::fromStdWString(element->GetId()).section(QLatin1Char('_'), 1).toInt();
    }
    // The bool is written as 1 or 0, so a drawing with its ids in order ends in "ids in order 1".
    // An empty list counts as sorted.
    out += QStringLiteral("ids in order %1").arg(std::is_sorted(textIds.cbegin(), textIds.cend()));
    return out;
}
} // namespace

// Each test runs once for every row of the function of the same name ending in _data, and QFETCH
// takes the columns by name and type. Some of those functions stand far from their test. The glyph
// store and the registered fonts are shared by the whole process, so what one test keeps or
// registers is there for the tests that run after it.
class TestSvgImportText : public QObject
{
    Q_OBJECT
private slots:
    // The sizes within a row are far apart on purpose: with 12 on the text and 36 on the tspan, a
    // line that took the wrong one would be a third of the height, well outside the tolerance of a
    // tenth. The two style rows reach the size by another route than the attribute.
    void tspanLinesTakeTheirSize_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<double>("size");   // the size the line's glyphs are drawn at
        QTest::newRow("the text's attribute") << QStringLiteral(
            "<text x='10' y='40' font-family='DejaVu Sans' font-size='40'><tspan x='10'>Hb</tspan></text>") << 40.0;
        QTest::newRow("the text's style") << QStringLiteral(
            "<text x='10' y='40' font-family='DejaVu Sans' style='font-size:30px'><tspan x='10'>Hb</tspan></text>")
                                         << 30.0;
        QTest::newRow("the tspan's own") << QStringLiteral(
            "<text x='10' y='40' font-family='DejaVu Sans' font-size='12'><tspan x='10' font-size='36'>Hb</tspan></text>")
                                        << 36.0;
        QTest::newRow("the tspan's own style") << QStringLiteral(
            "<text x='10' y='40' font-family='DejaVu Sans' font-size='12'><tspan x='10' style='font-size:36px'>Hb</tspan></text>")
                                              << 36.0;
    }

    // A tspan line is drawn at its own size, else at the text's, never at
    // the size a line is made with.
    void tspanLinesTakeTheirSize()
    {
        QFETCH(QString, body);
        QFETCH(double, size);
        CSVGDocument doc;
        CSVGElementText* text = importText(doc, body);
        QVERIFY(text);
        const QList<QRectF> lines = lineBoxes(text);
        QCOMPARE(lines.size(), 1);
        // The measure is a text without tspans at the expected size, imported into a document of
        // its own. Heights are compared because the two texts need not stand in the same place,
        // and both use "Hb", so the ink has the same shape.
        CSVGDocument plainDoc;
        CSVGElementText* plain = importText(plainDoc, QStringLiteral(
            "<text x='10' y='40' font-family='DejaVu Sans' font-size='%1'>Hb</text>").arg(size));
        QVERIFY(plain);
        const double expected = plain->GetPainterPath().boundingRect().height();
        QVERIFY2(std::fabs(lines[0].height() - expected) < 0.1 * expected,
                 qPrintable(QStringLiteral("%1 against %2").arg(lines[0].height()).arg(expected)));
    }

    // In the first row dy adds up: the baselines are at 20 + 14 = 34 and 34 + 14 = 48, a step of
    // 14. In the second each line has its own y, 60 - 30 = 30. The y of the text itself, 50, must
    // not enter.
    void tspanLinesKeepTheirPlaces_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<double>("step");   // from one line's baseline to the next
        QTest::newRow("own x and dy") << QStringLiteral(
            "<text x='10' y='20' font-size='12'><tspan x='10' dy='14'>ab</tspan><tspan x='10' dy='14'>ac</tspan></text>")
                                      << 14.0;
        QTest::newRow("own x and y") << QStringLiteral(
            "<text x='40' y='50' font-size='12'><tspan x='10' y='30'>ab</tspan><tspan x='10' y='60'>ac</tspan></text>")
                                     << 30.0;
    }

    // The text's x and y go to 0 as it moves to its place; its lines must
    // not all go to the origin with them.
    void tspanLinesKeepTheirPlaces()
    {
        QFETCH(QString, body);
        QFETCH(double, step);
        CSVGDocument doc;
        CSVGElementText* text = importText(doc, body);
        QVERIFY(text);
        const QList<QRectF> lines = lineBoxes(text);
        QCOMPARE(lines.size(), 2);
        // Both lines begin with an a, so their left ink edges agree when their x does. None of a,
        // b and c goes below the baseline by more than its curve, so the bottoms of the boxes
        // stand in for the baselines. The 0.6 leaves room for such small differences in ink.
        QVERIFY2(std::fabs(lines[0].left() - lines[1].left()) < 0.6,
                 qPrintable(QStringLiteral("%1 %2").arg(lines[0].left()).arg(lines[1].left())));
        const double between = lines[1].bottom() - lines[0].bottom();
        if (step > 0)
            QVERIFY2(std::fabs(between - step) < 0.6, qPrintable(QString::number(between)));
        else
            QVERIFY2(between > 10, qPrintable(QString::number(between)));
        // The text's outline spans both lines.
        const QRectF all = text->GetPainterPath().boundingRect();
        QVERIFY2(all.height() > lines[1].bottom() - lines[0].top() - 0.6, qPrintable(QString::number(all.height())));
    }

    // The pieces are written as text, size, fill and x with bars between them. A run that belongs
    // to the text itself is no tspan and has no entry, which is why "T" is missing from the first
    // list while the "t" after the tspan is there with its fields empty.
    void tspansInsideTspansKeepTheirText_data()
    {
        QTest::addColumn<QString>("content");    // inside <text font-size='48'>
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QStringList>("pieces"); // each tspan piece: text, font size, fill, x
        QTest::newRow("a tspan between runs") << "T<tspan font-size='80'>ex</tspan>t" << "Text"
                                              << QStringList{"ex|80||", "t|||"};
        QTest::newRow("inside a tspan between its runs")
            << "<tspan fill='#ff0000'>T<tspan font-size='80'>ex</tspan>t</tspan>" << "Text"
            << QStringList{"T||#ff0000|", "ex|80|#ff0000|", "t||#ff0000|"};
        // The outer tspan has no text of its own, yet it stays as an empty piece before the one
        // taken out of it.
        QTest::newRow("inside an empty tspan") << "T<tspan><tspan font-size='80'>ex</tspan></tspan>t" << "Text"
                                               << QStringList{"|||", "ex|80||", "t|||"};
        // Text after an inner tspan goes back to the style of the tspan it stands in: E has C's
        // size and fill again, F has only the 20 of B, and G has nothing. D sets nothing itself
        // and takes both from C.
        QTest::newRow("three deep")
            << "A<tspan font-size='20'>B<tspan fill='#00ff00'>C<tspan>D</tspan>E</tspan>F</tspan>G" << "ABCDEFG"
            << QStringList{"B|20||", "C|20|#00ff00|", "D|20|#00ff00|", "E|20|#00ff00|", "F|20||", "G|||"};
        // Size and fill are inherited, x and y are not. If "ex" took over the x of 5 it would be
        // set on top of the T it should follow.
        QTest::newRow("the outer place is not taken")
            << "<tspan x='5' y='9'>T<tspan font-size='80'>ex</tspan></tspan>" << "Tex"
            << QStringList{"T|||5", "ex|80||"};
    }

    // A tspan inside a tspan is a piece of the text after the one it is in,
    // with what it inherits from it: none of its text is lost.
    void tspansInsideTspansKeepTheirText()
    {
        QFETCH(QString, content);
        QFETCH(QString, visible);
        QFETCH(QStringList, pieces);
        CSVGDocument doc;
        CSVGElement* root = doc.GetSvgRoot();
        const int before = root->GetChildCount();
        // Parsed here without normalising, because the pieces are what the parser makes of nested
        // tspans; importText would already have gone on to the next step.
        doc.ParseSvgText(w(QStringLiteral("<text x='30' y='100' font-family='DejaVu Sans' font-size='48'>%1</text>")
                               .arg(content)),
                         root);
        auto* parsed = dynamic_cast<CSVGElementText*>(root->GetChild(before));
        QVERIFY(parsed);
        QStringList found;
        for (CSVGElement* child : parsed->GetChildren()) {
            if (!child || child->GetType() != SVG_ELEM_TSPAN)
                continue;
            // The pieces are siblings: a tspan left inside another would be missed by this loop
            // over direct children, so it is asked for explicitly.
            for (CSVGElement* inner : child->GetChildren())
                QVERIFY(inner && inner->GetType() != SVG_ELEM_TSPAN);
            found << QStringList{QString::fromStdWString(child->GetText()),
                                 QString::fromStdWString(child->GetAttribute(L"font-size")),
                                 QString::fromStdWString(child->GetAttribute(L"fill")),
                                 QString::fromStdWString(child->GetAttribute(L"x"))}
                         .join(QLatin1Char('|'));
        }
        QCOMPARE(found, pieces);
        // The same source is imported a second time into the same document. importText counts the
        // children first, so it picks the new text and not the one parsed above, and the visible
        // text is then that of the full import.
        CSVGElementText* text = importText(doc, QStringLiteral(
            "<text x='30' y='100' font-family='DejaVu Sans' font-size='48'>%1</text>").arg(content));
        QVERIFY(text);
        QCOMPARE(QString::fromStdWString(text->VisibleText()), visible);
    }

    // The gap is measured between advance boxes and not between inks, so it is exactly 0 for text
    // that runs on and exactly 10 for dx='10'. The last row changes the size between the pieces,
    // where a wrong baseline would show.
    void tspanPiecesFlowOnFromTheOneBefore_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("pieces");   // the texts of the pieces, in order
        QTest::addColumn<double>("gap");           // between one piece's end and the next one's start
        const QString open = QStringLiteral("<text x='10' y='40' font-family='DejaVu Sans' font-size='20'>");
        QTest::newRow("pieces without a place") << open + QStringLiteral("<tspan>ab</tspan><tspan>cd</tspan></text>")
                                                << QStringList{"ab", "cd"} << 0.0;
        // The space between the tspan and "test" is kept at the end of the tspan's piece and not
        // at the start of the next one. The width of that space therefore lies in the box of its
        // last character.
        QTest::newRow("text after a tspan") << open + QStringLiteral("T<tspan fill='red'>span</tspan> test</text>")
                                            << QStringList{"T", "span ", "test"} << 0.0;
        QTest::newRow("dx moves on from the end") << open + QStringLiteral("<tspan>ab</tspan><tspan dx='10'>cd</tspan></text>")
                                                  << QStringList{"ab", "cd"} << 10.0;
        QTest::newRow("a piece of another size") << open + QStringLiteral("<tspan>ab</tspan><tspan font-size='40'>cd</tspan></text>")
                                                 << QStringList{"ab", "cd"} << 0.0;
    }

    // As SVG sets text: a tspan without a place starts where the one before
    // ends (not again at its x, not on a line of its own), text after a
    // tspan is kept as a piece of its own, and every piece stands on the
    // same baseline whatever its size.
    void tspanPiecesFlowOnFromTheOneBefore()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, pieces);
        QFETCH(double, gap);
        CSVGDocument doc;
        CSVGElementText* text = importText(doc, body);
        QVERIFY(text);
        // Collects the lines in reading order, both those directly under the text and those inside
        // its tspans. A null child is stepped over by looping over an empty vector in its place.
        QList<CSVGElementTextContent*> contents;
        for (CSVGElement* child : text->GetChildren()) {
            if (auto* content = dynamic_cast<CSVGElementTextContent*>(child))
                contents << content;
            for (CSVGElement* line : child ? child->GetChildren() : std::vector<CSVGElement*>()) {
                if (auto* content = dynamic_cast<CSVGElementTextContent*>(line))
                    contents << content;
            }
        }
        QStringList texts;
        for (CSVGElementTextContent* content : contents)
            texts << QString::fromStdWString(content->GetText());
        QCOMPARE(texts, pieces);
        for (int i = 1; i < contents.size(); ++i) {
            // Characters are numbered from 1, so the last one has the index TextLength. A box that
            // is not there becomes a null rectangle, which the check below turns into a failure
            // instead of comparing zeros.
            const auto box = [](CSVGElementTextContent* content, int index) {
                const std::optional<CSVGRect> found = content->FindLayoutBox(index);
                return found ? QRectF(found->x, found->y, found->width, found->height) : QRectF();
            };
            const QRectF last = box(contents[i - 1], int(contents[i - 1]->TextLength()));
            const QRectF first = box(contents[i], 1);
            QVERIFY(!last.isNull() && !first.isNull());
            QVERIFY2(std::fabs(first.left() - last.right() - gap) < 0.01,
                     qPrintable(QStringLiteral("%1 after %2").arg(first.left()).arg(last.right())));
            // One baseline: each box's top lies one ascent above it.
            const double baseline = last.top() + *contents[i - 1]->GetLayoutAscent();
            // The top of a box depends on the font size, its top plus the ascent does not. With
            // ascents of 19 and 38, for example, the tops lie 19 apart while both sums give the
            // same baseline.
            QVERIFY2(std::fabs(first.top() + *contents[i]->GetLayoutAscent() - baseline) < 0.01,
                     qPrintable(QStringLiteral("%1 against %2").arg(first.top()).arg(last.top())));
        }
    }

    // In the row with a list only the first number moves the text. The later 30 must not push the
    // B away from the A, which the width check at the end of the test would notice.
    void textDxDyMoveTheText_data()
    {
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QPointF>("shift");
        QTest::newRow("dx") << "dx='20'" << QPointF(20, 0);
        QTest::newRow("dy") << "dy='10'" << QPointF(0, 10);
        QTest::newRow("both") << "dx='-5' dy='7'" << QPointF(-5, 7);
        QTest::newRow("first of a list") << "dx='6 30 30'" << QPointF(6, 0);
    }

    // dx and dy of the text itself move its glyphs from x and y.
    void textDxDyMoveTheText()
    {
        QFETCH(QString, moves);
        QFETCH(QPointF, shift);
        CSVGDocument plainDoc;
        CSVGElementText* plain = importText(plainDoc, QStringLiteral(
            "<text x='10' y='40' font-family='DejaVu Sans' font-size='20'>AB</text>"));
        CSVGDocument movedDoc;
        CSVGElementText* moved = importText(movedDoc, QStringLiteral(
            "<text x='10' y='40' %1 font-family='DejaVu Sans' font-size='20'>AB</text>").arg(moves));
        QVERIFY(plain && moved);
        // Only the difference of the two boxes counts, so whatever place the import gives both
        // texts drops out. The four sides of the comparison are left, top and, further down, the
        // width, which must not change when a text is only moved.
        const QRectF a = plain->GetPainterPath().boundingRect();
        const QRectF b = moved->GetPainterPath().boundingRect();
        QVERIFY2(std::fabs(b.left() - a.left() - shift.x()) < 0.6 && std::fabs(b.top() - a.top() - shift.y()) < 0.6,
                 qPrintable(QStringLiteral("%1,%2 -> %3,%4").arg(a.left()).arg(a.top()).arg(b.left()).arg(b.top())));
        QVERIFY(std::fabs(b.width() - a.width()) < 0.6);
    }

    // A glyph is made once for a font: a later layout reads the same one;
    // a registered font makes the store forget what it kept.
    void glyphsAreKeptPerFontUntilFontsChange()
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(20);
        const std::shared_ptr<SvgGlyphStore::Table> table = SvgGlyphStore::TableOf(font);
        QCOMPARE(SvgGlyphStore::TableOf(font), table);
        const SvgGlyph& made =
            table->Add('A', SvgGlyphStore::Make(font, QRawFont::fromFont(font), 'A', QStringLiteral("A")));
        QVERIFY(made.found);
        QVERIFY(!made.outline.isEmpty());
        QCOMPARE(table->Find('A'), &made);

        // Registering needs a font file at a fixed place. Without it the rest is skipped and not
        // failed; the first half of the test has been checked by then.
        QFile file(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
        if (!file.open(QIODevice::ReadOnly))
            QSKIP("no DejaVu Sans Bold file to register");
        // Qt returns -1 when it can't use the data. A registered font stays for the rest of the
        // process, so the tests after this one run with it too.
        QVERIFY(QFontDatabase::addApplicationFontFromData(file.readAll()) >= 0);
        QVERIFY(SvgGlyphStore::TableOf(font) != table);
        // The table a layout holds stays usable.
        QCOMPARE(table->Find('A'), &made);
    }

    // The solid form fills what the outline fills, its own overlaps once.
    void solidRemovesOwnOverlaps()
    {
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        path.addRect(0, 0, 10, 10);
        path.addRect(5, 0, 10, 10);
        const QPainterPath solid = SvgGlyphUnion::Solid(path);
        QCOMPARE(solid.toSubpathPolygons().size(), 1);
        QVERIFY(std::fabs(filledArea(solid) - 150.0) < 0.01);
        // A hole stays a hole.
        QPainterPath ring;
        // The ring relies on the odd-even default: the inner rectangle runs the same way round as
        // the outer one, so under the winding rule there would be no hole. The centre (5, 5) has
        // to stay outside and (1, 1), in the band, inside.
        ring.addRect(0, 0, 10, 10);
        ring.addRect(3, 3, 4, 4);
        const QPainterPath solidRing = SvgGlyphUnion::Solid(ring);
        QVERIFY(!solidRing.contains(QPointF(5, 5)));
        QVERIFY(solidRing.contains(QPointF(1, 1)));
    }

    // Squares 5 apart cover 15 by 10 = 150, 10 apart they share an edge and cover 200 in one
    // outline, 20 apart they cover 200 in two. The touching row tells a real union from outlines
    // laid side by side, which would have the same area.
    void uniteJoinsMovedSolids_data()
    {
        QTest::addColumn<double>("shift");
        QTest::addColumn<int>("outlines");
        QTest::addColumn<double>("area");
        QTest::newRow("overlapping") << 5.0 << 1 << 150.0;
        QTest::newRow("touching") << 10.0 << 1 << 200.0;
        QTest::newRow("apart") << 20.0 << 2 << 200.0;
    }

    void uniteJoinsMovedSolids()
    {
        QFETCH(double, shift);
        QFETCH(int, outlines);
        QFETCH(double, area);
        QPainterPath square;
        square.addRect(0, 0, 10, 10);
        const QPainterPath solid = SvgGlyphUnion::Solid(square);
        // One solid form is given twice with different offsets, as for a repeated letter. The sum
        // must stand at the offsets: (101, 51) is inside only if the first square was really moved
        // to (100, 50).
        const QPainterPath sum = SvgGlyphUnion::Unite({{solid, QPointF(100, 50)}, {solid, QPointF(100 + shift, 50)}});
        QCOMPARE(sum.toSubpathPolygons().size(), outlines);
        QVERIFY2(std::fabs(filledArea(sum) - area) < 0.01, qPrintable(QString::number(filledArea(sum))));
        QVERIFY(sum.contains(QPointF(101, 51)));
    }

    // The step decides whether glyphs overlap, keep whether their union can be stored, and known
    // whether an extent is expected at all. The same word at a second start but with the same step
    // asks for a stored union to be read at another place.
    void unionExtentIsTheUnionsOwn_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("rise");
        QTest::addColumn<bool>("keep");
        QTest::addColumn<bool>("known");
        QTest::newRow("apart") << "Wide" << QPointF(10.5, 20.25) << 1.2 << 0.0 << true << true;
        QTest::newRow("meeting, kept") << "ffi" << QPointF(100, 50) << 0.6 << 0.0 << true << true;
        QTest::newRow("meeting, kept again") << "ffi" << QPointF(-3.75, 812.5) << 0.6 << 0.0 << true << true;
        QTest::newRow("meeting, not kept") << "rtf" << QPointF(0, 0) << 0.5 << 1.5 << false << true;
        QTest::newRow("off the grid") << "ff" << QPointF(100.3, 50.1) << 0.6 << 0.0 << true << true;
        QTest::newRow("spaces") << "a  b c" << QPointF(7.1, -3.3) << 1.0 << 0.0 << true << true;
        QTest::newRow("at the origin") << "o" << QPointF(0, 0) << 1.0 << 0.0 << true << true;
        // Starts from a negative zero and a tiny negative number. Because the comparison is made
        // on the bits, a sign lost or gained on a zero counts as a difference.
        QTest::newRow("below zero") << "ab" << QPointF(-0.0, -1e-7) << 1.0 << -0.25 << true << true;
        // At 9e8 neighbouring doubles are 2^-23, about 1.2e-7, apart, so adding an offset rounds
        // visibly. An extent that is moved separately from the path would round in another way
        // than the path's own points.
        QTest::newRow("far") << "xo" << QPointF(9e8, -9e8) << 1.0 << 0.0 << true << true;
        // Glyphs past the union's bound are joined as they are: lines
        // (W) are read, curves (o) give no extent.
        QTest::newRow("past the union's bound, lines") << QString(kMaxSvgUnitedGlyphs + 3, QLatin1Char('W'))
                                                       << QPointF(1, 1) << 0.3 << 0.0 << true << true;
        QTest::newRow("past the union's bound, curves") << QString(kMaxSvgUnitedGlyphs + 3, QLatin1Char('o'))
                                                        << QPointF(1, 1) << 0.3 << 0.0 << true << false;
        QTest::newRow("curves beside lines") << QStringLiteral("W") + QString(kMaxSvgUnitedGlyphs + 3, QLatin1Char('o'))
                                             << QPointF(1, 1) << 0.3 << 0.0 << true << false;
    }

    // The extent the union hands out with it is what reading the union
    // gives, and so is its box, to the bit.
    void unionExtentIsTheUnionsOwn()
    {
        // The extent is worked out along with the union, without reading the result again. The
        // test reads the result after all and asks for the same numbers, so a change in how paths
        // are moved or joined has to be matched in how their extents are.
        QFETCH(QString, word);
        QFETCH(QPointF, start);
        QFETCH(double, step);
        QFETCH(double, rise);
        QFETCH(bool, keep);
        QFETCH(bool, known);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(37);
        // Twice: the second finds the unions kept.
        for (int round = 0; round < 2; ++round) {
            std::optional<SvgPathExtent::Extent> extent;
            const QPainterPath united = CSVGElementText::UniteGlyphs(pieces(font, word, start, step, rise, keep), &extent);
            QCOMPARE(extent.has_value(), known);
            // Called again without a place for the extent: asking for it must not change the
            // outline.
            QVERIFY(samePaths(united, CSVGElementText::UniteGlyphs(pieces(font, word, start, step, rise, keep))));
            if (!extent)
                continue;
            const std::optional<SvgPathExtent::Extent> read = SvgPathExtent::Of(united);
            QVERIFY(read);
            const QRectF box = united.boundingRect(), made = SvgPathExtent::Box(*extent);
            const double got[] = {extent->left, extent->top, extent->right, extent->bottom,
                                  made.x(), made.y(), made.width(), made.height()};
            const double want[] = {read->left, read->top, read->right, read->bottom,
                                   box.x(), box.y(), box.width(), box.height()};
            // The bytes are compared, so 0.0 and -0.0 differ here although == calls them equal.
            // The message prints 17 significant digits, enough to tell any two doubles apart.
            for (int i = 0; i < 8; ++i)
                QVERIFY2(std::memcmp(&got[i], &want[i], sizeof(double)) == 0,
                         qPrintable(QStringLiteral("%1: %2 for %3").arg(i).arg(got[i], 0, 'g', 17).arg(want[i], 0, 'g', 17)));
        }
    }

    // The pixel sizes 41, 43, 47 and 53 are used by no other test here, so each row begins with a
    // font whose neighbours have not been united yet. The last row puts the pens off the 1/1024
    // grid.
    void unionsOfNeighboursAreKeptPerFont_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QPointF>("start");
        QTest::addColumn<QPointF>("elsewhere");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("rise");
        QTest::addColumn<int>("pixels");
        QTest::newRow("a pair on the grid") << "ff" << QPointF(100, 50) << QPointF(-37.5, 812.25) << 0.6 << 0.0 << 41;
        QTest::newRow("three, each lower") << "rtf" << QPointF(0, 0) << QPointF(2000.125, 3.5) << 0.5 << 1.5 << 43;
        QTest::newRow("a word touching itself") << "Wave" << QPointF(10, 12) << QPointF(490, 900) << 0.7 << 0.0 << 47;
        QTest::newRow("off the grid") << "ff" << QPointF(100.3, 50.1) << QPointF(7.77, -3.01) << 0.6 << 0.0 << 53;
    }

    // A set of meeting glyphs is united once per font, neighbours and
    // distances: a layout that finds it kept gets what a union of its own
    // would make, wherever the set stands, and other distances or a
    // glyph lower are united anew.
    void unionsOfNeighboursAreKeptPerFont()
    {
        QFETCH(QString, word);
        QFETCH(QPointF, start);
        QFETCH(QPointF, elsewhere);
        QFETCH(double, step);
        QFETCH(double, rise);
        QFETCH(int, pixels);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixels);
        // The two lambdas differ only in the last argument. Without the table a piece has nowhere
        // to keep or find a union, so this one works it out each time and serves as the measure
        // for the other.
        const auto fresh = [&](QPointF at, double s, double r) {
            return CSVGElementText::UniteGlyphs(pieces(font, word, at, s, r, false));
        };
        const auto kept = [&](QPointF at, double s, double r) {
            return CSVGElementText::UniteGlyphs(pieces(font, word, at, s, r, true));
        };
        const QPainterPath made = fresh(start, step, rise);
        double apart = 0;
        // Adds up the areas of the single glyphs. The solid forms stand at the origin, which makes
        // no difference to an area.
        for (const auto& piece : pieces(font, word, start, step, rise, false))
            apart += filledArea(piece.solid);
        // If the glyphs did not overlap there would be nothing to unite and the comparisons below
        // would hold for no good reason. Another font or step might cause that, so at least one
        // square unit of overlap is asked for.
        QVERIFY2(filledArea(made) < apart - 1.0, "the glyphs do not overlap");
        // The first call makes the union and the second finds it; both must equal the one made
        // without a table.
        QVERIFY(samePaths(kept(start, step, rise), made));
        QVERIFY(samePaths(kept(start, step, rise), made));
        // Compared with a union worked out at the other place, not with the first one shifted
        // there: what counts is that a kept union gives what its own calculation would have given
        // at that spot.
        QVERIFY(samePaths(kept(elsewhere, step, rise), fresh(elsewhere, step, rise)));
        // A step of 0.6 becomes 0.72 in the first round, and each glyph lies 2 lower than before
        // in the second. The last check makes sure the outline really changed, so a kept union
        // taken for the wrong distances would be noticed twice.
        for (const auto& [s, r] : {std::pair{step * 1.2, rise}, std::pair{step, rise + 2.0}}) {
            const QPainterPath other = kept(start, s, r);
            QVERIFY(samePaths(other, fresh(start, s, r)));
            QVERIFY(!samePaths(other, made));
        }
    }

    // Moves are gathered and carried out when the glyphs are read, so the rows differ in how many
    // are waiting: one, three, three with a read after each, and more than the text is willing to
    // gather.
    void movedGlyphsReadAsMovedInTurn_data()
    {
        QTest::addColumn<int>("moves");
        QTest::addColumn<bool>("readBetween");
        QTest::newRow("one move") << 1 << false;
        QTest::newRow("three moves") << 3 << false;
        QTest::newRow("three moves, read after each") << 3 << true;
        QTest::newRow("more moves than are kept") << 40 << false;
    }

    // A text's glyphs read after moves are the glyphs moved by each in
    // turn, to the bit; glyphs set anew drop the moves before.
    void movedGlyphsReadAsMovedInTurn()
    {
        QFETCH(int, moves);
        QFETCH(bool, readBetween);
        CSVGDocument doc;
        CSVGElementText* text = importText(doc, QStringLiteral(
            "<text x=\"10\" y=\"40\" font-family=\"DejaVu Sans\" font-size=\"20\">Wavy <tspan dy=\"3\">fit</tspan></text>"));
        QVERIFY(text);
        QMap<int, QPainterPath> expected = text->GetGlyphPathMap();
        QVERIFY(expected.size() > 5);
        for (int i = 0; i < moves; ++i) {
            // The moves go round in threes: a shift, a shift with a turn and a scale, and the
            // identity. For i = 4 the turn is 30 degrees. QTransform puts later calls first, so a
            // point is scaled, then turned, then shifted.
            QTransform move = QTransform::fromTranslate(0.1 * i + 0.37, -1.3);
            if (i % 3 == 1)
                move.rotate(7.5 * i).scale(1.01, 0.97);
            else if (i % 3 == 2)
                move = QTransform();
            text->TransformGlyphPaths(move);
            // The expected glyphs are moved one step at a time. Multiplying the moves into one
            // matrix first would round differently, and the comparison with samePaths allows no
            // difference.
            for (auto it = expected.begin(); it != expected.end(); ++it)
                it.value() = move.map(it.value());
            if (readBetween) {
                const QMap<int, QPainterPath> read = text->GetGlyphPathMap();
                QCOMPARE(read.keys(), expected.keys());
                for (auto it = read.cbegin(); it != read.cend(); ++it)
                    QVERIFY(samePaths(it.value(), expected.value(it.key())));
            }
        }
        const QMap<int, QPainterPath> read = text->GetGlyphPathMap();
        QCOMPARE(read.keys(), expected.keys());
        for (auto it = read.cbegin(); it != read.cend(); ++it)
            QVERIFY(samePaths(it.value(), expected.value(it.key())));
        const QList<QPainterPath> listed = text->GetGlyphPaths();
        QCOMPARE(listed.size(), expected.size());
        QVERIFY(samePaths(listed.front(), expected.first()));

        // This move is still waiting when new glyphs are set. If it were kept, the point (1, 2)
        // would be read as (51, 52).
        text->TransformGlyphPaths(QTransform::fromTranslate(50, 50));
        QMap<int, QPainterPath> fresh;
        fresh.insert(1, QPainterPath(QPointF(1, 2)));
        text->SetGlyphPathMap(fresh);
        QVERIFY(samePaths(text->GetGlyphPathMap().value(1), fresh.value(1)));
    }

    // The rows cover what can leave a glyph without ink or without a place on the line: spaces, a
    // private-use character fonts do not draw, and a line feed.
    void layoutGlyphsStandWhereTheLayoutPutThem_data()
    {
        QTest::addColumn<QString>("characters");
        QTest::newRow("letters and spaces") << QStringLiteral("Wavy fit  go");
        QTest::newRow("a character no font draws") << QStringLiteral("ab\U0010FFFDcd");
        QTest::newRow("lines") << QStringLiteral("ab\ncd");
    }

    // The layout's glyphs read as they were laid out, before and after the
    // glyphs are moved; the placed boxes go with them.
    void layoutGlyphsStandWhereTheLayoutPutThem()
    {
        QFETCH(QString, characters);
        CSVGDocument doc;
        CSVGElementTextContent* content = importLine(doc);
        QVERIFY(content);
        content->SetText(characters.toStdWString(), false);
        // Both numbers are exact in float and in double, so no rounding is added on the way from
        // the arguments to the glyphs.
        content->LayoutGlyphs(5.5f, 7.25f);
        const QMap<int, QPainterPath> laid = content->GetGlyphPathMap();
        QVERIFY(laid.size() >= 4);
        const auto sameAsLaid = [&laid](const QMap<int, QPainterPath>& read) {
            if (read.keys() != laid.keys())
                return false;
            for (auto it = read.cbegin(); it != read.cend(); ++it) {
                if (!samePaths(it.value(), laid.value(it.key())))
                    return false;
            }
            return true;
        };
        QVERIFY(sameAsLaid(content->GetLayoutGlyphPathMap()));
        // Unites only glyphs with something in them, and starts with the first of these. Its
        // corner is what the placement below measures from, so a space must not take part.
        QRectF all;
        for (const QPainterPath& glyph : laid) {
            if (!glyph.isEmpty())
                all = all.isNull() ? glyph.boundingRect() : all.united(glyph.boundingRect());
        }
        const CSVGRect first = content->GetLayoutBoxes().value(1);
        // The glyphs are moved, yet the layout's glyphs must read as before. The layout keeps its
        // own state, and the moves apply to the placed glyphs only.
        content->TransformGlyphs(QTransform().translate(30, 40).rotate(10));
        QVERIFY(sameAsLaid(content->GetLayoutGlyphPathMap()));
        // Boxes are placed with the glyphs' corner at the origin.
        content->TransformContent(QTransform());
        // With ink beginning at (6, -8) and the first box at (5.5, -11), for example, the placed
        // box would begin at (-0.5, -3): it keeps its distance to the ink. The difference is made
        // in double and cut to float last.
        const CSVGRect placed = content->GetCharBoxes().value(1);
        QCOMPARE(placed.x, float(first.x - all.x()));
        QCOMPARE(placed.y, float(first.y - all.y()));
    }

    // In steps, 0 means one placement, 1 a second placement before the moves and 2 a second
    // placement after them. The last row has 37 moves, of which 12 are the identity; the other 25
    // turn by -7 each, 175 degrees in all, so the boxes do not come back to where they were.
    void charBoxesPlacedThenMovedInTurn_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("moves");
        QTest::newRow("placed, then moved") << 0 << 1;
        QTest::newRow("placed twice, then moved") << 1 << 1;
        QTest::newRow("placed, moved, placed again") << 2 << 1;
        QTest::newRow("moved more often than moves are kept") << 0 << 37;
    }

    // Character boxes read after a placement and moves are those read
    // after each step: the last placement places the layout's boxes, a
    // move moves the boxes placed before it.
    void charBoxesPlacedThenMovedInTurn()
    {
        // Two lines go through the same calls in two documents. One is read after every step,
        // which forces its boxes up to date; the other is left alone after the layout until the
        // end. If waiting changed anything, the two would differ.
        QFETCH(int, steps);
        QFETCH(int, moves);
        CSVGDocument doc;
        CSVGElementTextContent* read = importLine(doc);
        CSVGDocument otherDoc;
        CSVGElementTextContent* unread = importLine(otherDoc);
        QVERIFY(read && unread);
        const QTransform place = QTransform().translate(12.5, -3).rotate(20);
        const QTransform other = QTransform::fromTranslate(-40, 7.75);
        const QTransform move = QTransform().translate(3, 4).rotate(-7);
        const auto same = [](const QMap<int, CSVGRect>& a, const QMap<int, CSVGRect>& b) {
            if (a.keys() != b.keys())
                return false;
            for (auto it = a.constBegin(); it != a.constEnd(); ++it) {
                if (!it.value().Equals(b.value(it.key())))
                    return false;
            }
            return true;
        };
        QMap<int, CSVGRect> seen;
        for (CSVGElementTextContent* content : {read, unread}) {
            const bool reads = content == read;
            content->SetText(L"Wavy fit", false);
            content->LayoutGlyphs(5.5f, 7.25f);
            const QMap<int, CSVGRect> laid = content->GetCharBoxes();
            content->TransformContent(place);
            if (reads)
                seen = content->GetCharBoxes();
            if (steps == 1) {
                content->TransformContent(other);
                if (reads)
                    seen = content->GetCharBoxes();
            }
            for (int i = 0; i < moves; ++i) {
                // Every third move is the identity, which must leave the boxes as they are and not
                // put them back to the layout's.
                content->TransformGlyphs(i % 3 == 2 ? QTransform() : move);
                if (reads) {
                    const QMap<int, CSVGRect> moved = content->GetCharBoxes();
                    QVERIFY(!same(moved, laid));
                    if (i == 0)
                        QVERIFY(!same(moved, seen));
                }
            }
            // A placement begins again from the layout's boxes, so the moves made before it no
            // longer show in the result.
            if (steps == 2)
                content->TransformContent(other);
        }
        QVERIFY(same(unread->GetCharBoxes(), read->GetCharBoxes()));
        QCOMPARE(unread->GetCaretRect(3).x, read->GetCaretRect(3).x);
    }

    // The moves are counted so that some rows stay below and some go above what a line gathers,
    // and one row reads the outline in the middle, so that part of the moves is already carried
    // out when the rest arrive.
    void lineGlyphsJoinIntoTheLineOutline_data()
    {
        QTest::addColumn<QString>("characters");
        QTest::addColumn<int>("moves");
        QTest::addColumn<bool>("readBetween");
        QTest::newRow("letters and spaces") << QStringLiteral("Wavy fit  go") << 0 << false;
        QTest::newRow("letters, moved three times") << QStringLiteral("Wavy fit  go") << 3 << false;
        QTest::newRow("lines, moved more often than moves are kept") << QStringLiteral("ab\ncd") << 20 << false;
        QTest::newRow("read halfway, then moved on") << QStringLiteral("Wavy fit  go") << 6 << true;
        QTest::newRow("a box no font draws, moved") << QStringLiteral("a\U0010FFFDb") << 3 << false;
    }

    // A line's glyphs, read where the layout and the moves put them, are
    // the pieces of the line's outline, which the layout joined from the
    // glyphs it placed and each move moved whole.
    void lineGlyphsJoinIntoTheLineOutline()
    {
        QFETCH(QString, characters);
        QFETCH(int, moves);
        QFETCH(bool, readBetween);
        CSVGDocument doc;
        CSVGElementTextContent* content = importLine(doc);
        QVERIFY(content);
        content->SetText(characters.toStdWString(), false);
        content->LayoutGlyphs(5.5f, 7.25f);
        for (int i = 0; i < moves; ++i) {
            // Even steps shift by (4, 1) and turn by 3.5 * i degrees, odd ones only shift. For i =
            // 2 the turn is 7 degrees. Turning makes every coordinate inexact, so glyphs and
            // outline agree only when both take the same steps.
            content->TransformGlyphs(i % 2 ? QTransform::fromTranslate(0.3 * i, -1.7)
                                           : QTransform().translate(4, 1).rotate(3.5 * i));
            if (readBetween && i == moves / 2)
                QVERIFY(!content->GetPainterPath().isEmpty());
        }
        const QMap<int, QPainterPath> glyphs = content->GetGlyphPathMap();
        QVERIFY(glyphs.size() >= 3);
        // A QMap runs through its values in the order of the keys, so the glyphs are joined in the
        // order of the characters, as in the line's own outline.
        const QPainterPath joined = SvgTightPath::Join(std::vector<QPainterPath>(glyphs.cbegin(), glyphs.cend()));
        // The box, read first, is the outline's (with the stroke around it).
        const CSVGRect box = content->GetBBox();
        const QRectF ink = joined.boundingRect();
        QVERIFY(!ink.isEmpty());
        // The box may reach up to 2 units beyond the ink for the stroke, and may fall short of it
        // by no more than 1e-3, which covers the rounding of the float box.
        QVERIFY2(box.x <= ink.left() + 1e-3 && box.x >= ink.left() - 2 && box.x + box.width >= ink.right() - 1e-3
                     && box.x + box.width <= ink.right() + 2,
                 qPrintable(QStringLiteral("%1 %2").arg(box.x).arg(box.width)));
        QCOMPARE(exactly(joined), exactly(content->GetPainterPath()));
        QCOMPARE(exactly(joined), exactly(content->OutlinePath()));
    }

    void unionAboutTheFirstGlyphDrawsTheSame_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("pixels");
        QTest::newRow("a pair") << "ff" << 0.6 << 11;
        QTest::newRow("a word touching itself") << "Wavy" << 0.8 << 14;
        QTest::newRow("overlapping much") << "gjpqy" << 0.4 << 9;
        QTest::newRow("large") << "AVAT" << 0.7 << 120;
    }

    // Glyphs on the grid are united about the first one's pen position;
    // the outline is the one united where they stand, to the grid's unit
    // (Clipper's own intersections may round the other way far out).
    void unionAboutTheFirstGlyphDrawsTheSame()
    {
        QFETCH(QString, word);
        QFETCH(double, step);
        QFETCH(int, pixels);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(pixels);
        for (int k = 0; k < 200; ++k) {
            // The starts run from x = -3000 to about 16365, in steps rounded to 1/64. That is 16
            // units of the 1/1024 grid, so with the rounded advances every pen position is on the
            // grid, which is the condition for uniting about the first glyph.
            const QPointF start(std::round((k * 97.31 - 3000) * 64) / 64, std::round((k * 13.7 + 4.5) * 64) / 64);
            const std::vector<CSVGElementText::GlyphPiece> set = pieces(font, word, start, step, 0.0, false);
            std::vector<std::pair<QPainterPath, QPointF>> solids;
            // Here the solid forms are given with their full pen positions, so this union is
            // worked out far from the origin, while UniteGlyphs below works near it and moves the
            // result.
            for (const auto& piece : set)
                solids.emplace_back(piece.solid, piece.at);
            const QPainterPath inPlace = SvgGlyphUnion::Unite(solids);
            const QPainterPath about = CSVGElementText::UniteGlyphs(set);
            // The count has to agree before the elements are compared in pairs: a point more or
            // less on one side would set all later pairs off against each other.
            QCOMPARE(about.elementCount(), inPlace.elementCount());
            double most = 0;
            for (int i = 0; i < about.elementCount(); ++i) {
                const QPainterPath::Element a = about.elementAt(i), b = inPlace.elementAt(i);
                QCOMPARE(a.type, b.type);
                most = std::max({most, std::fabs(a.x - b.x), std::fabs(a.y - b.y)});
            }
            QVERIFY2(most <= 1.0 / 1024, qPrintable(QString::number(most * 1024)));
        }
    }

    // The four rows lead to different ends: glyphs that stay apart, glyphs that are united from
    // ready solid forms, glyphs whose solid forms have to be made first, and more glyphs than are
    // united at all.
    void glyphsAtTheOriginUniteAsPlacedOnes_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<double>("step");
        QTest::addColumn<bool>("withSolids");
        QTest::newRow("apart") << QStringLiteral("i l i") << 1.5 << true;
        QTest::newRow("meeting on the grid") << QStringLiteral("WAVE") << 0.7 << true;
        QTest::newRow("meeting, without solid forms") << QStringLiteral("WAVE") << 0.7 << false;
        // More glyphs meeting than are united: they are appended as they stand.
        QTest::newRow("past the union's bound") << QString(kMaxSvgUnitedGlyphs + 3, QLatin1Char('W')) << 0.3 << true;
    }

    // Pieces whose paths stand at the origin, to be moved by their pen
    // positions, unite to the very outline their placed paths do.
    void glyphsAtTheOriginUniteAsPlacedOnes()
    {
        QFETCH(QString, word);
        QFETCH(double, step);
        QFETCH(bool, withSolids);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(14);
        std::vector<CSVGElementText::GlyphPiece> placed = pieces(font, word, QPointF(20.5, 31.25), step, 0.0, true);
        std::vector<CSVGElementText::GlyphPiece> atOrigin = placed;
        for (size_t i = 0; i < placed.size(); ++i) {
            if (!withSolids)
                placed[i].solid = atOrigin[i].solid = QPainterPath();
            // Moves the path back by its pen position and sets the flag that says so. The two go
            // together: with the flag and a placed path the glyph would land at twice its pen
            // position. Placed() must give the original path back to the bit, which the next check
            // asks for.
            atOrigin[i].path = placed[i].path.translated(-placed[i].at);
            atOrigin[i].pathAtOrigin = true;
            QCOMPARE(exactly(atOrigin[i].Placed()), exactly(placed[i].path));
        }
        QCOMPARE(exactly(CSVGElementText::UniteGlyphs(atOrigin)), exactly(CSVGElementText::UniteGlyphs(placed)));
    }

    // The third row holds characters above the surrogate range D800 to DFFF but inside the basic
    // plane, which must not be taken for halves of a pair. The fourth has real pairs: six QChars
    // that make four characters.
    void charactersAreTheirCodePoints_data()
    {
        QTest::addColumn<QString>("characters");
        QTest::newRow("latin") << QStringLiteral("Az~ \u00e9\u00ff");
        QTest::newRow("han and hangul") << QStringLiteral("\u65e5\u672c\uac00");
        QTest::newRow("beyond the surrogates") << QStringLiteral("\ue000\uff21\ufffd");
        QTest::newRow("outside the plane") << QStringLiteral("a\U0001F600b\U00020000");
        QTest::newRow("lines") << QStringLiteral("a\nb\n");
        QTest::newRow("about the end of ASCII") << QStringLiteral("\t\u007e\u007f\u0080\u00a0");
    }

    // A layout's characters are one per code point, each as UCS-4 makes it.
    void charactersAreTheirCodePoints()
    {
        QFETCH(QString, characters);
        CSVGDocument doc;
        CSVGElementTextContent* content = importLine(doc);
        QVERIFY(content);
        content->SetText(characters.toStdWString(), false);
        content->LayoutGlyphs(0, 0);
        const QVector<uint> points = characters.toUcs4();
        const QMap<int, QString> map = content->GetCharMap();
        QCOMPARE(map.size(), points.size());
        // The keys begin at 1, so character i of the list is looked up as i + 1.
        for (int i = 0; i < points.size(); ++i)
            QCOMPARE(map.value(i + 1), QString::fromUcs4(&points[i], 1));
        // The layout has one box more than it has characters. "a\nb\n" has four characters and
        // five boxes, so code that runs over the boxes must not take their number for the number
        // of characters.
        QCOMPARE(content->GetLayoutBoxes().size(), points.size() + 1);
    }

    // In the row with combining marks an accent counts as a character of its own, so its three
    // letters and four marks make seven. The edited rows set another text on the first line; the
    // one that empties it leaves a line with no character to ask for.
    void eachLinesCharactersReadAlike_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("edits");     // the first line's text set anew and laid out again
        QTest::addColumn<QString>("edited");
        QTest::addColumn<double>("curvature");
        QTest::addColumn<bool>("moves");
        const auto text = [](const QString& inner) {
            return QStringLiteral("<text x='10' y='40' font-family='DejaVu Sans' font-size='20'>%1</text>").arg(inner);
        };
        const QString tspans = text(QStringLiteral(
            "<tspan x='10' dy='24'>ab c</tspan><tspan x='10' dy='24'>d\U0001F600e</tspan><tspan x='10' dy='24'>fg</tspan>"));
        QTest::newRow("plain") << text(QStringLiteral("Hello world")) << false << QString() << 0.0 << false;
        QTest::newRow("tspans") << tspans << false << QString() << 0.0 << false;
        QTest::newRow("beyond the plane") << text(QStringLiteral("a\U0001F600b\U00020000c")) << false << QString() << 0.0
                                          << false;
        QTest::newRow("combining marks") << text(QStringLiteral("e\u0301a\u0308o\u0302\u0323")) << false << QString()
                                         << 0.0 << false;
        QTest::newRow("empty") << text(QString()) << false << QString() << 0.0 << false;
        QTest::newRow("emptied") << text(QStringLiteral("abc")) << true << QString() << 0.0 << false;
        QTest::newRow("spaces") << text(QStringLiteral("a b")) << true << QStringLiteral("  a \u00a0 b  ") << 0.0
                                << false;
        QTest::newRow("curved") << text(QStringLiteral("Curved line")) << false << QString() << 40.0 << false;
        QTest::newRow("curved tspans") << tspans << false << QString() << -30.0 << false;
        QTest::newRow("curved lines") << text(QStringLiteral("ab")) << true << QStringLiteral("a\nb\n") << 40.0 << false;
        QTest::newRow("moved") << tspans << false << QString() << 0.0 << true;
        QTest::newRow("moved lines") << text(QStringLiteral("ab")) << true << QStringLiteral("a\nb\nc") << 0.0 << true;
        QTest::newRow("inserted and deleted") << text(QStringLiteral("abcdef")) << true
                                              << QStringLiteral("aXb\U0001F600ef") << 0.0 << true;
        QTest::newRow("curved after an edit") << text(QStringLiteral("abcdef")) << true
                                              << QStringLiteral("a\u0301bX\U00020000f") << 25.0 << true;
    }

    // What a line answers of its characters, one at a time or as a map,
    // is the code points of its laid-out text; a line feed is a caret of
    // no width and keeps a line from curving.
    void eachLinesCharactersReadAlike()
    {
        QFETCH(QString, body);
        QFETCH(bool, edits);
        QFETCH(QString, edited);
        QFETCH(double, curvature);
        QFETCH(bool, moves);
        CSVGDocument doc;
        CSVGElementText* text = importText(doc, body);
        QVERIFY(text);
        QList<CSVGElementTextContent*> lines;
        for (CSVGElement* child : text->GetChildren()) {
            if (auto* content = dynamic_cast<CSVGElementTextContent*>(child))
                lines.append(content);
        }
        if (edits) {
            QVERIFY(!lines.isEmpty());
            lines.first()->SetText(edited.toStdWString(), false);
            // The text is laid out again right after it is set, because the answers checked below
            // come from the layout. The comparison of GetLayoutText with GetText rests on this.
            lines.first()->LayoutGlyphs(10, 40);
        }
        if (curvature != 0.0)
            text->SetCurvature(float(curvature));
        if (moves) {
            for (CSVGElementTextContent* content : qAsConst(lines))
                content->TransformContent(QTransform().translate(7, -3).rotate(15));
        }

        QMap<int, QString> all;
        for (CSVGElementTextContent* content : qAsConst(lines)) {
            const QVector<uint> points = QString::fromStdWString(content->GetText()).toUcs4();
            QCOMPARE(content->GetCharCount(), points.size());
            QCOMPARE(content->GetLayoutText(), content->GetText());
            QMap<int, QString> expected;
            for (int i = 0; i < points.size(); ++i)
                expected.insert(i + 1, QString::fromUcs4(&points[i], 1));
            QCOMPARE(content->GetCharMap(), expected);
            // Runs from -1 to one past the end. Index 0 and the two outer ones are no characters
            // and must answer with an empty string, which is also what the map gives for a key it
            // does not have.
            for (int index = -1; index <= points.size() + 1; ++index)
                QCOMPARE(content->GetCharAt(index), expected.value(index));
            // Each line counts from 1, and insert replaces what is there. With two lines "ab" and
            // "c", character 1 ends up as "c" and character 2 stays "b"; CollectCharData is
            // expected to merge them in the same way.
            for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
                all.insert(it.key(), it.value());

            const QMap<int, CSVGRect> boxes = content->GetCharBoxes();
            for (auto it = boxes.constBegin(); it != boxes.constEnd(); ++it) {
                const bool feed = expected.value(it.key()) == QLatin1String("\n");
                // A line feed has a place for the caret but no width there, whatever the width of
                // its box. Any other character gives the caret rectangle the width of its box.
                QCOMPARE(content->GetCaretRect(it.key()).width, feed ? 0.0f : it.value().width);
            }

            // The curved glyphs: every empty glyph as it is, and each other
            // character with a glyph, box and origin; none on several lines.
            QList<int> curvedKeys;
            const bool curves = curvature != 0.0 && !expected.values().contains(QStringLiteral("\n"));
            if (curves) {
                const QMap<int, QPainterPath> glyphs = content->GetLayoutGlyphPathMap();
                for (auto it = glyphs.constBegin(); it != glyphs.constEnd(); ++it) {
                    const int index = it.key();
                    // An empty glyph passes at once. One with ink also needs a character, a box
                    // and an origin under the same index, since without these it can't be set on
                    // the arc.
                    if (it.value().isEmpty() || (expected.contains(index) && content->GetLayoutBoxes().contains(index)
                                                 && content->GetOriginMap().contains(index)))
                        curvedKeys.append(index);
                }
            }
            QCOMPARE(content->GetCurvedGlyphPathMap().keys(), curvedKeys);
            QCOMPARE(content->GetCurveArc().valid, curves && !curvedKeys.isEmpty());
        }
        QCOMPARE(text->CollectCharData(), all);
    }

    // Outlines beyond the grid are put together, not united, and nothing
    // breaks on numbers that are none.
    void uniteOfHugeOrBrokenOutlinesAppends_data()
    {
        QTest::addColumn<double>("at");
        QTest::newRow("huge") << 1e300;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    }

    // Each row name is also the kind handed to pathsOf, so the two lists of names must be kept the
    // same.
    void keptPathsHoldTheSameElements_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"closed rects", "open lines", "an empty path between", "a trailing lone move",
                                 "curves, winding", "a glyph"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    // A join holds what adding each path in turn gives, a copy what its
    // path holds, whatever room the paths had.
    void keptPathsHoldTheSameElements()
    {
        QFETCH(QString, kind);
        const std::vector<QPainterPath> paths = pathsOf(kind);
        // Adding path by path is the measure, with all that Qt's addPath does: it skips empty
        // paths, drops a trailing move before adding, and leaves the fill rule of the path it adds
        // to.
        QPainterPath added;
        for (const QPainterPath& path : paths)
            added.addPath(path);
        QVERIFY(samePaths(SvgTightPath::Join(paths), added));
        // A line drawn next starts with a move after a closed path, as after adding.
        QPainterPath joined = SvgTightPath::Join(paths);
        // Drawing on also shows that the joined path remembers where its last subpath began and
        // whether it was closed. Equal elements alone would not show that, and the path has to
        // grow beyond the room it was made with.
        joined.lineTo(123.5, 77.25);
        added.lineTo(123.5, 77.25);
        QVERIFY(samePaths(joined, added));
        // A join of one path is compared with that path added to an empty one, not with the path
        // itself. For the winding kind they differ: the sum has the odd-even default, while Copy
        // keeps the rule of its source.
        QPainterPath one;
        one.addPath(paths.front());
        QVERIFY(samePaths(SvgTightPath::Join({paths.front()}), one));
        for (const QPainterPath& path : paths)
            QVERIFY(samePaths(SvgTightPath::Copy(path), path));
        QVERIFY(SvgTightPath::Join({}).isEmpty());
    }

    void glyphsMeetingThroughOthersUniteAsOneSet_data()
    {
        // Squares of side 10 at these corners, in this order; the sets
        // expected, each in the order of its first square.
        QTest::addColumn<QVector<QPointF>>("corners");
        QTest::addColumn<QVector<QVector<int>>>("sets");
        // Square a covers x 0 to 10, b 8 to 18 and c 16 to 26. So a and c do not meet, but both
        // meet b, and the three are one set. The one called below shares columns with a and b but
        // begins at y 30, past their lower edges at 10 and 12.
        const QPointF a(0, 0), b(8, 2), c(16, 0), far(100, 0), below(8, 30);
        QTest::newRow("left to right") << QVector<QPointF>{a, b, c, far} << QVector<QVector<int>>{{0, 1, 2}, {3}};
        QTest::newRow("right to left") << QVector<QPointF>{far, c, b, a} << QVector<QVector<int>>{{0}, {1, 2, 3}};
        // When c arrives nothing links it to a; b comes last and meets both. Two sets already
        // begun have to become one, under the place of the earlier square.
        QTest::newRow("the link last") << QVector<QPointF>{far, a, c, b} << QVector<QVector<int>>{{0}, {1, 2, 3}};
        QTest::newRow("above and below apart")
            << QVector<QPointF>{a, below, b} << QVector<QVector<int>>{{0, 2}, {1}};
        QTest::newRow("corners touching") << QVector<QPointF>{QPointF(10, 10), a} << QVector<QVector<int>>{{0, 1}};
        QTest::newRow("one far beyond any number")
            << QVector<QPointF>{c, QPointF(std::numeric_limits<double>::infinity(), 0), a, b}
            << QVector<QVector<int>>{{0, 2, 3}, {1}};
        // The left edges are all 0, so an order by x says nothing. By y the squares cover 0 to 10,
        // 30 to 40, 10 to 20 and 40 to 50: the first touches the third and the second the fourth.
        QTest::newRow("equal left edges")
            << QVector<QPointF>{a, QPointF(0, 30), QPointF(0, 10), QPointF(0, 40)}
            << QVector<QVector<int>>{{0, 2}, {1, 3}};
        // As many as are tested pair by pair, each one left of the one before.
        QVector<QPointF> leftwards;
        QVector<int> all;
        for (int k = 0; k < 64; ++k) {
            // The first square is at x 504 and each next one is 8 further left, overlapping the
            // one before by 2. The whole chain hangs together only through neighbours, and in the
            // order given each square comes to the left of all earlier ones.
            leftwards.append(QPointF(8.0 * (63 - k), k % 2 ? 3.0 : 0.0));
            all.append(k);
        }
        QTest::newRow("a full line, right to left") << leftwards << QVector<QVector<int>>{all};
        // Two lines, the second from the left again, meeting the first at its end.
        QVector<QPointF> twoLines;
        for (int k = 0; k < 20; ++k)
            twoLines.append(QPointF(8.0 * k, 0));
        // The squares of the second line are 9 apart at y 40 and overlap by 1. The very last is
        // put at (150, 9) instead: it covers y 9 to 19 and so overlaps the end of the first line,
        // 152 to 162 at y 0 to 10, but lies clear of its own line.
        for (int k = 0; k < 20; ++k)
            twoLines.append(k == 19 ? QPointF(150, 9) : QPointF(9.0 * k, 40));
        QVector<int> firstLine, secondLine;
        for (int k = 0; k < 20; ++k)
            firstLine.append(k);
        // The last square, number 39, goes with the first line, so the second set ends at 38.
        firstLine.append(39);
        for (int k = 20; k < 39; ++k)
            secondLine.append(k);
        QTest::newRow("two lines, the second's last reaching the first")
            << twoLines << QVector<QVector<int>>{firstLine, secondLine};
        // More than are tested pair by pair, apart but for two pairs whose
        // corners touch.
        QVector<QPointF> spread;
        QVector<QVector<int>> spreadSets;
        for (int k = 0; k < 64; ++k) {
            spread.append(QPointF(20.0 * k, 0));
            spreadSets.append(QVector<int>{k});
        }
        spread << QPointF(10, 10) << QPointF(20.0 * 63 + 10, -10);
        spreadSets.first().append(64);
        spreadSets.last().append(65);
        QTest::newRow("corners touching among many") << spread << spreadSets;
    }

    // Glyphs whose boxes meet, directly or through others, are united as
    // one set whatever the order they come in; the others are apart.
    void glyphsMeetingThroughOthersUniteAsOneSet()
    {
        QFETCH(QVector<QPointF>, corners);
        QFETCH(QVector<QVector<int>>, sets);
        std::vector<CSVGElementText::GlyphPiece> pieces;
        for (const QPointF& corner : corners) {
            QPainterPath square;
            square.addRect(QRectF(corner, QSizeF(10, 10)));
            // Pieces with neither a solid form nor a table nor an extent, so UniteGlyphs has to
            // make the solid forms itself and can keep nothing. The pen position is zero because
            // the squares already stand at their corners.
            pieces.push_back({square, QPainterPath(), QPointF(), square.boundingRect(), nullptr, 0, false, std::nullopt});
        }
        std::vector<QPainterPath> parts;
        for (const QVector<int>& set : sets) {
            // The expected outline is put together set by set: a single square becomes its solid
            // form, more are united, and the results are joined in the order of the sets. As
            // samePaths compares element by element, the order of the sets counts as well as their
            // members.
            if (set.size() == 1) {
                parts.push_back(SvgGlyphUnion::Solid(pieces[size_t(set.front())].path));
                continue;
            }
            std::vector<std::pair<QPainterPath, QPointF>> solids;
            for (int i : set)
                solids.emplace_back(SvgGlyphUnion::Solid(pieces[size_t(i)].path), QPointF());
            parts.push_back(SvgGlyphUnion::Unite(solids));
        }
        QVERIFY(samePaths(CSVGElementText::UniteGlyphs(pieces), SvgTightPath::Join(parts)));
    }

    void uniteOfHugeOrBrokenOutlinesAppends()
    {
        QFETCH(double, at);
        QPainterPath square;
        square.addRect(0, 0, 10, 10);
        const QPainterPath solid = SvgGlyphUnion::Solid(square);
        const QPainterPath sum = SvgGlyphUnion::Unite({{solid, QPointF()}, {solid, QPointF(at, 0)}});
        // Twice the elements of one square means that both outlines are there and neither was
        // united with the other.
        QCOMPARE(sum.elementCount(), 2 * solid.elementCount());
        QPainterPath far;
        far.addRect(at, 0, 10, 10);
        QCOMPARE(SvgGlyphUnion::Solid(far).elementCount(), far.elementCount());
    }

    // The rows end in different layouts: empty glyphs between inked ones, several lines, a
    // transform of the text's own, a curve, and a move after the layout. In the last row the turn
    // makes any difference in the order of the steps visible.
    void outlineIsItsGlyphsPutTogether_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QTransform>("move");
        QTest::newRow("plain line") << QStringLiteral("<text x='10' y='40' font-size='20'>plain line</text>")
                                    << QTransform();
        QTest::newRow("spaces and a box no font draws")
            << QStringLiteral("<text x='3' y='9' font-family='DejaVu Sans' font-size='12'>a  \U0010FFFD b </text>")
            << QTransform();
        QTest::newRow("tspan lines") << QStringLiteral(
            "<text x='10' y='20' font-size='12'><tspan x='10' dy='14'>a b</tspan><tspan x='30' dy='14' "
            "font-weight='bold'>ac </tspan></text>") << QTransform();
        // Since 0.8 * 0.8 + 0.6 * 0.6 = 1, this matrix turns by about 37 degrees and shifts, and
        // leaves the size of the text as it is.
        QTest::newRow("turned and scaled") << QStringLiteral(
            "<text x='5' y='30' font-size='16' transform='matrix(0.8 0.6 -0.6 0.8 40 -3)'>turned</text>")
                                           << QTransform();
        QTest::newRow("curved") << QStringLiteral(
            "<text x='20' y='30' text-curvature='40' font-size='12'>curved line of text</text>") << QTransform();
        QTest::newRow("moved") << QStringLiteral(
            "<text x='10' y='20' font-size='12'>moved <tspan dy='5'>on</tspan></text>")
                               << QTransform().translate(7.25, -3.5).rotate(12);
    }

    // A text laid out without uniting its glyphs (and moved) reads its
    // glyphs, each placed and moved, as the pieces its outline holds in
    // turn; an empty glyph adds nothing.
    void outlineIsItsGlyphsPutTogether()
    {
        QFETCH(QString, body);
        QFETCH(QTransform, move);
        CSVGDocument doc;
        CSVGElementText* text = importText(doc, body);
        QVERIFY(text);
        // The layout is done once more without uniting. After a normal import overlapping glyphs
        // have become one outline, which could not be put together again from the single glyphs.
        text->UpdateLayoutTransform(false, false);
        if (!move.isIdentity())
            doc.MoveTextAndBound(move, text);
        QPainterPath joined;
        // Glyphs are added in order with addPath, which passes over empty ones, so a space leaves
        // no trace in the sum.
        for (const QPainterPath& glyph : text->GetGlyphPaths())
            joined.addPath(glyph);
        QVERIFY(!joined.isEmpty());
        QCOMPARE(exactly(text->OutlinePath()), exactly(joined));
    }

    // In the first two rows the total transform equals the move, and the text of one can serve for
    // the other; in the row with its own matrix it can't. The fractions past four decimals and the
    // negative zeros are there because their written form depends on how a number is formatted.
    void movedTextWritesItsTotalTransform_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QTransform>("move");
        QTest::newRow("moved, the total is the move")
            << QStringLiteral("<text x='10' y='20' font-size='12'>moved</text>") << QTransform::fromTranslate(4.5, -2);
        QTest::newRow("moved by a fraction past four decimals")
            << QStringLiteral("<text x='10' y='20' font-size='12'>moved <tspan dy='5'>on</tspan></text>")
            << QTransform::fromTranslate(0.123456, -7.00004);
        QTest::newRow("turned and scaled, the total is not the move") << QStringLiteral(
            "<text x='5' y='30' font-size='16' transform='matrix(0.8 0.6 -0.6 0.8 40 -3)'>turned</text>")
                                                                     << QTransform::fromTranslate(3, 1);
        QTest::newRow("turned by the move") << QStringLiteral("<text x='10' y='20' font-size='12'>moved</text>")
                                            << QTransform().translate(7.25, -3.5).rotate(12);
        QTest::newRow("moved by nothing, negative zero")
            << QStringLiteral("<text x='10' y='20' font-size='12'>still</text>") << QTransform::fromTranslate(-0.0, -0.0);
    }

    // A moved text writes the matrix text of its total transform, and of
    // its move, on itself and on its lines, whether the two are the same
    // or not.
    void movedTextWritesItsTotalTransform()
    {
        QFETCH(QString, body);
        QFETCH(QTransform, move);
        CSVGDocument doc;
        CSVGElementText* text = importText(doc, body);
        QVERIFY(text);
        // Both expected texts are read from the transforms after the move, so the test ties the
        // attributes to the state the text is in, whatever formatting the matrix uses.
        doc.MoveTextAndBound(move, text);
        const auto written = [](const CSVGElement* e, const wchar_t* name) {
            return QString::fromStdWString(e->GetAttribute(name));
        };
        const QString total = QString::fromStdWString(text->GetTotalMatrix().ToString());
        const QString translate =
            QString::fromStdWString(g_svgUtil.QTransformToMatrix(text->GetTranslateTransform()).ToString());
        QCOMPARE(written(text, L"transform"), total);
        QCOMPARE(written(text, L"translate-transform"), translate);
        // The children carry the text's total as their transform, whether they are lines or
        // tspans, so a move that wrote only to the text would leave them behind.
        for (CSVGElement* child : text->GetChildren())
            QCOMPARE(written(child, L"transform"), total);
    }

    // The rows take different ways to a font: a default family, a size and weight set on a tspan,
    // a size in points with italics, and texts that are turned or curved after the layout.
    void layoutKeepsItsFontsAscent_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("plain line") << QStringLiteral("<text x='10' y='40' font-size='20'>plain</text>");
        QTest::newRow("tspan lines") << QStringLiteral(
            "<text x='10' y='20' font-size='12'><tspan x='10' dy='14'>ab</tspan><tspan font-weight='bold' "
            "font-size='31'>ac</tspan></text>");
        QTest::newRow("points, italic") << QStringLiteral(
            "<text x='5' y='30' font-size='9pt' font-style='italic' font-family='serif'>slanted</text>");
        QTest::newRow("turned and scaled") << QStringLiteral(
            "<text x='5' y='30' font-size='16' transform='matrix(0.8 0.6 -0.6 0.8 40 -3)'>turned</text>");
        QTest::newRow("curved") << QStringLiteral(
            "<text x='20' y='30' text-curvature='40' font-size='12'>curved line of text</text>");
    }

    // Each line's layout keeps the ascent its font has, until its style is
    // read again.
    void layoutKeepsItsFontsAscent()
    {
        QFETCH(QString, body);
        CSVGDocument doc;
        CSVGElementText* text = importText(doc, body);
        QVERIFY(text);
        // The text is moved before anything is checked, so the kept ascent has to outlast a move.
        // A move changes no font and must not throw it away.
        doc.MoveTextAndBound(QTransform::fromTranslate(4.5, -2), text);
        std::vector<CSVGElement*> all;
        text->CollectSubtree(all, false);
        int lines = 0;
        for (CSVGElement* element : all) {
            auto* content = dynamic_cast<CSVGElementTextContent*>(element);
            if (!content)
                continue;
            ++lines;
            const std::optional<double> ascent = content->GetLayoutAscent();
            QVERIFY(ascent);
            QCOMPARE(*ascent, QFontMetricsF(content->MakeFont()).ascent());
            // Reading the style may give the line another font, so the ascent kept for the old one
            // has to go. Otherwise a line that became larger would be placed by the smaller
            // ascent.
            content->ReadFontStyle();
            QVERIFY(!content->GetLayoutAscent());
        }
        // Without this a text whose lines were not found would pass, since every other check
        // stands inside the loop.
        QVERIFY(lines > 0);
    }

    void importedTextsWriteTheirBoxesAndMoves_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("one line") << QStringLiteral("<text x='10' y='40' font-size='20'>plain</text>");
        QTest::newRow("tspan lines") << QStringLiteral(
            "<text x='10' y='20' font-size='12'><tspan x='10' dy='14'>ab</tspan><tspan x='30' dy='14'>ac</tspan></text>");
        QTest::newRow("turned and scaled") << QStringLiteral(
            "<text x='5' y='30' font-size='16' transform='matrix(0.8 0.6 -0.6 0.8 40 -3)'>turned</text>");
        QTest::newRow("curved") << QStringLiteral(
            "<text x='20' y='30' text-curvature='40' font-size='12'>curved line of text</text>");
        // This text brings a rect-x and a rect-y of its own. They must be replaced by the box of
        // the layout like those of any other text.
        QTest::newRow("working form") << QStringLiteral(
            "<text x='20' y='50' rect-x='20' rect-y='40' font-size='10'>kept working form</text>");
    }

    // An imported text's box texts are its box, on the text and its
    // children alike, and each line keeps its own move; the load marks
    // them.
    void importedTextsWriteTheirBoxesAndMoves()
    {
        QFETCH(QString, body);
        CSVGDocument doc;
        CSVGElementText* text = importText(doc, body);
        QVERIFY(text);
        const QRectF box = text->GetBoundRect();
        QVERIFY(!box.isEmpty());
        // The box is held in double and written after a cut to float. The expected texts take the
        // same way, because formatting the double itself could give other last digits.
        const std::wstring expected[] = {g_svgUtil.FormatNumber(float(box.x())), g_svgUtil.FormatNumber(float(box.y())),
                                         g_svgUtil.FormatNumber(float(box.width())),
                                         g_svgUtil.FormatNumber(float(box.height()))};
        const wchar_t* const names[] = {L"rect-x", L"rect-y", L"rect-width", L"rect-height"};
        std::vector<CSVGElement*> all;
        text->CollectSubtree(all, true);
        QVERIFY(all.size() > 1);
        for (CSVGElement* element : all) {
            // The text passes its box to its own children.
            if (element == text || element->GetParent() == text) {
                // Only the text and its direct children are asked for the box. The lines inside a
                // tspan are visited as well, but just for their move and their mark of change.
                for (int i = 0; i < 4; ++i)
                    QCOMPARE(QString::fromStdWString(element->GetAttribute(names[i])),
                             QString::fromStdWString(expected[i]));
            }
            auto* shape = dynamic_cast<CSVGElementShape*>(element);
            QVERIFY(shape);
            QCOMPARE(QString::fromStdWString(element->GetAttribute(L"translate-transform")),
                     QString::fromStdWString(g_svgUtil.QTransformToMatrix(shape->GetTranslateTransform()).ToString()));
            QVERIFY(element->IsChanged());
        }
        QVERIFY(doc.IsModified());
    }

    // The offset is the distance expected between the boxes of the copy and the original. In the
    // second row the later group's 5 and the use's -7 make -2. The move of the group around the
    // original, (1 1) there and (2 3) in the first row, does not enter.
    void loadedTextsAndTheirUsesWriteTheirBoxes_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("in a moved group")
            << QStringLiteral("<g transform='translate(2 3)'><text id='a' x='10' y='20' font-size='12'>used text</text>"
                              "</g><use xlink:href='#a' x='30' y='50'/>")
            << QPointF(30, 50);
        QTest::newRow("tspan lines, used from a later group")
            << QStringLiteral("<g transform='translate(1 1)'><text id='a' x='10' y='20' font-size='9'><tspan>ab</tspan>"
                              "<tspan dy='4' font-weight='bold'>cd</tspan></text></g>"
                              "<g transform='translate(5 0)'><use xlink:href='#a' x='-7' y='60'/></g>")
            << QPointF(-2, 60);
        QTest::newRow("turned") << QStringLiteral(
            "<text id='a' x='10' y='20' font-size='12' transform='rotate(20)'>turned</text><use xlink:href='#a' y='80'/>")
                                << QPointF(0, 80);
    }

    // A use of a text, copied from the text while the load places the
    // design, lays out as the text does and stands where the use puts it;
    // each text and its lines end with its box's texts.
    void loadedTextsAndTheirUsesWriteTheirBoxes()
    {
        QFETCH(QString, body);
        QFETCH(QPointF, offset);
        CSVGDocument doc;
        const QString text = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>")
                             + body + QStringLiteral("</svg>");
        QVERIFY(doc.NewCanvasRoot4(w(text), QStringLiteral("texts")));
        std::vector<CSVGElement*> all;
        doc.GetSvgRoot()->CollectSubtree(all, true);
        QList<CSVGElementText*> texts;
        for (CSVGElement* element : all) {
            if (auto* found = dynamic_cast<CSVGElementText*>(element))
                texts.append(found);
        }
        // A use of a text ends up as a text of its own in the tree, so one source text and one use
        // make two. The walk gives the original first and the copy second, and the offset is
        // measured in that order.
        QCOMPARE(texts.size(), 2);
        const QRectF original = texts.at(0)->GetBoundRect();
        const QRectF copy = texts.at(1)->GetBoundRect();
        QVERIFY(!original.isEmpty());
        QVERIFY2(std::fabs(copy.width() - original.width()) < 1e-3 && std::fabs(copy.height() - original.height()) < 1e-3,
                 qPrintable(QStringLiteral("%1 %2 / %3 %4").arg(copy.width()).arg(copy.height()).arg(original.width()).arg(original.height())));
        const QPointF moved = copy.topLeft() - original.topLeft();
        QVERIFY2(std::fabs(moved.x() - offset.x()) < 1e-3 && std::fabs(moved.y() - offset.y()) < 1e-3,
                 qPrintable(QStringLiteral("%1 %2").arg(moved.x()).arg(moved.y())));
        for (CSVGElementText* each : texts) {
            // Every child of each text is expected to have the width of the whole text, not its
            // own; with two tspans both get the same number.
            const QString width = QString::fromStdWString(g_svgUtil.FormatNumber(float(each->GetBoundRect().width())));
            QCOMPARE(QString::fromStdWString(each->GetAttribute(L"rect-width")), width);
            for (CSVGElement* line : each->GetChildren())
                QCOMPARE(QString::fromStdWString(line->GetAttribute(L"rect-width")), width);
        }
    }

    // In the first row the text goes from (2, 3) by (5, 1) to (7, 4) and the line from (-7, 11) to
    // (-2, 12). When both start alike one written matrix would do for both. The last row has sums
    // that can end in a negative zero.
    void movedTextWritesEachLinesOwnTranslation_data()
    {
        QTest::addColumn<QPointF>("textMove");
        QTest::addColumn<QPointF>("lineMove");
        QTest::addColumn<QPointF>("step");
        QTest::newRow("lines apart") << QPointF(2, 3) << QPointF(-7, 11) << QPointF(5, 1);
        QTest::newRow("lines alike") << QPointF(2, 3) << QPointF(2, 3) << QPointF(5, 1);
        QTest::newRow("negative zero") << QPointF(0, 0) << QPointF(-0.0, 0) << QPointF(-0.0, 0);
    }

    // A move writes each line's own translation, and what is not a shape
    // under the text still takes the text's.
    void movedTextWritesEachLinesOwnTranslation()
    {
        QFETCH(QPointF, textMove);
        QFETCH(QPointF, lineMove);
        QFETCH(QPointF, step);
        CSVGDocument doc;
        auto* text = dynamic_cast<CSVGElementText*>(doc.CreateElement(L"text"));
        QVERIFY(text);
        // The whole tree goes with the text: it has no id, so its own
        // delete would leave the children.
        const std::unique_ptr<CSVGElement, void (*)(CSVGElement*)> owner(text, &CSVGElement::DeleteDetachedTree);
        // Setting the text gives it a first child, which the checks below reach as GetChild(0).
        // The tspan is appended after it and gets a child in the same way.
        text->SetText(L"first", false);
        CSVGElement* tspan = doc.CreateElement(L"tspan");
        text->AppendChild(tspan, false, false);
        tspan->SetText(L"second", false);
        CSVGElement* note = doc.CreateElement(L"desc");
        // A description is an element that draws nothing and has no translation of its own, the
        // case the last checks are about.
        QVERIFY(note && !note->IsShape());
        text->AppendChild(note, false, false);
        text->SetTranslateTransform(QTransform::fromTranslate(textMove.x(), textMove.y()));
        auto* line = dynamic_cast<CSVGElementShape*>(tspan);
        QVERIFY(line);
        line->SetTranslateTransform(QTransform::fromTranslate(lineMove.x(), lineMove.y()));

        const QTransform by = QTransform::fromTranslate(step.x(), step.y());
        text->AddTranslateTransform(by);
        const auto written = [](const CSVGElement* e) {
            return QString::fromStdWString(e->GetAttribute(L"translate-transform"));
        };
        const auto matrix = [&by](const QPointF& move) {
            // The earlier move stands on the left, so it is applied first and the step after it.
            // For plain shifts the order does not change the sum.
            const QTransform moved = QTransform::fromTranslate(move.x(), move.y()) * by;
            return QString::fromStdWString(g_svgUtil.QTransformToMatrix(moved).ToString());
        };
        QCOMPARE(written(text), matrix(textMove));
        QCOMPARE(written(text->GetChild(0)), matrix(textMove));
        QCOMPARE(written(tspan), matrix(lineMove));
        QCOMPARE(tspan->GetChildCount(), 1);
        // The line inside the tspan goes with the tspan and not with the text, so a change passed
        // down has to take the nearest shape above as its source.
        QCOMPARE(written(tspan->GetChild(0)), matrix(lineMove));
        QCOMPARE(written(note), matrix(textMove));
        QVERIFY(tspan->IsChanged());
        QVERIFY(note->IsChanged());
    }

    // Texts next to each other are laid out side by side (two dozen and
    // more share the threads): the drawing must come out the same, field by
    // field, whatever the number of threads.
    void textsLoadAlikeOnOneThreadOrMany_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("texts in moved groups")
            << "<g transform='translate(3 4)'>" + manyTexts(40, "a") + "</g><g fill='#102030'>" + manyTexts(27, "b")
                   + "</g><g transform='matrix(0.8 0.6 -0.6 0.8 5 -3)'><g>" + manyTexts(24, "c") + "</g></g>";
        // Texts that keep to the walk (a class, style text on a line, style
        // text above them, a use target and uses) between those that do not.
        QTest::newRow("texts between style text, classes and uses")
            << "<style>.big{font-size:19px;paint-note-eight:8}</style><g id='s'>" + manyTexts(26, "d")
                   + "<text class='big' x='4' y='40'>classed</text>" + manyTexts(24, "e")
                   + "<text x='5' y='60'><tspan style='font-size:7px;paint-note-nine:9'>styled line</tspan></text>"
                   + manyTexts(25, "f") + "<use xlink:href='#f2' x='30'/>" + manyTexts(24, "g")
                   + "<path d='M0 0h5v5z'/>" + manyTexts(24, "h") + "</g><g style='fill:#445566;paint-note-ten:10'>"
                   + manyTexts(30, "k") + "</g><use xlink:href='#k3' y='9'/>";
        QTest::newRow("curved and working-form texts among plain ones")
            << "<g transform='translate(1 2)'>" + manyTexts(24, "m")
                   + "<text x='20' y='30' text-curvature='40' font-size='12'>curved line of text</text>"
                   + "<text x='20' y='50' rect-x='20' rect-y='40' font-size='10'>kept working form</text>"
                   + manyTexts(26, "n") + "</g>" + manyTexts(5, "top");
    }

    // With the glyph store emptied before each load the threads make the
    // same glyphs and unions at once; texts drawn over each other meet the
    // same glyphs. The drawing comes out as on one thread, load after load.
    void textsMakingTheirGlyphsAtOnceLoadAlike_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("texts over each other")
            << "<g>" + manyTexts(48, "p") + "</g><g transform='translate(0.5 0)'>" + manyTexts(48, "q") + "</g>"
                   + manyTexts(32, "p");
        QTest::newRow("spaces, accents, CJK, bold, italic and SVG-font texts")
            << "<g>" + mixedTexts(60, "r") + "</g><g fill='#203040'>" + mixedTexts(60, "s") + "</g>" + mixedTexts(20, "t");
    }

    void textsMakingTheirGlyphsAtOnceLoadAlike()
    {
        QFETCH(QString, body);
        // The font named by json-font-id in mixedTexts has to be known before the first load, or
        // those texts would not be set in it. It has glyphs for A, B and the space; B gives no
        // advance of its own, for which SVG takes the font's 400.
        Common::Instance(nullptr)->loadSVGFontFamily(
            QStringLiteral("stencil"),
            QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><defs><font id=\"stencil\" horiz-adv-x=\"400\">"
                              "<font-face font-family=\"Stencil\" units-per-em=\"1000\" ascent=\"800\" descent=\"200\"/>"
                              "<glyph unicode=\"A\" horiz-adv-x=\"500\" d=\"M0 0 L250 700 L500 0 Z\"/>"
                              "<glyph unicode=\"B\" d=\"M0 0 L0 700 L400 700 L400 0 Z\"/>"
                              "<glyph unicode=\" \" horiz-adv-x=\"250\"/></font></defs></svg>"));
        SvgGlyphStore::Forget();
        const QStringList serial = loadedWithThreads(body, 1);
        QVERIFY(serial.size() > 200);
        QCOMPARE(serial.last(), QStringLiteral("ids in order 1"));
        // A clash between threads need not show in a single run, so the load is repeated six
        // times. The store is emptied before each, since otherwise the glyphs would be there from
        // the round before and nothing would be made at once.
        for (int round = 0; round < 6; ++round) {
            SvgGlyphStore::Forget();
            const QStringList parallel = loadedWithThreads(body, 8);
            QCOMPARE(parallel.size(), serial.size());
            // Entry by entry, so that a failure shows the field that differs and not merely that
            // two long lists are unequal.
            for (int i = 0; i < serial.size(); ++i)
                QCOMPARE(parallel.at(i), serial.at(i));
        }
    }

    void textsLoadAlikeOnOneThreadOrMany()
    {
        QFETCH(QString, body);
        const QStringList serial = loadedWithThreads(body, 1);
        QVERIFY(serial.size() > 200);
        QCOMPARE(serial.last(), QStringLiteral("ids in order 1"));
        // The store is not emptied here: the load on one thread has filled it, and these loads
        // test the sharing of the layout work itself. Eight threads are tried twice, as the order
        // in which they finish changes from run to run.
        for (int threads : {2, 8, 8}) {
            const QStringList parallel = loadedWithThreads(body, threads);
            QCOMPARE(parallel.size(), serial.size());
            for (int i = 0; i < serial.size(); ++i)
                QCOMPARE(parallel.at(i), serial.at(i));
        }
    }
};

// The class is declared in a source file, so the code moc writes for it has to be included at the
// end of this same file, after the class. Without it the meta-object behind Q_OBJECT would be
// undefined and the program would not link.
FERROW_TEST_MAIN(TestSvgImportText)
#include "tst_svgimporttext.moc"
