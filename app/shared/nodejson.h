#pragma once

#include "goodsinfo.h"
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QPointF>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class ProjectPathCipher;

// The node records: the values of one design element between the canvas and
// project or phrase JSON. Plain structures without virtual functions; `type`
// tells the kind, and a shared pointer made by makeNode deletes the record
// as the kind it was made as. A group owns its children through `children`.

// Element kind (JSON "type").
enum NodeType : int { InvalidNode = 0, ShapeNode = 1, TextNode = 2, GroupNode = 3, ImageNode = 4 };

// Cut type (JSON "cutType", "preCutType").
enum NodeCutType : int {
    EmptyCut = 0,
    BaseCut = 1,
    RippleCut = 2,
    HoleCut = 3,
    PenCut = 4,
    AmbossingCut = 5,
    SunkenCut = 6,
    SculptureCut = 7,
    PrintThenCut = 8,
    FoilTransfer = 9,
    FoilTransferMid = 10,
    FoilTransferMin = 11,
    GuideCut = 12,
    ScoringCut = 13,
};

// Merge type of a group node (JSON "mergeType"): 1 to 7 are the merge types
// of merge elements, 8 marks a distort group.
enum NodeMergeType : int {
    MergeNormal = 0,
    MergeWeld = 1,
    MergeUnite = 2,
    MergeSubtract = 3,
    MergeIntersect = 4,
    MergeDiffrence = 5,
    MergeAttach = 6,
    MergeFlatten = 7,
    MergeDistort = 8,
};

// Text alignment (JSON "textAligment").
enum TextNodeAligment : int { TextAlignLeft = 0, TextAlignCenter = 1, TextAlignRight = 2 };

// Font style (JSON "style").
enum TextNodeStyle : int {
    StyleRegular = 0,
    StyleItalic = 1,
    StyleBold = 2,
    StyleMedium = 3,
    StyleBlack = 4,
    StyleMediumItalic = 5,
    StyleBoldItalic = 6,
    StyleBlackItalic = 7,
};

// Command letters of the plain path text.
enum PathCommandType : int { InvalidPath = 0, PathMoveTo = 1, PathLineTo = 2, PathQuadTo = 3, PathCubicTo = 4 };

// Node groups deeper than this are refused by the readers and not written.
constexpr int kMaxNodeNesting = 256;

struct PenInfo
{
    QString groupId;
    QString penId;
    QString color;          // hex digits without "#"
    double stroke = 1.0;
};

struct FoilTransferInfo
{
    QString groupId;        // read when present, never written
    QString foilTransferId;
    QString color;
    double stroke = 1.0;
    QString code;           // foil style "FB", "FN" or "FM" (JSON "type")
    QString name;
};

struct DistortInfo
{
    int distortType = 0;
    int distortValue = 0;
};

// x' = m11·x + m21·y + dx, y' = m12·x + m22·y + dy.
struct NodeTransform
{
    double m11 = 1.0;
    double m12 = 0.0;
    double m21 = 0.0;
    double m22 = 1.0;
    double dx = 0.0;
    double dy = 0.0;
};

struct Node_JSON
{
    int type = InvalidNode;
    QString name;
    bool visible = true;
    int cutType = EmptyCut;
    int preCutType = EmptyCut;   // cut type before a print-then-cut or flatten conversion
    PenInfo penInfo;
    FoilTransferInfo foilTransferInfo;
    DistortInfo distortInfo;     // groups of merge type 8 only
    QString materialColor;       // fill colour without "#", or empty
};

struct ShapeNode_JSON : Node_JSON
{
    static constexpr int kType = ShapeNode;
    ShapeNode_JSON() { type = kType; }

    QPointF center;
    QString path;                // plain path text
    double angle = 0.0;
    QString id;                  // layer id
    QVector<GoodsInfo> goodsInfo;
    QString aiStyleInfoList;     // a JSON array as text
    QVector<GoodsInfo> parentInfo;
    QVector<QString> topicInfo;  // filled, not written
    // Drawn as an outline, without fill ("fillNone", written only when set).
    bool fillNone = false;

    QJsonObject ShapeToJson(bool inGroup) const;
    QJsonObject ShapeToJson(bool inGroup, const ProjectPathCipher& cipher) const;
};

struct TextNode_JSON : Node_JSON
{
    static constexpr int kType = TextNode;
    TextNode_JSON() { type = kType; }

    QString text;
    double fontSize = 0.0;
    QString fontId;
    QString fontName;
    int textAligment = TextAlignCenter;
    int style = StyleRegular;
    QString updateTime;
    double leading = 0.0;
    double kerning = 0.0;
    NodeTransform transform;
    QVector<GoodsInfo> goodsInfo;
    QVector<GoodsInfo> parentInfo;
    QVector<QString> topicInfo;
    int curveValue = 0;

    QJsonObject TextToJson(bool inGroup) const;
};

struct ImageNode_JSON : Node_JSON
{
    static constexpr int kType = ImageNode;
    ImageNode_JSON() { type = kType; }

    QPointF center;
    QString path;
    double angle = 0.0;
    QString srcImage;            // the image reference as held in its href
    float srcWidth = 0.0f;
    float srcHeight = 0.0f;
    NodeTransform transform;
    QVector<GoodsInfo> goodsInfo;
    QVector<GoodsInfo> parentInfo;
    QVector<QString> topicInfo;  // filled, not written
    QString aiStyleInfoList;

    QJsonObject ImageToJson(bool inGroup) const;
    QJsonObject ImageToJson(bool inGroup, const ProjectPathCipher& cipher) const;
};

struct GroupNode_JSON : Node_JSON
{
    static constexpr int kType = GroupNode;
    GroupNode_JSON() { type = kType; }

    QVector<QSharedPointer<Node_JSON>> children;
    int mergeType = MergeNormal;
    QPointF center;
    double angle = 0.0;

    QJsonObject GroupToJson() const;
    QJsonObject GroupToJson(const ProjectPathCipher& cipher) const;
};

// A list of element records, as readers, fillers and the document pass it.
typedef QVector<QSharedPointer<Node_JSON>> NodeList;
typedef NodeList NodeJsonList;

// A fresh record of the kind, or null for a type that names no kind.
QSharedPointer<Node_JSON> makeNode(int type);

// The record as its kind, or null when it is of another kind.
template<class Kind>
Kind* nodeAs(Node_JSON* node)
{
    return node && node->type == Kind::kType ? static_cast<Kind*>(node) : nullptr;
}
template<class Kind>
const Kind* nodeAs(const Node_JSON* node)
{
    return node && node->type == Kind::kType ? static_cast<const Kind*>(node) : nullptr;
}

// The element object of any kind (in-group flag as for the kind's writer),
// or an empty object for a record of no known kind.
QJsonObject nodeToJson(const Node_JSON& node, bool inGroup, const ProjectPathCipher& cipher);

// Registers the shared-pointer and list types under the names queued
// signals use.
void registerNodeJsonMetaTypes();

Q_DECLARE_METATYPE(QSharedPointer<Node_JSON>)
Q_DECLARE_METATYPE(NodeJsonList)
