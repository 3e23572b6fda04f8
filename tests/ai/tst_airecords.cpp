// The AI chat's value records: map round trips and reading server replies.

#include "testmain.h"

#include "aichatrecords.h"
#include <QJsonArray>
#include <QJsonDocument>

// Builds the AI chat's records from maps and JSON, converts them back and compares the outcome
// field by field. Messages go through QVariantMap in both directions, while tasks and style groups
// are read from JSON objects and report acceptance through a bool out-parameter. That bool starts
// as the opposite of the expected result, so a reader that left it untouched would fail. Slots
// ending in _data fill rows, and Qt Test runs the slot of the same name once per row. The slots
// share no state and can run in any order.
class TestAiRecords : public QObject
{
    Q_OBJECT
private slots:
    void messageRoundTrip()
    {
        AIChatMessageData data;
        // Larger than any 32-bit integer, so an id that passed through int on its way would come
        // back changed.
        data.id = 5000000000LL;
        data.userKey = "account:7";
        data.byMe = true;
        data.timestamp = QDateTime(QDate(2024, 5, 2), QTime(10, 11, 12, 345));
        data.sendMessage = "a cat";
        data.sendIsSuccess = false;
        data.receiveId = 77;
        data.imageUrls = QStringList{"u1", "u2"};
        data.networkImageUrls = QStringList{"n1", "n2"};
        // The empty entry holds the place of the first image. Reading back must keep it, or "l2"
        // would move from index 1 to index 0 and the maps would differ.
        data.localImageUrls = QStringList{"", "l2"};
        data.imageIds = QStringList{"i1", "i2"};
        data.isLike = true;
        data.styleId = 9;
        data.scale = 2;
        data.style = 3;
        data.imageCount = 2;
        data.inSendding = true;
        data.transientId = "t";
        const QVariantMap map = data.toVariantMap();
        // Eighteen fields are set above but the map has 20 keys. Adding or removing a key in
        // toVariantMap means changing this count.
        QCOMPARE(map.size(), 20);
        QCOMPARE(map.value("userId").toString(), QString("account:7"));
        QVERIFY(!map.contains("userKey"));
        QCOMPARE(map.value("id").type(), QVariant::LongLong);
        // The maps are compared, not the records, so a key that is written but not read back shows
        // up as a default value and fails here.
        QCOMPARE(AIChatMessageData::fromVariantMap(map).toVariantMap(), map);
    }

    void emptyMapDefaults()
    {
        // A record read from an empty map differs from a default-constructed one: sendIsSuccess is
        // false here but true in the fresh record below. imageCount still becomes 1.
        const AIChatMessageData data = AIChatMessageData::fromVariantMap({});
        QVERIFY(!data.sendIsSuccess);
        QCOMPARE(data.imageCount, 1);
        QCOMPARE(data.id, 0);
        QVERIFY(!data.timestamp.isValid());
        const QVariantMap fresh = AIChatMessageData().toVariantMap();
        QVERIFY(fresh.value("sendIsSuccess").toBool());
        QCOMPARE(fresh.value("userId").toString(), QString());
        QVERIFY(!fresh.value("timestamp").toDateTime().isValid());
    }

    void imageCountLowerBound_data()
    {
        QTest::addColumn<QVariant>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("zero") << QVariant(0) << 1;
        QTest::newRow("negative") << QVariant(-4) << 1;
        QTest::newRow("two") << QVariant(2) << 2;
    }
    void imageCountLowerBound()
    {
        QFETCH(QVariant, count);
        QFETCH(int, expected);
        // The lower bound is applied while reading, so -4 is already 1 in the record and is
        // written back as 1.
        const AIChatMessageData data = AIChatMessageData::fromVariantMap({{"imageCount", count}});
        QCOMPARE(data.imageCount, expected);
        QCOMPARE(data.toVariantMap().value("imageCount").toInt(), expected);
    }

    void taskReadsObjectsOnly()
    {
        // Three entries go in and two come out: the bare string "stray" is skipped without failing
        // the reply. The numeric imageId 5 is not converted and reads as an empty string.
        const QJsonObject json = QJsonDocument::fromJson("{\"taskId\":\"77\",\"imageList\":[{\"imageUrl\":\"U1\",\"imageId\":\"I1\",\"imageType\":\"png\"},\"stray\",{\"imageUrl\":\"U2\",\"imageId\":5}]}")
                                     .object();
        bool ok = false;
        const AIGenerateTask task = AIGenerateTask::fromJson(json, &ok);
        QVERIFY(ok);
        QCOMPARE(task.taskId, 77);
        QCOMPARE(task.imageList.size(), 2);
        QCOMPARE(task.imageList.at(0).imageUrl, QString("U1"));
        QCOMPARE(task.imageList.at(0).imageType, QString("png"));
        QCOMPARE(task.imageList.at(1).imageId, QString());
    }

