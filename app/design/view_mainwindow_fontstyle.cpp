// The design window's text style change: another style of the selected
// text's font, from the font database, the font cache or cloud storage.
#include "view_mainwindow.h"

#include "ccosmanager.h"
#include "common.h"
#include "editorview.h"
#include "klfontcache.h"
#include "klloadfonttask.h"
#include "logcategories.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPointer>
#include <QThread>

namespace {

// A font folder holds a few style files; more are not looked at.
constexpr int kMaxStyleFiles = 256;

// The first enciphered style file of the folder whose name holds styleName.
bool hasCachedStyle(const QString& folder, const QString& styleName)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Unsorted);
    int seen = 0;
    for (const QFileInfo& entry : entries) {
        if (++seen > kMaxStyleFiles)
            break;
        if (!entry.isSymLink() && KLFontCache::isCacheFileName(entry.fileName())
            && entry.baseName().contains(styleName))
            return true;
    }
    return false;
}

}

void View_MainWindow::slot_fontStyleChange(const QString& stylePath, const QString& fontName,
                                           const QString& styleName, const QString& fontId)
{
    // The folder the font load task made for the font; none, nothing to do.
    const QString folder = KLFontCache::fontFolder(KLFontCache::folderPath(fontName, fontId));
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return;

    // A style change still loading gives way to this one.
    const int request = ++m_styleRequest;
    const QStringList styles = QFontDatabase().styles(fontName);
    qCDebug(lcDesign) << "font style" << fontName << "style: " << styles;
    if (styles.contains(styleName)) {
        if (m_pEditorView)
            m_pEditorView->ApplyTextFont({L"font-style"}, {styleName.toStdWString()}, true, false);
        return;
    }

    if (hasCachedStyle(folder, styleName)) {
        emit sig_showLoading();
        // Registers every cached style of the font; the chosen one is applied.
        auto* task = new KLLoadFontTask;
        task->setTaskType(true);
        task->setFontId(fontId);
        task->setLoadStyle(folder);
        task->setFontName(fontName);
        runStyleTask(task, true, styleName, request);
        return;
    }

    emit sig_showLoading();
    // The watcher belongs to the window: a closed window takes no result.
    Common::runAsyncWithWatcher(
        this, [stylePath] { return CCosManager::instance()->downloadBinaryFileByFileKey(stylePath); },
        [this, fontName, fontId, styleName, request](const QByteArray& bytes) {
            onStyleDownloaded(bytes, fontName, fontId, styleName, request);
        });
}

void View_MainWindow::onStyleDownloaded(const QByteArray& bytes, const QString& fontName, const QString& fontId,
                                        const QString& styleName, int request)
{
    if (request != m_styleRequest) {
        emit sig_hideLoading();
        return;
    }
    if (bytes.isEmpty()) {
        qCDebug(lcDesign) << "slot_fontStyleChange" << QStringLiteral("font download failed, using the default font");
        slot_fontData(-1, fontId, QStringLiteral("思源黑体"), {QStringLiteral("Source Han Sans")},
                      QStringLiteral("Regular"), false);
        emit sig_hideLoading();
        return;
    }
    auto* task = new KLLoadFontTask;
    task->setDisplayName(fontName);
    task->setFontId(fontId);
    task->setFileData(bytes);
    task->setFontName(fontName);
    task->setFontStyleName(styleName);
    task->setTaskFlag(true);
    runStyleTask(task, false, styleName, request);
}

void View_MainWindow::runStyleTask(KLLoadFontTask* task, bool cachedStyle, const QString& styleName, int request)
{
    QThread* thread = KLLoadFontTask::moveToOwnThread(task);
    // The thread ends with the task's final report even when the window is gone.
    connect(task, &KLLoadFontTask::loadFontSuccess, thread, &QThread::quit, Qt::DirectConnection);
    connect(task, &KLLoadFontTask::loadFontFail, thread, &QThread::quit, Qt::DirectConnection);

    const QPointer<QThread> guard(thread);
    const auto finish = [this, guard] {
        emit sig_hideLoading();
        KLLoadFontTask::finishThread(guard.data());
    };
    connect(task, &KLLoadFontTask::loadFontSuccess, this, finish);
    connect(task, &KLLoadFontTask::loadFontFail, this, [finish](const QString&) { finish(); });

    // A face that did not register comes with a negative id: the text keeps
    // its style. A font of an older change is registered but not applied.
    connect(task, &KLLoadFontTask::sig_fontData, this,
            [this, styleName, request](int fontId, const QString& jsonFontId, const QString& fontName,
                                       const QStringList& families, const QString&, bool) {
                if (fontId < 0)
                    return;
                if (request != m_styleRequest)
                    emit sig_hideLoading();
                else
                    slot_fontData(fontId, jsonFontId, fontName, families, styleName, true);
            });
    connect(task, &KLLoadFontTask::sig_SVGFontData, this,
            [this, styleName, request](int fontId, const QString& jsonFontId, const QString& fontName,
                                       const QByteArray& bytes, const QString&, bool) {
                if (request != m_styleRequest)
                    emit sig_hideLoading();
                else
                    slot_SVGFontData(fontId, jsonFontId, fontName, bytes, styleName, true);
            });

    // loadFont reaches this one task only.
    const QMetaObject::Connection start = cachedStyle
        ? connect(this, &View_MainWindow::loadFont, task, &KLLoadFontTask::onLoadStyle)
        : connect(this, &View_MainWindow::loadFont, task, &KLLoadFontTask::onLoadFont);
    emit loadFont();
    disconnect(start);
}
