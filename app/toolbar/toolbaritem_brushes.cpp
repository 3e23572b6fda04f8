// The pen and foil colour lists: requested from the server by the operate
// item, kept in the item and handed to the framework's shared state.
#include "toolbaritem.h"

#include "common.h"
#include "jsonfieldreaders.h"
#include "klaccountmanager.h"
#include "klhttp.h"
#include "logcategories.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char* const kPenRequest = "HTTP_REQUEST_PAINTING_BRUSH";
const char* const kFoilRequest = "HTTP_REQUEST_VAV_COLORLIST";
const double kMaxThicknessMm = 100.0;
// Far more pens and colours than any list holds; each becomes a row of a
// popup, so a list beyond these is cut here.
const int kMaxBrushes = 500;
const int kMaxColours = 500;

BRUSH_COLOR_DATA readColour(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    return BRUSH_COLOR_DATA{object.value(QStringLiteral("color")).toString(),
                            jsonWholeInt(object.value(QStringLiteral("colorId"))),
                            object.value(QStringLiteral("colorLocalName")).toString()};
}

STRUCT_BRUSH_DATA readBrush(const QJsonObject& object)
{
    STRUCT_BRUSH_DATA brush;
    brush.brushCode = object.value(QStringLiteral("brushCode")).toString();
    brush.brushId = jsonWholeInt(object.value(QStringLiteral("brushId")));
    brush.brushLocalName = object.value(QStringLiteral("brushLocalName")).toString();
    brush.createTime = object.value(QStringLiteral("createTime")).toString();
    // Millimetres; anything no pen could be is read as unknown.
    const double thickness = object.value(QStringLiteral("thickness")).toDouble();
    brush.thickness = thickness >= 0.0 && thickness <= kMaxThicknessMm ? static_cast<float>(thickness) : 0.0f;
    for (const QJsonValue& value : object.value(QStringLiteral("colorList")).toArray()) {
        if (brush.colorList.size() >= kMaxColours)
            break;
        brush.colorList.append(readColour(value));
    }
    return brush;
}

// The reply's object, or nothing with a warning that names the list; the
// reply body is logged by size only.
bool readReply(const QByteArray& data, const char* list, const QString& requestId, QJsonObject* object)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcToolBar) << list << requestId
                                    << "parsePenBrushInfo fcst Failed to parse text message as JSON object:"
                                    << data.size() << "bytes" << "Error is:" << error.errorString();
        return false;
    }
    if (!document.isObject()) {
        qCWarning(lcToolBar) << list << requestId
                                    << "parsePenBrushInfo fcst Received JSON message that is not an object: "
                                    << data.size() << "bytes";
        return false;
    }
    *object = document.object();
    return true;
}

}

void ToolBarItem::postBrushRequest(const char* requestId, const QString& path, const QString& deviceType,
                                   void (ToolBarItem::*onReply)(const QString&, const QByteArray&),
                                   const char* errorLabel)
{
    auto* http = new KLHttp(this, true);
    connect(http, &KLHttp::signalReceiveResults, this,
            [this, http, onReply](const QString& id, const QByteArray& data) {
                (this->*onReply)(id, data);
                http->deleteLater();
            });
    connect(http, &KLHttp::signalHttpError, this, [http, errorLabel](const QString& error) {
        qCDebug(lcToolBar) << errorLabel << error;
        http->deleteLater();
    });
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    http->post(QString::fromLatin1(requestId), Common::Instance()->getHost() + path,
               QJsonObject{{QStringLiteral("deviceType"), deviceType}});
}

void ToolBarItem::getPainterBrush()
{
    postBrushRequest(kPenRequest, QStringLiteral("/paintingBrush/queryList"),
                     Common::Instance()->getCurrentDevice().typeName, &ToolBarItem::onPainterBrushReply,
                     "/paintingBrush/queryList ERROR:");
}

void ToolBarItem::getVavMaterialColor()
{
    // The server keeps one foil list, under this model code.
    postBrushRequest(kFoilRequest, QStringLiteral("/paintingBrush/queryList?brushType=FoilTransfer"),
                     QStringLiteral("M81"), &ToolBarItem::onVavColorReply, "HTTP_REQUEST_VAV_COLORLIST ERROR:");
}

void ToolBarItem::onPainterBrushReply(const QString& requestId, const QByteArray& data)
{
    QJsonObject object;
    if (!readReply(data, "PenBrush_Frame_HTTP:", requestId, &object))
        return;
    m_brushList.clear();
    for (const QJsonValue& value : object.value(QStringLiteral("data")).toArray()) {
        if (m_brushList.size() >= kMaxBrushes)
            break;
        m_brushList.append(readBrush(value.toObject()));
    }
    Common::Instance()->setBrushData(m_brushList);
}

void ToolBarItem::onVavColorReply(const QString& requestId, const QByteArray& data)
{
    QJsonObject object;
    if (!readReply(data, "materialColor/queryList:", requestId, &object))
        return;
    m_vavBrushHash.clear();
    QHash<QString, QString>& colourTable = Common::Instance()->getVAVColorHash();
    const QJsonArray foils = object.value(QStringLiteral("data")).toArray();
    for (int i = 0; i < foils.size() && i < kMaxBrushes; ++i) {
        const STRUCT_BRUSH_DATA brush = readBrush(foils.at(i).toObject());
        for (const BRUSH_COLOR_DATA& colour : brush.colorList)
            colourTable.insert(colour.colorLocalName, colour.color);
        m_vavBrushHash.insert(brush.brushCode, brush);
    }
    Common::Instance()->setVAVBrushData(m_vavBrushHash);
}
