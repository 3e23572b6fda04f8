#include "testmain.h"

#include "fonttesthelpers.h"
#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klfontmodel.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

using Kalvo::KLAccountManager;
using Kalvo::KLConfigManager;
using FontInfo = KLFontModel::FontMaterialInfo;
using GroupInfo = KLFontModel::FontGroupInfo;

namespace {

const QString kCardPath = QStringLiteral("/font/app/queryPage");
const QString kFilterPath = QStringLiteral("/materialGroup/queryList");

QJsonObject bodyOf(const HttpTestServer::Request& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

QJsonObject okReply(const QJsonValue& data, bool encrypt)
{
    if (!encrypt)
        return QJsonObject{{"ok", true}, {"code", 0}, {"data", data}};
    const QByteArray plain = data.isArray() ? QJsonDocument(data.toArray()).toJson(QJsonDocument::Compact)
                                            : QJsonDocument(data.toObject()).toJson(QJsonDocument::Compact);
    return QJsonObject{{"ok", true}, {"code", 0}, {"encrypt", true},
                       {"data", QString::fromLatin1(FontTest::requestCipher(plain))}};
}

QSet<int> idSet(const QJsonValue& array)
{
    QSet<int> ids;
    for (const QJsonValue& value : array.toArray())
        ids.insert(value.toInt());
    return ids;
}

}

// The font model against the loopback service: request bodies, reply
// mapping, refusals, the one-card-query rule and favourites.
class TestFontModel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void cardQueryBodies_data();
    void cardQueryBodies();
    void secondCardQueryWhileOneIsOutSendsNothing();
    void cardRepliesMapToRecords_data();
    void cardRepliesMapToRecords();
    void refusedOrBrokenCardRepliesGiveAnEmptyUpdate_data();
    void refusedOrBrokenCardRepliesGiveAnEmptyUpdate();
    void cardNetworkFailureFreesTheNextQuery();
    void filterGroupsKeepOnlyTheirOwnChildren_data();
    void filterGroupsKeepOnlyTheirOwnChildren();
    void filterFailures();
    void hugeRepliesAreCut();
    void favourites_data();
    void favourites();

private:
    HttpTestServer* m_server = nullptr;
};

void TestFontModel::init()
{
    m_server = new HttpTestServer(this);
    QVERIFY(m_server->listen());
    KLConfigManager::instance()->setHost(QStringLiteral("api"), m_server->baseUrl());
    KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), false);
    KLAccountManager::Instance()->setAccountToken(QStringLiteral("token-abc"));
}

void TestFontModel::cleanup()
{
    delete m_server;
    m_server = nullptr;
}

void TestFontModel::cardQueryBodies_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QList<int>>("classes");
    QTest::addColumn<QList<int>>("languages");
    QTest::addColumn<QList<int>>("styles");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("all, nothing chosen") << int(KLFontModel::QueryAllFont) << QString() << QList<int>()
                                         << QList<int>() << QList<int>() << QStringList{"pageNum", "pageSize"};
    QTest::newRow("favourites carry myStuff")
        << int(KLFontModel::QueryCollectFont) << QString() << QList<int>() << QList<int>() << QList<int>()
        << QStringList{"myStuff", "pageNum", "pageSize"};
    QTest::newRow("every filter")
        << int(KLFontModel::QueryAllFont) << QStringLiteral("Sans") << QList<int>{3, 4} << QList<int>{7}
        << QList<int>{9, 10, 11}
        << QStringList{"classificationIdList", "fontStyleIdList", "localName", "pageNum", "pageSize",
                       "supportLangIdList"};
    QTest::newRow("languages only on favourites")
        << int(KLFontModel::QueryCollectFont) << QString() << QList<int>() << QList<int>{1, 2} << QList<int>()
        << QStringList{"myStuff", "pageNum", "pageSize", "supportLangIdList"};
}

