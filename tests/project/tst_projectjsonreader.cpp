// Reading project and phrase JSON into node records for the design window,
// the canvas loader and the parse worker.

#include "testmain.h"

#include "common.h"
#include "projectjsonreader.h"
#include "projectpathcipher.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>

Q_DECLARE_METATYPE(ProjectReadOptions)

namespace {

QByteArray json(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray json(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QByteArray project(const QJsonArray& contents)
{
    return json(QJsonObject{{"contents", contents}});
}

// Reads one element of a project with the options; null when none came back.
QSharedPointer<Node_JSON> readOne(const QJsonObject& element,
                                  const ProjectReadOptions& options = ProjectReadOptions::canvasLoader("p1", ""))
{
    ProjectJsonInfo header;
    NodeList nodes;
    if (!ProjectJsonReader(options).readProject(project(QJsonArray{element}), header, nodes) || nodes.size() != 1)
        return QSharedPointer<Node_JSON>();
    return nodes.first();
}

// count groups, one inside the other, with a text at the bottom.
QJsonObject nestedGroups(int count)
{
    QJsonObject inner{{"type", "Text"}, {"textInfo", QJsonObject{{"text", "bottom"}}}};
    for (int i = 0; i < count; ++i)
        inner = QJsonObject{{"type", "Group"}, {"groupInfo", QJsonObject{{"contents", QJsonArray{inner}}}}};
    return inner;
}

// The log lines written while an object of this type lives.
class LogCapture
{
public:
    LogCapture()
    {
        s_lines.clear();
        m_previous = qInstallMessageHandler(handler);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    QString text() const { return s_lines.join('\n'); }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message) { s_lines << message; }
    static QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
QStringList LogCapture::s_lines;

QString enciphered(const QString& path)
{
    return ProjectPathCipher().encipher(path);
}

} // namespace

class TestProjectJsonReader : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void skipsEntriesOfNoKnownKind();
    void reportCountsElementsHeldAndRead_data();
    void reportCountsElementsHeldAndRead();
    void missingContentsReadsAsEmpty_data();
    void missingContentsReadsAsEmpty();
    void refusesOtherDocuments_data();
    void refusesOtherDocuments();
    void refusesNestingBeyondBound_data();
    void refusesNestingBeyondBound();
    void logsByteCountNotDocument();
    void readsHeaderValues_data();
    void readsHeaderValues();
    void readsReportInfo_data();
    void readsReportInfo();
    void readsValuesLeniently();
    void checksFontIds_data();
    void checksFontIds();
    void readsPenAndFoilByCutType_data();
    void readsPenAndFoilByCutType();
    void readsImagesPerUser_data();
    void readsImagesPerUser();
    void addsParentEntryPerUser_data();
    void addsParentEntryPerUser();
    void addsTopicForTheWorker();
    void namesElementsAfterProjectForType0();
    void readsDistortInfoOfDistortGroupsOnly();
    void readsPhrasesWithTheirOwnParent();
    void deciphersPaths();
};

void TestProjectJsonReader::init()
{
    Common::Instance()->setTopic(QString());
}

void TestProjectJsonReader::skipsEntriesOfNoKnownKind()
{
    const QJsonArray contents{
        1, "Shape", QJsonValue(), QJsonArray{}, QJsonObject{{"type", "shape"}}, QJsonObject{{"name", "no type"}},
        QJsonObject{{"type", "Circle"}}, QJsonObject{{"type", 1}}, QJsonObject{{"type", "InvalidNode"}},
        QJsonObject{{"type", "Shape"}, {"name", "kept"}},
        QJsonObject{{"type", "Group"},
                    {"groupInfo", QJsonObject{{"contents", QJsonArray{7, QJsonObject{{"type", "Text"}}, "x",
                                                                      QJsonObject{{"type", "text"}}}}}}},
    };
    ProjectJsonInfo header;
    NodeList nodes;
    QVERIFY(ProjectJsonReader().readProject(project(contents), header, nodes));
    QCOMPARE(nodes.size(), 2);
    QCOMPARE(nodes[0]->type, int(ShapeNode));
    QCOMPARE(nodes[0]->name, QString("kept"));
    const auto* group = nodeAs<GroupNode_JSON>(nodes[1].data());
    QVERIFY(group);
    QCOMPARE(group->children.size(), 1);
    QCOMPARE(group->children[0]->type, int(TextNode));
}

void TestProjectJsonReader::missingContentsReadsAsEmpty_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("no contents") << QByteArray("{}");
    QTest::newRow("contents a number") << QByteArray("{\"contents\":5}");
    QTest::newRow("contents an object") << QByteArray("{\"contents\":{\"type\":\"Shape\"}}");
    QTest::newRow("empty contents") << QByteArray("{\"contents\":[]}");
}

void TestProjectJsonReader::missingContentsReadsAsEmpty()
{
    QFETCH(QByteArray, document);
    ProjectJsonInfo header;
    header.name = "kept name";
    NodeList nodes{QSharedPointer<Node_JSON>::create()};
    QVERIFY(ProjectJsonReader().readProject(document, header, nodes));
    QVERIFY(nodes.isEmpty());
    QCOMPARE(header.name, QString("kept name"));
}

void TestProjectJsonReader::refusesOtherDocuments_data()
{
    QTest::addColumn<bool>("asPhrase");
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("project that is an array") << false << QByteArray("[]");
    QTest::newRow("phrase that is an object") << true << QByteArray("{\"contents\":[]}");
    QTest::newRow("empty project") << false << QByteArray();
    QTest::newRow("empty phrase") << true << QByteArray();
    QTest::newRow("truncated project") << false << QByteArray("{\"contents\":[{\"type\":\"Shape\"");
    QTest::newRow("not JSON") << true << QByteArray("Shape,Text");
    QTest::newRow("project that is a number") << false << QByteArray("12");
}

void TestProjectJsonReader::refusesOtherDocuments()
{
    QFETCH(bool, asPhrase);
    QFETCH(QByteArray, document);
    const ProjectJsonReader reader(ProjectReadOptions::canvasLoader("p", "{\"entryType\":\"x\"}"));
    ProjectJsonInfo header;
    header.name = "kept";
    header.viewStartX = 9;
    NodeList nodes{QSharedPointer<Node_JSON>::create()};
    QString error;
    const bool ok = asPhrase ? reader.readPhrase(document, header, nodes, &error)
                             : reader.readProject(document, header, nodes, &error);
    QVERIFY(!ok);
    QVERIFY(!error.isEmpty());
    QCOMPARE(nodes.size(), 1);
    QCOMPARE(header.name, QString("kept"));
    QCOMPARE(header.viewStartX, 9);
    QCOMPARE(header.entryType, QString::fromUtf8("画布"));
}

void TestProjectJsonReader::refusesNestingBeyondBound_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("256 levels of groups") << kMaxNodeNesting - 1 << true;
    QTest::newRow("an element at level 257") << kMaxNodeNesting << false;
    QTest::newRow("300 levels") << 300 << false;
    QTest::newRow("beyond the JSON parser's own bound") << 400 << false;
}

