// The design window's save prompt: asked before a file replaces a design
// with changes (opening, reloading or dropping an SVG file).
#include "view_mainwindow.h"

#include "editorview.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klwebcommgr.h"
#include "svgdocument.h"

#include "buttonfactory.h"
#include "klcommondialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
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

    const int answer = askSaveBeforeReplace();
    if (!self)
        return false;

    bool goOn = false;
    if (answer == AnswerDiscard)
        goOn = true;
    else if (answer == AnswerSave)
        goOn = saveBeforeReplace();
    if (self)
        m_bSavePromptOpen = false;
    return goOn && self;
}

// The question in the program's own dialog, over the window: Save, Don't
// save or Cancel (also its close button and Escape). The keyboard goes back
// where it was, so the canvas keys work at once after the answer.
int View_MainWindow::askSaveBeforeReplace()
{
    KLMainWindow* main = KLMainFrame::instance()->mainWindow();
    QWidget* host = main && main->contentFrame() ? main->contentFrame() : static_cast<QWidget*>(this);
    QPointer<QWidget> focused = QApplication::focusWidget();
    Kalvo::KLCommonDialog dialog(host);
    dialog.setObjectName(QStringLiteral("savePrompt"));
    dialog.setDialogSize(480);
    dialog.setTitle(tr("cut_UnsavedChanges"));
    auto* text = new QLabel(tr("cut_SaveChangesBeforeOpen"), &dialog);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("font-size:14px; color:#5B5F70;"));
    dialog.setContentWidget(text);
    const auto button = [&dialog](const QString& label, const char* style, int answer) {
        QPushButton* b = Kalvo::ButtonFactory::createCalibrateBtn(label, &dialog, QLatin1String(style));
        b->setProperty("answer", answer);
        connect(b, &QPushButton::clicked, &dialog, [&dialog, answer] { dialog.done(answer); });
        return b;
    };
    QPushButton* save = button(tr("cut_Save"), "FIRST_BTN_SMALL", AnswerSave);
    dialog.setButtons({button(tr("cut_CommCancel"), "SECOND_BTN_SMALL", AnswerCancel),
                       button(tr("cut_DontSave"), "SECOND_BTN_SMALL", AnswerDiscard), save});
    save->setDefault(true);
    if (main)
        main->showMaskLayer(true, QStringLiteral("background-color: rgba(0, 0, 0, 76);"));
    const int answer = dialog.exec();
    if (main)
        main->hideMaskLayer();
    QWidget* back = focused ? focused.data() : static_cast<QWidget*>(m_pEditorView);
    if (back) {
        back->window()->activateWindow();
        back->setFocus(Qt::OtherFocusReason);
    }
    return answer == AnswerSave || answer == AnswerDiscard ? answer : AnswerCancel;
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
