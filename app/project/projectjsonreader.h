#pragma once

#include "nodejson.h"
#include "projectjsoninfo.h"
#include "projectpathcipher.h"
#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// How one user of the reader treats what the documents leave open.
struct ProjectReadOptions
{
    // Every element read names at least one parent: this one is added when
    // its "parentInfo" is empty (project id with type 4, material id with 1).
    bool addParentEntry = true;
    QString parentId;
    int parentType = 4;
    // An empty "topicInfo" first receives the current topic.
    bool addTopicEntry = false;
    // Element names are the header's name instead of the document's.
    bool nameFromHeader = false;
    // Images keep the document's "cutType" instead of print-then-cut.
    bool imageCutTypeFromDocument = false;
    // "aiStyleInfoList" is kept as compact JSON text ("[]" when missing).
    bool readAiStyleInfo = true;
    // Groups read the foil "groupId" like shapes and texts do.
    bool groupFoilGroupId = true;
    // A project's header takes the six usage fields of this JSON text.
    bool readReportInfo = false;
    QString reportInfo;
    // A project's header is marked as coming from the design window.
    bool markDesignWindow = false;
    // A header without a name takes the document's "name" (at most
    // kMaxDocumentName characters).
    bool nameFromDocument = false;
    static constexpr int kMaxDocumentName = 240;

    // The design window's restore of the autosaved canvas.
    static ProjectReadOptions designWindow();
    // The canvas loader's copy, for a project file on the local disk.
    static ProjectReadOptions canvasLoader(const QString& projectId, const QString& reportInfo);
    // The parse worker's copies; a project type of 0 names every element
    // after the project (or phrase).
    static ProjectReadOptions parseWorkerProject(const QString& projectId, int projectType,
                                                 const QString& reportInfo);
    static ProjectReadOptions parseWorkerPhrase(const QString& materialId, int projectType);
};

// What a read took from a document: the elements the document holds (the
// entries of every "contents" list, at every level; a "contents" that is no
// list counts as one) and those read into nodes. Entries that are no object
// or name no known "type" are not read.
struct ProjectReadReport
{
    int heldElements = 0;
    int readElements = 0;
    bool complete() const { return readElements >= heldElements; }
};

// Reads project and phrase JSON into node records. Values are read
// leniently (a missing key, or one of another JSON type, gives its default);
// a document is refused only when it does not parse, has the wrong top-level
// type, or nests groups deeper than kMaxNodeNesting levels. Failures are
// logged by byte count and the parser's error, never with the document.
// Uses no shared state, so any thread may read.
class ProjectJsonReader
{
public:
    explicit ProjectJsonReader(const ProjectReadOptions& options = ProjectReadOptions());

    // A project document (a JSON object). On success the header takes the
    // view values (and the usage fields when the options ask), nodes gets the
    // top-level elements and the result is true; on failure the header and
    // nodes are left as they were and error (when given) says why.
    bool readProject(const QByteArray& bytes, ProjectJsonInfo& header, NodeList& nodes,
                     QString* error = nullptr, ProjectReadReport* report = nullptr) const;
    // A phrase document (a JSON array of element objects); the header gives
    // the name of the name rule.
    bool readPhrase(const QByteArray& bytes, const ProjectJsonInfo& header, NodeList& nodes,
                    QString* error = nullptr, ProjectReadReport* report = nullptr) const;

    // Element readers: fill a fresh record of the kind from its object.
    void parseShapeJson(const QJsonObject& object, ShapeNode_JSON& node, const ProjectJsonInfo& header) const;
    void parseTextJson(const QJsonObject& object, TextNode_JSON& node, const ProjectJsonInfo& header) const;
    void parseImageJson(const QJsonObject& object, ImageNode_JSON& node, const ProjectJsonInfo& header) const;
    // False when the group nests deeper than the bound (depth is the
    // group's own level, 1 at the top).
    bool parseGroupJson(const QJsonObject& object, GroupNode_JSON& node, const ProjectJsonInfo& header,
                        int depth = 1) const;

private:
    bool readElements(const QJsonArray& array, const ProjectJsonInfo& header, int depth, NodeList& out,
                      ProjectReadReport& tally) const;
    bool readGroup(const QJsonObject& object, GroupNode_JSON& node, const ProjectJsonInfo& header, int depth,
                   ProjectReadReport& tally) const;
    void readHead(const QJsonObject& object, Node_JSON& node, const ProjectJsonInfo& header,
                  bool group) const;
    void readLists(const QJsonObject& info, QVector<GoodsInfo>& goods, QVector<QString>& topics,
                   QVector<GoodsInfo>& parents) const;
    QString readAiStyle(const QJsonObject& object) const;
    // Centre, angle, deciphered outline, lists and AI styles of shapes and
    // images.
    template<class Kind>
    void readOutline(const QJsonObject& element, const QJsonObject& info, Kind& node) const;

    ProjectReadOptions m_options;
    ProjectPathCipher m_cipher;
};
