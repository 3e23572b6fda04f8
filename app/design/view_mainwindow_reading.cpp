// Project and phrase reading of the design window: project and phrase JSON
// to node records, parked while their fonts load; phrase nodes and materials
// from project loading; the restore of the autosaved canvas.
#include "view_mainwindow.h"

#include "editorview.h"
#include "fileutil.h"
#include "klcanvasmgr.h"
#include "klkeysettings.h"
#include "klmainframe.h"
#include "projectjsonreader.h"
#include "qaesencryption.h"
#include "logcategories.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace {

// Makes a new reader for each call, so nothing carries over from one document to the next.
ProjectJsonReader designReader()
{
    return ProjectJsonReader(ProjectReadOptions::designWindow());
}

// The autosave file deciphered; empty when it is missing, too large or unreadable.
QByteArray readAutosave()
{
    // Runs on a pool thread for loadCurrCanvasProject, so it must stay clear of widgets and window
    // members. It also creates the canvas folder when there is none.
    const QString folder = FileUtil::getAppdataDir() + QDir::separator() + QStringLiteral("canvas");
    if (!FileUtil::isDirExist(folder))
        FileUtil::createDir(folder);
    QFile file(folder + QDir::separator() + QStringLiteral("curProject.json"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // Checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > View_MainWindow::kMaxAutosaveBytes) {
        qCWarning(lcDesign) << "autosaved canvas too large to restore:" << file.size() << "bytes";
        return QByteArray();
    }
    // The steps undo the writing in reverse: base64 text to bytes, then AES-128 in CBC mode, then
    // the padding. Key and IV must match those the file was written with.
    const QByteArray cipher = QByteArray::fromBase64(file.readAll());
    const QAESEncryption aes(QAESEncryption::AES_128, QAESEncryption::CBC, QAESEncryption::PKCS7);
    return QAESEncryption::RemovePadding(aes.decode(cipher, KLKeySettings::projectKey(), KLKeySettings::projectIv()));
}

}

// True means the document was read, whether its nodes went to the editor at once or wait for
// fonts.
bool View_MainWindow::parseProjectJson(const QByteArray& data, const QString& name, bool bDefault)
{
    ProjectJsonInfo header;
    header.name = name;
    NodeList read;
    // The reader logs the refusal by size and reason, not the document.
    if (!designReader().readProject(data, header, read)) {
        emit sig_hideLoading();
        return false;
    }
    header.fromDesignWindow = true;   // the project flag: loaded as a project
    takeReadNodes(read.toList(), header, bDefault);
    // A restored design comes back under the name it had.
    if (bDefault && !header.name.isEmpty()) {
        // The restore passes an empty name, so a name found here was filled in by the reader. The
        // canvas manager and the main frame are both told.
        if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr())
            canvas->slot_projectNameModified(header.name, QString());
        KLMainFrame::instance()->setProjectName(header.name);
    }
    return true;
}

bool View_MainWindow::parsePhraseJson(const QByteArray& data, const ProjectJsonInfo& info, bool bDefault)
{
    NodeList read;
    if (!designReader().readPhrase(data, info, read)) {
        emit sig_hideLoading();
        return false;
    }
    return takeReadNodes(read.toList(), info, bDefault);
}

// A null node is accepted and gives true. The shape, text and image versions do not report the
// reader's result; only parseGroupJson passes it on.
bool View_MainWindow::parseShapeJson(const QJsonObject& element, ShapeNode_JSON* node)
{
    if (node)
        designReader().parseShapeJson(element, *node, ProjectJsonInfo());
    return true;
}

bool View_MainWindow::parseTextJson(const QJsonObject& element, TextNode_JSON* node)
{
    if (node)
        designReader().parseTextJson(element, *node, ProjectJsonInfo());
    return true;
}

bool View_MainWindow::parseImageJson(const QJsonObject& element, ImageNode_JSON* node)
{
    if (node)
        designReader().parseImageJson(element, *node, ProjectJsonInfo());
    return true;
}

bool View_MainWindow::parseGroupJson(const QJsonObject& element, GroupNode_JSON* node)
{
    return !node || designReader().parseGroupJson(element, *node, ProjectJsonInfo());
}