void TestProjectJsonReader::refusesNestingBeyondBound()
{
    QFETCH(int, groups);
    QFETCH(bool, accepted);
    const QJsonArray contents{QJsonObject{{"type", "Shape"}}, nestedGroups(groups)};
    ProjectJsonInfo header;
    NodeList nodes;
    QCOMPARE(ProjectJsonReader().readProject(project(contents), header, nodes), accepted);
    QCOMPARE(nodes.size(), accepted ? 2 : 0);
    NodeList phrase;
    QCOMPARE(ProjectJsonReader().readPhrase(json(contents), header, phrase), accepted);
}

void TestProjectJsonReader::logsByteCountNotDocument()
{
    const QByteArray document = "{\"contents\":[{\"type\":\"Text\",\"textInfo\":{\"text\":\"private words\"}}";
    LogCapture log;
    ProjectJsonInfo header;
    NodeList nodes;
    QVERIFY(!ProjectJsonReader().readProject(document, header, nodes));
    QVERIFY(log.text().contains(QString::number(document.size())));
    QVERIFY(!log.text().contains("private words"));

    LogCapture deep;
    const QByteArray tooDeep = project(QJsonArray{nestedGroups(kMaxNodeNesting + 1)});
    QVERIFY(!ProjectJsonReader().readProject(tooDeep, header, nodes));
    QVERIFY(deep.text().contains(QString::number(tooDeep.size())));
    QVERIFY(!deep.text().contains("bottom"));
}