    void ids_data()
    {
        // Holds raw JSON text that is pasted behind the key, so the row's own quotes decide
        // whether the reader meets a string or a number.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("id");
        QTest::newRow("number") << QByteArray("77") << true << qint64(77);
        QTest::newRow("digit string") << QByteArray("\"77\"") << true << qint64(77);
        // This is 2^53 + 1, the first whole number a double cannot hold. A detour through double
        // would give 9007199254740992.
        QTest::newRow("large digit string") << QByteArray("\"9007199254740993\"") << true
                                            << qint64(9007199254740993LL);
        QTest::newRow("largest") << QByteArray("\"9223372036854775807\"") << true
                                 << qint64(9223372036854775807LL);
        QTest::newRow("large number") << QByteArray("9007199254740993") << true << qint64(9007199254740993LL);
        QTest::newRow("negative number") << QByteArray("-5") << true << qint64(-5);
        // A null id is accepted and reads as 0, so a caller cannot tell it from an id of 0.
        QTest::newRow("null") << QByteArray("null") << true << qint64(0);
        // One above the largest signed 64-bit value: refused, neither wrapped nor cut down to the
        // limit.
        QTest::newRow("beyond 64 bits") << QByteArray("\"9223372036854775808\"") << false << qint64(0);
        QTest::newRow("huge number") << QByteArray("1e300") << false << qint64(0);
        QTest::newRow("fraction") << QByteArray("7.5") << false << qint64(0);
        QTest::newRow("letters") << QByteArray("\"7a\"") << false << qint64(0);
        QTest::newRow("spaces") << QByteArray("\" 7\"") << false << qint64(0);
        QTest::newRow("bool") << QByteArray("true") << false << qint64(0);
        QTest::newRow("array") << QByteArray("[7]") << false << qint64(0);
    }
    void ids()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, ok);
        QFETCH(qint64, id);
        const QJsonObject json = QJsonDocument::fromJson("{\"taskId\":" + value + "}").object();
        // Invalid JSON parses to an empty object. Without this check a mistyped row expecting a
        // refusal could pass for the wrong reason.
        QVERIFY(json.contains("taskId"));
        // Starts at -1 because a refused id must be overwritten with 0, not left as it was.
        qint64 read = -1;
        QCOMPARE(readAiId(json.value("taskId"), &read), ok);
        QCOMPARE(read, id);
        bool taskOk = !ok;
        QCOMPARE(AIGenerateTask::fromJson(json, &taskOk).taskId, id);
        QCOMPARE(taskOk, ok);
    }

    void groupTypeForcedOntoStyles()
    {
        // The style says type 7 and its group says 3; the group wins, both in the record and in
        // its map. The stray number 1 in the list is skipped.
        const QJsonObject json = QJsonDocument::fromJson("{\"type\":3,\"styleList\":[{\"id\":\"11\",\"type\":7,\"sort\":2,\"name\":\"red\",\"previewUrl\":\"http://x/p.png\"},1]}")
                                     .object();
        bool ok = false;
        const AIImageStyleGroup group = AIImageStyleGroup::fromJson(json, &ok);
        QVERIFY(ok);
        QCOMPARE(group.styleList.size(), 1);
        QCOMPARE(group.styleList.first().type, 3);
        QCOMPARE(group.styleList.first().id, 11);
        const QVariantMap map = group.toVariantMap();
        QCOMPARE(map.value("styleList").toList().first().toMap().value("type").toLongLong(), 3);
        QCOMPARE(map.value("styleList").toList().first().toMap().value("name").toString(), QString("red"));
    }

    void oversizedRepliesRefused_data()
    {
        QTest::addColumn<int>("images");
        QTest::addColumn<int>("urlLength");
        QTest::addColumn<bool>("ok");
        // Both limits are inclusive: the full number of images, each with a URL of the full
        // length, is still accepted.
        QTest::newRow("at the bounds") << AIReplyLimits::kMaxImages << AIReplyLimits::kMaxTextLength << true;
        QTest::newRow("too many images") << AIReplyLimits::kMaxImages + 1 << 4 << false;
        QTest::newRow("too long a url") << 1 << AIReplyLimits::kMaxTextLength + 1 << false;
    }
    void oversizedRepliesRefused()
    {
        QFETCH(int, images);
        QFETCH(int, urlLength);
        QFETCH(bool, ok);
        QJsonArray list;
        for (int i = 0; i < images; ++i)
            list.append(QJsonObject{{"imageUrl", QString(urlLength, 'u')}});
        bool read = !ok;
        const AIGenerateTask task = AIGenerateTask::fromJson({{"taskId", 5}, {"imageList", list}}, &read);
        QCOMPARE(read, ok);
        // A reply over a limit loses its whole list instead of being shortened: one image too many
        // gives 0 images, not kMaxImages.
        QCOMPARE(task.imageList.size(), ok ? images : 0);
    }

    void tooManyStylesRefused()
    {
        QJsonArray styles;
        // The <= makes one style more than the limit, the smallest list that has to be refused.
        for (int i = 0; i <= AIReplyLimits::kMaxStylesPerGroup; ++i)
            styles.append(QJsonObject{{"id", i + 1}});
        bool ok = true;
        QVERIFY(AIImageStyleGroup::fromJson({{"type", 1}, {"styleList", styles}}, &ok).styleList.isEmpty());
        QVERIFY(!ok);
    }
};

FERROW_TEST_MAIN(TestAiRecords)
#include "tst_airecords.moc"
