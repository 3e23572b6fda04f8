// Reading SVG into the document's working form: the import normaliser, new
// canvases, the loaders of material records, and files as common editors
// and SVG test suites write them.

#include "testmain.h"

#include "common.h"
#include "fixtures.h"
#include "pathbits.h"
#include "svgdocument.h"
#include "svgelementpath.h"
#include "svgelementshape.h"
#include "svgelementundomanager.h"
#include "undocommandcomposite.h"
#include "svgimportnormalizer.h"
#include "svgparallel.h"
#include "svgutil.h"
#include <QLoggingCategory>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

QString q(const std::wstring& s)
{
    return QString::fromStdWString(s);
}

std::wstring w(const QString& s)
{
    return s.toStdWString();
}

CSVGElementShape* shapeOf(CSVGElement* element)
{
    return element && element->IsShape() ? dynamic_cast<CSVGElementShape*>(element) : nullptr;
}

QString svg(const QString& body)
{
    return QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>")
           + body + QStringLiteral("</svg>");
}

// Parses the body into the design's root and normalises what it made.
CSVGElement* importOne(CSVGDocument& doc, const QString& body, const QString& name = QString())
{
    CSVGElement* root = doc.GetSvgRoot();
    const int before = root->GetChildCount();
    doc.ParseSvgText(w(body), root);
    CSVGElement* element = root->GetChild(before);
    return doc.NormalizeImportedElement(element, name);
}

QRectF rectAttributes(const CSVGElement* element)
{
    return QRectF(element->GetAttributeNumber(L"rect-x"), element->GetAttributeNumber(L"rect-y"),
                  element->GetAttributeNumber(L"rect-width"), element->GetAttributeNumber(L"rect-height"));
}

bool near(const QRectF& a, const QRectF& b, double tolerance = 0.05)
{
    return qAbs(a.x() - b.x()) <= tolerance && qAbs(a.y() - b.y()) <= tolerance
           && qAbs(a.width() - b.width()) <= tolerance && qAbs(a.height() - b.height()) <= tolerance;
}

int countType(CSVGElement* root, short type)
{
    std::vector<CSVGElement*> all;
    root->CollectSubtree(all, true);
    return int(std::count_if(all.begin(), all.end(), [type](CSVGElement* e) { return e->GetType() == type; }));
}

QString fixture(const char* name)
{
    const QString path = QStringLiteral(SVG_FIXTURES "/") + QLatin1String(name);
    return QFileInfo::exists(path) ? path : QString();
}

QString numberText(double value)
{
    return QString::number(value, 'g', 8);
}

QString rectText(const QRectF& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(numberText(r.x()), numberText(r.y()), numberText(r.width()),
                                              numberText(r.height()));
}

// One line per record and attribute, children indented under their parent.
void dumpRecord(const ELEMENT_DATA& record, int depth, QString& out)
{
    const QString indent(depth * 2, QLatin1Char(' '));
    out += indent
           + QStringLiteral("record type %1 merge %2 line %3 order %4 scale %5 angle %6\n")
                 .arg(record.type)
                 .arg(record.mergeType)
                 .arg(record.lineKind)
                 .arg(record.orderIndex)
                 .arg(numberText(record.scale), numberText(record.rotateAngle));
    out += indent + QStringLiteral(" box ") + rectText(record.boundRect) + QStringLiteral(" centre ")
           + numberText(record.rotateCenter.x()) + QLatin1Char(' ') + numberText(record.rotateCenter.y())
           + QLatin1Char('\n');
    out += indent + QStringLiteral(" path %1 ").arg(record.path.elementCount()) + rectText(record.path.boundingRect())
           + QStringLiteral(" outline %1 ").arg(record.outlinePath.elementCount())
           + rectText(record.outlinePath.boundingRect()) + QLatin1Char('\n');
    out += indent
           + QStringLiteral(" pen %1 %2 %3 brush %4 %5\n")
                 .arg(record.pen.color().name(QColor::HexArgb), numberText(record.pen.widthF()))
                 .arg(record.pen.style())
                 .arg(record.brush.color().name(QColor::HexArgb))
                 .arg(record.brush.style());
    out += indent
           + QStringLiteral(" oversize '%1' supported %2 text '%3' style '%4'\n")
                 .arg(record.oversizeCutType)
                 .arg(record.cutTypeSupported)
                 .arg(record.text, record.aiStyleInfo);
    for (auto it = record.attributes.constBegin(); it != record.attributes.constEnd(); ++it)
        out += indent + QStringLiteral(" @") + it.key() + QStringLiteral("=") + it.value() + QLatin1Char('\n');
    for (const ELEMENT_DATA& child : record.children)
        dumpRecord(child, depth + 1, out);
}

// Every element below root: tag, attributes, and for shapes the box, the
// turn, the flags and the outline, bit for bit.
QString treeDump(CSVGElement* root)
{
    QString out;
    std::vector<CSVGElement*> all;
    root->CollectSubtree(all, true);
    for (CSVGElement* element : all) {
        int depth = 0;
        for (CSVGElement* up = element->GetParent(); up && up != root; up = up->GetParent())
            ++depth;
        out += QString(depth * 2, QLatin1Char(' ')) + q(element->GetTagName())
               + QStringLiteral(" changed %1\n").arg(element->IsChanged());
        const CSVGAttributeMap attributes = element->GetAttributes();
        for (const auto& [id, value] : attributes)
            out += QStringLiteral("  @%1 %2=%3\n").arg(id).arg(q(g_svgUtil.GetAttributeName(id)), q(value));
        if (CSVGElementShape* shape = shapeOf(element)) {
            out += QStringLiteral("  box ") + rectText(shape->GetBoundRect()) + QStringLiteral(" centre ")
                   + numberText(shape->GetRotateCenter().x()) + QLatin1Char(' ')
                   + numberText(shape->GetRotateCenter().y())
                   + QStringLiteral(" angle %1 line %2 live %3\n")
                         .arg(numberText(shape->GetRotateAngle()))
                         .arg(shape->GetLineKind())
                         .arg(shape->GetAuxFlag());
            out += QStringLiteral("  outline ") + exactly(shape->GetPainterPath()) + QLatin1Char('\n');
        }
    }
    return out;
}

// A drawing normalised the way a loaded design is: all root children at
// once, or (serial) one child after the other with one normaliser; then
// its tree, its written text and the state of the document's ids.
QString normalisedDrawing(const QString& text, bool serial)
{
    CSVGDocument doc;
    CSVGElement* holder = doc.CreateElement(L"g");
    doc.AppendChild(holder, true, false);
    if (doc.ParseSvgText(w(text), holder) != SvgParseStatus::Ok || holder->GetChildCount() == 0)
        return QStringLiteral("refused");
    CSVGElement* drawing = holder->GetChild(holder->GetChildCount() - 1);
    // Results are the caller's: one the walk took out of the drawing (an
    // emptied group) is freed here.
    std::vector<CSVGElement*> results;
    {
        SvgImportNormalizer normalizer(doc);
        if (serial) {
            const std::vector<CSVGElement*> children = drawing->GetChildren();
            for (CSVGElement* child : children)
                results.push_back(normalizer.Normalize(child, QStringLiteral("drawn")));
        } else {
            normalizer.NormalizeChildren(drawing, QStringLiteral("drawn"));
        }
    }
    for (CSVGElement* result : results) {
        if (result && !result->GetParent())
            CSVGElement::DeleteDetachedTree(result);
    }
    std::wstring written;
    drawing->WriteXml(written, 0);
    return treeDump(drawing) + q(written) + QStringLiteral("\nnext id ") + q(doc.MakeUniqueId(L"probe"))
           + QStringLiteral(" modified %1").arg(doc.IsModified());
}

// count shapes of every kind the import turns into paths, each with its
// own id, paint and (every third) transform.
QString manyShapes(int count, const QString& prefix)
{
    QString body;
    for (int i = 0; i < count; ++i) {
        const QString id = QStringLiteral(" id='%1%2'").arg(prefix).arg(i);
        const QString place = i % 3 == 0 ? QStringLiteral(" transform='translate(%1 2) rotate(%2)'").arg(i).arg(i * 7)
                                         : QString();
        const QString paint = QStringLiteral(" fill='#%1' stroke='%2' stroke-width='%3'")
                                  .arg((i * 2654435761u) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                  .arg(i % 4 == 0 ? QStringLiteral("none") : QStringLiteral("#000000"))
                                  .arg(i % 5 == 0 ? QStringLiteral("0.3") : QStringLiteral("1"));
        const double x = i * 11.5, y = (i % 7) * 9.25;
        switch (i % 8) {
        case 0:
            body += QStringLiteral("<rect x='%1' y='%2' width='8' height='5'%3%4%5/>").arg(x).arg(y).arg(id, place, paint);
            break;
        case 1:
            body += QStringLiteral("<circle cx='%1' cy='%2' r='4'%3%4%5/>").arg(x).arg(y).arg(id, place, paint);
            break;
        case 2:
            body += QStringLiteral("<ellipse cx='%1' cy='%2' rx='5' ry='2'%3%4%5/>").arg(x).arg(y).arg(id, place, paint);
            break;
        case 3:
            body += QStringLiteral("<line x1='%1' y1='%2' x2='%3' y2='%2'%4%5%6/>").arg(x).arg(y).arg(x + 9).arg(id, place, paint);
            break;
        case 4:
            body += QStringLiteral("<polygon points='%1,%2 %3,%2 %1,%4'%5%6%7/>").arg(x).arg(y).arg(x + 6).arg(y + 6).arg(id, place, paint);
            break;
        case 5:
            body += QStringLiteral("<polyline points='%1,%2 %3,%4 %5,%2'%6%7%8/>").arg(x).arg(y).arg(x + 3).arg(y + 7).arg(x + 6).arg(id, place, paint);
            break;
        default:
            body += QStringLiteral("<path d='M%1 %2c3 -4 6 4 9 0s2 6 -4 5z'%3%4%5/>").arg(x).arg(y).arg(id, place, paint);
            break;
        }
    }
    return body;
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A design loaded with the pool at threads: its written text and the
// records the editor view takes, one line a field.
QStringList loadedWithThreads(const QString& text, int threads)
{
    const int before = SvgParallel::MaxThreads();
    SvgParallel::SetMaxThreads(threads);
    CSVGDocument doc;
    QList<ELEMENT_DATA> records;
    QObject::connect(&doc, &CSVGDocument::sig_svgRootElement,
                     [&records](QList<ELEMENT_DATA> data, std::wstring, QList<ELEMENT_DATA>) { records = data; });
    const bool loaded = doc.NewCanvasRoot4(w(text), QStringLiteral("threads"));
    SvgParallel::SetMaxThreads(before);
    QString dump = loaded ? QStringLiteral("loaded\n") : QStringLiteral("refused\n");
    for (const ELEMENT_DATA& record : records)
        dumpRecord(record, 0, dump);
    dump += q(doc.GetSvgText()).replace(QLatin1Char('>'), QStringLiteral(">\n"));
    return dump.split(QLatin1Char('\n'));
}

// count shapes of every kind the reader sets after its pass, with paint
// and ids, to give the pool work to share.
QString manyReaderShapes(int count, const QString& prefix)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        const QString at = QStringLiteral("%1 %2").arg(i % 40 * 7).arg(i / 40 * 9);
        switch (i % 7) {
        case 0: text += QStringLiteral("<path id='%1%2' d='M%3 l5 0 0 5z' fill='#%4'/>").arg(prefix).arg(i).arg(at).arg(i % 4096, 3, 16, QLatin1Char('0')); break;
        case 1: text += QStringLiteral("<rect x='%1' y='%2' width='5' height='4' stroke='red' stroke-width='0.5'/>").arg(i % 40 * 7).arg(i / 40 * 9); break;
        case 2: text += QStringLiteral("<circle cx='%1' cy='%2' r='2' style='fill:blue;stroke:none'/>").arg(i % 40 * 7).arg(i / 40 * 9); break;
        case 3: text += QStringLiteral("<ellipse cx='%1' cy='%2' rx='3' ry='1' opacity='0.5'/>").arg(i % 40 * 7).arg(i / 40 * 9); break;
        case 4: text += QStringLiteral("<line x1='%1' y1='%2' x2='0' y2='0' stroke='#000'/>").arg(i % 40 * 7).arg(i / 40 * 9); break;
        case 5: text += QStringLiteral("<polyline points='%1 0,0 %1,4 4' fill='none' stroke='green'/>").arg(at); break;
        default: text += QStringLiteral("<polygon points='%1 0,0 4,3 0' fill='&#x23;abcdef' name='p&amp;%2'/>").arg(at).arg(i); break;
        }
    }
    return text;
}

} // namespace

class TestSvgImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cutTypeComesFromFirstMarkerInTableOrder_data();
    void cutTypeOpacitiesGoOverOwnPaint_data();
    void cutTypeOpacitiesGoOverOwnPaint();
    void cutTypeComesFromFirstMarkerInTableOrder();
    void foilGroupPaintsItselfAndEveryDescendant();
    void groupWithoutIdGetsTwoFreshIds();
    void linesBecomePathsWithOpenOutlineKind_data();
    void linesBecomePathsWithOpenOutlineKind();
    void pathOpenOutlineKind_data();
    void pathOpenOutlineKind();
    void transformsAreFoldedIntoGeometry_data();
    void transformsAreFoldedIntoGeometry();
    void groupTransformReachesItsShapes();
    void foldedTransformsRoundOnce_data();
    void foldedTransformsRoundOnce();
    void groupTransformLeavesDataSegmentsAndOutlineAgreeing_data();
    void groupTransformLeavesDataSegmentsAndOutlineAgreeing();
    void importedPathsHoldTheSegmentsOfTheirText_data();
    void importedPathsHoldTheSegmentsOfTheirText();
    void styleSheetPaintBecomesAttributes();
    void paintIsReadAsTheStyleComputesIt_data();
    void paintIsReadAsTheStyleComputesIt();
    void textWithoutTransformMovesToItsPosition();
    void penIdsComeFromPenOfEqualWidth_data();
    void penIdsComeFromPenOfEqualWidth();
    void cutAsOneGroupBecomesAttachMerge();
    void useBecomesNormalisedCopyAtItsPlace();
    void useOfGroupCopiesLeavingTargetInPlace();
    void usesNamingThemselvesOrEachOtherEnd();
    void useExpansionIsBounded();
    void useOfReplacedElementCopiesWhatStandsInItsPlace_data();
    void useOfReplacedElementCopiesWhatStandsInItsPlace();
    void groupTransformLeavesNoTransformBelow_data();
    void groupTransformLeavesNoTransformBelow();
    void loadedIdsStayUniqueAndLaterIdsTakeNoneOfThem_data();
    void loadedIdsStayUniqueAndLaterIdsTakeNoneOfThem();
    void linkKeepsTransformOfGroupInside();
    void newCanvasStartsEmpty();
    void fileNamesTheGroup_data();
    void fileNamesTheGroup();
    void singleShapeIsNotGrouped();
    void unreadableOrRefusedFileLeavesDesign();
    void fileBytesAreReadAsText_data();
    void fileBytesAreReadAsText();
    void defaultBufferIsFiveCentimetresWide_data();
    void defaultBufferIsFiveCentimetresWide();
    void defaultBufferUsesLastDrawing();
    void droppedElementsKeepTheirOrder();
    void editorAndSuiteFilesLoad_data();
    void editorAndSuiteFilesLoad();
    void loadedDesignMatchesReference_data();
    void loadedDesignMatchesReference();
    void drawingLoadsAlikeOnOneThreadOrEightAndChildByChild_data();
    void drawingLoadsAlikeOnOneThreadOrEightAndChildByChild();
    void shapeBecomesThePathItsNamesCopiedOneByOneMake_data();
    void shapeBecomesThePathItsNamesCopiedOneByOneMake();
    void loadIsTheSameOnOneThreadAndOnMany_data();
    void loadIsTheSameOnOneThreadAndOnMany();
    void textGivenAwayLoadsAsTextKeptAndIsFreed();
    void fileWithoutEndIsRefusedPastTheBound();
    void boxTextsHoldTheLoadedBoxes_data();
    void boxTextsHoldTheLoadedBoxes();
};

void TestSvgImport::initTestCase()
{
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false\ndefault.info=false"));
    qRegisterMetaType<ELEMENT_DATA>("ELEMENT_DATA");
    qRegisterMetaType<QList<ELEMENT_DATA>>("QList<ELEMENT_DATA>");
    qRegisterMetaType<std::wstring>("std::wstring");
}

void TestSvgImport::cutTypeComesFromFirstMarkerInTableOrder_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("cutType");
    QTest::newRow("none") << "path1" << "";
    QTest::newRow("print then cut") << "a_ct_pc" << "_ct_pc";
    QTest::newRow("pc before jc in the id") << "x_ct_pc_ct_jc" << "_ct_jc";
    QTest::newRow("jc before pc in the id") << "x_ct_jc_ct_pc" << "_ct_jc";
    QTest::newRow("kh reads as yw") << "p_ct_kh" << "_ct_yw";
    QTest::newRow("kh after yd") << "p_ct_kh_ct_yd" << "_ct_yd";
    QTest::newRow("case matters") << "p_CT_JC" << "";
}

void TestSvgImport::cutTypeComesFromFirstMarkerInTableOrder()
{
    QFETCH(QString, id);
    QFETCH(QString, cutType);
    QCOMPARE(q(SvgImportNormalizer::CutTypeOfId(w(id))), cutType);
    CSVGDocument doc;
    CSVGElement* path = importOne(doc, QStringLiteral("<path id='%1' d='M0 0L10 0L10 10Z'/>").arg(id));
    QCOMPARE(q(path->GetAttribute(L"ctype")), cutType);
    QCOMPARE(q(path->GetAttribute(L"layer-id")), id);
    QVERIFY(path->GetId() != w(id));
}

// A path holding its own paint takes the opacities, width and dashes of
// its cut type as any other path does.
void TestSvgImport::cutTypeOpacitiesGoOverOwnPaint_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("fillOpacity");
    QTest::addColumn<QString>("strokeOpacity");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("dashes");
    QTest::newRow("none") << "plain" << "0" << "1" << "2" << "";
    QTest::newRow("bold cut") << "a_ct_jc" << "1" << "1" << "2" << "";
    QTest::newRow("print then cut") << "a_ct_pc" << "1" << "0" << "2" << "";
    QTest::newRow("scored") << "a_ct_yw" << "0" << "1" << "1" << "20 10";
    QTest::newRow("another cut type") << "a_ct_yd" << "0" << "1" << "2" << "";
}

void TestSvgImport::cutTypeOpacitiesGoOverOwnPaint()
{
    QFETCH(QString, id);
    QFETCH(QString, fillOpacity);
    QFETCH(QString, strokeOpacity);
    QFETCH(QString, width);
    QFETCH(QString, dashes);
    // After a sibling whose paint has had the group's style computed.
    const QString own = QStringLiteral(" fill='#112233' stroke='#445566' stroke-width='2' d='M0 0L9 9L0 9Z'");
    CSVGDocument doc;
    CSVGElement* group = importOne(doc, "<g><path" + own + "/><path id='" + id + "'" + own + "/></g>");
    QVERIFY(group && group->GetChildCount() == 2);
    CSVGElement* path = group->GetChild(1);
    QCOMPARE(q(path->GetAttribute(L"fill-opacity")), fillOpacity);
    QCOMPARE(q(path->GetAttribute(L"stroke-opacity")), strokeOpacity);
    QCOMPARE(q(path->GetAttribute(L"stroke-width")), width);
    QCOMPARE(q(path->GetAttribute(L"stroke-dasharray")), dashes);
    QCOMPARE(q(path->GetAttribute(L"fill")), QStringLiteral("#112233"));
}

void TestSvgImport::foilGroupPaintsItselfAndEveryDescendant()
{
    CSVGDocument doc;
    CSVGElement* group = importOne(doc, QStringLiteral("<g id='g_ct_vav'><path d='M0 0L5 5'/>"
                                                       "<g><rect width='3' height='3'/></g></g>"));
    QCOMPARE(q(group->GetAttribute(L"ctype")), QStringLiteral("_ct_vav"));
    QCOMPARE(q(group->GetAttribute(L"stroke-width")), QStringLiteral("5"));
    QCOMPARE(q(group->GetAttribute(L"stroke")), QStringLiteral("#EEDB5F"));
    std::vector<CSVGElement*> below;
    group->CollectSubtree(below, false);
    QCOMPARE(int(below.size()), 3);
    for (CSVGElement* element : below)
        QCOMPARE(q(element->GetAttribute(L"ctype")), QStringLiteral("_ct_vav"));
    // Their own pass saw no marker in their ids: no fill.
    QCOMPARE(q(group->GetChild(0)->GetAttribute(L"fill-opacity")), QStringLiteral("0"));
}

void TestSvgImport::groupWithoutIdGetsTwoFreshIds()
{
    CSVGDocument doc;
    CSVGElement* group = importOne(doc, QStringLiteral("<g><path d='M0 0L5 5'/></g>"), QStringLiteral("ignored"));
    QCOMPARE(q(group->GetAttribute(L"name")), QStringLiteral("cut_group"));
    const QString layerId = q(group->GetAttribute(L"layer-id"));
    const QString id = q(group->GetId());
    QVERIFY(layerId.startsWith(QLatin1String("g_")));
    QVERIFY(id.startsWith(QLatin1String("g_")));
    QVERIFY(layerId != id);
    QCOMPARE(doc.GetElementById(w(id)), group);
}

void TestSvgImport::linesBecomePathsWithOpenOutlineKind_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QRectF>("box");
    QTest::newRow("horizontal") << "x1='10' y1='20' x2='110' y2='20'" << 2 << QRectF(10, 20, 100, 0);
    QTest::newRow("vertical") << "x1='10' y1='20' x2='10' y2='70'" << 1 << QRectF(10, 20, 0, 50);
    QTest::newRow("shorter than a unit") << "x1='10' y1='20' x2='10.5' y2='20.5'" << 1
                                         << QRectF(10, 20, 0.5, 0.5);
    QTest::newRow("slanted") << "x1='0' y1='0' x2='30' y2='40'" << 0 << QRectF(0, 0, 30, 40);
}

void TestSvgImport::linesBecomePathsWithOpenOutlineKind()
{
    QFETCH(QString, line);
    QFETCH(int, kind);
    QFETCH(QRectF, box);
    CSVGDocument doc;
    CSVGElement* path = importOne(doc, QStringLiteral("<line id='l_ct_bw' %1 stroke='#000000'/>").arg(line));
    QCOMPARE(path->GetType(), short(SVG_ELEM_PATH));
    QCOMPARE(path->GetParent(), doc.GetSvgRoot());
    QCOMPARE(doc.GetSvgRoot()->GetChildCount(), 1);
    QCOMPARE(shapeOf(path)->GetLineKind(), kind);
    QVERIFY2(near(rectAttributes(path), box), qPrintable(QString::number(path->GetAttributeNumber(L"rect-height"))));
    QCOMPARE(q(path->GetAttribute(L"ctype")), QStringLiteral("_ct_bw"));
    QCOMPARE(q(path->GetAttribute(L"layer-id")), QStringLiteral("l_ct_bw"));
    QVERIFY(q(path->GetId()).startsWith(QLatin1String("line_")));
}

void TestSvgImport::pathOpenOutlineKind_data()
{
    QTest::addColumn<QString>("d");
    QTest::addColumn<int>("kind");
    QTest::newRow("open with width and height") << "M0 0L10 0L10 10" << 3;
    QTest::newRow("closed") << "M0 0L10 0L10 10Z" << 0;
    QTest::newRow("vertical") << "M5 0L5 10" << 1;
    QTest::newRow("horizontal") << "M0 5L10 5" << 2;
}

void TestSvgImport::pathOpenOutlineKind()
{
    QFETCH(QString, d);
    QFETCH(int, kind);
    CSVGDocument doc;
    CSVGElement* path = importOne(doc, QStringLiteral("<path d='%1'/>").arg(d));
    QCOMPARE(shapeOf(path)->GetLineKind(), kind);
}

void TestSvgImport::transformsAreFoldedIntoGeometry_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QRectF>("box");
    QTest::newRow("rect") << "<rect width='30' height='20' transform='translate(10,20)'/>" << QRectF(10, 20, 30, 20);
    QTest::newRow("line") << "<line x1='0' y1='0' x2='30' y2='20' transform='translate(10 20)'/>"
                          << QRectF(10, 20, 30, 20);
    QTest::newRow("path") << "<path d='M0 0L30 0L30 20Z' transform='translate(10,20)'/>" << QRectF(10, 20, 30, 20);
    QTest::newRow("scaled circle") << "<circle r='5' transform='matrix(2,0,0,2,10,20)'/>" << QRectF(0, 10, 20, 20);
}

void TestSvgImport::transformsAreFoldedIntoGeometry()
{
    QFETCH(QString, element);
    QFETCH(QRectF, box);
    CSVGDocument doc;
    CSVGElement* path = importOne(doc, element);
    QCOMPARE(path->GetType(), short(SVG_ELEM_PATH));
    QCOMPARE(q(path->GetAttribute(L"transform")), QString());
    QVERIFY(near(rectAttributes(path), box));
    // "d" itself lies at the new place.
    const QRectF fromData = g_svgUtil.PathDataToPainterPath(path->GetAttribute(L"d")).boundingRect();
    QVERIFY(near(fromData, box, 0.1));
}

void TestSvgImport::groupTransformReachesItsShapes()
{
    CSVGDocument doc;
    CSVGElement* group = importOne(doc, QStringLiteral("<g transform='translate(100,50)'>"
                                                       "<path d='M0 0L10 0L10 10Z'/></g>"));
    QCOMPARE(q(group->GetAttribute(L"transform")), QString());
    CSVGElementShape* path = shapeOf(group->GetChild(0));
    QVERIFY(near(path->GetPainterPath().boundingRect(), QRectF(100, 50, 10, 10)));
    QVERIFY(near(rectAttributes(group), QRectF(100, 50, 10, 10)));
}

void TestSvgImport::foldedTransformsRoundOnce_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("ahead");
    for (const bool ahead : {false, true}) {
        const QString way = ahead ? QStringLiteral(", steps ahead") : QStringLiteral(", in the walk");
        QTest::newRow(qPrintable(QStringLiteral("own transform") + way))
            << "<g transform='scale(3)'><path d='M0 0L1 0L1 1Z' transform='scale(0.333)'/></g>" << ahead;
        QTest::newRow(qPrintable(QStringLiteral("polygon") + way))
            << "<g transform='scale(3)'><polygon points='0,0 0.333,0 0.333,0.333'/></g>" << ahead;
        QTest::newRow(qPrintable(QStringLiteral("inner group") + way))
            << "<g><g transform='scale(3)'><path d='M0 0L1 0L1 1Z' transform='scale(0.333)'/></g></g>" << ahead;
    }
}