void TestProjectJsonReader::readsHeaderValues_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("viewStartX");
    QTest::addColumn<float>("canvasScale");
    QTest::newRow("whole numbers") << QByteArray("{\"viewStartX\":12,\"canvasScale\":2.5}") << 12 << 2.5f;
    QTest::newRow("fraction") << QByteArray("{\"viewStartX\":12.5}") << 0 << 1.0f;
    QTest::newRow("digits as text") << QByteArray("{\"viewStartX\":\"12\",\"canvasScale\":\"2\"}") << 0 << 1.0f;
    QTest::newRow("beyond int") << QByteArray("{\"viewStartX\":1e20}") << 0 << 1.0f;
    QTest::newRow("negative") << QByteArray("{\"viewStartX\":-40}") << -40 << 1.0f;
    QTest::newRow("scale beyond float") << QByteArray("{\"canvasScale\":1e300}") << 0 << 1.0f;
    QTest::newRow("scale narrowed") << QByteArray("{\"canvasScale\":0.1}") << 0 << 0.1f;
}

void TestProjectJsonReader::readsHeaderValues()
{
    QFETCH(QByteArray, document);
    QFETCH(int, viewStartX);
    QFETCH(float, canvasScale);
    ProjectJsonInfo header;
    header.viewStartX = 77;
    header.canvasScale = 3.0f;
    NodeList nodes;
    QVERIFY(ProjectJsonReader().readProject(document, header, nodes));
    QCOMPARE(header.viewStartX, viewStartX);
    QCOMPARE(header.viewStartY, 0);
    QCOMPARE(header.canvasScale, canvasScale);
}

void TestProjectJsonReader::readsReportInfo_data()
{
    QTest::addColumn<ProjectReadOptions>("options");
    QTest::addColumn<QStringList>("fields");   // entryType, firstEntry, entrance, page name, page title, module

    const QString full = "{\"entryType\":\"e\",\"first_entry\":\"f\",\"entrance\":\"n\",\"second_page_name\":\"p\","
                         "\"second_page_title\":\"t\",\"module_name\":\"m\",\"extra\":1}";
    QTest::newRow("loader, all six") << ProjectReadOptions::canvasLoader("id", full)
                                     << QStringList{"e", "f", "n", "p", "t", "m"};
    QTest::newRow("worker, all six") << ProjectReadOptions::parseWorkerProject("id", 1, full)
                                     << QStringList{"e", "f", "n", "p", "t", "m"};
    QTest::newRow("empty report empties the defaults") << ProjectReadOptions::canvasLoader("id", "")
                                                       << QStringList{"", "", "", "", "", ""};
    QTest::newRow("report not JSON") << ProjectReadOptions::canvasLoader("id", "{entryType")
                                     << QStringList{"", "", "", "", "", ""};
    QTest::newRow("numbers are not texts") << ProjectReadOptions::canvasLoader("id", "{\"entryType\":5}")
                                           << QStringList{"", "", "", "", "", ""};
    QTest::newRow("design window keeps the defaults")
        << ProjectReadOptions::designWindow()
        << QStringList{QString::fromUtf8("画布"), QString::fromUtf8("画布"), "", "", "", ""};
}

