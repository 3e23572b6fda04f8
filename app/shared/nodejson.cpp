#include "nodejson.h"

// The node records' JSON writers: one element object per record, keys as
// project and phrase JSON store them.

#include "nodenametable.h"
#include "projectpathcipher.h"
#include "logcategories.h"
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace {

QJsonObject pointToJson(const QPointF& point)
{
    return QJsonObject{{"x", point.x()}, {"y", point.y()}};
}

QJsonObject transformToJson(const NodeTransform& t)
{
    return QJsonObject{{"m11", t.m11}, {"m12", t.m12}, {"m21", t.m21},
                       {"m22", t.m22}, {"dx", t.dx},   {"dy", t.dy}};
}

QJsonArray goodsToJson(const QVector<GoodsInfo>& goods)
{
    QJsonArray array;
    for (const GoodsInfo& item : goods)
        array.append(QJsonObject{{"id", item.id}, {"type", item.type}});
    return array;
}

QJsonArray topicsToJson(const QVector<QString>& topics)
{
    QJsonArray array;
    for (const QString& topic : topics)
        array.append(topic);
    return array;
}

// The stored array, or an empty one when the text is not a JSON array.
QJsonArray aiStyleToJson(const QString& text)
{
    if (text.isEmpty())
        return QJsonArray();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return QJsonArray();
    return doc.array();
}

bool isFoilCut(int cutType)
{
    return cutType == FoilTransfer || cutType == FoilTransferMid || cutType == FoilTransferMin;
}

bool writesPen(const Node_JSON& node)
{
    return node.cutType == PenCut || (node.cutType == PrintThenCut && node.preCutType == PenCut);
}

// The head keys of shapes, texts and groups: pre-cut type, visibility,
// material colour and the pen and foil objects, each under its condition.
void writeHead(QJsonObject& out, const Node_JSON& node)
{
    if (node.preCutType != EmptyCut)
        out.insert("preCutType", cutTypeEnumToStr(node.preCutType));
    out.insert("visable", node.visible);
    out.insert("materialColor", node.materialColor);
    if (writesPen(node)) {
        const PenInfo& pen = node.penInfo;
        out.insert("penInfo", QJsonObject{{"penId", pen.penId}, {"groupId", pen.groupId},
                                          {"color", pen.color}, {"stroke", pen.stroke}});
    }
    if (isFoilCut(node.cutType)) {
        const FoilTransferInfo& foil = node.foilTransferInfo;
        out.insert("foilTransferInfo",
                   QJsonObject{{"foilTransferId", foil.foilTransferId}, {"name", foil.name},
                               {"color", foil.color}, {"stroke", foil.stroke}, {"type", foil.code}});
    }
}

// Child nodes of groups nested beyond the bound are left out with a warning
// (the readers would refuse the document).
QJsonObject groupToJson(const GroupNode_JSON& group, const ProjectPathCipher& cipher, int depth);

QJsonObject elementToJson(const Node_JSON& node, bool inGroup, const ProjectPathCipher& cipher, int depth)
{
    if (const auto* shape = nodeAs<ShapeNode_JSON>(&node))
        return shape->ShapeToJson(inGroup, cipher);
    if (const auto* text = nodeAs<TextNode_JSON>(&node))
        return text->TextToJson(inGroup);
    if (const auto* image = nodeAs<ImageNode_JSON>(&node))
        return image->ImageToJson(inGroup, cipher);
    if (const auto* group = nodeAs<GroupNode_JSON>(&node))
        return groupToJson(*group, cipher, depth);
    return QJsonObject();
}

QJsonObject groupToJson(const GroupNode_JSON& group, const ProjectPathCipher& cipher, int depth)
{
    QJsonObject out;
    out.insert("type", nodeTypeNames().name(GroupNode));
    out.insert("name", group.name);
    if (group.cutType != EmptyCut)
        out.insert("cutType", cutTypeEnumToStr(group.cutType));
    writeHead(out, group);
    if (group.mergeType == MergeDistort) {
        out.insert("distortInfo", QJsonObject{{"distortType", group.distortInfo.distortType},
                                              {"distortValue", group.distortInfo.distortValue}});
    }
    QJsonArray contents;
    if (depth >= kMaxNodeNesting) {
        if (!group.children.isEmpty())
            qCWarning(lcShared) << "project json: group content nested deeper than" << kMaxNodeNesting
                       << "levels left out";
    } else {
        for (const QSharedPointer<Node_JSON>& child : group.children) {
            if (!child)
                continue;
            const QJsonObject object = elementToJson(*child, true, cipher, depth + 1);
            if (!object.isEmpty())
                contents.append(object);
        }
    }
    out.insert("groupInfo", QJsonObject{{"center", pointToJson(group.center)},
                                        {"angle", group.angle},
                                        {"mergeType", mergeTypeEnumToStr(group.mergeType)},
                                        {"contents", contents}});
    return out;
}

} // namespace