// A shape's own geometry and the transform of the group around it are
// written as one two-decimal text: 0.333 scaled by 3 is written 1, not 0.33
// three times.
void TestSvgImport::foldedTransformsRoundOnce()
{
    QFETCH(QString, body);
    QFETCH(bool, ahead);
    CSVGDocument doc;
    CSVGElement* holder = doc.CreateElement(L"g");
    doc.AppendChild(holder, true, false);
    QCOMPARE(doc.ParseSvgText(w(svg(body)), holder), SvgParseStatus::Ok);
    CSVGElement* drawing = holder->GetChild(holder->GetChildCount() - 1);
    {
        SvgImportNormalizer normalizer(doc);
        if (ahead) {
            normalizer.NormalizeChildren(drawing, QStringLiteral("drawn"));
        } else {
            const std::vector<CSVGElement*> children = drawing->GetChildren();
            for (CSVGElement* child : children)
                normalizer.Normalize(child, QStringLiteral("drawn"));
        }
    }
    std::vector<CSVGElement*> all;
    drawing->CollectSubtree(all, true);
    const auto path = std::find_if(all.begin(), all.end(), [](CSVGElement* e) { return e->GetType() == SVG_ELEM_PATH; });
    QVERIFY(path != all.end());
    const QRectF box = g_svgUtil.PathDataToPainterPath((*path)->GetAttribute(L"d")).boundingRect();
    QVERIFY2(near(box, QRectF(0, 0, 1, 1), 1e-4), qPrintable(q((*path)->GetAttribute(L"d"))));
    QVERIFY(near(shapeOf(*path)->GetPainterPath().boundingRect(), QRectF(0, 0, 1, 1), 1e-4));
}

void TestSvgImport::groupTransformLeavesDataSegmentsAndOutlineAgreeing_data()
{
    QTest::addColumn<QString>("group");
    QTest::newRow("every segment kind") << "<g transform='translate(3.333 -7.777)'>"
                                           "<path d='M0 0Q5 5 10 0T20 0C25 5 30 5 35 0S45 -5 50 0A5 8 30 1 0 60 10Z'/>"
                                           "<path d='m1 1h10v10h-10zm20 0l5 5z'/></g>";
    QTest::newRow("turned and scaled") << "<g transform='matrix(0.8 0.6 -1.2 1.6 10 20)'>"
                                          "<path d='M0 0C10 10 20 10 30 0Z'/><rect width='4' height='3'/></g>";
    QTest::newRow("nested groups") << "<g transform='translate(5 5)'><g><g transform='translate(1 2)'>"
                                      "<path d='M0 0L1 1L2 0Z'/></g><path d='M3 3L4 4'/></g></g>";
    QTest::newRow("own transforms and a polygon") << "<g transform='matrix(0.8 0.6 -1.2 1.6 10 20)'>"
                                                     "<path d='M0 0C10 10 20 10 30 0Z' transform='rotate(20) scale(1.7)'/>"
                                                     "<polygon points='0,0 3.333,1 1.25,4.5' transform='translate(0.3 0.7)'/>"
                                                     "<polygon points='1,1 2.5,1.75 0.5,3'/></g>";
    QTest::newRow("points rounding onto each other") << "<g transform='translate(0.004 0.004)'>"
                                                        "<path d='M1.001 1.001L1.002 1.002L5 5L5.001 5Z'/></g>";
    // Refused as a move: the outline held keeps numbers too large for the
    // two-decimal shortcut.
    QTest::newRow("coordinates past the shortcut") << "<g transform='translate(1 1)'>"
                                                      "<path d='M0 0L2e13 0L2e13 3e13Z'/></g>";
}

// After the load every path holds, field for field, the segments its "d"
// reads to, whether the reader, a converted shape or a folded group
// transform wrote the text; asked for once more, and after a build, alike.
void TestSvgImport::importedPathsHoldTheSegmentsOfTheirText_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("paths");
    QTest::newRow("every command, as read")
        << "<path d='M10 20L30 40H50V60C70 80 90 100 110 120S130 140 150 160Q170 180 190 200T210 220"
           "A25 35 30 1 0 230 240Zm3 3l1 1h2v2c1 2 3 4 5 6s1 1 2 2q1 1 2 0t4 0a5 5 0 0 1 10 10z'/>"
        << 1;
    QTest::newRow("odd spacing and references")
        << "<path d='M1,2L3-4.5.5,6 7e1-8E-1c1.5.5.5.5 1 1 M 1&#xA;2 3 L 4&#x9; 5 Z Z'/>" << 1;
    // Escaped, the references stay in the stored text for the path to drop.
    QTest::newRow("references kept in the text")
        << "<path d='M1 2&amp;#xA;3 4L5&amp;#20;6 7&amp;#x9;8&amp;#xD;L9 1&amp;#xA;'/>" << 1;
    QTest::newRow("references joined by a removal")
        << "<path d='M1 2L3&amp;#x&amp;#xD;A;4 5&amp;#&amp;#x9;20;6L7&amp;#xD&amp;#xD;;8 9'/>" << 1;
    QTest::newRow("references left unremoved")
        << "<path d='M1 2L3&amp;#xa;4&amp;#x20;5&amp;#xA 6&amp;&amp;#xA;7 8&amp;'/>" << 1;
    QTest::newRow("references in a text past ASCII")
        << QString::fromUtf8("<path d='M1 2L3&amp;#xA;4\xc3\xa9 5&amp;#20;6 7'/>") << 1;
    QTest::newRow("shapes made paths") << "<g><rect x='1' y='2' width='30.5' height='4'/><circle cx='5' cy='5' r='3.3'/>"
                                          "<ellipse cx='9' cy='9' rx='2' ry='7'/></g>"
                                       << 3;
    QTest::newRow("folded group transform")
        << "<g transform='matrix(0.8 0.6 -1.2 1.6 10 20)'><path d='M0 0Q5 5 10 0T20 0C25 5 30 5 35 0S45 -5 50 0"
           "A5 8 30 1 0 60 10Z'/><path d='m1 1h10v10h-10zm20 0l5 5z'/></g>"
        << 2;
    QTest::newRow("coordinates past the shortcut") << "<g transform='translate(1 1)'><path d='M0 0L2e13 0L2e13 3e13Z'/></g>"
                                                   << 1;
    QTest::newRow("own transforms in a folded group")
        << "<g transform='matrix(0.8 0.6 -1.2 1.6 10 20)'><path d='M0 0C10 10 20 10 30 0Z' transform='rotate(20)'/>"
           "<polygon points='0,0 3.333,1 1.25,4.5' transform='scale(0.7)'/></g>"
        << 2;
}

void TestSvgImport::importedPathsHoldTheSegmentsOfTheirText()
{
    QFETCH(QString, body);
    QFETCH(int, paths);
    CSVGDocument doc;
    CSVGElement* imported = importOne(doc, body);
    QVERIFY(imported);
    std::vector<CSVGElement*> all;
    imported->CollectSubtree(all, true);
    int found = 0;
    for (CSVGElement* element : all) {
        auto* path = element->GetType() == SVG_ELEM_PATH ? dynamic_cast<CSVGElementPath*>(element) : nullptr;
        if (!path)
            continue;
        ++found;
        const PathSegList read = ParsePathData(CSVGElementPath::StripEntities(path->GetAttribute(L"d")));
        QVERIFY(!read.empty());
        QCOMPARE(path->GetSegmentCount(), int(read.size()));
        QPainterPath built;
        CSVGElementPath::AppendSegments(built, read);
        QCOMPARE(exactly(path->GetPainterPath()), exactly(built));
        QCOMPARE(heldSegmentFields(*path), segmentFields(read));
        path->SetOutlinePath(QPainterPath());
        QCOMPARE(exactly(path->GetPainterPath()), exactly(built));
        QCOMPARE(heldSegmentFields(*path), segmentFields(read));
    }
    QCOMPARE(found, paths);
}

void TestSvgImport::groupTransformLeavesDataSegmentsAndOutlineAgreeing()
{
    QFETCH(QString, group);
    CSVGDocument doc;
    CSVGElement* imported = importOne(doc, group);
    QVERIFY(imported);
    std::vector<CSVGElement*> all;
    imported->CollectSubtree(all, true);
    int paths = 0;
    for (CSVGElement* element : all) {
        auto* path = element->GetType() == SVG_ELEM_PATH ? dynamic_cast<CSVGElementPath*>(element) : nullptr;
        if (!path)
            continue;
        ++paths;
        // The outline follows "d" again, and is that of "d" read afresh.
        QVERIFY(path->GetAuxFlag());
        const std::wstring d = path->GetAttribute(L"d");
        auto* fresh = dynamic_cast<CSVGElementPath*>(doc.CreateElement(L"path"));
        QVERIFY(fresh);
        fresh->SetAttribute(L"d", d, true);
        QCOMPARE(q(path->BuildPathData()), q(fresh->BuildPathData()));
        QCOMPARE(exactly(path->GetPainterPath()), exactly(fresh->GetPainterPath()));
        QCOMPARE(path->GetOutlinePoints().size(), fresh->GetOutlinePoints().size());
        // An edit of "d" afterwards is followed.
        path->SetAttribute(L"d", L"M0 0L1 2", true);
        QPainterPath edited;
        edited.moveTo(0, 0);
        edited.lineTo(1, 2);
        QCOMPARE(exactly(path->GetPainterPath()), exactly(edited));
        CSVGElement::DeleteDetachedTree(fresh);
    }
    QVERIFY(paths > 0);
}

void TestSvgImport::styleSheetPaintBecomesAttributes()
{
    CSVGDocument doc;
    doc.ParseSvgText(std::wstring(L"<style>.a{fill:#ff0000;stroke:#00ff00}</style>"), doc.GetSvgRoot());
    CSVGElement* path = importOne(doc, QStringLiteral("<path class='a' d='M0 0L9 9L0 9Z'/>"));
    QCOMPARE(q(path->GetAttribute(L"fill")), QStringLiteral("#ff0000"));
    QCOMPARE(q(path->GetAttribute(L"stroke")), QStringLiteral("#00ff00"));
    QCOMPARE(q(path->GetAttribute(L"stroke-width")), QStringLiteral("1"));
    QCOMPARE(q(path->GetAttribute(L"stroke-opacity")), QStringLiteral("1"));
    // No cut type: not filled on the canvas.
    QCOMPARE(q(path->GetAttribute(L"fill-opacity")), QStringLiteral("0"));
    CSVGElement* none = importOne(doc, QStringLiteral("<rect fill='none' width='2' height='2'/>"));
    QCOMPARE(q(none->GetAttribute(L"fill")), QStringLiteral("#FFFFFF"));
}

void TestSvgImport::paintIsReadAsTheStyleComputesIt_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("fill");
    QTest::addColumn<QString>("stroke");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("dashes");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("groupDashes");
    const QString d = QStringLiteral(" d='M0 0L9 9L0 9Z'");
    const QString own = QStringLiteral(" fill='#112233' stroke='#445566' stroke-width='2'");
    QTest::newRow("own paint") << "" << "<path" + own + d + "/>" << "#112233" << "#445566" << "2" << "" << ""
                               << "";
    QTest::newRow("own paint, no fill") << "" << "<path fill='none' stroke='#445566' stroke-width='2'" + d + "/>"
                                        << "#FFFFFF" << "#445566" << "2" << "" << "" << "";
    QTest::newRow("fill from the group") << ""
                                         << "<g fill='#aa0000'><path stroke='#445566' stroke-width='2'" + d
                                                + "/></g>"
                                         << "#aa0000" << "#445566" << "2" << "" << "" << "";
    QTest::newRow("second child of a group") << ""
                                             << "<g stroke-dasharray='3 1'><path" + own + d + "/><path" + own + d
                                                    + "/></g>"
                                             << "#112233" << "#445566" << "2" << "" << "" << "3 1";
    // The group's style text becomes its own property when its first
    // child's style is computed.
    QTest::newRow("style text of the group") << ""
                                             << "<g style='stroke-dasharray:3 1'><path" + own + d + "/></g>"
                                             << "#112233" << "#445566" << "2" << "" << "" << "3 1";
    QTest::newRow("style text adds dashes") << "" << "<path" + own + " style='stroke-dasharray:4 2'" + d + "/>"
                                            << "#112233" << "#445566" << "2" << "4 2" << "stroke-dasharray:4 2"
                                            << "";
    QTest::newRow("class rule adds dashes") << "<style>.d{stroke-dasharray:4 2}</style>"
                                            << "<path class='d'" + own + d + "/>" << "#112233" << "#445566" << "2"
                                            << "4 2" << "" << "";
    QTest::newRow("style text naming the fill is written again")
        << "" << "<path" + own + " style='fill: #112233'" + d + "/>" << "#112233" << "#445566" << "2" << ""
        << "fill:#112233;" << "";
    QTest::newRow("rect with own paint") << "" << "<rect" + own + " width='4' height='4'/>" << "#112233"
                                         << "#445566" << "2" << "" << "" << "";
    QTest::newRow("circle, stroke from the group") << ""
                                                   << "<g stroke='#00ff00'><circle fill='#112233' "
                                                      "stroke-width='2' r='3'/></g>"
                                                   << "#112233" << "#00ff00" << "2" << "" << "" << "";
    // Own paint at the edges of its texts: a width of zero, "none" inside
    // a longer fill, texts too long to be shared, texts past ASCII. Each
    // path follows a sibling whose paint has had the group's style computed.
    const QString paint = "<g><path" + own + d + "/><path fill='%1' stroke='%2' stroke-width='%3'" + d + "/></g>";
    const QString longWidth = QString(31, '0') + "2.5";
    QTest::newRow("own width of zero") << "" << paint.arg("#112233", "#445566", "0") << "#112233" << "#445566"
                                       << "1" << "" << "" << "";
    QTest::newRow("own fill naming none inside") << "" << paint.arg("url(#nonesuch)", "#445566", "2") << "#FFFFFF"
                                                 << "#445566" << "2" << "" << "" << "";
    QTest::newRow("own long texts") << "" << paint.arg("url(#a-gradient-with-a-long-name)", "#445566", longWidth)
                                    << "url(#a-gradient-with-a-long-name)" << "#445566" << longWidth << "" << ""
                                    << "";
    QTest::newRow("own texts past ascii")
        << "" << paint.arg(QString::fromUtf8("url(#d\xc3\xa9grad\xc3\xa9)"), QString::fromUtf8("#44556\xc3\xa9"), "2")
        << QString::fromUtf8("url(#d\xc3\xa9grad\xc3\xa9)") << QString::fromUtf8("#44556\xc3\xa9") << "2" << ""
        << "" << "";
    const QString after = "<g><path" + own + d + "/>";
    QTest::newRow("own paint and style text after a sibling")
        << "" << after + "<path" + own + " style='stroke-dasharray:4 2'" + d + "/></g>" << "#112233" << "#445566"
        << "2" << "4 2" << "stroke-dasharray:4 2" << "";
    QTest::newRow("own paint and class rule after a sibling")
        << "<style>.d{stroke-dasharray:4 2}</style>" << after + "<path class='d'" + own + d + "/></g>" << "#112233"
        << "#445566" << "2" << "4 2" << "" << "";
    QTest::newRow("own fill past ascii naming none")
        << "" << paint.arg(QString::fromUtf8("url(#\xc3\xa9-none)"), "#445566", "2") << "#FFFFFF" << "#445566"
        << "2" << "" << "" << "";
}