void TestProjectJsonReader::readsReportInfo()
{
    QFETCH(ProjectReadOptions, options);
    QFETCH(QStringList, fields);
    ProjectJsonInfo header;
    header.name = "request name";
    header.projectId = "request id";
    NodeList nodes;
    QVERIFY(ProjectJsonReader(options).readProject("{\"name\":\"document name\"}", header, nodes));
    QCOMPARE((QStringList{header.entryType, header.firstEntry, header.entrance, header.secondPageName,
                          header.secondPageTitle, header.moduleName}),
             fields);
    QCOMPARE(header.name, QString("request name"));
    QCOMPARE(header.projectId, QString("request id"));
    QCOMPARE(header.fromDesignWindow, options.markDesignWindow);
}

void TestProjectJsonReader::readsValuesLeniently()
{
    const QJsonObject text{
        {"type", "Text"},
        {"visable", "true"},
        {"textInfo", QJsonObject{{"fontSize", "12"},
                                 {"curveValue", 3.5},
                                 {"goodsInfo", QJsonArray{5, QJsonObject{{"id", "g"}, {"type", 2}}}},
                                 {"topicInfo", QJsonArray{"a", 7, QJsonValue()}},
                                 {"parentInfo", QJsonArray{QJsonObject{{"id", 9}, {"type", "4"}}}}}},
    };
    const auto node = readOne(text);
    const auto* t = nodeAs<TextNode_JSON>(node.data());
    QVERIFY(t);
    // Without "visable" (or with another type) an element is hidden.
    QVERIFY(!t->visible);
    // A missing transform is all zero, not the identity; a missing alignment
    // is Left, not the record's Center.
    QCOMPARE(t->transform.m11, 0.0);
    QCOMPARE(t->transform.m22, 0.0);
    QCOMPARE(t->textAligment, int(TextAlignLeft));
    QCOMPARE(t->fontSize, 0.0);
    QCOMPARE(t->curveValue, 0);
    QCOMPARE(t->goodsInfo.size(), 2);
    QCOMPARE(t->goodsInfo[0].id, QString());
    QCOMPARE(t->goodsInfo[1].id, QString("g"));
    QCOMPARE(t->goodsInfo[1].type, 2);
    QCOMPARE(t->topicInfo, (QVector<QString>{"a", "", ""}));
    QCOMPARE(t->parentInfo.size(), 1);
    QCOMPARE(t->parentInfo[0].id, QString());
    QCOMPARE(t->parentInfo[0].type, 0);

    const auto shape = readOne(QJsonObject{{"type", "Shape"}, {"visable", true}, {"cutType", "Nope"},
                                           {"preCutType", "Pen"}, {"shapeInfo", "not an object"}});
    const auto* s = nodeAs<ShapeNode_JSON>(shape.data());
    QVERIFY(s);
    QVERIFY(s->visible);
    QCOMPARE(s->cutType, 0);
    QCOMPARE(s->preCutType, int(PenCut));
    QCOMPARE(s->center, QPointF());
    QCOMPARE(s->aiStyleInfoList, QString("[]"));
}

void TestProjectJsonReader::checksFontIds_data()
{
    QTest::addColumn<QJsonValue>("fontId");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letters") << QJsonValue("abc") << "-1";
    QTest::newRow("empty") << QJsonValue("") << "-1";
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << "-1";
    QTest::newRow("a number, not a text") << QJsonValue(12) << "-1";
    QTest::newRow("leading zeros kept") << QJsonValue("0012") << "0012";
    QTest::newRow("signed") << QJsonValue("-1") << "-1";
    QTest::newRow("plus sign") << QJsonValue("+5") << "+5";
    QTest::newRow("beyond 64 bits") << QJsonValue("99999999999999999999") << "-1";
    QTest::newRow("blank around") << QJsonValue(" 12") << "-1";
}

void TestProjectJsonReader::checksFontIds()
{
    QFETCH(QJsonValue, fontId);
    QFETCH(QString, expected);
    QJsonObject info;
    if (!fontId.isUndefined())
        info.insert("fontId", fontId);
    const auto node = readOne(QJsonObject{{"type", "Text"}, {"textInfo", info}});
    QVERIFY(nodeAs<TextNode_JSON>(node.data()));
    QCOMPARE(nodeAs<TextNode_JSON>(node.data())->fontId, expected);
}