void TestFontModel::cardQueryBodies()
{
    QFETCH(int, type);
    QFETCH(QString, search);
    QFETCH(QList<int>, classes);
    QFETCH(QList<int>, languages);
    QFETCH(QList<int>, styles);
    QFETCH(QStringList, keys);
    m_server->setJsonReply("POST", kCardPath, okReply(QJsonObject{{"list", QJsonArray()}}, false));

    KLFontModel model;
    QSignalSpy updates(&model, &KLFontModel::updateCardInfo);
    const QSet<int> classSet(classes.begin(), classes.end());
    const QSet<int> languageSet(languages.begin(), languages.end());
    const QSet<int> styleSet(styles.begin(), styles.end());
    model.queryCardInfo(KLFontModel::QueryFontDataType(type), 3, search, classSet, languageSet, styleSet, true);
    QVERIFY(updates.wait(5000));

    QCOMPARE(m_server->requests().size(), 1);
    const HttpTestServer::Request request = m_server->requests().first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, kCardPath);
    QCOMPARE(request.header("x-access-token"), QByteArray("token-abc"));
    const QJsonObject body = bodyOf(request);
    QStringList bodyKeys = body.keys();
    bodyKeys.sort();
    QCOMPARE(bodyKeys, keys);
    QCOMPARE(body.value("pageNum").toInt(), 3);
    QCOMPARE(body.value("pageSize").toInt(), 10);
    QCOMPARE(body.value("localName").toString(), search);
    QCOMPARE(idSet(body.value("classificationIdList")), classSet);
    QCOMPARE(idSet(body.value("supportLangIdList")), languageSet);
    QCOMPARE(idSet(body.value("fontStyleIdList")), styleSet);
    if (type == KLFontModel::QueryCollectFont)
        QCOMPARE(body.value("myStuff").toArray(), QJsonArray{0});
    // loadMore and the type come back unchanged
    QCOMPARE(updates.first().at(1).value<KLFontModel::QueryFontDataType>(), KLFontModel::QueryFontDataType(type));
    QCOMPARE(updates.first().at(2).toBool(), true);
}

void TestFontModel::secondCardQueryWhileOneIsOutSendsNothing()
{
    HttpTestServer::Reply slow;
    slow.body = QJsonDocument(okReply(QJsonObject{{"list", QJsonArray{QJsonObject{{"id", "1"}}}}}, false))
                    .toJson();
    slow.delayMs = 300;
    m_server->setReply("POST", kCardPath, slow);

    KLFontModel model;
    QSignalSpy updates(&model, &KLFontModel::updateCardInfo);
    model.queryCardInfo(KLFontModel::QueryAllFont, 1, QString(), {}, {}, {}, false);
    QVERIFY(model.isCardQueryInFlight());
    model.queryCardInfo(KLFontModel::QueryCollectFont, 2, QString(), {}, {}, {}, true);
    QVERIFY(updates.wait(5000));
    QTest::qWait(100);  // a dropped query would have answered by now
    QCOMPARE(updates.size(), 1);
    QCOMPARE(m_server->requests().size(), 1);
    QCOMPARE(updates.first().at(1).value<KLFontModel::QueryFontDataType>(), KLFontModel::QueryAllFont);
    QVERIFY(!model.isCardQueryInFlight());

    model.queryCardInfo(KLFontModel::QueryCollectFont, 2, QString(), {}, {}, {}, true);
    QVERIFY(updates.wait(5000));
    QCOMPARE(m_server->requests().size(), 2);
}

void TestFontModel::cardRepliesMapToRecords_data()
{
    QTest::addColumn<bool>("encrypt");
    QTest::newRow("plain") << false;
    QTest::newRow("enciphered") << true;
}