// Own fill, stroke and width are read without computing the style only
// where the computation could add nothing: style text, class rules and the
// cascade still take part.
void TestSvgImport::paintIsReadAsTheStyleComputesIt()
{
    QFETCH(QString, sheet);
    QFETCH(QString, body);
    QFETCH(QString, fill);
    QFETCH(QString, stroke);
    QFETCH(QString, width);
    QFETCH(QString, dashes);
    QFETCH(QString, style);
    QFETCH(QString, groupDashes);
    CSVGDocument doc;
    if (!sheet.isEmpty())
        doc.ParseSvgText(w(sheet), doc.GetSvgRoot());
    CSVGElement* result = importOne(doc, body);
    QVERIFY(result);
    CSVGElement* shape = result->GetType() == SVG_ELEM_G ? result->GetChild(result->GetChildCount() - 1) : result;
    QCOMPARE(shape->GetType(), short(SVG_ELEM_PATH));
    QCOMPARE(q(shape->GetAttribute(L"fill")), fill);
    QCOMPARE(q(shape->GetAttribute(L"stroke")), stroke);
    QCOMPARE(q(shape->GetAttribute(L"stroke-width")), width);
    QCOMPARE(q(shape->GetAttribute(L"stroke-dasharray")), dashes);
    QCOMPARE(q(shape->GetAttribute(L"style")), style);
    // No cut type: not filled on the canvas; a loaded path is stroked in
    // full, a shape made a path keeps the stroke opacity it had.
    const bool madePath = body.contains(QLatin1String("<rect")) || body.contains(QLatin1String("<circle"));
    QCOMPARE(q(shape->GetAttribute(L"stroke-opacity")), madePath ? QString() : QStringLiteral("1"));
    QCOMPARE(q(shape->GetAttribute(L"fill-opacity")), QStringLiteral("0"));
    QCOMPARE(doc.GetElementById(shape->GetId()), shape);
    if (result != shape)
        QCOMPARE(q(result->GetAttribute(L"stroke-dasharray")), groupDashes);
}

void TestSvgImport::textWithoutTransformMovesToItsPosition()
{
    CSVGDocument doc;
    CSVGElement* text = importOne(doc, QStringLiteral("<text x='40' y='60' font-size='20'>Hi</text>"));
    QCOMPARE(text->GetType(), short(SVG_ELEM_TEXT));
    const QString identity = q(CSVGMatrix().ToString());
    QCOMPARE(q(text->GetAttribute(L"scale-transform")), identity);
    QCOMPARE(q(text->GetAttribute(L"rotate-transform")), identity);
    QCOMPARE(q(text->GetAttribute(L"x")), QStringLiteral("0"));
    QCOMPARE(q(text->GetAttribute(L"y")), QStringLiteral("0"));
    QCOMPARE(q(text->GetAttribute(L"name")), QStringLiteral("Hi"));
    QCOMPARE(q(text->GetAttribute(L"json-font-id")), QStringLiteral("-1"));
    // y is the baseline: "Hi" stands on it, its first glyph just right of x.
    const QRectF glyphs = shapeOf(text)->GetPainterPath().boundingRect();
    QVERIFY2(qAbs(glyphs.bottom() - 60) < 0.6, qPrintable(QString::number(glyphs.bottom())));
    QVERIFY2(glyphs.top() < 50, qPrintable(QString::number(glyphs.top())));
    QVERIFY2(glyphs.left() >= 40 && glyphs.left() < 44, qPrintable(QString::number(glyphs.left())));
    // The move to the glyphs' corner is the only translation, and the
    // transform is that translation.
    CSVGMatrix moved;
    moved.Parse(text->GetAttribute(L"translate-transform"));
    QVERIFY(qAbs(moved.e - glyphs.left()) < 0.01 && qAbs(moved.f - glyphs.top()) < 0.01);
    QCOMPARE(moved.a, 1.0f);
    QCOMPARE(moved.d, 1.0f);
    const CSVGMatrix placed = text->GetTransformMatrix();
    QCOMPARE(placed.e, moved.e);
    QCOMPARE(placed.f, moved.f);
}

void TestSvgImport::penIdsComeFromPenOfEqualWidth_data()
{
    QTest::addColumn<QString>("stroke");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("fill");
    QTest::newRow("match") << "#112233" << "0.5" << "7" << "72" << "";
    QTest::newRow("other width") << "#112233" << "0.6" << "" << "" << "";
    QTest::newRow("other colour") << "#445566" << "0.5" << "" << "" << "";
    QTest::newRow("second pen") << "#445566" << "2" << "8" << "81" << "";
    // With a fill of its own the path holds all its paint itself.
    QTest::newRow("match, own fill") << "#112233" << "0.5" << "7" << "72" << "#000000";
    QTest::newRow("other width, own fill") << "#112233" << "0.6" << "" << "" << "#000000";
    QTest::newRow("second pen, own fill") << "#445566" << "2" << "8" << "81" << "#000000";
    QTest::newRow("no width, own fill") << "#445566" << "0" << "" << "" << "#000000";
}

void TestSvgImport::penIdsComeFromPenOfEqualWidth()
{
    QFETCH(QString, stroke);
    QFETCH(QString, width);
    QFETCH(QString, group);
    QFETCH(QString, colour);
    QFETCH(QString, fill);
    STRUCT_BRUSH_DATA fine;
    fine.brushId = 7;
    fine.thickness = 0.5f;
    fine.colorList = {{QStringLiteral("#000000"), 71, QStringLiteral("black")},
                      {QStringLiteral("#112233/dark"), 72, QStringLiteral("dark")}};
    STRUCT_BRUSH_DATA thick;
    thick.brushId = 8;
    thick.thickness = 2.0f;
    thick.colorList = {{QStringLiteral("#445566"), 81, QStringLiteral("grey")}};
    Common::Instance(nullptr)->setBrushData({fine, thick});
    CSVGDocument doc;
    // A path with a fill of its own follows a sibling whose paint has had
    // the group's style computed.
    const QString pathText = QStringLiteral("<path d='M0 0L9 9' stroke='%1' stroke-width='%2'%3/>")
                                 .arg(stroke, width, fill.isEmpty() ? QString() : " fill='" + fill + "'");
    const QString body = fill.isEmpty() ? pathText
                                        : "<g><path d='M0 0L9 9' fill='#000000' stroke='#000000' "
                                          "stroke-width='9'/>" + pathText + "</g>";
    CSVGElement* result = importOne(doc, body);
    CSVGElement* path = result->GetType() == SVG_ELEM_G ? result->GetChild(result->GetChildCount() - 1) : result;
    QCOMPARE(path->GetType(), short(SVG_ELEM_PATH));
    QCOMPARE(q(path->GetAttribute(L"pen-group-id")), group);
    QCOMPARE(q(path->GetAttribute(L"pen-color-id")), colour);
    Common::Instance(nullptr)->setBrushData({});
}

void TestSvgImport::cutAsOneGroupBecomesAttachMerge()
{
    CSVGDocument doc;
    CSVGElement* merge = importOne(doc, QStringLiteral("<g id='whole_ct_fs'><path id='a_ct_bw' d='M0 0L5 0L5 5Z' "
                                                       "stroke='#123456'/><g><rect width='4' height='4'/></g></g>"));
    QCOMPARE(merge->GetType(), short(SVG_ELEM_MERGE));
    QCOMPARE(merge->GetMergeType(), 6);
    QCOMPARE(merge->GetParent(), doc.GetSvgRoot());
    QCOMPARE(doc.GetSvgRoot()->GetChildCount(), 1);
    QCOMPARE(q(merge->GetAttribute(L"ctype")), QStringLiteral("_ct_jc"));
    QCOMPARE(q(merge->GetAttribute(L"fill-opacity")), QStringLiteral("1"));
    QCOMPARE(q(merge->GetAttribute(L"name")), QStringLiteral("cut_attach"));
    // The leaves moved in, the first visible bold or base cut lends its stroke.
    QCOMPARE(merge->GetChildCount(), 2);
    QCOMPARE(q(merge->GetAttribute(L"stroke")), QStringLiteral("#123456"));
}

void TestSvgImport::useBecomesNormalisedCopyAtItsPlace()
{
    CSVGDocument doc;
    doc.ParseSvgText(w(svg(QStringLiteral("<defs><path id='dot_ct_pc' d='M0 0L4 0L4 4Z'/></defs>"
                                          "<g id='holder'><rect width='1' height='1'/>"
                                          "<use xlink:href='#dot_ct_pc' x='50' y='60' fill='#abcdef'/>"
                                          "<circle r='1'/></g>"))),
                     doc.GetSvgRoot());
    CSVGElement* drawing = doc.GetSvgRoot()->GetChild(0);
    doc.NormalizeRootChildren(drawing);
    CSVGElement* group = drawing->GetChild(1);
    QCOMPARE(group->GetChildCount(), 3);
    CSVGElement* copy = group->GetChild(1);
    QCOMPARE(copy->GetType(), short(SVG_ELEM_PATH));
    QCOMPARE(q(copy->GetAttribute(L"ctype")), QStringLiteral("_ct_pc"));
    QCOMPARE(q(copy->GetAttribute(L"fill")), QStringLiteral("#abcdef"));
    QVERIFY(near(shapeOf(copy)->GetPainterPath().boundingRect(), QRectF(50, 60, 4, 4)));
    // The definition itself is untouched.
    CSVGElement* definition = drawing->GetChild(0)->GetChild(0);
    QCOMPARE(q(definition->GetId()), QStringLiteral("dot_ct_pc"));
    QCOMPARE(countType(drawing, SVG_ELEM_USE), 0);
}

void TestSvgImport::useOfGroupCopiesLeavingTargetInPlace()
{
    CSVGDocument doc;
    doc.ParseSvgText(w(svg(QStringLiteral("<g id='pair'><rect width='2' height='2'/><circle cx='5' r='1'/></g>"
                                          "<g><use xlink:href='#pair' transform='translate(100 0)'/></g>"))),
                     doc.GetSvgRoot());
    CSVGElement* drawing = doc.GetSvgRoot()->GetChild(0);
    doc.NormalizeRootChildren(drawing);
    CSVGElement* original = drawing->GetChild(0);
    CSVGElement* copy = drawing->GetChild(1)->GetChild(0);
    QVERIFY(original != copy);
    QCOMPARE(original->GetParent(), drawing);
    QCOMPARE(original->GetChildCount(), 2);
    QCOMPARE(copy->GetChildCount(), 2);
    QVERIFY(near(rectAttributes(copy), QRectF(100, -1, 6, 3)));
    QVERIFY(near(rectAttributes(original), QRectF(0, -1, 6, 3)));
}

void TestSvgImport::usesNamingThemselvesOrEachOtherEnd()
{
    CSVGDocument doc;
    doc.ParseSvgText(w(svg(QStringLiteral("<g id='self'><path d='M0 0L1 1'/><use xlink:href='#self'/></g>"
                                          "<use id='u1' xlink:href='#u2'/><use id='u2' xlink:href='#u1'/>"
                                          "<g id='a'><use xlink:href='#b'/></g><g id='b'><use xlink:href='#a'/></g>"))),
                     doc.GetSvgRoot());
    CSVGElement* drawing = doc.GetSvgRoot()->GetChild(0);
    doc.NormalizeRootChildren(drawing);
    QCOMPARE(countType(drawing, SVG_ELEM_USE), 0);
}

