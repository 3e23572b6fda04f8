#pragma once

// Shared set-up of the AI controller tests: the loopback server as the
// service host, a fresh message store folder, the account and the toast
// parent.

#include "aichatcontroller.h"
#include "aimessagestore.h"
#include "fileutil.h"
#include "httptestserver.h"
#include "klaccountmanager.h"
#include "klconfigmanager.h"
#include "klhelper.h"
#include "kltoastex.h"
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>
#include <memory>

namespace AiFixture {

const QString kCataloguePath = QStringLiteral("/ai/preset/style/queryTypeGroupList");
const QString kGeneratePath = QStringLiteral("/ai/preset/style/textToImage");
const QString kFeedbackPath = QStringLiteral("/ai/preset/style/generate/feedback");
// The storage host of the tests' pictures: a loopback port nothing listens
// on, so its pictures fail at once.
const QString kPictureHost = QStringLiteral("http://127.0.0.1:1");

inline QString guestKey()
{
    return QStringLiteral("guest:%1").arg(Kalvo::KLHelper::getDeviceUuid());
}

inline void signIn(const QString& id)
{
    Kalvo::KLAccountManager::Instance()->setAccountId(id);
    Kalvo::KLAccountManager::Instance()->setLoginState(true);
}

inline void signOut()
{
    Kalvo::KLAccountManager::Instance()->setLoginState(false);
    Kalvo::KLAccountManager::Instance()->setAccountId(QString());
}

// The preview is a path of the service host (the reader puts the host first).
inline QJsonObject style(qint64 id, const QString& name, qint64 sort = 0)
{
    return QJsonObject{{"id", id}, {"name", name}, {"sort", sort}, {"previewUrl", "/p/" + name}};
}

// The guest's image cache folder, made when missing: the only place whose
// pictures go to the canvas.
inline QString guestCacheDir()
{
    const QString dir = AIChatController::imageCacheDirForUser(guestKey());
    QDir().mkpath(dir);
    return dir;
}

inline QJsonObject group(qint64 type, const QJsonArray& styles)
{
    return QJsonObject{{"type", type}, {"styleList", styles}};
}

inline QJsonObject catalogue(const QJsonArray& groups)
{
    return QJsonObject{{"code", 0}, {"ok", true}, {"data", groups}};
}

// Two groups: red1..red3 (type 0) and blue1 (type 2).
inline QJsonObject defaultCatalogue()
{
    return catalogue({group(0, {style(11, "red1", 1), style(12, "red2", 2), style(13, "red3", 3)}),
                      group(2, {style(21, "blue1", 1)})});
}

// A picture address on the service host.
inline QString picture(const HttpTestServer& server, const QString& name)
{
    return server.baseUrl() + "/img/" + name;
}

inline QJsonObject generated(qint64 taskId, const QStringList& urls)
{
    QJsonArray images;
    for (int i = 0; i < urls.size(); ++i)
        images.append(QJsonObject{{"imageUrl", urls.at(i)}, {"imageId", QStringLiteral("I%1").arg(i + 1)}});
    return QJsonObject{{"code", 0}, {"ok", true}, {"data", QJsonObject{{"taskId", taskId}, {"imageList", images}}}};
}

inline HttpTestServer::Reply jsonReply(const QJsonObject& json, int delayMs = 0)
{
    HttpTestServer::Reply reply;
    reply.body = QJsonDocument(json).toJson(QJsonDocument::Compact);
    reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    reply.delayMs = delayMs;
    return reply;
}

inline int countRequests(const HttpTestServer& server, const QString& path)
{
    int count = 0;
    for (const HttpTestServer::Request& request : server.requests())
        count += request.path == path ? 1 : 0;
    return count;
}

inline QList<QJsonObject> bodies(const HttpTestServer& server, const QString& path)
{
    QList<QJsonObject> list;
    for (const HttpTestServer::Request& request : server.requests()) {
        if (request.path == path)
            list << QJsonDocument::fromJson(request.body).object();
    }
    return list;
}

inline AIChatMessageData storedRow(const QString& key, bool byMe, qint64 receiveId, const QDateTime& time,
                                   const QStringList& images = {})
{
    AIChatMessageData data;
    data.userKey = key;
    data.byMe = byMe;
    data.timestamp = time;
    data.receiveId = receiveId;
    data.sendMessage = byMe ? QStringLiteral("prompt %1").arg(receiveId) : QString();
    data.styleId = 11;
    data.imageUrls = images;
    data.networkImageUrls = images;
    return data;
}

inline QStringList toastTexts(QWidget* parent)
{
    QStringList texts;
    for (Kalvo::KLToastEx* toast : parent->findChildren<Kalvo::KLToastEx*>()) {
        for (QLabel* label : toast->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
    }
    return texts;
}

// One test's world: server, store folder, guest account, toast parent.
struct World
{
    HttpTestServer server;
    QWidget toastParent;

    bool start()
    {
        signOut();
        QDir(FileUtil::getAppdataDir() + "/ai").removeRecursively();
        if (!server.listen())
            return false;
        Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("api"), server.baseUrl());
        Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("apiNoSsl"), server.baseUrl());
        Kalvo::KLConfigManager::instance()->setHost(QStringLiteral("storage"), kPictureHost);
        server.setJsonReply("GET", kCataloguePath, defaultCatalogue());
        return true;
    }

    std::unique_ptr<AIChatController> controller()
    {
        auto made = std::make_unique<AIChatController>();
        made->setToastParent(&toastParent);
        return made;
    }
};

// Activates and waits until the catalogue, the first page and the recent
// messages are in.
inline bool settle(AIChatController& controller, HttpTestServer& server, int catalogueAndProbes = 2)
{
    controller.activate();
    return QTest::qWaitFor([&] {
        return countRequests(server, kCataloguePath) >= catalogueAndProbes && !controller.historyLoadingMore()
            && !controller.imageStyleList().isEmpty() && controller.messageList().size() >= 1;
    });
}

} // namespace AiFixture
