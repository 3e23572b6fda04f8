#pragma once

#include "elementdata.h"
#include "goodsinfo.h"
#include "klcanvasparsethread.h"
#include "nodejson.h"
#include "projectjsoninfo.h"
#include "projecttype.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QSharedPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class QThread;

// The canvas loader: takes every request to put something on the design
// canvas (library images, phrases, fonts and shapes, projects to edit or to
// make, the beginner guide's pictures) and serves guide pictures itself.
// Everything that waits on the disk or the network (local project files
// included) goes to the parse worker on a thread the loader owns; its answers
// come back queued and are handed to the design window or the canvas manager. It also keeps a
// project request that waits for the page's consent to replace a non-empty
// canvas, the make page's material lists and the mat-setting view's data.
// GUI thread; the main window makes one, without parent, for the run.
class KLCanvasCommon : public QObject
{
    Q_OBJECT
public:
    explicit KLCanvasCommon(QObject* parent = nullptr);
    // Quits the worker's thread (a download in progress is abandoned) and waits for it.
    ~KLCanvasCommon() override;

    // A library material; url is its cloud file key; data is not used.
    // Types other than image, phrase, font and shape request nothing.
    void addImageToCanvas(const QString& materialId, MaterialType type, const QString& url, const QString& name,
                          const QString& data = QString());
    // A project to edit or to make: loads at once on a canvas that may be
    // replaced, else keeps the request and asks: the design window's save
    // prompt over unsaved work (Save, Don't save, Cancel; the project opens
    // unless cancelled), the page's "ReplaceCanvas" otherwise.
    void editProject(const QString& fileKey, QString materialId, const QString& projectName, ProjectType type);
    void makeProject(const QString& fileKey, QString materialId, const QString& projectName, ProjectType type,
                     const QString& reportInfo);
    // Opens the previous copy projectUnreadable offered last, with the
    // failed request's settings; false when none is offered.
    bool openPreviousCopy();
    // Replays the kept request (as a make request when asMake); nothing when none waits.
    void reopenLastProject(bool asMake, ProjectType type);
    // Whether the project file of the next edit or make request is enciphered.
    void setEncrypt(bool isEncrypt);
    // The add flag (set by every material or project request), cleared.
    bool takeAddFlag();
    // Whether the beginner guide put its own pictures on the canvas; the
    // guide's end clears only such a canvas.
    bool holdsGuideDesign() const { return m_bGuideDesign; }
    void setHoldsGuideDesign(bool guideDesign) { m_bGuideDesign = guideDesign; }

    // Web-page requests the canvas manager serves.
    void loadSVGFile();
    void showUploadPhraseWindows();
    void showUploadProjectWindows();
    // Deletes the project's row from the current account's local table, then
    // its files.
    void deleteLocalProject(const QString& projectId);
    // Opens the mat-setting view with json and the window's layout values.
    void showPadSetting(const QJsonObject& json);

    // The make page's material lists, one text file per machine model and account.
    QString getCustomMater() const;
    void setCustomMater(const QString& text);
    QString getRecentlyMater() const;
    void setRecentlyMater(const QString& text);

    ProjectJsonInfo projectInfo() const { return m_projectInfo; }
    bool isEditProject() const { return m_bEditProject; }
    bool isEncrypt() const { return m_bEncrypt; }
    // The request waiting for "replaceCanvas": "bEditProject", "fileKey",
    // "materialId", "projectName", "reportInfo"; empty when none waits.
    QVariantMap pendingOpen() const { return m_pendingOpen; }
    QThread* workerThread() const { return m_workerThread; }
    KLCanvasParseThread* worker() const { return m_worker; }

    // The two lines placed before a guide picture's own bytes.
    static QByteArray guidePrefix();
    // The folder of the current account's saved project files.
    static QString projectFileFolder();
    // True when path names an existing file inside projectFileFolder(),
    // after resolving links and "..": only such a path is read locally.
    static bool isLocalProjectFile(const QString& path);
    // The material list file of key for the current machine and account;
    // creates the material folder when missing.
    static QString materialFilePath(const QString& key);
    // The same for another account ("" the visitor's file).
    static QString materialFilePath(const QString& key, const QString& account);
    // What names the machine in those files: its family (T6, T7, T8), else its model.
    static QString materialMachineKey();
    // The mat-setting view's JSON for a main window of that size.
    static QString padSettingJson(QJsonObject json, const QSize& windowSize);

    // Largest local project file and material list read.
    static constexpr qint64 kMaxProjectFileBytes = KLCanvasParseThread::kMaxProjectFileBytes;
    static constexpr qint64 kMaxMaterialFileBytes = 8LL * 1024 * 1024;

