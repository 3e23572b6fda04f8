#pragma once

#include "elementdata.h"
#include "goodsinfo.h"
#include "nodejson.h"
#include "projectjsoninfo.h"
#include "projecttype.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <functional>

class KLLoadFontTask;

// The slow half of putting material on the canvas: downloads by file key,
// local project files, deciphering and parsing of projects and phrases, shape
// and image data, fonts by server id and the canvas autosave. A plain object that lives on a
// QThread of its own; every request is a queued slot call answered by
// signals, one at a time in request order. It keeps nothing between requests
// but those that arrive while a download waits. Its owner creates it without
// parent, moves it to the thread and lets the thread's finished delete it;
// quitting the thread abandons a download in progress.
class KLCanvasParseThread : public QObject
{
    Q_OBJECT
public:
    // Largest local project file read; larger ones are refused before reading.
    static constexpr qint64 kMaxProjectFileBytes = 256LL * 1024 * 1024;
    // Reads a local project file whole (at most kMaxProjectFileBytes) and
    // deciphers it when isEncrypt; false with the reason otherwise.
    static bool readLocalProjectFile(const QString& path, bool isEncrypt, QByteArray& out, QString& reason);

    explicit KLCanvasParseThread(QObject* parent = nullptr);
    ~KLCanvasParseThread() override;

    // Registers the types that cross to and from the worker's thread under
    // the names queued connections use ("ProjectJsonInfo",
    // "QList<QSharedPointer<Node_JSON> >", "ProjectType",
    // "QSharedPointer<Node_JSON>", "QList<ELEMENT_DATA>", "MaterialType").
    // Safe to call more than once, from any thread.
    static void registerMetaTypes();

    // Parses project JSON on the worker's thread: emits sig_projectDatas and
    // then sig_projectNameModified, or logs and emits sig_parseDataErr.
    bool parseProjectJson(const QByteArray& data, const QString& materialId, ProjectType projecttype,
                          const QString& projectName, const QString& reportInfo);
    // Parses phrase JSON: emits sig_phraseDatas, or logs and emits sig_parseDataErr.
    bool parsePhraseJson(const QByteArray& data, const QString& materialId, ProjectType projecttype,
                         const QString& name);

    // Handles the reply of the font-by-id query.
    void onQueryFileByFontId(const QByteArray& reply, const QString& fontId);
    // True: the font is to be downloaded (its folder exists). False: fontFolder
    // names the current kept copy, or stays empty when no folder could be made.
    bool checkUpdateInfo(const QString& fontId, const QString& fontName, QString& updateTime,
                         QString& fontFolder);

public slots:
    void slot_parseProjectJson(QString path, QString materialId, QString projectName,
                               ProjectType projecttype, QString reportInfo, bool isEncrypt);
    // Reads, deciphers (when isEncrypt) and parses a project file of the
    // local disk as the canvas loader reads it, header taking the values the
    // file gives: sig_localProjectDatas, or sig_localProjectFailed.
    void slot_parseLocalProject(QString path, ProjectJsonInfo header, QString reportInfo, bool isEncrypt);
    void slot_parsePhraseJson(QString materialId, QString url, QString name, ProjectType projecttype);
    void slot_parseFontJson(QString fontId, QString url, QString name);
    void slot_downloadShapeData(QString materialId, MaterialType materialType, QString url, QString name);
    void slot_downloadImageData(QString materialId, MaterialType materialType, QString url, QString name);
    void slot_downloadFontData(QString path, QString fontId, QString fontName, QString fontStyleName);
    // Writes the enciphered autosave file of the current canvas.
    void slot_saveCurrCanvasProject(QPoint canvasCurPos, float canvasScale, QList<ELEMENT_DATA> elementDataList,
                                    QString projectName);

signals:
    void sig_projectDatas(QList<QSharedPointer<Node_JSON> > datas, ProjectJsonInfo projectInfo);
    void sig_projectNameModified(QString projectName, QString projectId = QString());
    void sig_parseDataErr();
    // A local project file read: its top-level elements, and how many of the
    // elements the file holds (at every level) were read.
    void sig_localProjectDatas(QString path, QList<QSharedPointer<Node_JSON> > datas, ProjectJsonInfo projectInfo,
                               int readElements, int heldElements);
    // A local project file that could not be read (reason for the log).
    void sig_localProjectFailed(QString path, QString reason);
    void sig_phraseDatas(QList<QSharedPointer<Node_JSON> > datas);
    void sig_addSVGShapeData(QByteArray bytes, QString name, QString materialId, MaterialType materialType);
    void sig_imageDatas(QByteArray bytes, QString name, QString materialId, MaterialType materialType);
    void sig_fontDatas(QByteArray bytes, QString fontId, QString fontName, QString fontStyleName);
    void loadFontSuccess();
    void sig_fontData(int fontId, QString jsonFontId, QString fontName, QStringList families,
                      QString fontStyle, bool bChanged);
    void sig_SVGFontData(int fontId, QString jsonFontId, QString fontName, QByteArray bytes,
                         QString fontStyle, bool bChanged);
    void sig_materialNodeData(QSharedPointer<Node_JSON> pMaterialNode);

private:
    // Runs request now or, when a download's wait lets it in early, after
    // the request in progress and those before it, so answers keep the
    // order of the requests. Once the thread is told to quit, what waits
    // is dropped.
    void serve(const std::function<void()>& request);
    // Relays the task's reports, runs it here and now; a failed load deletes
    // folder. fontId is the requested id the text node names.
    void runFontTask(KLLoadFontTask& task, const QString& folder, const QString& fontId, bool downloaded);

    bool m_busy = false;
    QList<std::function<void()> > m_waiting;
};
