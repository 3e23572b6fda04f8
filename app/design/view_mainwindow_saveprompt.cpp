// The design window's save prompt: asked before a file replaces a design
// with changes (opening, reloading or dropping an SVG file).
#include "view_mainwindow.h"

#include "editorview.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klwebcommgr.h"
#include "svgdocument.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

bool View_MainWindow::isDesignModified() const
{
    return m_pEditorView && m_pEditorView->IsModified();
}

void View_MainWindow::markDesignSaved()
{
    if (m_pEditorView)
        m_pEditorView->SetModified(false);
}

void View_MainWindow::takeDesignForSave()
{
    if (CSVGDocument* document = m_pEditorView ? m_pEditorView->document() : nullptr)
        document->TakeForSave();
}

bool View_MainWindow::endDesignSave(bool saved)
{
    CSVGDocument* document = m_pEditorView ? m_pEditorView->document() : nullptr;
    return document && document->EndSave(saved);
}

bool View_MainWindow::maybeSave()
{
    if (!isDesignModified())
        return true;
    // One question at a time: a second replacement while one is asked waits.
    if (m_bSavePromptOpen)
        return false;
    m_bSavePromptOpen = true;
    QPointer<View_MainWindow> self(this);
    // While the user answers (and the save runs) the pages' heartbeat waits:
    // a page left unanswered meanwhile is not a dead page to reload.
    QPointer<KLWebComMgr> pages = KLMainFrame::instance()->webComMgr();
    const bool beating = pages && pages->isHeartbeatActive();
    if (beating)
        pages->stopHeartbeat();
    struct ResumeBeat
    {
        QPointer<KLWebComMgr>& pages;
        bool beating;
        ~ResumeBeat()
        {
            if (beating && pages)
                pages->restart();
        }
    } resume{pages, beating};

    QWidget* parent = KLMainFrame::instance()->mainWindow();
    QMessageBox box(QMessageBox::Warning, tr("cut_UnsavedChanges"), tr("cut_SaveChangesBeforeOpen"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent ? parent : this);
    box.setObjectName(QStringLiteral("savePrompt"));
    box.button(QMessageBox::Save)->setText(tr("cut_Save"));
    box.button(QMessageBox::Discard)->setText(tr("cut_DontSave"));
    box.button(QMessageBox::Cancel)->setText(tr("cut_CommCancel"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    if (!self)
        return false;

    bool goOn = false;
    if (answer == QMessageBox::Discard)
        goOn = true;
    else if (answer == QMessageBox::Save)
        goOn = saveBeforeReplace();
    if (self)
        m_bSavePromptOpen = false;
    return goOn && self;
}

// Saves the design where the user saves it: its SVG file when it has one,
// else as a project through the canvas manager's save (dialog, name check,
// worker), waited for here. True only when the save happened.
bool View_MainWindow::saveBeforeReplace()
{
    if (!m_pEditorView)
        return false;
    if (!m_pEditorView->filePath().isEmpty()) {
        QString name;
        return m_pEditorView->SaveFile(name);
    }
    KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr();
    if (!canvas)
        return false;
    QEventLoop loop;
    bool ended = false;
    bool saved = false;
    const QMetaObject::Connection done =
        connect(canvas, &KLCanvasMgr::saveEnded, &loop, [&](bool ok) {
            ended = true;
            saved = ok;
            loop.quit();
        });
    // The window going away ends the wait with nothing saved.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    canvas->on_pb_save_clicked();
    if (!ended)
        loop.exec();
    disconnect(done);
    return saved;
}