void TestProjectJsonReader::readsPenAndFoilByCutType_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("cutType");
    QTest::addColumn<QJsonObject>("pen");
    QTest::addColumn<QJsonObject>("foil");
    QTest::addColumn<QString>("penColor");
    QTest::addColumn<double>("penStroke");
    QTest::addColumn<QString>("foilCode");
    QTest::addColumn<double>("foilStroke");
    QTest::addColumn<QString>("foilGroupId");

    const QJsonObject pen{{"penId", "p"}, {"groupId", "g"}, {"color", "ff0000"}};
    const QJsonObject penNoColour{{"penId", "p"}, {"stroke", 2}};
    const QJsonObject foil{{"foilTransferId", "7"}, {"groupId", "fg"}, {"color", "aa"}, {"type", "FB"}};
    QTest::newRow("pen without stroke reads 0") << "Shape" << "Pen" << pen << foil << "ff0000" << 0.0 << "" << 1.0 << "";
    QTest::newRow("base keeps the pen default") << "Shape" << "Base" << pen << foil << "" << 1.0 << "" << 1.0 << "";
    QTest::newRow("print-then-cut with a pen colour") << "Text" << "PrintThenCut" << pen << foil << "ff0000" << 0.0
                                                      << "" << 1.0 << "";
    QTest::newRow("print-then-cut without a pen colour") << "Shape" << "PrintThenCut" << penNoColour << foil << ""
                                                         << 1.0 << "" << 1.0 << "";
    QTest::newRow("group foil mid: style follows the cut") << "Group" << "FoilTransferMid" << pen << foil << ""
                                                           << 1.0 << "FN" << 0.0 << "fg";
    QTest::newRow("shape foil mid") << "Shape" << "FoilTransferMid" << pen << foil << "" << 1.0 << "FN" << 0.0 << "fg";
    QTest::newRow("foil") << "Text" << "FoilTransfer" << pen << foil << "" << 1.0 << "FB" << 0.0 << "fg";
    QTest::newRow("foil min") << "Shape" << "FoilTransferMin" << pen << foil << "" << 1.0 << "FM" << 0.0 << "fg";
}

void TestProjectJsonReader::readsPenAndFoilByCutType()
{
    QFETCH(QString, kind);
    QFETCH(QString, cutType);
    QFETCH(QJsonObject, pen);
    QFETCH(QJsonObject, foil);
    QFETCH(QString, penColor);
    QFETCH(double, penStroke);
    QFETCH(QString, foilCode);
    QFETCH(double, foilStroke);
    QFETCH(QString, foilGroupId);

    const auto node = readOne(QJsonObject{{"type", kind}, {"cutType", cutType}, {"penInfo", pen},
                                          {"foilTransferInfo", foil}});
    QVERIFY(node);
    QCOMPARE(node->penInfo.color, penColor);
    QCOMPARE(node->penInfo.stroke, penStroke);
    QCOMPARE(node->foilTransferInfo.code, foilCode);
    QCOMPARE(node->foilTransferInfo.stroke, foilStroke);
    QCOMPARE(node->foilTransferInfo.groupId, foilGroupId);

    // The design window's group reader leaves the foil's group id alone.
    if (kind == "Group" && !foilCode.isEmpty()) {
        const auto own = readOne(QJsonObject{{"type", kind}, {"cutType", cutType}, {"foilTransferInfo", foil}},
                                 ProjectReadOptions::designWindow());
        QCOMPARE(own->foilTransferInfo.groupId, QString());
        QCOMPARE(own->foilTransferInfo.code, foilCode);
    }
}