    // Make page bridge: the page's word on unsaved changes ("canvasNeedSave"),
    // answered to the make page's "isSave".
    void setCanvasNeedSave(bool needSave) { m_bCanvasNeedSave = needSave; }
    bool canvasNeedSave() const { return m_bCanvasNeedSave; }

signals:
    void sigPhraseDatas(QList<QSharedPointer<Node_JSON> > datas);
    void sigImageDatas(QByteArray bytes, QString name, QString materialId, MaterialType materialType);
    void sigFontData(int fontId, QString jsonFontId, QString fontName, QStringList families,
                     QString fontStyle = QStringLiteral("Regular"), bool bChanged = false);
    void sigSVGFontData(int fontId, QString jsonFontId, QString fontName, QByteArray bytes,
                        QString fontStyle = QStringLiteral("Regular"), bool bChanged = false);
    void sigAddSVGShapeData(QByteArray bytes, QString name, QString materialId, MaterialType materialType);
    void sigProjectDatas(QList<QSharedPointer<Node_JSON> > datas, ProjectJsonInfo projectInfo, bool bEditProject);
    void projectNameModified(QString projectName, QString projectId = QString());
    // A local project opened with fewer of its elements than its file holds.
    void projectPartlyRead(QString projectName, int readElements, int heldElements);
    // A local project file could not be read; previousCopy names the copy
    // its last save replaced (openPreviousCopy opens it), empty when none.
    void projectUnreadable(QString previousCopy);
    void sig_loadSVGFile();
    void sig_showUploadProjectWindows();
    void sig_showUploadPhraseWindows();
    void sig_showLoading();
    void sig_hideLoading();
    void sig_showPadSetting(QString json);
    void sig_materialNodeData(QSharedPointer<Node_JSON> pMaterialNode);
    // Requests to the worker.
    void sig_parseProjectJson(QString path, QString materialId, QString projectName, ProjectType type,
                              QString reportInfo, bool isEncrypt);
    void sig_parsePhraseJson(QString materialId, QString url, QString name, ProjectType type);
    void sig_parseLocalProject(QString path, ProjectJsonInfo header, QString reportInfo, bool isEncrypt);
    void sig_downloadShapeData(QString materialId, MaterialType materialType, QString url, QString name);
    void sig_downloadImageData(QString materialId, MaterialType materialType, QString url, QString name);
    void sig_parseFontData(QString fontId, QString url, QString name);
    void sig_saveCurrCanvasProject(QPoint canvasCurPos, float canvasScale, QList<ELEMENT_DATA> elementDataList,
                                   QString projectName);

public slots:
    void slot_projectDatas(QList<QSharedPointer<Node_JSON> > datas, ProjectJsonInfo projectInfo);
    void slot_imageDatas(QByteArray bytes, QString name, QString materialId, MaterialType materialType);
    // The user confirmed mat index in the mat-setting view (as default when defalult).
    void slot_nextMaterialSet(int index, bool defalult);

private:
    void initParseThread();
    void serveGuideImage(const QString& materialId, MaterialType type, const QString& url, const QString& name);
    bool askReplaceCanvas(const QString& fileKey, const QString& materialId, const QString& projectName,
                          const QString& reportInfo, bool asMake);
    void loadProject(const QString& path, const QString& materialId, const QString& projectName, ProjectType type,
                     const QString& reportInfo, bool isEncrypt);
    void sendPadSettingJson(const QJsonObject& json, const QSize& windowSize);
    static QString readMaterialFile(const QString& key);
    static void writeMaterialFile(const QString& text, const QString& key);
    // Worker answers.
    void onPhraseDatas(QList<QSharedPointer<Node_JSON> > datas);
    void onAddSVGShapeData(QByteArray bytes, QString name, QString materialId, MaterialType materialType);
    void onParseDataErr();
    void onLocalProjectDatas(QString path, QList<QSharedPointer<Node_JSON> > datas, ProjectJsonInfo projectInfo,
                             int readElements, int heldElements);
    void onLocalProjectFailed(QString path, QString reason);
    void onLoadFontSuccess();
    void onFontData(int fontId, QString jsonFontId, QString fontName, QStringList families, QString fontStyle,
                    bool bChanged);

    ProjectJsonInfo m_projectInfo;
    bool m_bEditProject = false;
    QVariantMap m_pendingOpen;
    bool m_bEncrypt = false;
    KLCanvasParseThread* m_worker = nullptr;
    QThread* m_workerThread = nullptr;
    bool m_bAddFlag = false;
    bool m_bGuideDesign = false;
    // The last local project request, and the previous copy offered after it failed.
    struct LocalRequest
    {
        QString path;
        QString materialId;
        QString projectName;
        QString reportInfo;
        bool isEncrypt = false;
        bool editProject = false;
    };
    LocalRequest m_localRequest;
    LocalRequest m_previousCopy;
    // Make page bridge.
    bool m_bCanvasNeedSave = false;
};