void TestFontModel::cardRepliesMapToRecords()
{
    QFETCH(bool, encrypt);
    const QJsonArray list{
        QJsonObject{{"id", "17"}, {"name", "DejaVu Sans"}, {"localName", "Sans"}, {"inBookmark", 1},
                    {"defaultFlag", 0}, {"updateTime", "2024-06-01 12:00:00"},
                    {"wrapLineThumbnailFileUrl", "/thumb/17.png"}},
        QJsonObject{{"id", 18}, {"name", ""}, {"inBookmark", 0}, {"defaultFlag", 1},
                    {"wrapLineThumbnailFileUrl", "https://cdn.example.invalid/18.png"}},
    };
    m_server->setJsonReply("POST", kCardPath, okReply(QJsonObject{{"list", list}}, encrypt));
    KLFontModel model;
    QSignalSpy updates(&model, &KLFontModel::updateCardInfo);
    model.queryCardInfo(KLFontModel::QueryAllFont, 1, QString(), {}, {}, {}, false);
    QVERIFY(updates.wait(5000));
    const auto cards = updates.first().at(0).value<QVector<FontInfo>>();
    QCOMPARE(cards.size(), 2);
    QCOMPARE(cards[0].id, QStringLiteral("17"));
    QCOMPARE(cards[0].name, QStringLiteral("DejaVu Sans"));
    QCOMPARE(cards[0].localName, QStringLiteral("Sans"));
    QVERIFY(cards[0].inBookmark);
    QVERIFY(!cards[0].defaultFlag);
    QCOMPARE(cards[0].updateTime, QStringLiteral("2024-06-01 12:00:00"));
    // a path without host is put on the API server; a full URL stays
    QCOMPARE(cards[0].thumbnailUrl, m_server->baseUrl() + "/thumb/17.png");
    QCOMPARE(cards[1].id, QString());  // numeric ids are not ids
    QCOMPARE(cards[1].name, QStringLiteral("Happy-Font"));
    QVERIFY(!cards[1].inBookmark);
    QVERIFY(cards[1].defaultFlag);
    QCOMPARE(cards[1].thumbnailUrl, QStringLiteral("https://cdn.example.invalid/18.png"));
    QVERIFY(cards[1].usedDate.isEmpty());
}

void TestFontModel::refusedOrBrokenCardRepliesGiveAnEmptyUpdate_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("refused") << QByteArray(R"({"ok":false,"code":401,"data":{"list":[{"id":"1"}]}})");
    QTest::newRow("not json") << QByteArray("<html>");
    QTest::newRow("array") << QByteArray("[1,2]");
    QTest::newRow("bad cipher") << QByteArray(R"({"ok":true,"encrypt":true,"data":"AAAA"})");
    QTest::newRow("list not array") << QByteArray(R"({"ok":true,"data":{"list":7}})");
    QTest::newRow("deep nesting") << QByteArray(R"({"ok":true,"data":{"list":)") + QByteArray(100000, '[');
}

void TestFontModel::refusedOrBrokenCardRepliesGiveAnEmptyUpdate()
{
    QFETCH(QByteArray, reply);
    HttpTestServer::Reply answer;
    answer.body = reply;
    m_server->setReply("POST", kCardPath, answer);
    KLFontModel model;
    QSignalSpy updates(&model, &KLFontModel::updateCardInfo);
    QSignalSpy failures(&model, &KLFontModel::updateCardInfoFailed);
    model.queryCardInfo(KLFontModel::QueryAllFont, 1, QString(), {}, {}, {}, false);
    QVERIFY(updates.wait(5000));
    QVERIFY(updates.first().at(0).value<QVector<FontInfo>>().isEmpty());
    QCOMPARE(failures.size(), 0);
    QVERIFY(!model.isCardQueryInFlight());
}