void TestSvgImport::useExpansionIsBounded()
{
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot3(w(fixture("suite-use-bomb.svg"))));
    std::vector<CSVGElement*> all;
    doc.GetSvgRoot()->CollectSubtree(all, true);
    // Ten to the eighth paths if every use were followed.
    QVERIFY(all.size() < 120000);
    // Every use outside the definitions was replaced or dropped.
    for (CSVGElement* child : doc.GetSvgRoot()->GetChildren()) {
        if (child->GetType() != SVG_ELEM_DEFS)
            QCOMPARE(countType(child, SVG_ELEM_USE), 0);
    }
    QVERIFY(!doc.GetSvgRoot()->GetShapeLeavesNoMerges().isEmpty());
}

void TestSvgImport::useOfReplacedElementCopiesWhatStandsInItsPlace_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("box"); // of the copy's first path
    // Found by its id as read, or (a group that became an attach merge after
    // its fresh id) by the id it keeps in "layer-id".
    QTest::newRow("shape made a path") << "<rect id='box' width='4' height='3'/><use xlink:href='#box' x='10'/>"
                                       << int(SVG_ELEM_PATH) << QRectF(10, 0, 4, 3);
    QTest::newRow("switch made a group") << "<switch id='sw'><rect width='2' height='2'/></switch>"
                                            "<use xlink:href='#sw' y='20'/>"
                                         << int(SVG_ELEM_G) << QRectF(0, 20, 2, 2);
    QTest::newRow("group made an attach merge") << "<g id='w_ct_fs'><path d='M0 0L5 0L5 5Z'/></g>"
                                                   "<use xlink:href='#w_ct_fs' x='30'/>"
                                                << int(SVG_ELEM_MERGE) << QRectF(30, 0, 5, 5);
}

void TestSvgImport::useOfReplacedElementCopiesWhatStandsInItsPlace()
{
    QFETCH(QString, body);
    QFETCH(int, type);
    QFETCH(QRectF, box);
    CSVGDocument doc;
    doc.ParseSvgText(w(svg(body)), doc.GetSvgRoot());
    CSVGElement* drawing = doc.GetSvgRoot()->GetChild(0);
    doc.NormalizeRootChildren(drawing);
    QCOMPARE(drawing->GetChildCount(), 2);
    CSVGElement* original = drawing->GetChild(0);
    CSVGElement* copy = drawing->GetChild(1);
    QCOMPARE(int(original->GetType()), type);
    QCOMPARE(int(copy->GetType()), type);
    QVERIFY(copy != original);
    // The copy's first path lies where the use put it.
    std::vector<CSVGElement*> inCopy;
    copy->CollectSubtree(inCopy, true);
    const auto path = std::find_if(inCopy.begin(), inCopy.end(),
                                   [](CSVGElement* element) { return element->GetType() == SVG_ELEM_PATH; });
    QVERIFY(path != inCopy.end());
    QVERIFY(near(shapeOf(*path)->GetPainterPath().boundingRect(), box));
    QCOMPARE(countType(drawing, SVG_ELEM_USE), 0);
}

void TestSvgImport::groupTransformLeavesNoTransformBelow_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("tag"); // of the first such element below the group
    QTest::addColumn<QString>("transform");
    QTest::newRow("definitions in a moved group") << "<g transform='translate(5 5)'><defs transform='scale(2)'/>"
                                                     "<path d='M0 0L1 1'/></g>"
                                                  << "defs" << "";
    QTest::newRow("last child deep in a moved group") << "<g transform='translate(5 5)'><path d='M0 0L1 1'/>"
                                                         "<g><path d='M0 0L2 2'/><defs transform='scale(3)'/></g></g>"
                                                      << "defs" << "";
    QTest::newRow("definitions in a still group") << "<g><defs transform='scale(2)'/><path d='M0 0L1 1'/></g>"
                                                  << "defs" << "scale(2)";
    // A text's own transform is held apart and written back moved (a text
    // in the design's own form, whose x and y are its box's corner).
    QTest::newRow("text in a moved group") << "<g transform='translate(5 5)'><text transform='translate(1 2)' "
                                              "x='3' json-font-id='-1'>a</text><path d='M0 0L1 1'/></g>"
                                           << "text" << "matrix(1,0,0,1,9,7)";
}

void TestSvgImport::groupTransformLeavesNoTransformBelow()
{
    QFETCH(QString, body);
    QFETCH(QString, tag);
    QFETCH(QString, transform);
    CSVGDocument doc;
    CSVGElement* group = importOne(doc, body);
    QVERIFY(group);
    QCOMPARE(q(group->GetAttribute(L"transform")), QString());
    std::vector<CSVGElement*> all;
    group->CollectSubtree(all, false);
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&tag](CSVGElement* element) { return q(element->GetTagName()) == tag; });
    QVERIFY(found != all.end());
    QCOMPARE(q((*found)->GetAttribute(L"transform")), transform);
}

void TestSvgImport::loadedIdsStayUniqueAndLaterIdsTakeNoneOfThem_data()
{
    QTest::addColumn<QString>("body");
    QTest::newRow("ids ahead of the counter") << "<g id='g_0'><path id='path_3' d='M0 0L1 1'/>"
                                                 "<path d='M0 0L2 2'/><rect id='path_4' width='1' height='1'/>"
                                                 "<path id='rect_9' d='M0 0L3 3'/></g>";
    QTest::newRow("fresh ids as read") << "<g id='g_1'><path d='M0 0L1 1'/><path id='path_0' d='M0 0L2 2'/>"
                                          "<path id='path_1' d='M0 0L3 3'/><circle id='circle_2' r='1'/></g>"
                                          "<path id='g_2' d='M0 0L4 4'/>";
    QTest::newRow("numbers past the counter's bound") << "<g><path id='path_2000000000' d='M0 0L1 1'/>"
                                                         "<path id='path_999999999' d='M0 0L2 2'/>"
                                                         "<path d='M0 0L3 3'/></g>";
    QTest::newRow("same id twice") << "<g><path id='path_1' d='M0 0L1 1'/><path id='path_1' d='M0 0L2 2'/>"
                                      "<rect id='x_1_2' width='1' height='1'/><path d='M0 0L4 4'/></g>";
    // Leaves that move into a merge, and a copy read from their text.
    QTest::newRow("group cut as one") << "<g id='w_ct_fs'><path d='M0 0L5 0L5 5Z'/><rect width='2' height='2'/>"
                                         "<g><path d='M1 1L2 2'/></g></g><path d='M0 0L9 9'/>";
    QTest::newRow("use of a walked group") << "<g id='pair'><path d='M0 0L1 1'/><rect width='2' height='2'/></g>"
                                              "<g><path d='M0 0L3 3'/><use xlink:href='#pair' x='5'/></g>";
}

void TestSvgImport::loadedIdsStayUniqueAndLaterIdsTakeNoneOfThem()
{
    QFETCH(QString, body);
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(w(svg(body)), QStringLiteral("ids")));
    std::vector<CSVGElement*> all;
    doc.GetSvgRoot()->CollectSubtree(all, false);
    QSet<QString> ids;
    int shapes = 0;
    for (CSVGElement* element : all) {
        if (!element->IsShape())
            continue;
        ++shapes;
        const QString id = q(element->GetId());
        QVERIFY2(!id.isEmpty(), qPrintable(q(element->GetTagName())));
        QVERIFY2(!ids.contains(id), qPrintable(id));
        ids.insert(id);
        QCOMPARE(doc.GetElementById(w(id)), element);
        QVERIFY(doc.IsIdRegistered(w(id)));
        // The id as read names no element that gave it up.
        const std::wstring read = element->GetAttribute(L"layer-id");
        const CSVGElement* named = read.empty() ? nullptr : doc.GetElementById(read);
        QVERIFY2(!named || named->GetId() == read, qPrintable(q(read)));
    }
    QVERIFY(shapes > 2);
    // Elements made after the load, with either way of giving an id.
    for (const wchar_t* tag : {L"path", L"rect", L"g"}) {
        CSVGElement* later = doc.CreateElement(tag);
        doc.GetSvgRoot()->AppendChild(later, true, true);
        doc.SetFreshId(later, tag, true);
        const QString id = q(later->GetId());
        QVERIFY2(!ids.contains(id), qPrintable(id));
        ids.insert(id);
        QCOMPARE(doc.GetElementById(later->GetId()), later);
        const QString made = q(doc.MakeUniqueId(tag));
        QVERIFY2(!ids.contains(made), qPrintable(made));
        ids.insert(made);
    }
}

void TestSvgImport::linkKeepsTransformOfGroupInside()
{
    CSVGDocument doc;
    CSVGElement* group = importOne(doc, QStringLiteral("<a xlink:href='#x'><g transform='translate(40,0)'>"
                                                       "<rect width='10' height='10'/></g></a>"));
    QCOMPARE(group->GetType(), short(SVG_ELEM_G));
    QVERIFY(near(rectAttributes(group), QRectF(40, 0, 10, 10)));
}

void TestSvgImport::newCanvasStartsEmpty()
{
    CSVGDocument doc;
    // A fresh document reports changes from its own construction.
    QVERIFY(doc.IsModified());
    QCOMPARE(q(doc.GetSvgRoot()->GetId()), QStringLiteral("svg_root2"));
    QCOMPARE(q(doc.GetSvgRoot()->GetAttribute(L"viewBox")), QStringLiteral("0 0 600 600"));
    QVERIFY(doc.NewCanvasRoot4(w(svg(QStringLiteral("<rect width='5' height='5'/><circle r='3'/>"))), QString()));
    doc.GetUndoManager()->push(new UndoCommandComposite(&doc));
    QVERIFY(doc.GetUndoManager()->count() > 0);
    doc.ZoomTo(QPoint(100, 100), 2.0f);

    doc.NewCanvas();
    QCOMPARE(doc.GetChildCount(), 1);
    QCOMPARE(q(doc.GetSvgRoot()->GetId()), QStringLiteral("svg_root1"));
    QCOMPARE(doc.GetChild(0), doc.GetSvgRoot());
    QCOMPARE(doc.GetSvgRoot()->GetChildCount(), 0);
    QCOMPARE(doc.GetUndoManager()->count(), 0);
    QVERIFY(!doc.IsModified());
    QCOMPARE(doc.GetScale(), 1.0f);
    QCOMPARE(doc.GetElementById(L"svg_root1"), doc.GetSvgRoot());
    QVERIFY(doc.GetSelectedList().isEmpty());
    QVERIFY(doc.GetTiles().empty());
}

void TestSvgImport::fileNamesTheGroup_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("group");
    QTest::newRow("bracketed") << "art" << QStringLiteral("【Flowers】Rose - big.svg") << QStringLiteral("Rose");
    QTest::newRow("two brackets") << "art" << QStringLiteral("【A】【B】Tulip - red-2.svg") << QStringLiteral("Tulip");
    // A dash inside a word belongs to the name; only a spaced one ends it.
    QTest::newRow("dash inside the name") << "art" << QStringLiteral("path_M-A.svg") << QStringLiteral("path_M-A");
    QTest::newRow("dashes inside after a bracket") << "art" << QStringLiteral("【A】Tulip-red-2.svg")
                                                   << QStringLiteral("Tulip-red-2");
    // The folders never name it, dashes and brackets in them neither.
    QTest::newRow("plain name") << "art" << QStringLiteral("Heart shape.svg") << QStringLiteral("Heart shape");
    QTest::newRow("dashes in the folder") << "my-designs-2024" << QStringLiteral("Star.svg") << QStringLiteral("Star");
    QTest::newRow("bracket in the folder") << "【old】set" << QStringLiteral("Moon.svg") << QStringLiteral("Moon");
    QTest::newRow("name before its spaced dash") << "a-b" << QStringLiteral("Sun - 2.svg") << QStringLiteral("Sun");
    QTest::newRow("dash and a space after it") << "art" << QStringLiteral("Moon -small.svg") << QStringLiteral("Moon");
    QTest::newRow("only a dash part") << "art" << QStringLiteral("-draft.svg") << QStringLiteral("-draft");
}

void TestSvgImport::fileNamesTheGroup()
{
    QFETCH(QString, folder);
    QFETCH(QString, fileName);
    QFETCH(QString, group);
    QTemporaryDir dir;
    const QString path = Fixtures::writeText(dir.path() + QLatin1Char('/') + folder, fileName,
                                             svg(QStringLiteral("<rect x='50' y='70' width='5' height='5'/>"
                                                                "<circle cx='90' cy='90' r='3'/>")));
    CSVGDocument doc;
    QSignalSpy announced(&doc, &CSVGDocument::sig_svgRootElement);
    QVERIFY(doc.NewCanvasRoot3(w(path)));
    QCOMPARE(q(doc.GetFileDir()), dir.path() + QLatin1Char('/') + folder);
    CSVGElement* root = doc.GetSvgRoot();
    QCOMPARE(root->GetShapeChildCount(), 1);
    CSVGElement* g = root->GetChild(root->GetChildCount() - 1);
    QCOMPARE(q(g->GetAttribute(L"name")), group);
    QCOMPARE(g->GetChildCount(), 2);
    QCOMPARE(q(g->GetChild(0)->GetAttribute(L"name")), group + QStringLiteral("1"));
    QCOMPARE(q(g->GetChild(1)->GetAttribute(L"name")), group + QStringLiteral("2"));
    // Moved so its box starts at the origin.
    QVERIFY(near(rectAttributes(g), QRectF(0, 0, 43, 23)));
    QCOMPARE(announced.count(), 1);
    QCOMPARE(announced.first().at(0).value<QList<ELEMENT_DATA>>().size(), 1);
}

