#include "testmain.h"

#include "jsonfieldreaders.h"
#include "jsonparseresult.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <climits>
#include <functional>

namespace {

using Reader = std::function<QVariant(const JsonParseResult&)>;

QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A list result as the JSON array of its objects; an element whose error
// fields are set spoils the text.
QVariant listText(const QList<JsonParseResult>& list)
{
    QJsonArray array;
    for (const JsonParseResult& item : list) {
        if (item.error != 0 || !item.errorString.isEmpty())
            return QStringLiteral("element with an error");
        array.append(item.object);
    }
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

struct ReaderInfo
{
    QString key;
    char type;     // i int, b bool, s text, f float, l list
    Reader read;
};

#define INT_READER(name) {QStringLiteral("jsonInt_" #name), {QStringLiteral(#name), 'i', \
    [](const JsonParseResult& j) { return QVariant(jsonInt_##name(j)); }}}
#define BOOL_READER(name) {QStringLiteral("jsonBool_" #name), {QStringLiteral(#name), 'b', \
    [](const JsonParseResult& j) { return QVariant(jsonBool_##name(j)); }}}
#define STRING_READER(name) {QStringLiteral("jsonString_" #name), {QStringLiteral(#name), 's', \
    [](const JsonParseResult& j) { return QVariant(jsonString_##name(j)); }}}
#define FLOAT_READER(name) {QStringLiteral("jsonVariant_" #name), {QStringLiteral(#name), 'f', \
    [](const JsonParseResult& j) { return QVariant(jsonVariant_##name(j)); }}}
#define LIST_READER(name) {QStringLiteral("jsonArray_" #name), {QStringLiteral(#name), 'l', \
    [](const JsonParseResult& j) { return listText(jsonArray_##name(j)); }}}
#define OBJECT_READER(name) {QStringLiteral("jsonString_" #name), {QStringLiteral(#name), 's', \
    [](const JsonParseResult& j) { return QVariant(jsonString_##name(j.object)); }}}

const QMap<QString, ReaderInfo>& readers()
{
    static const QMap<QString, ReaderInfo> all{
        FLOAT_READER(closureCompensation), FLOAT_READER(shapeAngleCompensation),
        INT_READER(contentHeight), INT_READER(contentWidth), INT_READER(cutPressureOffset),
        INT_READER(defaultCutPressure), INT_READER(defaultCutTimes), INT_READER(defaultSpeed),
        INT_READER(height), INT_READER(id), INT_READER(materialId), INT_READER(materialTypeId),
        INT_READER(maxCutPressure), INT_READER(maxSpeed), INT_READER(minCutPressure), INT_READER(minSpeed),
        INT_READER(padding), INT_READER(preIndex), INT_READER(speedOffset), INT_READER(type),
        INT_READER(webHeight), INT_READER(webWidth), INT_READER(width), INT_READER(x), INT_READER(y),
        BOOL_READER(deleteView), BOOL_READER(ironableFlag), BOOL_READER(isClickHide), BOOL_READER(isVisible),
        BOOL_READER(state),
        STRING_READER(contentStyleSheet), STRING_READER(contentText), STRING_READER(data), STRING_READER(id),
        STRING_READER(knifeCode), STRING_READER(knifeName), STRING_READER(localizedMaterialType),
        STRING_READER(localizedName), STRING_READER(styleSheet), STRING_READER(text),
        STRING_READER(updateTime),
        LIST_READER(knifeSelectList), LIST_READER(supportKnifeConfigList),
        OBJECT_READER(entrance), OBJECT_READER(entryType), OBJECT_READER(first_entry),
        OBJECT_READER(module_name), OBJECT_READER(second_page_name), OBJECT_READER(second_page_title),
    };
    return all;
}

// The reader's result when the value is missing or of another type.
QVariant defaultOf(char type)
{
    switch (type) {
    case 'i': return QVariant(0);
    case 'b': return QVariant(false);
    case 's': return QVariant(QString());
    case 'f': return QVariant(0.0f);
    default: return QVariant(QStringLiteral("[]"));
    }
}

// A JSON value the reader takes, with the result it gives.
QPair<QString, QVariant> goodValue(char type)
{
    switch (type) {
    case 'i': return {QStringLiteral("-42"), QVariant(-42)};
    case 'b': return {QStringLiteral("true"), QVariant(true)};
    case 's': return {QStringLiteral("\"Fl\\u00e4che \\u6750\""), QVariant(QStringLiteral("Fläche 材"))};
    case 'f': return {QStringLiteral("1.5"), QVariant(1.5f)};
    default: return {QStringLiteral("[{\"a\":1},{\"b\":\"c\"}]"), QVariant(QStringLiteral("[{\"a\":1},{\"b\":\"c\"}]"))};
    }
}

// A JSON value of another type than the reader takes.
QString otherType(char type)
{
    switch (type) {
    case 'i': return QStringLiteral("\"42\"");
    case 'b': return QStringLiteral("1");
    case 's': return QStringLiteral("42");
    case 'f': return QStringLiteral("{\"v\":2}");
    default: return QStringLiteral("{\"a\":1}");
    }
}

}

// The JSON text helper and the one-key readers of page payloads.
class TestJsonReaders : public QObject
{
    Q_OBJECT
private slots:
    void everyReaderGivesItsValueOrDefault_data();
    void everyReaderGivesItsValueOrDefault();
    void parsesTextWithErrorCodeAndText_data();
    void parsesTextWithErrorCodeAndText();
    void refusesOversizedText();
};

void TestJsonReaders::everyReaderGivesItsValueOrDefault_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("expected");

    for (auto it = readers().cbegin(); it != readers().cend(); ++it) {
        const QString& key = it->key;
        const QString& reader = it.key();
        const QByteArray name = reader.toUtf8();
        const auto row = [&name](const char* suffix) { return &QTest::newRow((name + suffix).constData()); };
        const QPair<QString, QVariant> good = goodValue(it->type);
        const QVariant fallback = defaultOf(it->type);
        *row(" value") << reader << QStringLiteral("{\"%1\":%2}").arg(key, good.first) << good.second;
        *row(" missing key") << reader << QStringLiteral("{\"other\":%1}").arg(good.first) << fallback;
        *row(" other case") << reader << QStringLiteral("{\"%1\":%2}").arg(key.toUpper(), good.first) << fallback;
        *row(" other type") << reader << QStringLiteral("{\"%1\":%2}").arg(key, otherType(it->type)) << fallback;
        *row(" null") << reader << QStringLiteral("{\"%1\":null}").arg(key) << fallback;
        *row(" text does not parse") << reader << QStringLiteral("{\"%1\":%2").arg(key, good.first) << fallback;
    }

    QTest::newRow("int with a fraction") << "jsonInt_contentWidth" << "{\"contentWidth\":320.5}" << QVariant(0);
    QTest::newRow("int as digits") << "jsonInt_contentWidth" << "{\"contentWidth\":\"320\"}" << QVariant(0);
    QTest::newRow("int as exponent") << "jsonInt_x" << "{\"x\":3e2}" << QVariant(300);
    QTest::newRow("int minimum") << "jsonInt_y" << "{\"y\":-2147483648}" << QVariant(INT_MIN);
    QTest::newRow("int maximum") << "jsonInt_y" << "{\"y\":2147483647}" << QVariant(INT_MAX);
    QTest::newRow("int above range") << "jsonInt_y" << "{\"y\":2147483648}" << QVariant(0);
    QTest::newRow("int far out of range") << "jsonInt_type" << "{\"type\":1e300}" << QVariant(0);
    QTest::newRow("int as boolean") << "jsonInt_type" << "{\"type\":true}" << QVariant(0);
    QTest::newRow("bool as one") << "jsonBool_isClickHide" << "{\"isClickHide\":1}" << QVariant(false);
    QTest::newRow("bool as text") << "jsonBool_isClickHide" << "{\"isClickHide\":\"true\"}" << QVariant(false);
    QTest::newRow("bool false") << "jsonBool_state" << "{\"state\":false}" << QVariant(false);
    QTest::newRow("float from text") << "jsonVariant_closureCompensation" << "{\"closureCompensation\":\"0.25\"}"
                                     << QVariant(0.25f);
    QTest::newRow("float from true") << "jsonVariant_closureCompensation" << "{\"closureCompensation\":true}"
                                     << QVariant(1.0f);
    QTest::newRow("float negative") << "jsonVariant_shapeAngleCompensation"
                                    << "{\"shapeAngleCompensation\":-0.125}" << QVariant(-0.125f);
    QTest::newRow("float from words") << "jsonVariant_closureCompensation" << "{\"closureCompensation\":\"abc\"}"
                                      << QVariant(0.0f);
    QTest::newRow("float text nan") << "jsonVariant_closureCompensation" << "{\"closureCompensation\":\"nan\"}"
                                    << QVariant(0.0f);
    QTest::newRow("float text infinity") << "jsonVariant_closureCompensation"
                                         << "{\"closureCompensation\":\"-inf\"}" << QVariant(0.0f);
    QTest::newRow("float beyond float range") << "jsonVariant_closureCompensation"
                                              << "{\"closureCompensation\":1e300}" << QVariant(0.0f);
    QTest::newRow("float text beyond range") << "jsonVariant_shapeAngleCompensation"
                                             << "{\"shapeAngleCompensation\":\"1e39\"}" << QVariant(0.0f);
    QTest::newRow("list with a number") << "jsonArray_knifeSelectList"
                                        << "{\"knifeSelectList\":[{\"knifeCode\":\"A\"},5,{\"knifeCode\":\"B\"}]}"
                                        << QVariant("[{\"knifeCode\":\"A\"},{},{\"knifeCode\":\"B\"}]");
    QTest::newRow("list empty") << "jsonArray_supportKnifeConfigList" << "{\"supportKnifeConfigList\":[]}"
                                << QVariant("[]");
    QTest::newRow("id as number reads as int") << "jsonInt_id" << "{\"id\":7}" << QVariant(7);
    QTest::newRow("id as number reads no text") << "jsonString_id" << "{\"id\":7}" << QVariant(QString());
    QTest::newRow("id as text reads no int") << "jsonInt_id" << "{\"id\":\"7\"}" << QVariant(0);
    QTest::newRow("top level array") << "jsonInt_type" << "[{\"type\":2}]" << QVariant(0);
    QTest::newRow("nested data stays text") << "jsonString_data" << "{\"data\":\"{\\\"a\\\":1}\"}"
                                            << QVariant("{\"a\":1}");
    QTest::newRow("report key as number") << "jsonString_entrance" << "{\"entrance\":3}" << QVariant(QString());
}

void TestJsonReaders::everyReaderGivesItsValueOrDefault()
{
    QFETCH(QString, reader);
    QFETCH(QString, text);
    QFETCH(QVariant, expected);
    QVERIFY2(readers().contains(reader), qPrintable(reader));
    const QVariant actual = readers().value(reader).read(parseJsonObject(text));
    QCOMPARE(actual.userType(), expected.userType());
    QCOMPARE(actual, expected);
}

void TestJsonReaders::parsesTextWithErrorCodeAndText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("object");
    QTest::addColumn<bool>("fails");

    QTest::newRow("empty object") << "{}" << "{}" << false;
    QTest::newRow("object") << " {\"type\":2,\"contentText\":\"Fl\\u00e4che\"} " << "{\"contentText\":\"Fläche\",\"type\":2}"
                            << false;
    QTest::newRow("non-ASCII text") << QStringLiteral("{\"name\":\"项目 ✂\"}") << QStringLiteral("{\"name\":\"项目 ✂\"}")
                                    << false;
    QTest::newRow("array") << "[1,2,{\"a\":1}]" << "{}" << false;
    QTest::newRow("bare number") << "5" << "{}" << true;
    QTest::newRow("empty text") << "" << "{}" << true;
    QTest::newRow("truncated object") << "{\"type\":1," << "{}" << true;
    QTest::newRow("garbage after") << "{\"type\":1} x" << "{}" << true;
    QTest::newRow("bare word") << "hello" << "{}" << true;
    QTest::newRow("very deep") << QString(5000, QLatin1Char('[')) + QString(5000, QLatin1Char(']')) << "{}" << true;
    QTest::newRow("deep objects") << QString("{\"a\":").repeated(3000) + "1" + QString(3000, QLatin1Char('}'))
                                  << "{}" << true;
}

void TestJsonReaders::parsesTextWithErrorCodeAndText()
{
    QFETCH(QString, text);
    QFETCH(QString, object);
    QFETCH(bool, fails);

    const JsonParseResult result = parseJsonObject(text);
    QCOMPARE(compact(result.object), object);
    QJsonParseError qtError{};
    QJsonDocument::fromJson(text.toUtf8(), &qtError);
    QCOMPARE(result.error != 0, fails);
    QCOMPARE(result.error, int(qtError.error));
    QCOMPARE(result.errorString, fails ? qtError.errorString() : QString());
}

void TestJsonReaders::refusesOversizedText()
{
    // {"text":"a"} padded with spaces to exactly the given length
    const auto textOfLength = [](int length) {
        const QString object = QStringLiteral("{\"text\":\"a\"}");
        return object + QString(length - object.size(), QLatin1Char(' '));
    };

    const JsonParseResult tooLarge = parseJsonObject(textOfLength(kMaxJsonTextLength + 1));
    QCOMPARE(tooLarge.error, int(QJsonParseError::DocumentTooLarge));
    QVERIFY(!tooLarge.errorString.isEmpty());
    QVERIFY(tooLarge.object.isEmpty());
    QCOMPARE(jsonString_text(tooLarge), QString());

    const JsonParseResult atLimit = parseJsonObject(textOfLength(kMaxJsonTextLength));
    QCOMPARE(atLimit.error, 0);
    QCOMPARE(jsonString_text(atLimit), QStringLiteral("a"));
}

FERROW_TEST_MAIN(TestJsonReaders)
#include "tst_jsonreaders.moc"
