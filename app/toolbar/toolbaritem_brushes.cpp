// The pen and foil colour lists: requested from the server by the operate
// item, kept in the item and handed to the framework's shared state.
#include "toolbaritem.h"

#include "common.h"
#include "brushlists.h"
#include "klaccountmanager.h"
#include "klhttp.h"
#include "klhttpreader.h"
#include "logcategories.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Sent as the request id; the id handed to the reply handler is then named in the warning about a
// refused reply.
const char* const kPenRequest = "HTTP_REQUEST_PAINTING_BRUSH";
const char* const kFoilRequest = "HTTP_REQUEST_VAV_COLORLIST";

// A refused reply is named by its list and size; the lists held stay.
void warnRefused(const char* list, const QString& requestId, const QByteArray& data, const QString& why)
{
    // Logs the size of the reply, not its content, so a large or malformed body does not fill the
    // log.
    qCWarning(lcToolBar).noquote() << list << requestId << "reply of" << data.size() << "bytes refused:" << why
                                   << "- the list held is kept";
}

}

void ToolBarItem::postBrushRequest(const char* requestId, const QString& path, const QString& deviceType,
                                   void (ToolBarItem::*onReply)(const QString&, const QByteArray&),
                                   const char* errorLabel)
{
    auto* http = new KLHttp(this, true);
    // The size limit and, further down, the login token are set before post() so that they apply
    // to this request.
    http->setMaxReplyBytes(KLHttp::kListReplyBytes);
    // The item is the context object of both connections, so Qt drops them when the item is
    // destroyed and no handler runs on a dead item.
    connect(http, &KLHttp::signalReceiveResults, this,
            [this, http, onReply](const QString& id, const QByteArray& data) {
                (this->*onReply)(id, data);
                // deleteLater, not delete: the KLHttp object is still inside its own signal
                // emission here. The error path frees it the same way.
                http->deleteLater();
            });
    // The lambda keeps the errorLabel pointer, not a copy of the text, so callers must pass a
    // string that outlives the request; both pass literals.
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
    // The device type is read at the moment of the call, so the list asked for belongs to the
    // device that is current then.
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
    // requestId and data are captured by value: they are references in this handler and may end
    // before the callback runs.
    KLHttpReader::read(this, data, &BrushLists::readPens, [this, requestId, data](const BrushLists::Pens& pens) {
        if (!pens.ok) {
            warnRefused("PenBrush_Frame_HTTP:", requestId, data, pens.error);
            return;
        }
        m_brushList = pens.brushes;
        Common::Instance()->setBrushData(m_brushList);
    });
}

void ToolBarItem::onVavColorReply(const QString& requestId, const QByteArray& data)
{
    KLHttpReader::read(this, data, &BrushLists::readFoils, [this, requestId, data](const BrushLists::Foils& foils) {
        if (!foils.ok) {
            warnRefused("materialColor/queryList:", requestId, data, foils.error);
            return;
        }
        // The item's table serves the foil menus and the default foil colour, while the framework
        // receives both the colour table and the same foil table. Update all three together, or
        // the item and the framework would disagree about the foils on offer.
        m_vavBrushHash = foils.foils;
        // the whole table: no colour of an earlier list is left
        Common::Instance()->getVAVColorHash() = foils.colours;
        Common::Instance()->setVAVBrushData(m_vavBrushHash);
    });
}