QJsonObject ShapeNode_JSON::ShapeToJson(bool inGroup) const
{
    return ShapeToJson(inGroup, ProjectPathCipher());
}

QJsonObject ShapeNode_JSON::ShapeToJson(bool inGroup, const ProjectPathCipher& cipher) const
{
    Q_UNUSED(inGroup);   // shapes always carry "parentInfo"
    QJsonObject out;
    out.insert("type", nodeTypeNames().name(ShapeNode));
    out.insert("name", name);
    out.insert("cutType", cutTypeEnumToStr(cutType));
    writeHead(out, *this);
    out.insert("id", id);
    out.insert("shapeInfo", QJsonObject{{"center", pointToJson(center)},
                                        {"goodsInfo", goodsToJson(goodsInfo)},
                                        {"parentInfo", goodsToJson(parentInfo)},
                                        {"angle", angle},
                                        {"path", cipher.encipher(path)}});
    out.insert("aiStyleInfoList", aiStyleToJson(aiStyleInfoList));
    if (fillNone)
        out.insert("fillNone", true);
    return out;
}

QJsonObject TextNode_JSON::TextToJson(bool inGroup) const
{
    QJsonObject out;
    out.insert("type", nodeTypeNames().name(TextNode));
    out.insert("name", name);
    out.insert("cutType", cutTypeEnumToStr(cutType));
    writeHead(out, *this);
    QJsonObject info{{"goodsInfo", goodsToJson(goodsInfo)},
                     {"topicInfo", topicsToJson(topicInfo)},
                     {"transform", transformToJson(transform)},
                     {"textAligment", textAlignEnumToStr(textAligment)},
                     {"style", textStyleEnumToStr(style)},
                     {"kerning", kerning},
                     {"leading", leading},
                     {"fontId", fontId},
                     {"fontSize", fontSize},
                     {"text", text},
                     {"fontName", fontName},
                     {"updateTime", updateTime},
                     {"curveValue", curveValue}};
    if (inGroup)
        info.insert("parentInfo", goodsToJson(parentInfo));
    out.insert("textInfo", info);
    return out;
}

QJsonObject ImageNode_JSON::ImageToJson(bool inGroup) const
{
    return ImageToJson(inGroup, ProjectPathCipher());
}

QJsonObject ImageNode_JSON::ImageToJson(bool inGroup, const ProjectPathCipher& cipher) const
{
    QJsonObject out;
    out.insert("type", nodeTypeNames().name(ImageNode));
    out.insert("name", name);
    out.insert("cutType", cutTypeEnumToStr(cutType));
    out.insert("visable", visible);
    QJsonObject info{{"center", pointToJson(center)},
                     {"angle", angle},
                     {"path", cipher.encipher(path)},
                     {"goodsInfo", goodsToJson(goodsInfo)},
                     {"transform", transformToJson(transform)},
                     {"srcImage", srcImage},
                     {"srcWidth", double(srcWidth)},
                     {"srcHeight", double(srcHeight)}};
    if (inGroup)
        info.insert("parentInfo", goodsToJson(parentInfo));
    out.insert("imageInfo", info);
    out.insert("aiStyleInfoList", aiStyleToJson(aiStyleInfoList));
    return out;
}

QJsonObject GroupNode_JSON::GroupToJson() const
{
    return GroupToJson(ProjectPathCipher());
}

QJsonObject GroupNode_JSON::GroupToJson(const ProjectPathCipher& cipher) const
{
    return groupToJson(*this, cipher, 1);
}

QJsonObject nodeToJson(const Node_JSON& node, bool inGroup, const ProjectPathCipher& cipher)
{
    return elementToJson(node, inGroup, cipher, 1);
}

QSharedPointer<Node_JSON> makeNode(int type)
{
    switch (type) {
    case ShapeNode:
        return QSharedPointer<Node_JSON>(new ShapeNode_JSON);
    case TextNode:
        return QSharedPointer<Node_JSON>(new TextNode_JSON);
    case ImageNode:
        return QSharedPointer<Node_JSON>(new ImageNode_JSON);
    case GroupNode:
        return QSharedPointer<Node_JSON>(new GroupNode_JSON);
    default:
        return QSharedPointer<Node_JSON>();
    }
}

void registerNodeJsonMetaTypes()
{
    qRegisterMetaType<QSharedPointer<Node_JSON>>("QSharedPointer<Node_JSON>");
    qRegisterMetaType<NodeList>("QVector<QSharedPointer<Node_JSON> >");
    qRegisterMetaType<NodeList>("NodeJsonList");
}
