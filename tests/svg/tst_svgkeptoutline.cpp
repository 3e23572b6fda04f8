// A path's outline, its box and its flattened box, read after each kind of
// change and a copy of the path: the copy leaves what the path reads as it
// was, and a live outline, or one made live again, is exactly that of a
// path built afresh from the same segments: nothing kept from before the
// change is handed out.

#include "testmain.h"

#include "editfixtures.h"
#include "svgelementpath.h"
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace editfixtures;

namespace {

enum class Change {
    None,
    Move,
    Scale,
    Rotate,
    NodeEdit,
    UndoMove,
    RedoMove,
    UndoMoveAfterNodeEdit,
    SetData,
    SetTransform,
    ScaleToSize,
    ConvertToPath,
};

} // namespace

Q_DECLARE_METATYPE(Change)

namespace {

// Two decimal places would hide a difference in the last bit.
QString exact(double v)
{
    return QString::number(v, 'g', 17);
}

QString boxText(const QRectF& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(exact(r.x()), exact(r.y()), exact(r.width()), exact(r.height()));
}

QString boxText(const CSVGRect& r)
{
    return boxText(QRectF(double(r.x), double(r.y), double(r.width), double(r.height)));
}

// Every element with its kind and coordinates to the last bit, then the box.
QStringList described(const QPainterPath& path)
{
    QStringList lines;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        lines << QStringLiteral("%1 %2 %3").arg(int(e.type)).arg(exact(e.x), exact(e.y));
    }
    lines << QStringLiteral("box ") + boxText(path.boundingRect());
    return lines;
}

CSVGElementPath* addCurvedPath(CSVGDocument& doc, const std::wstring& id)
{
    CSVGElement* path = doc.CreateElement(L"path");
    path->SetAttribute(L"id", id, false);
    path->SetAttribute(L"d", L"M10 10 C20 0 30 20 40 10 L40 40 C30 50 20 30 10 40 Z", true);
    path->SetAttribute(L"fill", L"#ff0000", true);
    path->SetAttribute(L"stroke", L"none", true);
    path->SetAttribute(L"ctype", L"_ct_jc", true);
    doc.GetSvgRoot()->AppendChild(path, true, true);
    doc.UpdateElementBound(path, true);
    doc.RefreshElement(path);
    return dynamic_cast<CSVGElementPath*>(path);
}

// A rect in a moved group, opened as a design: the normaliser makes it a
// path, the group's move is baked into it and the design is placed.
CSVGElementPath* openConvertedRect(CSVGDocument& doc, const QString& folder)
{
    const QString file = folder + QStringLiteral("/rect.svg");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return nullptr;
    out.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\">"
              "<g transform=\"translate(3 4)\"><rect x=\"10.25\" y=\"20.5\" width=\"30\" height=\"17.75\"/>"
              "<circle cx=\"60\" cy=\"60\" r=\"12.3\"/></g></svg>");
    out.close();
    if (!doc.NewCanvasRoot3(file.toStdWString()))
        return nullptr;
    for (CSVGElement* element : doc.CollectAllElements()) {
        if (element->GetType() == SVG_ELEM_PATH)
            return dynamic_cast<CSVGElementPath*>(element);
    }
    return nullptr;
}