void TestProjectJsonReader::readsImagesPerUser_data()
{
    QTest::addColumn<ProjectReadOptions>("options");
    QTest::addColumn<QJsonObject>("imageInfo");
    QTest::addColumn<int>("cutType");
    QTest::addColumn<QString>("srcImage");
    QTest::addColumn<QString>("aiStyle");

    const QJsonObject both{{"srcImage", "a.png"}, {"href", "b.png"}};
    QTest::newRow("loader: print-then-cut whatever the document says")
        << ProjectReadOptions::canvasLoader("p", "") << both << int(PrintThenCut) << "a.png" << "[{\"k\":1}]";
    QTest::newRow("worker: print-then-cut") << ProjectReadOptions::parseWorkerProject("p", 1, "") << both
                                            << int(PrintThenCut) << "a.png" << "[{\"k\":1}]";
    QTest::newRow("design window: the document's cut type") << ProjectReadOptions::designWindow() << both
                                                            << int(PenCut) << "a.png" << "";
    QTest::newRow("only href") << ProjectReadOptions::canvasLoader("p", "") << QJsonObject{{"href", "b.png"}}
                               << int(PrintThenCut) << "b.png" << "[{\"k\":1}]";
    QTest::newRow("empty srcImage wins") << ProjectReadOptions::canvasLoader("p", "")
                                         << QJsonObject{{"srcImage", ""}, {"href", "b.png"}} << int(PrintThenCut)
                                         << "" << "[{\"k\":1}]";
}

void TestProjectJsonReader::readsImagesPerUser()
{
    QFETCH(ProjectReadOptions, options);
    QFETCH(QJsonObject, imageInfo);
    QFETCH(int, cutType);
    QFETCH(QString, srcImage);
    QFETCH(QString, aiStyle);

    imageInfo.insert("srcWidth", 1.3);
    imageInfo.insert("srcHeight", "12");
    const auto node = readOne(QJsonObject{{"type", "Image"}, {"cutType", "Pen"}, {"visable", true},
                                          {"materialColor", "ff0000"},
                                          {"aiStyleInfoList", QJsonArray{QJsonObject{{"k", 1}}}},
                                          {"imageInfo", imageInfo}},
                              options);
    const auto* image = nodeAs<ImageNode_JSON>(node.data());
    QVERIFY(image);
    QCOMPARE(image->cutType, cutType);
    QCOMPARE(image->srcImage, srcImage);
    QCOMPARE(image->srcWidth, 1.3f);
    QCOMPARE(image->srcHeight, 0.0f);
    QCOMPARE(image->aiStyleInfoList, aiStyle);
    QCOMPARE(image->materialColor, QString());
}

void TestProjectJsonReader::addsParentEntryPerUser_data()
{
    QTest::addColumn<ProjectReadOptions>("options");
    QTest::addColumn<QJsonArray>("parentInfo");
    QTest::addColumn<QString>("expected");   // id:type, ...

    const QJsonArray given{QJsonObject{{"id", "x"}, {"type", 0}}};
    QTest::newRow("loader, none given") << ProjectReadOptions::canvasLoader("proj", "") << QJsonArray() << "proj:4";
    QTest::newRow("loader, one given") << ProjectReadOptions::canvasLoader("proj", "") << given << "x:0";
    QTest::newRow("worker phrase, none given") << ProjectReadOptions::parseWorkerPhrase("mat", 1) << QJsonArray()
                                               << "mat:1";
    QTest::newRow("design window adds nothing") << ProjectReadOptions::designWindow() << QJsonArray() << "";
}

void TestProjectJsonReader::addsParentEntryPerUser()
{
    QFETCH(ProjectReadOptions, options);
    QFETCH(QJsonArray, parentInfo);
    QFETCH(QString, expected);

    const QJsonObject shape{{"type", "Shape"}, {"shapeInfo", QJsonObject{{"parentInfo", parentInfo}}}};
    const QJsonObject group{{"type", "Group"}, {"groupInfo", QJsonObject{{"contents", QJsonArray{shape}}}}};
    ProjectJsonInfo header;
    NodeList nodes;
    QVERIFY(ProjectJsonReader(options).readPhrase(json(QJsonArray{shape, group}), header, nodes));
    QCOMPARE(nodes.size(), 2);
    const auto describe = [](const QVector<GoodsInfo>& list) {
        QStringList out;
        for (const GoodsInfo& g : list)
            out << QStringLiteral("%1:%2").arg(g.id).arg(g.type);
        return out.join(", ");
    };
    QCOMPARE(describe(nodeAs<ShapeNode_JSON>(nodes[0].data())->parentInfo), expected);
    // A group's child names the document's parent, not the group.
    const auto* child = nodeAs<ShapeNode_JSON>(nodeAs<GroupNode_JSON>(nodes[1].data())->children[0].data());
    QCOMPARE(describe(child->parentInfo), expected);
}

