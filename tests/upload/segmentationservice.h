#pragma once

#include "fixtures.h"
#include "httptestserver.h"
#include "klconfigmanager.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

// A fake segmentation service on the loopback server: task creation, a
// scripted poll sequence (its last entry repeats) and the result picture;
// it is made the configured "host/segmentation".
namespace {

const QString kTaskPath = "/api/tasks/visual/segmentation";

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

HttpTestServer::Reply json(const QJsonObject& object, int delayMs = 0)
{
    HttpTestServer::Reply reply;
    reply.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    reply.delayMs = delayMs;
    return reply;
}

QJsonObject pollReply(const QJsonValue& state, const QString& image = QString())
{
    return {{"status", true}, {"message", "ok"}, {"data", QJsonObject{{"state", state}, {"image", image}, {"task_id", "t1"}}}};
}

// The fake segmentation service: task creation, a scripted poll sequence
// (the last entry repeats) and the result picture.
struct SegmentationService
{
    HttpTestServer server;
    QList<HttpTestServer::Reply> polls;
    int pollCount = 0;
    HttpTestServer::Reply result;

    bool start()
    {
        if (!server.listen())
            return false;
        server.setReply("POST", kTaskPath, json({{"status", true}, {"data", QJsonObject{{"task_id", "t1"}}}}));
        server.setResponder("GET", kTaskPath + "/t1", [this](const HttpTestServer::Request&) {
            const int index = qMin(pollCount++, polls.size() - 1);
            return polls.at(index);
        });
        result.body = pngBytes(Fixtures::makeImage(QSize(30, 20), Qt::transparent, Qt::blue));
        server.setResponder("GET", "/result.png", [this](const HttpTestServer::Request&) { return result; });
        Kalvo::KLConfigManager::instance()->setHost("segmentation", server.baseUrl());
        return true;
    }
    QString resultUrl() const { return server.baseUrl() + "/result.png"; }
    int count(const QString& path) const
    {
        int n = 0;
        for (const auto& request : server.requests())
            n += request.path == path ? 1 : 0;
        return n;
    }
};

}