void TestFontModel::cardNetworkFailureFreesTheNextQuery()
{
    m_server->setJsonReply("POST", kCardPath, QJsonObject{{"ok", false}}, 500);
    KLFontModel model;
    QSignalSpy updates(&model, &KLFontModel::updateCardInfo);
    QSignalSpy failures(&model, &KLFontModel::updateCardInfoFailed);
    model.queryCardInfo(KLFontModel::QueryAllFont, 1, QString(), {}, {}, {}, false);
    QVERIFY(failures.wait(5000));
    QCOMPARE(updates.size(), 0);
    m_server->setJsonReply("POST", kCardPath, okReply(QJsonObject{{"list", QJsonArray()}}, false));
    model.queryCardInfo(KLFontModel::QueryAllFont, 1, QString(), {}, {}, {}, false);
    QVERIFY(updates.wait(5000));
}

void TestFontModel::filterGroupsKeepOnlyTheirOwnChildren_data()
{
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<bool>("designTool");
    QTest::newRow("plain") << false << false;
    QTest::newRow("enciphered, design tool") << true << true;
}

void TestFontModel::filterGroupsKeepOnlyTheirOwnChildren()
{
    QFETCH(bool, encrypt);
    QFETCH(bool, designTool);
    KLConfigManager::instance()->setValue(QStringLiteral("designToolModel"), designTool);
    const QJsonArray groups{
        QJsonObject{{"groupId", 5}, {"groupType", "supportLangList"}, {"groupLocalName", "Language"},
                    {"mutualExclusiveFlag", true},
                    {"childList", QJsonArray{
                                      QJsonObject{{"id", 51}, {"groupId", 5}, {"localClassificationName", "English"}},
                                      QJsonObject{{"id", 99}, {"groupId", 6}, {"localClassificationName", "Stray"}},
                                      QJsonObject{{"id", 52}, {"groupId", 5}, {"localClassificationName", "中文简体"}},
                                  }}},
        QJsonObject{{"groupType", "fontStyleIdList"}},
    };
    m_server->setJsonReply("POST", kFilterPath, okReply(groups, encrypt));
    KLFontModel model;
    QSignalSpy updates(&model, &KLFontModel::updateFilterInfo);
    model.queryFilterInfo();
    QVERIFY(updates.wait(5000));

    const HttpTestServer::Request request = m_server->requests().first();
    QCOMPARE(bodyOf(request), (QJsonObject{{"materialType", 2}}));
    QCOMPARE(request.hasHeader("x-access-token"), designTool);

    const auto result = updates.first().at(0).value<QVector<GroupInfo>>();
    QCOMPARE(result.size(), 2);
    QCOMPARE(result[0].groupId, 5);
    QCOMPARE(result[0].groupType, QStringLiteral("supportLangList"));
    QCOMPARE(result[0].groupLocalName, QStringLiteral("Language"));
    QVERIFY(result[0].mutualExclusiveFlag);
    QCOMPARE(result[0].childList, (QVector<QPair<int, QString>>{{51, "English"}, {52, "中文简体"}}));
    QCOMPARE(result[1].groupId, 0);
    QVERIFY(!result[1].mutualExclusiveFlag);
    QVERIFY(result[1].childList.isEmpty());
}

void TestFontModel::filterFailures()
{
    KLFontModel model;
    QSignalSpy updates(&model, &KLFontModel::updateFilterInfo);
    QSignalSpy errors(&model, &KLFontModel::networkError);
    m_server->setJsonReply("POST", kFilterPath, QJsonObject{{"ok", false}, {"code", 500}});
    model.queryFilterInfo();
    QVERIFY(updates.wait(5000));
    QVERIFY(updates.first().at(0).value<QVector<GroupInfo>>().isEmpty());
    QCOMPARE(errors.size(), 0);

    m_server->setJsonReply("POST", kFilterPath, QJsonObject(), 503);
    model.queryFilterInfo();
    QVERIFY(errors.wait(5000));
    QCOMPARE(updates.size(), 1);
}