void TestProjectJsonReader::addsTopicForTheWorker()
{
    Common::Instance()->setTopic("spring");
    const QJsonObject empty{{"type", "Shape"}};
    const QJsonObject given{{"type", "Shape"}, {"shapeInfo", QJsonObject{{"topicInfo", QJsonArray{"own"}}}}};

    const auto worker = ProjectReadOptions::parseWorkerProject("p", 1, "");
    QCOMPARE(nodeAs<ShapeNode_JSON>(readOne(empty, worker).data())->topicInfo, QVector<QString>{"spring"});
    QCOMPARE(nodeAs<ShapeNode_JSON>(readOne(given, worker).data())->topicInfo, QVector<QString>{"own"});
    QCOMPARE(nodeAs<ShapeNode_JSON>(readOne(empty).data())->topicInfo, QVector<QString>());

    Common::Instance()->setTopic(QString());
    QCOMPARE(nodeAs<ShapeNode_JSON>(readOne(empty, worker).data())->topicInfo, QVector<QString>{""});
}

void TestProjectJsonReader::namesElementsAfterProjectForType0()
{
    const QJsonArray contents{
        QJsonObject{{"type", "Image"}, {"name", "img"}},
        QJsonObject{{"type", "Group"},
                    {"name", "grp"},
                    {"groupInfo", QJsonObject{{"contents", QJsonArray{QJsonObject{{"type", "Text"}, {"name", "t"}}}}}}},
    };
    const auto names = [&](const ProjectReadOptions& options) {
        ProjectJsonInfo header;
        header.name = "Project A";
        NodeList nodes;
        ProjectJsonReader(options).readProject(project(contents), header, nodes);
        QStringList out;
        for (const auto& node : nodes)
            out << node->name;
        out << nodeAs<GroupNode_JSON>(nodes[1].data())->children[0]->name;
        return out;
    };
    QCOMPARE(names(ProjectReadOptions::parseWorkerProject("p", 0, "")),
             (QStringList{"Project A", "Project A", "Project A"}));
    QCOMPARE(names(ProjectReadOptions::parseWorkerProject("p", 2, "")), (QStringList{"img", "grp", "t"}));
    QCOMPARE(names(ProjectReadOptions::canvasLoader("p", "")), (QStringList{"img", "grp", "t"}));
}

void TestProjectJsonReader::readsDistortInfoOfDistortGroupsOnly()
{
    const QJsonObject distort{{"distortType", 2}, {"distortValue", -30}};
    const auto read = [&](const QString& mergeType) {
        return readOne(QJsonObject{{"type", "Group"},
                                   {"distortInfo", distort},
                                   {"groupInfo", QJsonObject{{"mergeType", mergeType},
                                                             {"distortInfo", QJsonObject{{"distortType", 9}}}}}});
    };
    const auto distorted = read("Distort");
    QCOMPARE(nodeAs<GroupNode_JSON>(distorted.data())->mergeType, int(MergeDistort));
    QCOMPARE(distorted->distortInfo.distortType, 2);
    QCOMPARE(distorted->distortInfo.distortValue, -30);
    const auto welded = read("Weld");
    QCOMPARE(nodeAs<GroupNode_JSON>(welded.data())->mergeType, int(MergeWeld));
    QCOMPARE(welded->distortInfo.distortType, 0);
    QCOMPARE(nodeAs<GroupNode_JSON>(read("weld").data())->mergeType, int(MergeNormal));
}

