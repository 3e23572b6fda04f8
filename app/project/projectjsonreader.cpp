#include "projectjsonreader.h"

#include "common.h"
#include "nodenametable.h"
#include "logcategories.h"
#include <QDebug>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QLatin1String>
#include <cfloat>
#include <climits>
#include <cmath>

namespace {

QJsonValue member(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key));
}

QString text(const QJsonObject& object, const char* key)
{
    const QJsonValue value = member(object, key);
    return value.isString() ? value.toString() : QString();
}

bool flag(const QJsonObject& object, const char* key)
{
    const QJsonValue value = member(object, key);
    return value.isBool() && value.toBool();
}

QJsonObject object(const QJsonObject& parent, const char* key)
{
    const QJsonValue value = member(parent, key);
    return value.isObject() ? value.toObject() : QJsonObject();
}

QJsonArray array(const QJsonObject& parent, const char* key)
{
    const QJsonValue value = member(parent, key);
    return value.isArray() ? value.toArray() : QJsonArray();
}

// A JSON number; missing, another type or not finite reads as fallback.
double number(const QJsonObject& object, const char* key, double fallback = 0.0)
{
    const QJsonValue value = member(object, key);
    if (!value.isDouble())
        return fallback;
    const double d = value.toDouble();
    return std::isfinite(d) ? d : fallback;
}

// A number narrowed to single precision; values a float cannot hold read as
// fallback.
float single(const QJsonObject& object, const char* key, float fallback = 0.0f)
{
    const double d = number(object, key, double(fallback));
    return std::fabs(d) <= double(FLT_MAX) ? float(d) : fallback;
}

// A JSON number with an integral value inside the int range; anything else
// reads as 0.
int whole(const QJsonObject& object, const char* key)
{
    const QJsonValue value = member(object, key);
    if (!value.isDouble())
        return 0;
    const double d = value.toDouble();
    if (!std::isfinite(d) || d != std::trunc(d) || d < double(INT_MIN) || d > double(INT_MAX))
        return 0;
    return int(d);
}

QPointF point(const QJsonObject& parent, const char* key)
{
    const QJsonObject p = object(parent, key);
    return QPointF(number(p, "x"), number(p, "y"));
}

// Every entry missing from the object reads as 0, not as the identity's value.
NodeTransform transform(const QJsonObject& parent)
{
    const QJsonObject t = object(parent, "transform");
    NodeTransform out;
    out.m11 = number(t, "m11");
    out.m12 = number(t, "m12");
    out.m21 = number(t, "m21");
    out.m22 = number(t, "m22");
    out.dx = number(t, "dx");
    out.dy = number(t, "dy");
    return out;
}

void appendGoods(const QJsonArray& entries, QVector<GoodsInfo>& out)
{
    for (const QJsonValue& entry : entries) {
        const QJsonObject item = entry.isObject() ? entry.toObject() : QJsonObject();
        out.append(GoodsInfo{text(item, "id"), whole(item, "type")});
    }
}