void change(CSVGDocument& doc, CSVGElementPath* path, Change kind)
{
    switch (kind) {
    case Change::None:
    case Change::ConvertToPath:
        break;
    case Change::Move:
    case Change::UndoMove:
    case Change::RedoMove:
        selectOnly(doc, {path});
        doc.MoveSelectionBy(3, 4);
        doc.FinishTransform();
        if (kind != Change::Move)
            doc.Undo();
        if (kind == Change::RedoMove)
            doc.Redo();
        break;
    case Change::Scale:
        doc.BakeTransform(QTransform::fromScale(2, 1.5), path, path, false);
        break;
    case Change::Rotate:
        selectOnly(doc, {path});
        doc.Rotate(30, true);
        break;
    case Change::NodeEdit:
        path->GetSegmentFromEnd(1)->x += 7;
        doc.UpdateElementBound(path, true);
        break;
    case Change::UndoMoveAfterNodeEdit:
        // The edited segments are not what the stored "d" reads to.
        path->GetSegmentFromEnd(1)->x += 7;
        doc.UpdateElementBound(path, true);
        change(doc, path, Change::UndoMove);
        break;
    case Change::SetData:
        path->SetAttribute(L"d", L"M0 0 C5 9 12 -3 20 20 L0 20 Z", true);
        break;
    case Change::SetTransform:
        path->SetAttribute(L"transform", L"translate(5 6) rotate(10)", true);
        doc.UpdateElementBound(path, true);
        break;
    case Change::ScaleToSize:
        path->InvalidatePath();
        path->ScaleToSize(50, 20);
        break;
    }
}

} // namespace

class TestSvgKeptOutline : public QObject
{
    Q_OBJECT

private slots:
    void readsAsBuiltAfresh_data()
    {
        QTest::addColumn<Change>("kind");
        QTest::newRow("drawn") << Change::None;
        QTest::newRow("move") << Change::Move;
        QTest::newRow("scale") << Change::Scale;
        QTest::newRow("rotate") << Change::Rotate;
        QTest::newRow("node edit") << Change::NodeEdit;
        QTest::newRow("undo of a move") << Change::UndoMove;
        QTest::newRow("redo of a move") << Change::RedoMove;
        QTest::newRow("undo of a move after a node edit") << Change::UndoMoveAfterNodeEdit;
        QTest::newRow("set d") << Change::SetData;
        QTest::newRow("set transform") << Change::SetTransform;
        QTest::newRow("scale to size") << Change::ScaleToSize;
        QTest::newRow("convert to path") << Change::ConvertToPath;
    }

    void readsAsBuiltAfresh()
    {
        QFETCH(Change, kind);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        CSVGDocument doc;
        CSVGElementPath* path = kind == Change::ConvertToPath ? openConvertedRect(doc, folder.path())
                                                              : addCurvedPath(doc, L"a");
        QVERIFY(path);
        const QStringList drawn = described(path->GetPainterPath());
        change(doc, path, kind);

        // A copy only reads the path: what it reads stays as it was.
        const QStringList before = described(path->GetPainterPath());
        if (kind == Change::UndoMove)
            QCOMPARE(before, drawn);
        else if (kind != Change::None && kind != Change::SetTransform && kind != Change::ConvertToPath
                 && kind != Change::UndoMoveAfterNodeEdit)
            QVERIFY(before != drawn);
        selectOnly(doc, {path});
        QSignalSpy added(&doc, &CSVGDocument::sig_addElement);
        doc.Duplicate();
        QVERIFY(added.count() == 1 || added.wait(5000));
        QCOMPARE(described(path->GetPainterPath()), before);

        // A live outline is what its segments build; one made live again
        // (as a geometry write does) is built of them.
        for (const bool raise : {false, true}) {
            if (raise)
                path->InvalidatePath();
            else if (!path->GetAuxFlag())
                continue;
            const QStringList read = described(path->GetPainterPath());
            path->UpdateBBox();
            const QString flattened = boxText(path->GetOwnBBox());
            CSVGElementPath* fresh = dynamic_cast<CSVGElementPath*>(doc.CreateElement(L"path"));
            QVERIFY(fresh);
            fresh->SetAttribute(L"d", path->BuildPathData(), true);
            doc.GetSvgRoot()->AppendChild(fresh, true, true);
            QCOMPARE(read, described(fresh->GetPainterPath()));
            fresh->UpdateBBox();
            QCOMPARE(flattened, boxText(fresh->GetOwnBBox()));
        }
    }
};

FERROW_TEST_MAIN(TestSvgKeptOutline)
#include "tst_svgkeptoutline.moc"
