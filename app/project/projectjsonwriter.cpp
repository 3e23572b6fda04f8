/*
 * Turns a node list into an array of element objects through one helper; the project document
 * wraps that array as "contents" and the phrase document writes it bare, so both hold elements in
 * the same form.
 */
#include "projectjsonwriter.h"

#include "projectpathcipher.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonArray contentsOf(const NodeList& nodes)
{
    const ProjectPathCipher cipher;
    QJsonArray contents;
    for (const QSharedPointer<Node_JSON>& node : nodes) {
        if (!node)
            continue;
        const QJsonObject object = nodeToJson(*node, false, cipher);
        // Null nodes and empty objects leave no gap: three nodes, one of them null, give at most
        // two entries.
        if (!object.isEmpty())
            contents.append(object);
    }
    return contents;
}

} // namespace

QByteArray ProjectJsonWriter::writeProject(const QString& name, const QPoint& viewStart, double canvasScale,
                                           const NodeList& nodes)
{
    QJsonObject root{{"name", name},
                     {"viewStartX", viewStart.x()},
                     {"viewStartY", viewStart.y()},
                     {"canvasScale", canvasScale},
                     {"contents", contentsOf(nodes)}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QByteArray ProjectJsonWriter::writePhrase(const NodeList& nodes)
{
    return QJsonDocument(contentsOf(nodes)).toJson(QJsonDocument::Compact);
}