// A base-10 integer that fits in 64 bits, with an optional sign, and nothing else.
bool isFontId(const QString& id)
{
    int i = 0;
    if (i < id.size() && (id.at(i) == QLatin1Char('+') || id.at(i) == QLatin1Char('-')))
        ++i;
    if (i == id.size())
        return false;
    for (; i < id.size(); ++i) {
        if (id.at(i) < QLatin1Char('0') || id.at(i) > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    id.toLongLong(&ok, 10);
    return ok;
}

QString foilCode(int cutType)
{
    switch (cutType) {
    case FoilTransfer:
        return QStringLiteral("FB");
    case FoilTransferMid:
        return QStringLiteral("FN");
    default:
        return QStringLiteral("FM");
    }
}

bool isFoilCut(int cutType)
{
    return cutType == FoilTransfer || cutType == FoilTransferMid || cutType == FoilTransferMin;
}

// Logs the refusal by byte count, hands its reason on, and gives false.
bool refuse(const char* what, const QByteArray& bytes, const QString& failure, QString* error)
{
    qCWarning(lcProject).noquote() << what << bytes.size() << "bytes," << "Error is:" << failure;
    if (error)
        *error = failure;
    return false;
}

// Parses the document; the reason it is refused, or an empty text when it
// parsed with the wanted top-level type.
QString parseDocument(const QByteArray& bytes, bool wantArray, QJsonDocument& doc)
{
    QJsonParseError parseError;
    doc = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return parseError.errorString();
    if (wantArray && !doc.isArray())
        return QStringLiteral("not a JSON array");
    if (!wantArray && !doc.isObject())
        return QStringLiteral("not a JSON object");
    return QString();
}

// The "contents" list of an object; one that is there but no list counts as
// an element held and not read.
QJsonArray contents(const QJsonObject& parent, ProjectReadReport& tally)
{
    const QJsonValue value = member(parent, "contents");
    if (value.isArray())
        return value.toArray();
    if (!value.isUndefined() && !value.isNull())
        ++tally.heldElements;
    return QJsonArray();
}

QString nestingError()
{
    return QStringLiteral("groups nested deeper than %1 levels").arg(kMaxNodeNesting);
}

} // namespace

ProjectReadOptions ProjectReadOptions::designWindow()
{
    ProjectReadOptions options;
    options.addParentEntry = false;
    options.imageCutTypeFromDocument = true;
    options.readAiStyleInfo = false;
    options.groupFoilGroupId = false;
    options.markDesignWindow = true;
    options.nameFromDocument = true;
    return options;
}

ProjectReadOptions ProjectReadOptions::canvasLoader(const QString& projectId, const QString& reportInfo)
{
    ProjectReadOptions options;
    options.parentId = projectId;
    options.parentType = 4;
    options.readReportInfo = true;
    options.reportInfo = reportInfo;
    return options;
}

ProjectReadOptions ProjectReadOptions::parseWorkerProject(const QString& projectId, int projectType,
                                                          const QString& reportInfo)
{
    ProjectReadOptions options = canvasLoader(projectId, reportInfo);
    options.addTopicEntry = true;
    options.nameFromHeader = projectType == 0;
    return options;
}

ProjectReadOptions ProjectReadOptions::parseWorkerPhrase(const QString& materialId, int projectType)
{
    ProjectReadOptions options;
    options.parentId = materialId;
    options.parentType = 1;
    options.addTopicEntry = true;
    options.nameFromHeader = projectType == 0;
    return options;
}

ProjectJsonReader::ProjectJsonReader(const ProjectReadOptions& options) : m_options(options)
{
}

bool ProjectJsonReader::readProject(const QByteArray& bytes, ProjectJsonInfo& header, NodeList& nodes,
                                    QString* error, ProjectReadReport* report) const
{
    QJsonDocument doc;
    const QString failure = parseDocument(bytes, false, doc);
    if (!failure.isEmpty())
        return refuse("project json failed to parse as JSON object:", bytes, failure, error);

    const QJsonObject root = doc.object();
    ProjectJsonInfo info = header;
    info.viewStartX = whole(root, "viewStartX");
    info.viewStartY = whole(root, "viewStartY");
    info.canvasScale = single(root, "canvasScale", 1.0f);
    if (m_options.readReportInfo) {
        const QJsonDocument reportDoc = QJsonDocument::fromJson(m_options.reportInfo.toUtf8());
        const QJsonObject report = reportDoc.isObject() ? reportDoc.object() : QJsonObject();
        info.entryType = text(report, "entryType");
        info.entrance = text(report, "entrance");
        info.secondPageName = text(report, "second_page_name");
        info.secondPageTitle = text(report, "second_page_title");
        info.moduleName = text(report, "module_name");
        info.firstEntry = text(report, "first_entry");
    }
    if (m_options.markDesignWindow)
        info.fromDesignWindow = true;
    if (m_options.nameFromDocument && info.name.isEmpty())
        info.name = text(root, "name").left(ProjectReadOptions::kMaxDocumentName);

    NodeList read;
    ProjectReadReport tally;
    if (!readElements(contents(root, tally), info, 1, read, tally))
        return refuse("project json refused:", bytes, nestingError(), error);
    if (!tally.complete())
        qCWarning(lcProject) << "project json: read" << tally.readElements << "of" << tally.heldElements << "elements";
    header = info;
    nodes = read;
    if (report)
        *report = tally;
    return true;
}

bool ProjectJsonReader::readPhrase(const QByteArray& bytes, const ProjectJsonInfo& header, NodeList& nodes,
                                   QString* error, ProjectReadReport* report) const
{
    QJsonDocument doc;
    QString failure = parseDocument(bytes, true, doc);
    if (failure.isEmpty()) {
        NodeList read;
        ProjectReadReport tally;
        if (readElements(doc.array(), header, 1, read, tally)) {
            nodes = read;
            if (report)
                *report = tally;
            return true;
        }
        failure = nestingError();
    }
    return refuse("phrase json failed to parse as JSON object:", bytes, failure, error);
}

bool ProjectJsonReader::readElements(const QJsonArray& entries, const ProjectJsonInfo& header, int depth,
                                     NodeList& out, ProjectReadReport& tally) const
{
    tally.heldElements += entries.size();
    for (const QJsonValue& entry : entries) {
        if (!entry.isObject())
            continue;
        const QJsonObject element = entry.toObject();
        const QString kind = text(element, "type");
        QSharedPointer<Node_JSON> node;
        if (kind == QLatin1String("Shape") || kind == QLatin1String("Text") || kind == QLatin1String("Image")
            || kind == QLatin1String("Group"))
            node = makeNode(nodeTypeNames().value(kind));
        if (!node)
            continue;
        if (depth > kMaxNodeNesting)
            return false;
        if (auto* shape = nodeAs<ShapeNode_JSON>(node.data())) {
            parseShapeJson(element, *shape, header);
        } else if (auto* textNode = nodeAs<TextNode_JSON>(node.data())) {
            parseTextJson(element, *textNode, header);
        } else if (auto* image = nodeAs<ImageNode_JSON>(node.data())) {
            parseImageJson(element, *image, header);
        } else if (auto* group = nodeAs<GroupNode_JSON>(node.data())) {
            if (!readGroup(element, *group, header, depth, tally))
                return false;
        }
        ++tally.readElements;
        out.append(node);
    }
    return true;
}

void ProjectJsonReader::readHead(const QJsonObject& element, Node_JSON& node, const ProjectJsonInfo& header,
                                 bool group) const
{
    node.type = nodeTypeNames().value(text(element, "type"));
    node.name = m_options.nameFromHeader ? header.name : text(element, "name");
    node.cutType = cutTypeNames().value(text(element, "cutType"));
    if (element.contains(QLatin1String("preCutType")))
        node.preCutType = cutTypeNames().value(text(element, "preCutType"));
    node.visible = flag(element, "visable");
    node.materialColor = text(element, "materialColor");

    const QJsonObject pen = object(element, "penInfo");
    if (node.cutType == PenCut || (node.cutType == PrintThenCut && !text(pen, "color").isEmpty())) {
        node.penInfo.penId = text(pen, "penId");
        node.penInfo.groupId = text(pen, "groupId");
        node.penInfo.color = text(pen, "color");
        node.penInfo.stroke = number(pen, "stroke");
    }
    if (isFoilCut(node.cutType)) {
        const QJsonObject foil = object(element, "foilTransferInfo");
        node.foilTransferInfo.foilTransferId = text(foil, "foilTransferId");
        if (!group || m_options.groupFoilGroupId)
            node.foilTransferInfo.groupId = text(foil, "groupId");
        node.foilTransferInfo.color = text(foil, "color");
        node.foilTransferInfo.stroke = number(foil, "stroke");
        node.foilTransferInfo.name = text(foil, "name");
        // The style follows the cut type, whatever the object says.
        node.foilTransferInfo.code = foilCode(node.cutType);
    }
}

void ProjectJsonReader::readLists(const QJsonObject& info, QVector<GoodsInfo>& goods, QVector<QString>& topics,
                                  QVector<GoodsInfo>& parents) const
{
    appendGoods(array(info, "goodsInfo"), goods);

    const QJsonArray topicEntries = array(info, "topicInfo");
    if (m_options.addTopicEntry && topicEntries.isEmpty())
        topics.append(Common::Instance()->getTopic());
    for (const QJsonValue& entry : topicEntries)
        topics.append(entry.isString() ? entry.toString() : QString());

    const QJsonArray parentEntries = array(info, "parentInfo");
    if (m_options.addParentEntry && parentEntries.isEmpty())
        parents.append(GoodsInfo{m_options.parentId, m_options.parentType});
    appendGoods(parentEntries, parents);
}

QString ProjectJsonReader::readAiStyle(const QJsonObject& element) const
{
    if (!m_options.readAiStyleInfo)
        return QString();
    return QString::fromUtf8(QJsonDocument(array(element, "aiStyleInfoList")).toJson(QJsonDocument::Compact));
}

template<class Kind>
void ProjectJsonReader::readOutline(const QJsonObject& element, const QJsonObject& info, Kind& node) const
{
    node.center = point(info, "center");
    node.angle = number(info, "angle");
    node.path = m_cipher.decipher(text(info, "path"));
    readLists(info, node.goodsInfo, node.topicInfo, node.parentInfo);
    node.aiStyleInfoList = readAiStyle(element);
}

void ProjectJsonReader::parseShapeJson(const QJsonObject& element, ShapeNode_JSON& node,
                                       const ProjectJsonInfo& header) const
{
    readHead(element, node, header, false);
    node.id = text(element, "id");
    node.fillNone = element.value(QLatin1String("fillNone")).toBool(false);
    const QJsonObject info = object(element, "shapeInfo");
    readOutline(element, info, node);
}

void ProjectJsonReader::parseTextJson(const QJsonObject& element, TextNode_JSON& node,
                                      const ProjectJsonInfo& header) const
{
    readHead(element, node, header, false);
    const QJsonObject info = object(element, "textInfo");
    node.transform = transform(info);
    node.textAligment = textAlignNames().value(text(info, "textAligment"));
    node.kerning = number(info, "kerning");
    node.leading = number(info, "leading");
    node.fontId = text(info, "fontId");
    node.fontSize = number(info, "fontSize");
    node.text = text(info, "text");
    node.style = textStyleNames().value(text(info, "style"));
    node.fontName = text(info, "fontName");
    node.updateTime = text(info, "updateTime");
    node.curveValue = whole(info, "curveValue");
    readLists(info, node.goodsInfo, node.topicInfo, node.parentInfo);
    if (!isFontId(node.fontId))
        node.fontId = QStringLiteral("-1");
}

void ProjectJsonReader::parseImageJson(const QJsonObject& element, ImageNode_JSON& node,
                                       const ProjectJsonInfo& header) const
{
    node.type = nodeTypeNames().value(text(element, "type"));
    node.name = m_options.nameFromHeader ? header.name : text(element, "name");
    node.visible = flag(element, "visable");
    node.cutType = m_options.imageCutTypeFromDocument ? cutTypeNames().value(text(element, "cutType"))
                                                      : int(PrintThenCut);
    const QJsonObject info = object(element, "imageInfo");
    node.transform = transform(info);
    node.srcImage = info.contains(QLatin1String("srcImage")) ? text(info, "srcImage") : text(info, "href");
    node.srcWidth = single(info, "srcWidth");
    node.srcHeight = single(info, "srcHeight");
    readOutline(element, info, node);
}

bool ProjectJsonReader::parseGroupJson(const QJsonObject& element, GroupNode_JSON& node,
                                       const ProjectJsonInfo& header, int depth) const
{
    ProjectReadReport tally;
    return readGroup(element, node, header, depth, tally);
}

bool ProjectJsonReader::readGroup(const QJsonObject& element, GroupNode_JSON& node, const ProjectJsonInfo& header,
                                  int depth, ProjectReadReport& tally) const
{
    const QJsonObject info = object(element, "groupInfo");
    node.center = point(info, "center");
    node.angle = number(info, "angle");
    node.mergeType = mergeTypeNames().value(text(info, "mergeType"));
    readHead(element, node, header, true);
    if (node.mergeType == MergeDistort) {
        const QJsonObject distort = object(element, "distortInfo");
        node.distortInfo.distortType = whole(distort, "distortType");
        node.distortInfo.distortValue = whole(distort, "distortValue");
    }
    NodeList children;
    if (!readElements(contents(info, tally), header, depth + 1, children, tally))
        return false;
    node.children = children;
    return true;
}