void TestFontModel::hugeRepliesAreCut()
{
    QJsonArray children;
    for (int i = 0; i < 5000; ++i)
        children.append(QJsonObject{{"id", i}, {"groupId", 1}, {"localClassificationName", "x"}});
    QJsonArray groups;
    for (int i = 0; i < 100; ++i)
        groups.append(QJsonObject{{"groupId", 1}, {"groupType", "fontStyleIdList"}, {"childList", i ? QJsonArray() : children}});
    m_server->setJsonReply("POST", kFilterPath, okReply(groups, false));
    QJsonArray list;
    for (int i = 0; i < 3000; ++i)
        list.append(QJsonObject{{"id", QString::number(i)}});
    m_server->setJsonReply("POST", kCardPath, okReply(QJsonObject{{"list", list}}, false));

    KLFontModel model;
    QSignalSpy filters(&model, &KLFontModel::updateFilterInfo);
    QSignalSpy cards(&model, &KLFontModel::updateCardInfo);
    model.queryFilterInfo();
    model.queryCardInfo(KLFontModel::QueryAllFont, 1, QString(), {}, {}, {}, false);
    QVERIFY(filters.wait(5000));
    QTRY_COMPARE(cards.size(), 1);
    const auto result = filters.first().at(0).value<QVector<GroupInfo>>();
    QCOMPARE(result.size(), KLFontModel::kMaxGroups);
    QCOMPARE(result.first().childList.size(), KLFontModel::kMaxChildren);
    QCOMPARE(cards.first().at(0).value<QVector<FontInfo>>().size(), KLFontModel::kMaxCards);

    // a reply over the byte bound is not read
    HttpTestServer::Reply big;
    big.body = "{\"ok\":true,\"data\":{\"list\":[" + QByteArray(KLFontModel::kMaxReplyBytes, ' ') + "{\"id\":\"1\"}]}}";
    m_server->setReply("POST", kCardPath, big);
    model.queryCardInfo(KLFontModel::QueryAllFont, 1, QString(), {}, {}, {}, false);
    QTRY_COMPARE(cards.size(), 2);
    QVERIFY(cards.last().at(0).value<QVector<FontInfo>>().isEmpty());
}

void TestFontModel::favourites_data()
{
    QTest::addColumn<bool>("collect");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("success");
    QTest::newRow("add, accepted") << true << 200 << true << true;
    QTest::newRow("remove, accepted") << false << 200 << true << true;
    QTest::newRow("add, refused") << true << 200 << false << false;
    QTest::newRow("remove, network failure") << false << 500 << false << false;
}

void TestFontModel::favourites()
{
    QFETCH(bool, collect);
    QFETCH(int, status);
    QFETCH(bool, ok);
    QFETCH(bool, success);
    const QString path = collect ? QStringLiteral("/materialBookmark/collect")
                                 : QStringLiteral("/materialBookmark/removeFrom");
    m_server->setJsonReply("POST", path, QJsonObject{{"ok", ok}, {"code", ok ? 0 : 403}}, status);
    KLFontModel model;
    QSignalSpy successes(&model, &KLFontModel::collectSuccess);
    QSignalSpy failures(&model, &KLFontModel::collectFailed);
    model.collectFont(QStringLiteral("77"), collect);
    QTRY_COMPARE_WITH_TIMEOUT(successes.size() + failures.size(), 1, 5000);
    QSignalSpy& fired = success ? successes : failures;
    QCOMPARE(fired.size(), 1);
    QCOMPARE(fired.first().at(0).toString(), QStringLiteral("77"));
    QCOMPARE(fired.first().at(1).toBool(), collect);
    const HttpTestServer::Request request = m_server->requests().first();
    QCOMPARE(request.path, path);
    QCOMPARE(bodyOf(request), (QJsonObject{{"materialId", "77"}, {"materialType", 2}}));
    QCOMPARE(request.header("x-access-token"), QByteArray("token-abc"));
}

FERROW_TEST_MAIN(TestFontModel)
#include "tst_fontmodel.moc"