void TestProjectJsonReader::readsPhrasesWithTheirOwnParent()
{
    ProjectJsonInfo header;
    header.name = "Phrase B";
    NodeList nodes;
    const QByteArray phrase = json(QJsonArray{QJsonObject{{"type", "Text"}, {"name", "own"}}});
    QVERIFY(ProjectJsonReader(ProjectReadOptions::parseWorkerPhrase("m9", 0)).readPhrase(phrase, header, nodes));
    const auto* text = nodeAs<TextNode_JSON>(nodes.value(0).data());
    QVERIFY(text);
    QCOMPARE(text->name, QString("Phrase B"));
    QCOMPARE(text->parentInfo.size(), 1);
    QCOMPARE(text->parentInfo[0].id, QString("m9"));
    QCOMPARE(text->parentInfo[0].type, 1);
}

void TestProjectJsonReader::deciphersPaths()
{
    const QString plain = "M10.00,20.00;L30.00,20.00;C40.00,30.00 35.00,20.00 40.00,25.00";
    const auto shape = readOne(QJsonObject{{"type", "Shape"}, {"shapeInfo", QJsonObject{{"path", enciphered(plain)}}}});
    QCOMPARE(nodeAs<ShapeNode_JSON>(shape.data())->path, plain);
    const auto image = readOne(QJsonObject{{"type", "Image"}, {"imageInfo", QJsonObject{{"path", enciphered("")}}}});
    QCOMPARE(nodeAs<ImageNode_JSON>(image.data())->path, QString());
    const auto garbage = readOne(QJsonObject{{"type", "Shape"}, {"shapeInfo", QJsonObject{{"path", "AAAA"}}}});
    QCOMPARE(nodeAs<ShapeNode_JSON>(garbage.data())->path, QString());
}

void TestProjectJsonReader::reportCountsElementsHeldAndRead_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("phrase");
    QTest::addColumn<int>("held");
    QTest::addColumn<int>("read");

    QTest::newRow("whole") << QByteArray(R"({"contents":[{"type":"Shape"},{"type":"Text"}]})") << false << 2 << 2;
    QTest::newRow("no contents") << QByteArray("{}") << false << 0 << 0;
    QTest::newRow("contents is an object") << QByteArray(R"({"contents":{"type":"Shape"}})") << false << 1 << 0;
    QTest::newRow("contents is a number") << QByteArray(R"({"contents":3})") << false << 1 << 0;
    QTest::newRow("type is a number") << QByteArray(R"({"contents":[{"type":7},{"type":"Image"}]})") << false << 2 << 1;
    QTest::newRow("entries that are no objects") << QByteArray(R"({"contents":[1,"Shape",null,[]]})") << false << 4 << 0;
    QTest::newRow("inside a group")
        << QByteArray(R"({"contents":[{"type":"Group","groupInfo":{"contents":[{"type":"Shape"},{"type":true}]}}]})")
        << false << 3 << 2;
    QTest::newRow("group contents of the wrong type")
        << QByteArray(R"({"contents":[{"type":"Group","groupInfo":{"contents":{"a":1}}}]})") << false << 2 << 1;
    QTest::newRow("phrase") << QByteArray(R"([{"type":"Shape"},{"type":1}])") << true << 2 << 1;
}

void TestProjectJsonReader::reportCountsElementsHeldAndRead()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, phrase);
    QFETCH(int, held);
    QFETCH(int, read);
    const ProjectJsonReader reader;
    ProjectJsonInfo header;
    NodeList nodes;
    ProjectReadReport report;
    QVERIFY(phrase ? reader.readPhrase(document, header, nodes, nullptr, &report)
                   : reader.readProject(document, header, nodes, nullptr, &report));
    QCOMPARE(report.heldElements, held);
    QCOMPARE(report.readElements, read);
    QCOMPARE(report.complete(), read == held);
}

FERROW_TEST_MAIN(TestProjectJsonReader)
#include "tst_projectjsonreader.moc"