void TestSvgImport::singleShapeIsNotGrouped()
{
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(w(svg(QStringLiteral("<desc>x</desc><rect x='5' y='6' width='7' height='8'/>"))),
                               QStringLiteral("name")));
    CSVGElement* root = doc.GetSvgRoot();
    QCOMPARE(root->GetShapeChildCount(), 1);
    CSVGElement* only = root->GetChild(1);
    QCOMPARE(only->GetType(), short(SVG_ELEM_PATH));
    QVERIFY(near(rectAttributes(only), QRectF(0, 0, 7, 8)));
}

void TestSvgImport::unreadableOrRefusedFileLeavesDesign()
{
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(w(svg(QStringLiteral("<rect width='5' height='5'/>"))), QString()));
    CSVGElement* root = doc.GetSvgRoot();
    QVERIFY(!doc.NewCanvasRoot3(L""));
    QVERIFY(!doc.NewCanvasRoot3(L"/nonexistent/folder/x.svg"));
    QTemporaryDir dir;
    const QString deep = Fixtures::writeText(dir.path(), QStringLiteral("deep.svg"),
                                             QStringLiteral("<svg>") + QStringLiteral("<g>").repeated(400));
    QVERIFY(!doc.NewCanvasRoot3(w(deep)));
    QCOMPARE(doc.GetSvgRoot(), root);
    QCOMPARE(root->GetShapeChildCount(), 1);
}

// Carriage returns are dropped and the text ends at a 0 byte, in plain
// ASCII files as in files with other UTF-8 characters.
void TestSvgImport::fileBytesAreReadAsText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("shapes");
    QTest::addColumn<double>("width");
    const QByteArray open = "<svg xmlns='http://www.w3.org/2000/svg'>";
    const QByteArray rect = "<rect x='5' y='6' width='1\r7' height='8'/>";
    const QByteArray other = "<rect x='50' y='60' width='3' height='3'/>";
    QTest::newRow("ascii") << open + "\r\n" + rect + "</svg>\r\n" << 1 << 17.0;
    QTest::newRow("ascii, no carriage return") << open + "<rect x='5' y='6' width='9' height='8'/></svg>" << 1
                                               << 9.0;
    QTest::newRow("ascii up to a 0 byte") << open + rect + "</svg>" + QByteArray(1, '\0') + open + other + "</svg>"
                                          << 1 << 17.0;
    QTest::newRow("utf-8 after the 0 byte")
        << open + rect + "</svg>" + QByteArray(1, '\0') + "\xc3\xa9" + open + other + "</svg>" << 1 << 17.0;
    QTest::newRow("utf-8") << open + "<desc>\xc3\xa9\r</desc>" + rect + "</svg>" << 1 << 17.0;
    QTest::newRow("byte-order mark") << "\xef\xbb\xbf" + open + rect + "</svg>" << 1 << 17.0;
    QTest::newRow("two shapes") << open + rect + other + "</svg>\r\n" << 2 << 48.0;
    // Long plain files are widened in pieces of 256 Ki characters: a shape
    // across the first border, and one after several pieces.
    const auto padded = [&open](int upTo) {
        const QByteArray start = open + "<!--";
        return start + QByteArray(upTo - start.size() - 3, 'x') + "-->";
    };
    const QByteArray wide = "<rect x='5' y='6' width='17' height='8'/>";
    QTest::newRow("ascii, shape across a piece border") << padded(256 * 1024 - 20) + wide + "</svg>" << 1 << 17.0;
    QTest::newRow("ascii, shape after three pieces") << padded(3 * 256 * 1024 + 7) + wide + "</svg>" << 1 << 17.0;
    QTest::newRow("ascii, 0 byte in a later piece")
        << padded(2 * 256 * 1024) + wide + "</svg>" + QByteArray(1, '\0') + open + other + "</svg>" << 1 << 17.0;
    QTest::newRow("utf-8, shape after three pieces")
        << padded(3 * 256 * 1024 + 7) + "<desc>\xc3\xa9</desc>" + wide + "</svg>" << 1 << 17.0;
    QTest::newRow("byte-order mark, shape across a piece border")
        << "\xef\xbb\xbf" + padded(256 * 1024 - 19) + wide + "</svg>" << 1 << 17.0;
    // A text of a MiB or more (four bytes a character, with its 0) is held
    // in pages of its own: just below, at and past that size.
    const auto sized = [&padded, &wide](int total) { return padded(total - wide.size() - 6) + wide + "</svg>"; };
    QTest::newRow("ascii, one character short of its own pages") << sized(256 * 1024 - 2) << 1 << 17.0;
    QTest::newRow("ascii, its own pages") << sized(256 * 1024 - 1) << 1 << 17.0;
    QTest::newRow("ascii, a whole number of pages without the 0") << sized(256 * 1024) << 1 << 17.0;
    QTest::newRow("ascii, carriage returns in its own pages")
        << padded(300 * 1024) + "\r\n" + rect + "</svg>\r\n" << 1 << 17.0;
    QTest::newRow("utf-8, a pair of surrogates in its own pages")
        << padded(300 * 1024) + "<desc>\xf0\x9f\x98\x80</desc>" + wide + "</svg>" << 1 << 17.0;
}

void TestSvgImport::fileBytesAreReadAsText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, shapes);
    QFETCH(double, width);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("bytes.svg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot3(w(file.fileName())));
    QCOMPARE(doc.GetSvgRoot()->GetShapeLeavesNoMerges().size(), shapes);
    CSVGElement* top = nullptr;
    for (CSVGElement* child : doc.GetSvgRoot()->GetChildren()) {
        if (child->IsShape())
            top = child;
    }
    QVERIFY(top);
    QCOMPARE(rectAttributes(top).width(), width);
}

void TestSvgImport::defaultBufferIsFiveCentimetresWide_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QRectF>("box");
    QTest::newRow("square") << "<rect x='30' y='40' width='10' height='10'/>" << QRectF(0, 0, 141.75, 141.75);
    QTest::newRow("twice as tall") << "<rect width='100' height='200'/>" << QRectF(0, 0, 141.75, 283.5);
    QTest::newRow("wide") << "<rect width='400' height='100'/>" << QRectF(0, 0, 141.75, 35.44);
}

void TestSvgImport::defaultBufferIsFiveCentimetresWide()
{
    QFETCH(QString, shape);
    QFETCH(QRectF, box);
    CSVGDocument doc;
    const int before = doc.GetSvgRoot()->GetChildCount();
    const QList<STRUCT_ELEMENT_DATA> records = doc.LoadDefaultBuff(w(svg(shape)));
    QCOMPARE(records.size(), 1);
    QVERIFY2(near(records.first().boundRect, box, 0.05),
             qPrintable(QStringLiteral("%1 %2").arg(records.first().boundRect.width()).arg(records.first().boundRect.height())));
    // The design is not touched.
    QCOMPARE(doc.GetSvgRoot()->GetChildCount(), before);
}

void TestSvgImport::defaultBufferUsesLastDrawing()
{
    CSVGDocument doc;
    const QList<STRUCT_ELEMENT_DATA> records = doc.LoadDefaultBuff(
        w(svg(QStringLiteral("<rect width='1' height='1'/>")) + svg(QStringLiteral("<circle r='1'/><circle r='2'/>"))));
    QCOMPARE(records.size(), 2);
    QVERIFY(doc.LoadDefaultBuff(L"<g><rect/></g>").isEmpty());
    QVERIFY(doc.LoadImageBuff(L"").isEmpty());
    QCOMPARE(doc.LoadImageBuff(w(svg(QStringLiteral("<rect width='3' height='3'/>")))).size(), 1);
}

void TestSvgImport::droppedElementsKeepTheirOrder()
{
    CSVGDocument doc;
    CSVGElement* root = doc.GetSvgRoot();
    doc.ParseSvgText(std::wstring(L"<rect id='A' width='1' height='1'/><rect id='B' x='5' width='1' height='1'/>"
                                  L"<rect id='C' y='7' width='1' height='1'/>"),
                     root);
    root->SetAttribute(L"class", L"page", false);
    doc.DropSvgElements();
    QCOMPARE(root->GetChildCount(), 1);
    CSVGElement* group = root->GetChild(0);
    QCOMPARE(q(group->GetChild(0)->GetId()), QStringLiteral("A"));
    QCOMPARE(q(group->GetChild(1)->GetId()), QStringLiteral("B"));
    QCOMPARE(q(group->GetChild(2)->GetId()), QStringLiteral("C"));
    QCOMPARE(q(group->GetAttribute(L"class")), QStringLiteral("page"));
    QVERIFY(near(rectAttributes(group), QRectF(0, 0, 6, 8), 1.5));
}

void TestSvgImport::editorAndSuiteFilesLoad_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("minShapes");
    QTest::newRow("layers of a vector editor") << fixture("editor-layers.svg") << 8;
    QTest::newRow("artboard of a drawing program") << fixture("editor-artboard.svg") << 6;
    QTest::newRow("structure test") << fixture("suite-structure.svg") << 12;
    QTest::newRow("malformed test") << fixture("suite-malformed.svg") << 3;
    QTest::newRow("use bomb") << fixture("suite-use-bomb.svg") << 1;
}

void TestSvgImport::editorAndSuiteFilesLoad()
{
    QFETCH(QString, file);
    QFETCH(int, minShapes);
    QVERIFY(!file.isEmpty());
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot3(w(file)));
    const QList<CSVGElement*> leaves = doc.GetSvgRoot()->GetShapeLeavesNoMerges();
    QVERIFY2(leaves.size() >= minShapes, qPrintable(QString::number(leaves.size())));
    for (CSVGElement* leaf : leaves) {
        const QRectF box = shapeOf(leaf)->GetPainterPath().boundingRect();
        QVERIFY(qIsFinite(box.width()) && qIsFinite(box.height()));
    }
    // Written and read again, it loads the same shapes.
    const std::wstring written = doc.GetSvgText();
    QVERIFY(!written.empty());
    CSVGDocument again;
    QVERIFY(again.NewCanvasRoot4(written, QString()));
    QCOMPARE(again.GetSvgRoot()->GetShapeLeavesNoMerges().size(), leaves.size());
    // As material and as records they load too.
    doc.LoadSvgFile(file);
    doc.LoadImageBuff(written);
}

void TestSvgImport::loadedDesignMatchesReference_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("shapes, cut types, styles, transforms, use") << QStringLiteral("load-outlines");
    QTest::newRow("generated groups of outlines") << QStringLiteral("load-generated");
}

// The written design and the records the editor view takes, byte for byte
// as the reference files hold them. FERROW_WRITE_REFERENCES=<folder> writes
// what this build makes into that folder.
void TestSvgImport::loadedDesignMatchesReference()
{
    QFETCH(QString, name);
    const QString source = fixture(qPrintable(name + QStringLiteral(".svg")));
    QVERIFY(!source.isEmpty());
    CSVGDocument doc;
    QList<ELEMENT_DATA> records;
    int emitted = 0;
    QObject::connect(&doc, &CSVGDocument::sig_svgRootElement,
                     [&](QList<ELEMENT_DATA> data, std::wstring, QList<ELEMENT_DATA>) {
                         records = data;
                         ++emitted;
                     });
    // The group is named after the file: the text after the last "】" up to
    // a spaced "-", so the folder, wherever it is, plays no part.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("【reference】") + name + QStringLiteral(".svg"));
    QVERIFY(QFile::copy(source, copy));
    QVERIFY(doc.NewCanvasRoot3(w(copy)));
    QCOMPARE(emitted, 1);
    const QString written = q(doc.GetSvgText());
    QString dump;
    for (const ELEMENT_DATA& record : records)
        dumpRecord(record, 0, dump);

    const QString out = qEnvironmentVariable("FERROW_WRITE_REFERENCES");
    if (!out.isEmpty()) {
        QVERIFY(!Fixtures::writeText(out, name + QStringLiteral(".written.svg"), written).isEmpty());
        QVERIFY(!Fixtures::writeText(out, name + QStringLiteral(".records.txt"), dump).isEmpty());
    }
    const QString expectedSvg = readText(fixture(qPrintable(name + QStringLiteral(".written.svg"))));
    const QString expectedRecords = readText(fixture(qPrintable(name + QStringLiteral(".records.txt"))));
    QVERIFY(!expectedSvg.isEmpty() && !expectedRecords.isEmpty());
    QCOMPARE(written, expectedSvg);
    QCOMPARE(dump, expectedRecords);
}

