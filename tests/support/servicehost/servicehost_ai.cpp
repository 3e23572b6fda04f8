// The AI assistant's service: the style catalogue, text to image with the
// pictures it draws, and the like / dislike feedback.
#include "servicehost.h"
#include "servicepictures.h"

#include <QFile>
#include <QJsonDocument>

namespace {

constexpr int kMaxImages = 4;
constexpr int kMaxPromptChars = 2000;

QJsonArray styleGroups()
{
    QFile file(QStringLiteral(":/servicehost/data/aistyles.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonArray();
    return QJsonDocument::fromJson(file.readAll()).array();
}

// The style's type (0 cut lines, 1 pen, 2 print then cut); -1 when unknown.
int typeOfStyle(qint64 styleId)
{
    for (const QJsonValue& group : styleGroups()) {
        for (const QJsonValue& style : group.toObject().value(QStringLiteral("styleList")).toArray()) {
            if (style.toObject().value(QStringLiteral("id")).toInt() == styleId)
                return style.toObject().value(QStringLiteral("type")).toInt();
        }
    }
    return -1;
}

QSize sizeOfPreset(const QString& preset)
{
    if (preset == QLatin1String("ratio_2_3"))
        return QSize(512, 768);
    if (preset == QLatin1String("ratio_3_2"))
        return QSize(768, 512);
    return QSize(512, 512);
}

}

void ServiceHost::addAiRoutes()
{
    const auto bind = [this](Reply (ServiceHost::*handler)(const ServiceHttp::Request&)) {
        return [this, handler](const ServiceHttp::Request& request) { return (this->*handler)(request); };
    };
    addRoute("GET", QStringLiteral("/ai/preset/style/queryTypeGroupList"), bind(&ServiceHost::aiStyles));
    addRoute("POST", QStringLiteral("/ai/preset/style/textToImage"), bind(&ServiceHost::aiTextToImage));
    addRoute("POST", QStringLiteral("/ai/preset/style/generate/feedback"), bind(&ServiceHost::aiFeedback));
    for (const QJsonValue& group : styleGroups()) {
        for (const QJsonValue& value : group.toObject().value(QStringLiteral("styleList")).toArray()) {
            const QJsonObject style = value.toObject();
            storeFile(QStringLiteral("ai/styles/%1.png").arg(style.value(QStringLiteral("id")).toInt()),
                      ServicePictures::stylePreview(style.value(QStringLiteral("name")).toString(),
                                                    style.value(QStringLiteral("type")).toInt(),
                                                    style.value(QStringLiteral("id")).toInt()),
                      "image/png");
        }
    }
}

ServiceHost::Reply ServiceHost::aiStyles(const ServiceHttp::Request&)
{
    QJsonArray groups = styleGroups();
    for (int g = 0; g < groups.size(); ++g) {
        QJsonObject group = groups.at(g).toObject();
        QJsonArray styles = group.value(QStringLiteral("styleList")).toArray();
        for (int s = 0; s < styles.size(); ++s) {
            QJsonObject style = styles.at(s).toObject();
            style.insert(QStringLiteral("previewUrl"),
                         fileUrl(QStringLiteral("ai/styles/%1.png").arg(style.value(QStringLiteral("id")).toInt())));
            styles[s] = style;
        }
        group.insert(QStringLiteral("styleList"), styles);
        groups[g] = group;
    }
    return envelope(groups);
}

ServiceHost::Reply ServiceHost::aiTextToImage(const ServiceHttp::Request& request)
{
    if (!sessionOf(request))
        return refusal(401, QStringLiteral("sign in first"), 401);
    const QJsonObject body = bodyObject(request);
    const QString prompt = body.value(QStringLiteral("prompt")).toString().trimmed();
    if (prompt.isEmpty() || prompt.size() > kMaxPromptChars)
        return refusal(5080, QStringLiteral("Describe the picture in 1 to %1 characters").arg(kMaxPromptChars));
    const qint64 styleId = qint64(body.value(QStringLiteral("presetStyleId")).toDouble());
    const int styleType = typeOfStyle(styleId);
    if (styleType < 0)
        return refusal(5081, QStringLiteral("No such style"));
    const int count = qBound(1, body.value(QStringLiteral("generateNum")).toInt(1), kMaxImages);
    const QSize size = sizeOfPreset(body.value(QStringLiteral("imageSizePreset")).toString());
    const qint64 taskId = m_nextTaskId++;
    QJsonArray images;
    for (int i = 0; i < count; ++i) {
        const QString key = QStringLiteral("ai/%1/%2.png").arg(taskId).arg(i);
        if (!storeFile(key, ServicePictures::aiPicture(prompt, styleType, styleId, i, size), "image/png"))
            return refusal(5063, QStringLiteral("The store is full"));
        images.append(QJsonObject{{QStringLiteral("imageType"), QStringLiteral("png")},
                                  {QStringLiteral("imageUrl"), fileUrl(key)},
                                  {QStringLiteral("imageId"), QStringLiteral("%1-%2").arg(taskId).arg(i)}});
    }
    return envelope(QJsonObject{{QStringLiteral("taskId"), taskId}, {QStringLiteral("imageList"), images}});
}

ServiceHost::Reply ServiceHost::aiFeedback(const ServiceHttp::Request& request)
{
    if (!sessionOf(request))
        return refusal(401, QStringLiteral("sign in first"), 401);
    const QJsonObject body = bodyObject(request);
    const qint64 taskId = qint64(body.value(QStringLiteral("taskId")).toDouble());
    if (taskId <= 0 || taskId >= m_nextTaskId)
        return refusal(404, QStringLiteral("no such task"));
    keep(m_aiFeedback, QJsonObject{{QStringLiteral("taskId"), taskId},
                                   {QStringLiteral("feedbackType"), body.value(QStringLiteral("feedbackType"))}});
    return envelope();
}