bool View_MainWindow::takeReadNodes(const QList<QSharedPointer<Node_JSON>>& nodes, const ProjectJsonInfo& info,
                                    bool bDefault)
{
    if (nodes.isEmpty()) {
        emit sig_hideLoading();
        return false;
    }
    // The members must be set before startPendingNodeFonts, which collects the font ids from
    // m_pendingNodes.
    m_pendingNodes = nodes;
    m_pendingProjectInfo = info;
    m_bPendingDefault = bDefault;
    // True leaves the nodes parked and the loading display on; adding them here as well would put
    // them on the canvas twice.
    if (startPendingNodeFonts())
        return true;
    if (m_pEditorView) {
        qCDebug(lcDesign) << "loading the canvas left by the last abnormal exit";
        m_pEditorView->addProjectData(nodes, info, true, bDefault);
    }
    emit sig_hideLoading();
    return true;
}

// The count is set to the number of distinct fonts, and each font slot call lowers it by one.
// Three ids go 3, 2, 1, 0, and the loading display is hidden at 0. With no ids the count is reset
// to 0 and the caller adds the nodes itself.
bool View_MainWindow::startPendingNodeFonts()
{
    const QStringList fontIds = pendingNodeFontIds();
    m_loadFontCount = fontIds.size();
    if (fontIds.isEmpty())
        return false;
    // The nodes wait for the batch's fonts; the batch shows the loading state once.
    m_loadFontIdList = fontIds;
    loadDefaultProjectFont(false);
    return true;
}

QStringList View_MainWindow::pendingNodeFontIds() const
{
    QStringList fontIds;
    for (const QSharedPointer<Node_JSON>& node : m_pendingNodes) {
        for (const QString& id : collectFontIds(node)) {
            if (fontIds.contains(id))
                continue;
            // The id "-1" goes to the front, the others keep the order in which they are first
            // met. The ids 7, -1, 7, 9 give -1, 7, 9.
            if (id == QLatin1String("-1"))
                fontIds.prepend(id);
            else
                fontIds.append(id);
        }
    }
    qCDebug(lcDesign) << "fonts of the waiting nodes" << fontIds;
    return fontIds;
}

// Takes nodes that are already parsed. With fonts to load it stops after parking them; otherwise
// it adds them now and then reports the load state to the main page.
void View_MainWindow::onPhraseDatas(QList<QSharedPointer<Node_JSON>> datas)
{
    m_pendingNodes = datas;
    m_pendingProjectInfo = ProjectJsonInfo();   // project flag clear: a phrase
    m_bPendingDefault = false;
    if (startPendingNodeFonts())
        return;
    emit sig_hideLoading();
    if (!m_pEditorView)
        return;
    qCDebug(lcDesign) << "loading a phrase without font references";
    m_pEditorView->addProjectData(datas, m_pendingProjectInfo, true, false);
    KLMainFrame::instance()->sendToPage(QStringLiteral("MainPage"), QStringLiteral("resLoadstate"),
                                        QStringLiteral("1"));
}

void View_MainWindow::onImageDatas(QByteArray bytes, QString name, QString materialId, MaterialType materialType)
{
    // The material's goods and the current topic go with the picture.
    slot_addSVGShapeData(bytes, name, materialId, materialType);
}

void View_MainWindow::loadCurrCanvasProject()
{
    emit sig_showLoading();
    // Queued signals can carry these types only once they are registered under these names.
    qRegisterMetaType<QVector<ELEMENT_DATA>>("QVector<ELEMENT_DATA>");
    qRegisterMetaType<QMap<int, QString>>("QMap<int,QString>");
    // Owned by the window, so closing the window also drops the pending result.
    auto* watcher = new QFutureWatcher<QByteArray>(this);
    connect(
        watcher, &QFutureWatcher<QByteArray>::finished, this,
        [this, watcher] {
            // Back on the window's thread, where nodes and widgets may be touched. The flag true
            // marks the restore, which lets parseProjectJson bring back the project name.
            parseProjectJson(watcher->result(), QString(), true);
            if (m_pEditorView && !getShownElementDataList().isEmpty())
                m_pEditorView->UpdateToolBarState();
            watcher->deleteLater();
        },
        Qt::QueuedConnection);
    // The job touches no member of the window.
    watcher->setFuture(QtConcurrent::run(readAutosave));
}