void TestSvgImport::drawingLoadsAlikeOnOneThreadOrEightAndChildByChild_data()
{
    QTest::addColumn<QString>("body");
    QTest::newRow("groups of many shapes")
        << "<g id='a' transform='translate(10 20)'>" + manyShapes(60, "a") + "</g><g id='b'>" + manyShapes(45, "b")
               + "</g><g id='c' transform='matrix(0.8 0.6 -0.6 0.8 5 -3)'>" + manyShapes(40, "c") + "</g>"
               + manyShapes(20, "top");
    QTest::newRow("nested groups") << "<g id='o' transform='scale(2)'>" + manyShapes(20, "o1")
                                          + "<g id='i' transform='translate(4 4)'>" + manyShapes(30, "i")
                                          + "<g transform='rotate(30)'>" + manyShapes(10, "d") + "</g></g>"
                                          + manyShapes(20, "o2") + "</g><g><g>" + manyShapes(40, "e") + "</g></g>";
    // The first group's use names a rectangle of the second with its own
    // transform, and the last group: the copies are made of them as they
    // were read; the third group's use names a path of the second after
    // its transform was folded in.
    QTest::newRow("use") << "<g id='u' transform='translate(1 1)'>" + manyShapes(40, "u")
                                + "<use xlink:href='#later' x='3' fill='#ff0000'/><use xlink:href='#u5'/>"
                                  "<use xlink:href='#w'/></g>"
                                  "<g id='l' transform='translate(50 0)'><rect id='later' width='4' height='4' "
                                  "transform='translate(10 0)'/>"
                                + manyShapes(40, "l") + "</g><g id='z' transform='translate(0 9)'>"
                                + manyShapes(40, "z") + "<use xlink:href='#l6' y='2'/></g><g id='w'>"
                                + manyShapes(12, "w") + "</g>";
    QTest::newRow("text") << "<g id='t' transform='translate(3 3)'>" + manyShapes(20, "t1")
                                 + "<text id='words' x='5' y='9'>hello</text>" + manyShapes(20, "t2")
                                 + "</g><text x='1' y='2' transform='scale(2)'>top</text>" + manyShapes(40, "t3");
    QTest::newRow("gradients") << "<defs><linearGradient id='grad'><stop offset='0' stop-color='#f00'/>"
                                      "<stop offset='1' stop-color='#00f'/></linearGradient></defs>"
                                      "<g id='gg' transform='translate(2 0)' fill='url(#grad)'>"
                                  + manyShapes(50, "g") + "<path d='M0 0h9v9z' fill='url(#grad)'/></g>";
    // Style text and classes with names no table holds yet, between plain
    // shapes: those shapes are read in the walk's order.
    QTest::newRow("style text and classes")
        << "<style>.warm{fill:#ff8800;stroke:#111111;paint-note-one:1}</style>"
           "<g id='s' transform='translate(7 0)' stroke-width='2'>"
               + manyShapes(20, "s1")
               + "<path class='warm' d='M0 0h5v5z'/><rect style='fill:#00ff00;paint-note-two:2' width='3' height='3'/>"
               + manyShapes(20, "s2") + "</g><g style='stroke:#333333;paint-note-three:3'>" + manyShapes(40, "s3")
               + "</g>";
    QTest::newRow("cut types") << "<g id='cut_ct_fs' transform='translate(9 9)'>" + manyShapes(40, "f_ct_jc")
                                      + "</g><g id='v_ct_vav'>" + manyShapes(10, "w_ct_vav") + manyShapes(30, "y_ct_yw")
                                      + "</g><g transform='translate(1 0)'>" + manyShapes(35, "p_ct_pc") + "</g>";
    // The plain outer group's box is summed once, from its paths as they
    // are after the inner group's transform was folded into them.
    QTest::newRow("moved group inside a plain one")
        << "<g id='p'>" + manyShapes(30, "p1") + "<g id='q' transform='translate(300 40)'>" + manyShapes(30, "q")
               + "<g transform='scale(3)'>" + manyShapes(8, "r") + "</g></g>" + manyShapes(30, "p2") + "</g>";
    // Style text far above the shapes, and above some of them only: the
    // shapes below it keep to the walk, the others run ahead.
    QTest::newRow("style text above the groups")
        << "<g style='fill:#00ff00;paint-note-four:4'><g id='m'>" + manyShapes(30, "m")
               + "</g></g><g id='n' stroke='#123456'><g><g>" + manyShapes(30, "n") + "</g></g>"
               + "<g class='cool'>" + manyShapes(10, "k") + "</g></g>" + manyShapes(30, "free")
               + "<style>.cool{stroke:#abcdef;paint-note-five:5}</style>";
    // Shapes that keep to the walk between those that ran ahead.
    QTest::newRow("walk and run-ahead shapes mixed")
        << "<g id='x' transform='translate(2 2)'>" + manyShapes(20, "x1")
               + "<path style='fill:#ff0000' d='M0 0h4v4z'/><rect id='vv_ct_vav' width='2' height='2'/>"
               + manyShapes(20, "x2") + "<use xlink:href='#x5'/></g>" + manyShapes(20, "y");
    QTest::newRow("switch, link and inner drawing")
        << "<switch transform='translate(4 0)' fill='#123456'>" + manyShapes(20, "sw") + "</switch><a>"
               + manyShapes(20, "a") + "</a><svg x='3'>" + manyShapes(20, "in") + "</svg>" + manyShapes(20, "after");
    // The walk goes through the groups while the shapes of later ones are
    // still made: between them stand shapes, texts, uses and a merge that
    // change the drawing's own children, and uses of shapes (and of a whole
    // group) in groups the walk has not reached yet.
    QTest::newRow("many groups with other children between them")
        << "<g id='g0' transform='translate(3 0)'>" + manyShapes(24, "g0_") + "<use xlink:href='#g9_1' x='4'/></g>"
               + "<g id='g1'>" + manyShapes(24, "g1_") + "</g><path id='top1' d='M0 0h3v3z' fill='#00ff00'/>"
               + "<g id='g2' transform='scale(1.5)'>" + manyShapes(24, "g2_") + "</g><rect id='top2' width='3' height='6'/>"
               + "<g id='g3'>" + manyShapes(24, "g3_") + "</g><text id='top3' x='4' y='8'>between</text>"
               + "<g id='g4' transform='translate(0 5)'>" + manyShapes(24, "g4_") + "</g>"
               + "<use xlink:href='#g8_6' y='7'/><g id='g5'>" + manyShapes(24, "g5_") + "</g>"
               + "<g id='join_ct_fs' transform='translate(2 2)'>" + manyShapes(24, "m_ct_jc") + "</g>"
               + "<g id='g6'>" + manyShapes(24, "g6_") + "</g><use xlink:href='#g7'/>"
               + "<g id='g7' transform='rotate(10)'>" + manyShapes(24, "g7_") + "</g>"
               + "<g id='g8'>" + manyShapes(24, "g8_") + "</g><g id='g9'>" + manyShapes(24, "g9_") + "</g>"
               + "<circle id='last' cx='3' cy='3' r='2'/>";
    // Groups that the walk empties and takes out of the drawing (a use
    // target without shapes, uses naming nothing) between groups whose
    // shapes are still made.
    QTest::newRow("emptied groups between many groups")
        << "<g id='e0'>" + manyShapes(30, "e0_") + "</g><g id='hollow' transform='translate(1 1)'/>"
               + "<g id='e1'>" + manyShapes(30, "e1_") + "<use xlink:href='#hollow'/></g>"
               + "<g transform='scale(2)'><use xlink:href='#nothing'/></g><g id='e2' transform='translate(0 3)'>"
               + manyShapes(30, "e2_") + "</g><g><use xlink:href='#missing'/></g><g id='e3'>" + manyShapes(30, "e3_")
               + "</g>";
    // Shapes holding box names of a file saved before, in groups whose
    // transform is folded in, refused or absent, in a group inside a moved
    // one and outside any group: each gets the box names of its own box.
    const auto boxed = [](const QString& prefix) {
        QString shapes;
        for (int i = 0; i < 12; ++i) {
            const QString names = QStringLiteral(" id='%1%2' rect-x='999' rect-y='-7' rect-width='1' rect-height='2'")
                                      .arg(prefix)
                                      .arg(i);
            shapes += i % 3 == 0 ? QStringLiteral("<rect x='%1' y='3' width='4' height='2'%2/>").arg(i * 6).arg(names)
                                 : QStringLiteral("<path d='M%1 1c2 -3 5 3 7 0z'%2/>").arg(i * 6).arg(names);
        }
        return shapes;
    };
    QTest::newRow("box names the file gave")
        << "<g id='bt' transform='translate(5 5)'>" + boxed("bt") + "<g id='bn' transform='translate(1 0)'>"
               + boxed("bn") + "</g>" + boxed("bu") + "</g><g id='bp'>" + boxed("bp")
               + "</g><g id='bz' transform='scale(0.0000001)'>" + boxed("bz") + "</g>" + boxed("top");
    // Leaves that keep to the walk (a class, style text, style text above
    // them) in groups between groups whose leaves run ahead.
    QTest::newRow("many groups, some with classes and style text")
        << "<style>.hot{fill:#ff0000;paint-note-six:6}</style><g id='h0'>" + manyShapes(30, "h0_")
               + "<path class='hot' d='M0 0h5v5z'/></g><g id='h1' transform='translate(9 0)'>" + manyShapes(30, "h1_")
               + "</g><g id='h2' style='stroke:#0000ff;paint-note-seven:7'>" + manyShapes(30, "h2_") + "</g>"
               + "<g id='h3'>" + manyShapes(30, "h3_") + "<rect style='fill:#00ff00' width='2' height='2'/></g>"
               + "<g id='h4' class='hot'>" + manyShapes(30, "h4_") + "</g><g id='h5'>" + manyShapes(30, "h5_") + "</g>";
    // Style text of names the table holds runs ahead, on the leaves and
    // above them; a name the table does not hold yet keeps the leaves
    // below it to the walk.
    QTest::newRow("style text of known names, and a later new name")
        << "<style>.warm{paint-note-eleven:11}</style><g id='sw' class='warm'>" + manyShapes(20, "sw_") + "</g>"
               + "<g id='s0' style='fill:#102030;stroke:#405060;stroke-width:0.5'>" + manyShapes(30, "s0_")
               + "<path style='fill:#ff0000;stroke-width:2' d='M0 0h5v5z'/></g><g id='s1' transform='translate(3 1)'>"
               + "<g style='stroke:#0000ff'>" + manyShapes(30, "s1_") + "</g><rect style=' fill : #00ff00 ;;' "
               + "width='2' height='2'/></g><g id='s2' style='fill:#aabbcc;paint-note-nine:9'>" + manyShapes(30, "s2_")
               + "</g><g id='s3'>" + manyShapes(30, "s3_") + "<circle style='paint-note-ten:10;fill:#123' r='2'/>"
               + "<path style='fill:#321;paint-note-twelve:12' d='M0 0h2v2z'/></g>";
}

// The own steps of the shapes run ahead of the walk, on the load's
// threads, and group transforms are folded in after it: the drawing must
// come out as the one normalised child by child, whatever the threads.
void TestSvgImport::drawingLoadsAlikeOnOneThreadOrEightAndChildByChild()
{
    QFETCH(QString, body);
    const QString text = svg(body);
    const int threads = SvgParallel::MaxThreads();
    const QString serial = normalisedDrawing(text, true);
    SvgParallel::SetMaxThreads(1);
    const QString one = normalisedDrawing(text, false);
    SvgParallel::SetMaxThreads(8);
    const QString eight = normalisedDrawing(text, false);
    const QString eightAgain = normalisedDrawing(text, false);
    SvgParallel::SetMaxThreads(threads);
    QVERIFY(serial.size() > 1000);
    QCOMPARE(one, serial);
    QCOMPARE(eight, serial);
    QCOMPARE(eightAgain, serial);
}

// A basic shape's attributes pass to its path by their ids; an empty "d"
// sends the same shape the way of its names one by one (the path's own
// "d" is written over it), which must come out the same.
void TestSvgImport::shapeBecomesThePathItsNamesCopiedOneByOneMake_data()
{
    QTest::addColumn<QString>("shape");
    QTest::newRow("rect with paint") << "<rect%1 x='1' y='2' width='8' height='5' fill='#bbcd88' stroke='#000000'/>";
    QTest::newRow("rounded rect, one radius") << "<rect%1 width='8' height='5' rx='2' stroke-width='0.5'/>";
    QTest::newRow("circle with names never met")
        << "<circle%1 cx='4' cy='5' r='3' data-kind='dot' inkscape:label='x' data-empty='' fill='none'/>";
    QTest::newRow("ellipse with its own name and opacity")
        << "<ellipse%1 cx='4' cy='5' rx='3' ry='1' name='mine' opacity='0.5' visibility='visible'/>";
    QTest::newRow("line with dashes and clip") << "<line%1 x1='0' y1='0' x2='9' y2='0' stroke='#000' "
                                                  "stroke-dasharray='2 1' clip-path='url(#c)'/>";
    QTest::newRow("polygon with a cut type id") << "<polygon%1 id='p_ct_jc' points='0,0 6,0 3,4' fill='red'/>";
    QTest::newRow("polyline turned") << "<polyline%1 points='0,0 6,2 3,4' transform='rotate(30)' stroke='blue'/>";
    QTest::newRow("in a painted group") << "<g fill='#123456' stroke-width='3'><rect%1 width='3' height='4'/>"
                                           "<circle%1 r='2' ctype='x'/></g>";
    QTest::newRow("with a class") << "<rect%1 class='k' width='3' height='4'/>";
    QTest::newRow("inherited stroke and a long name")
        << "<g stroke='#00ff00'><rect%1 width='3' height='4' stroke='inherit' "
           "name='a name long enough to be held one byte a character'/></g>";
    QTest::newRow("empty paint") << "<circle%1 r='2' fill='' stroke=''/>";
}

void TestSvgImport::shapeBecomesThePathItsNamesCopiedOneByOneMake()
{
    QFETCH(QString, shape);
    const QString byIds = svg(shape.arg(QString()));
    const QString byNames = svg(shape.arg(QStringLiteral(" d=''")));
    QCOMPARE(normalisedDrawing(byIds, false), normalisedDrawing(byNames, false));
    // The records carry the paint the path's own properties give.
    QCOMPARE(loadedWithThreads(byIds, 1), loadedWithThreads(byNames, 1));
    QVERIFY(normalisedDrawing(byIds, false).contains(QStringLiteral("path")));
}

void TestSvgImport::loadIsTheSameOnOneThreadAndOnMany_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("groups of many shapes")
        << svg(QStringLiteral("<g id='a' transform='translate(5 5)'>") + manyReaderShapes(300, QStringLiteral("a_"))
               + QStringLiteral("</g><g fill='red'>") + manyReaderShapes(200, QStringLiteral("b_")) + QStringLiteral("</g>"));
    QString nested = manyReaderShapes(100, QStringLiteral("n0_"));
    for (int depth = 1; depth < 6; ++depth)
        nested = QStringLiteral("<g transform='rotate(%1)' stroke-width='%1'>").arg(depth * 10) + nested
                 + manyReaderShapes(40, QStringLiteral("n%1_").arg(depth)) + QStringLiteral("</g>");
    QTest::newRow("nested groups") << svg(nested);
    QTest::newRow("use")
        << svg(QStringLiteral("<defs><path id='leaf' d='M0 0 l4 0 0 4z' fill='green'/>"
                              "<g id='pair'><rect width='3' height='3'/><circle r='1'/></g></defs>")
               + manyReaderShapes(150, QStringLiteral("u_"))
               + QStringLiteral("<use xlink:href='#leaf' x='10' y='10'/><use xlink:href='#pair' x='40'/>"
                                "<use href='#leaf' transform='scale(2)'/>"));
    QTest::newRow("text")
        << svg(manyReaderShapes(150, QStringLiteral("t_"))
               + QStringLiteral("<text x='10' y='20' font-size='12'>Hello<tspan x='10' dy='14'>line two</tspan></text>"
                                "<text xml:space='preserve' x='5' y='60'>  kept  blanks </text>"));
    QTest::newRow("gradients")
        << svg(QStringLiteral("<defs><linearGradient id='lg' x1='0' x2='1'><stop offset='0' stop-color='red'/>"
                              "<stop offset='1' stop-color='blue'/></linearGradient>"
                              "<radialGradient id='rg' cx='0.5' cy='0.5' r='0.5'><stop offset='0' stop-color='#fff'/>"
                              "<stop offset='1' stop-color='#000'/></radialGradient></defs>")
               + manyReaderShapes(150, QStringLiteral("r_"))
               + QStringLiteral("<rect width='50' height='20' fill='url(#lg)'/><circle r='9' cx='80' fill='url(#rg)'/>"
                                "<path d='M0 0 L9 9' stroke='url(#lg)'/>"));
    // Past the sizes from which the design's top group is boxed and named
    // side by side.
    QTest::newRow("many shapes at the top")
        << svg(manyReaderShapes(1200, QStringLiteral("m_"))
               + QStringLiteral("<path d='M0 0 L5 5 M-20 700' visibility='hidden'/><path d='M3 3 L8 2 M-30 -40'/>"));
    QString groups;
    for (int i = 0; i < 50; ++i) {
        groups += QStringLiteral("<g transform='translate(%1 %2)'>").arg(i * 3).arg(i % 7)
                  + manyReaderShapes(20, QStringLiteral("g%1_").arg(i))
                  + QStringLiteral("<g>") + manyReaderShapes(4, QStringLiteral("h%1_").arg(i)) + QStringLiteral("</g>")
                  + (i % 9 == 4 ? QStringLiteral("<text x='3' y='9'>t<tspan dy='4'>u</tspan></text>") : QString())
                  + QStringLiteral("</g>");
    }
    QTest::newRow("many groups at the top") << svg(groups);
    // Groups of paths only: their transforms are folded in side by side, and
    // the move to the origin hands them out one group at a time; among
    // single shapes, a few groups to a range.
    QString pathGroups;
    QString smallGroups;
    for (int i = 0; i < 40; ++i) {
        pathGroups += QStringLiteral("<g transform='translate(%1.25 %2)'>").arg(i * 2).arg(i % 5)
                      + manyReaderShapes(30, QStringLiteral("pg%1_").arg(i)) + QStringLiteral("</g>");
        smallGroups += QStringLiteral("<g transform='translate(-%1 0.5)'>").arg(i)
                       + manyReaderShapes(3, QStringLiteral("sg%1_").arg(i)) + QStringLiteral("</g>")
                       + manyReaderShapes(2, QStringLiteral("ss%1_").arg(i));
    }
    QTest::newRow("groups of paths at the top") << svg(pathGroups);
    // Few groups of paths: on many threads their transforms are folded in
    // step by step over all the paths, on one thread group by group.
    QString fewGroups;
    for (int i = 0; i < 6; ++i)
        fewGroups += QStringLiteral("<g transform='translate(%1.5 -%2) rotate(%3)'>").arg(i * 40).arg(i).arg(i * 7)
                     + manyReaderShapes(120, QStringLiteral("fg%1_").arg(i)) + QStringLiteral("</g>");
    QTest::newRow("few groups of paths") << svg(fewGroups);
    // One group whose box is taken over more leaves than are summed in turn.
    QTest::newRow("one group of many paths")
        << svg(QStringLiteral("<g transform='matrix(1.5 0.25 -0.5 2 3.75 -9)'>")
               + manyReaderShapes(1100, QStringLiteral("one_")) + QStringLiteral("</g>"));
    QTest::newRow("small groups among single shapes") << svg(smallGroups);
    // The replaced shapes' ids are the ones the load hands out afresh (and
    // the targets of uses): the design must not depend on when they go.
    QString named;
    for (int i = 0; i < 60; ++i) {
        named += i % 2 ? QStringLiteral("<circle id='path_%1' cx='%1' cy='4' r='3'/>").arg(i)
                       : QStringLiteral("<rect id='path_%1' x='%1' y='9' width='4' height='2'/>").arg(i);
        if (i % 10 == 3)
            named += QStringLiteral("<use xlink:href='#path_%1' x='5' y='30'/>").arg(i);
    }
    QTest::newRow("replaced shapes named as fresh ids") << svg(named + manyReaderShapes(150, QStringLiteral("path_")));
    // Leaves given ids in the walk that move into merges, and uses of
    // groups walked before; past the count from which ids are written
    // beside the walk.
    QString merged;
    for (int i = 0; i < 16; ++i) {
        merged += QStringLiteral("<g id='m%1_ct_fs'>").arg(i) + manyReaderShapes(40, QStringLiteral("m%1_").arg(i))
                  + QStringLiteral("</g><g id='k%1'>").arg(i) + manyReaderShapes(30, QStringLiteral("k%1_").arg(i))
                  + QStringLiteral("</g><use xlink:href='#k%1' x='7'/>").arg(i);
    }
    QTest::newRow("merges and uses among groups") << svg(merged);
    // Groups whose shapes are made beside the walk, and between them
    // children that change the drawing's own: a shape, a text, uses of
    // shapes in later groups, and a group that becomes a merge.
    QString between;
    for (int i = 0; i < 16; ++i) {
        between += QStringLiteral("<g id='b%1' transform='translate(%1 0)'>").arg(i)
                   + manyReaderShapes(40, QStringLiteral("b%1_").arg(i)) + QStringLiteral("</g>");
        switch (i % 4) {
        case 0: between += QStringLiteral("<use xlink:href='#b%1_7' x='3'/>").arg(i + 2); break;
        case 1: between += QStringLiteral("<rect x='%1' y='3' width='4' height='2'/>").arg(i); break;
        case 2: between += QStringLiteral("<text x='%1' y='9'>t%1</text>").arg(i); break;
        default: between += QStringLiteral("<g id='j%1_ct_fs'>").arg(i) + manyReaderShapes(12, QStringLiteral("j%1_").arg(i))
                            + QStringLiteral("</g>"); break;
        }
    }
    QTest::newRow("groups with other children between them") << svg(between);
}

// The load's parallel steps hand their work out in ranges: the design must
// come out the same, field by field, whatever the number of threads (two
// and three cut other ranges than eight; eight twice).
void TestSvgImport::loadIsTheSameOnOneThreadAndOnMany()
{
    QFETCH(QString, text);
    const QStringList serial = loadedWithThreads(text, 1);
    QCOMPARE(serial.first(), QStringLiteral("loaded"));
    QVERIFY(serial.size() > 100);
    for (int threads : {2, 3, 8, 8}) {
        const QStringList parallel = loadedWithThreads(text, threads);
        QCOMPARE(parallel.size(), serial.size());
        for (int i = 0; i < serial.size(); ++i)
            QCOMPARE(parallel.at(i), serial.at(i));
    }
}

void TestSvgImport::textGivenAwayLoadsAsTextKeptAndIsFreed()
{
    const std::wstring kept = w(svg(manyShapes(80, QStringLiteral("k_"))));
    CSVGDocument fromKept;
    QVERIFY(fromKept.NewCanvasRoot4(kept, QStringLiteral("kept")));
    std::wstring givenAway = kept;
    CSVGDocument fromGiven;
    QVERIFY(fromGiven.NewCanvasRoot4(std::move(givenAway), QStringLiteral("kept")));
    QVERIFY(givenAway.empty());
    QCOMPARE(q(fromGiven.GetSvgText()), q(fromKept.GetSvgText()));
    // A refused text given away leaves the design as it was, and is freed too.
    std::wstring deep = w(QStringLiteral("<svg>") + QStringLiteral("<g>").repeated(400));
    QVERIFY(!fromGiven.NewCanvasRoot4(std::move(deep), QString()));
    QVERIFY(deep.empty());
    QCOMPARE(q(fromGiven.GetSvgText()), q(fromKept.GetSvgText()));
}

// A file whose size says nothing (a device) is read in pieces: one that
// never ends is refused once it passes the bound, and the design stays.
void TestSvgImport::fileWithoutEndIsRefusedPastTheBound()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/zero")))
        QSKIP("no endless device here");
    CSVGDocument doc;
    QVERIFY(doc.NewCanvasRoot4(w(svg(QStringLiteral("<rect width='5' height='5'/>"))), QString()));
    const QString before = q(doc.GetSvgText());
    QVERIFY(!doc.NewCanvasRoot3(L"/dev/zero"));
    QCOMPARE(q(doc.GetSvgText()), before);
    QVERIFY(doc.LoadSvgFile(QStringLiteral("/dev/zero")).isEmpty());
}

void TestSvgImport::boxTextsHoldTheLoadedBoxes_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("threads");
    const QString grouped = QStringLiteral(
        "<g transform='translate(3 4)'><path d='M10 10L20 10L20 30Z'/>"
        "<g transform='translate(5 0) rotate(30)'><path d='M0 0C10 0 10 10 0 10Z'/><rect x='2' y='2' width='4' height='6'/></g></g>"
        "<circle cx='50' cy='40' r='7'/>");
    QTest::newRow("one path") << QStringLiteral("<path d='M10 10L20 10L20 30Z'/>") << 1;
    QTest::newRow("groups with transforms") << grouped << 1;
    QTest::newRow("groups with transforms, side by side") << grouped << 8;
    QString many;
    for (int i = 0; i < 80; ++i)
        many += QStringLiteral("<g transform='translate(%1 %2)'><path d='M1 1L9 1L5 8Z'/><path d='M0 0C4 0 4 4 0 4Z'/></g>")
                    .arg(i % 9 + 1)
                    .arg(i / 9 + 2);
    QTest::newRow("many groups, side by side") << many << 8;
    // Wider than the coordinate limit: the placing move is refused.
    QTest::newRow("too wide to place") << QStringLiteral(
        "<g transform='translate(2 2)'><path d='M-900000 5L900000 5L0 20Z'/><path d='M1 1L5 1L5 5Z'/></g>"
        "<path d='M3 3L8 3L8 9Z'/>") << 1;
}

// After a load every path's and group's "rect-*" texts are its box's, as
// the last bake or move of it left the box.
void TestSvgImport::boxTextsHoldTheLoadedBoxes()
{
    QFETCH(QString, body);
    QFETCH(int, threads);
    const int before = SvgParallel::MaxThreads();
    SvgParallel::SetMaxThreads(threads);
    CSVGDocument doc;
    const bool loaded = doc.NewCanvasRoot4(w(svg(body)), QStringLiteral("boxes"));
    SvgParallel::SetMaxThreads(before);
    QVERIFY(loaded);
    std::vector<CSVGElement*> all;
    doc.GetSvgRoot()->CollectSubtree(all, true);
    int checked = 0;
    for (CSVGElement* element : all) {
        CSVGElementShape* shape = shapeOf(element);
        if (!shape || (element->GetType() != SVG_ELEM_PATH && element->GetType() != SVG_ELEM_G))
            continue;
        const QRectF box = shape->GetBoundRect();
        const float numbers[] = {float(box.x()), float(box.y()), float(box.width()), float(box.height())};
        const wchar_t* names[] = {L"rect-x", L"rect-y", L"rect-width", L"rect-height"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(q(element->GetAttribute(names[i])), q(g_svgUtil.FormatNumber(numbers[i])));
        ++checked;
    }
    QVERIFY(checked > 0);
}

FERROW_TEST_MAIN(TestSvgImport)
#include "tst_svgimport.moc"
