// The design window's own events and its command slots, which forward to the
// editor view.
#include "view_mainwindow.h"

#include "cglobalnotifycenter.h"
#include "common.h"
#include "editorview.h"
#include "filedialogfolder.h"
#include "klbeginner.h"
#include "klcanvasmgr.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "layerctrlframe.h"
#include "svgutil.h"

#include "kltoolmenu.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QHideEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <limits>

namespace {

// The scroll-bar set-up of the first show runs once per program run.
bool s_firstShow = true;

constexpr double kDocumentSide = 14175.0;
constexpr double kCanvasMargin = 20.0;
constexpr int kWindowTimerMs = 200;

// Drawing-tool codes of the document.
enum DrawTool {
    kToolArrow = 0,
    kToolLine = 1,
    kToolRect = 2,
    kToolCircle = 3,
    kToolEllipse = 4,
    kToolPolyline = 5,
    kToolPolygon = 7,
    kToolPath = 9,
    kToolText = 11,
    kToolTextInsert = 12,
    kToolZoomIn = 14,
    kToolZoomOut = 15,
    kToolZoomMove = 16,
    kToolCustom = 17,
};

// A bar value from a floating-point position: truncated, held to int's range.
int toBarValue(double value)
{
    if (!std::isfinite(value))
        return 0;
    return int(qBound(double(std::numeric_limits<int>::min()), value, double(std::numeric_limits<int>::max())));
}

}

void View_MainWindow::initCommands()
{
    m_pGuideTimer = new QTimer(this);
    m_pGuideTimer->setSingleShot(true);
    connect(m_pGuideTimer, &QTimer::timeout, this, &View_MainWindow::showDesignGuide);
    startTimer(kWindowTimerMs, Qt::CoarseTimer);
    installEventFilter(this);
    connect(CGlobalNotifyCenter::instance(), &CGlobalNotifyCenter::sig_mainWindowMovePos, this,
            &View_MainWindow::slot_mainWindowMoved);
}

void View_MainWindow::setFileChooser(FileChooser chooser)
{
    m_fileChooser = std::move(chooser);
}

QStringList View_MainWindow::chooseSvgFiles(QWidget* parent)
{
    QFileDialog dialog(parent, tr("打开文件..."), FileDialogFolder::start(), QStringLiteral("svg(*.svg);;All(*.*)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    if (!files.isEmpty())
        FileDialogFolder::remember(files.first());
    return files;
}

// --- window events -----------------------------------------------------------------------------

void View_MainWindow::mousePressEvent(QMouseEvent* event)
{
    QMainWindow::mousePressEvent(event);
    if (m_pContextMenu && !m_pContextMenu->geometry().contains(event->globalPos()))
        m_pContextMenu->hide();
}

void View_MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pEditorView && m_pEditorView->underMouse() && (event->buttons() & Qt::LeftButton)) {
        event->accept();
        return;
    }
    QMainWindow::mouseMoveEvent(event);
}

void View_MainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    QMainWindow::mouseReleaseEvent(event);
}

void View_MainWindow::showEvent(QShowEvent* event)
{
    if (m_pEditorView && s_firstShow) {
        s_firstShow = false;
        const QRectF area = m_pEditorView->GetViewTransform().mapRect(QRectF(0, 0, kDocumentSide, kDocumentSide));
        const QRectF canvas(m_pEditorView->GetCanvasRect());
        // Each value change runs the bar's own slot, which moves the view.
        if (m_pHScrollBar) {
            m_pHScrollBar->setRange(0, toBarValue(area.width() - canvas.width()));
            m_pHScrollBar->setValue(toBarValue(kCanvasMargin - area.x()));
        }
        if (m_pVScrollBar) {
            m_pVScrollBar->setRange(0, toBarValue(area.height() - canvas.height()));
            m_pVScrollBar->setValue(toBarValue(kCanvasMargin - area.y()));
        }
    }
    QMainWindow::showEvent(event);
}

void View_MainWindow::hideEvent(QHideEvent* event)
{
    // The font panel is made again by the next showFontWidget. It is a child
    // of the main window, which may be hiding its children right now: it
    // goes later, not from inside that walk.
    if (m_pFontWidget) {
        m_pFontWidget->hide();
        m_pFontWidget->deleteLater();
        m_pFontWidget = nullptr;
    }
    QMainWindow::hideEvent(event);
}

void View_MainWindow::resizeEvent(QResizeEvent* event)
{
    if (m_pContextMenu)
        m_pContextMenu->hide();
    QMainWindow::resizeEvent(event);
}

void View_MainWindow::closeEvent(QCloseEvent* event)
{
    // The design window always allows closing.
    event->accept();
}

void View_MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void View_MainWindow::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!data->hasUrls())
        return;
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        // openSvgFile applies its own, case-sensitive test.
        if (path.indexOf(QLatin1String(".svg"), 0, Qt::CaseInsensitive) > 0)
            openSvgFile(path);
    }
}

bool View_MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched && watched == m_pToolBar.data() && Common::Instance()->getGuideing()
        && (event->type() == QEvent::Resize || event->type() == QEvent::ScreenChangeInternal) && m_pGuideTimer
        && !m_pGuideTimer->isActive() && m_bGuidePending) {
        m_bGuidePending = false;
        m_pGuideTimer->start(kGuideDelayMs);
    }
    return QMainWindow::eventFilter(watched, event);
}

void View_MainWindow::showDesignGuide()
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    if (!m_pToolBar || !Common::Instance()->getGuideing() || !window || !window->contentFrame())
        return;
    const QRect bar = m_pToolBar->rect();
    const QPoint origin = m_pToolBar->mapToGlobal(QPoint(0, 0)) - window->contentFrame()->mapToGlobal(QPoint(0, 0));
    Kalvo::KLBeginner::release();
    window->showGuideMask();
    Kalvo::KLBeginner::instance()->setFocusArea(QRect(origin, bar.size()), 16, false, true,
                                                Kalvo::KLBubbleWidget::ArrowTop, QString(), tr("cut_begindesign"),
                                                true);
    if (KLCanvasMgr* canvas = KLMainFrame::instance()->canvasMgr()) {
        if (LayerCtrlFrame* panel = layerPanel())
            emit canvas->sig_getMakeBtnPosition(Kalvo::SKIP_TUTORIALS_ENTRANCE, panel->getGuideRect());
    }
}

void View_MainWindow::timerEvent(QTimerEvent* event)
{
    QMainWindow::timerEvent(event);
}

// --- slots fed by other parts ------------------------------------------------------------------

void View_MainWindow::slot_mousePressPos(QPoint pos)
{
    if (!m_pContextMenu)
        return;
    const QRect onScreen(mapToGlobal(QPoint(0, 0)), size());
    if (!onScreen.contains(pos))
        m_pContextMenu->hide();
}

void View_MainWindow::onChangeEditViewToCursor(int cursorShape)
{
    if (!m_pEditorView || cursorShape < 0 || cursorShape > Qt::LastCursor)
        return;
    m_pEditorView->setCursor(QCursor(Qt::CursorShape(cursorShape)));
}

// --- command slots -----------------------------------------------------------------------------

// Slots that only run one editor-view operation.
#define FERROW_FORWARD(slot, operation)    \
    void View_MainWindow::slot()           \
    {                                      \
        if (m_pEditorView)                 \
            m_pEditorView->operation();    \
    }

void View_MainWindow::fileNew() {}

void View_MainWindow::fileOpen()
{
    if (!m_pEditorView)
        return;
    const QStringList files = m_fileChooser ? m_fileChooser(this) : chooseSvgFiles(this);
    for (const QString& file : files) {
        emit loadSvgFilePath(file);
        openSvgFile(file);
    }
}

void View_MainWindow::fileSave()
{
    if (!m_pEditorView)
        return;
    QString name;
    m_pEditorView->SaveFile(name);
    Common::Instance()->setCurrentSVGPath(m_pEditorView->filePath());
}

void View_MainWindow::fileSaveAs()
{
    if (!m_pEditorView)
        return;
    QString name;
    m_pEditorView->SaveFileAs(name);
    Common::Instance()->setCurrentSVGPath(m_pEditorView->filePath());
}

void View_MainWindow::setDrawTool(int code, bool caretAtEnd)
{
    if (m_pEditorView)
        m_pEditorView->SetDrawTool(code, {}, {}, caretAtEnd, false);
}

void View_MainWindow::arrow() { setDrawTool(kToolArrow); }
void View_MainWindow::drawline() { setDrawTool(kToolLine); }
void View_MainWindow::drawrect() { setDrawTool(kToolRect); }
void View_MainWindow::drawcircle() { setDrawTool(kToolCircle); }
void View_MainWindow::drawellipse() { setDrawTool(kToolEllipse); }
void View_MainWindow::drawpolyline() { setDrawTool(kToolPolyline); }
void View_MainWindow::drawpolygon() { setDrawTool(kToolPolygon); }
void View_MainWindow::drawpath() { setDrawTool(kToolPath); }
void View_MainWindow::drawtext() { setDrawTool(kToolText); }
void View_MainWindow::zoomin() { setDrawTool(kToolZoomIn); }
void View_MainWindow::zoomout() { setDrawTool(kToolZoomOut); }
void View_MainWindow::zoommove() { setDrawTool(kToolZoomMove); }

void View_MainWindow::drawtextAAA()
{
    drawtextAAA(false);
}

void View_MainWindow::drawtextAAA(bool bEdit)
{
    if (!m_pEditorView)
        return;
    setDrawTool(kToolTextInsert, bEdit);
    if (bEdit) {
        QTimer::singleShot(kTextFocusDelayMs, this, [this]() {
            if (m_pEditorView)
                m_pEditorView->setFocus();
        });
    }
}

void View_MainWindow::drawcustom(QString strText)
{
    if (!m_pEditorView)
        return;
    if (!strText.isEmpty())
        QApplication::clipboard()->setText(strText, QClipboard::Clipboard);
    setDrawTool(kToolCustom);
}

void View_MainWindow::rotate(double rotate)
{
    // A typed angle that is no number turns nothing.
    if (m_pEditorView && std::isfinite(float(rotate)))
        m_pEditorView->OnRotate(float(rotate), false);
}

FERROW_FORWARD(fileSaveASPng, SaveAsPng)
FERROW_FORWARD(fileSaveASJpg, SaveAsJpg)
FERROW_FORWARD(copy, OnCopy)
FERROW_FORWARD(paste, OnPaste)
FERROW_FORWARD(cut, OnCut)
FERROW_FORWARD(copyPaste, OnCopyPaste)
FERROW_FORWARD(del, OnDel)
FERROW_FORWARD(undo, OnUndo)
FERROW_FORWARD(redo, OnRedo)
FERROW_FORWARD(drawimage, OnDrawImage)
FERROW_FORWARD(drawcontinue, OnDrawContinue)
FERROW_FORWARD(zoomrestore, ResetView)
FERROW_FORWARD(layerUnified, layerUnified)
FERROW_FORWARD(layerDifference, layerDifference)
FERROW_FORWARD(layerSub, layerSub)
FERROW_FORWARD(layerIntersect, layerIntersect)
FERROW_FORWARD(layertop, LayerTop)
FERROW_FORWARD(layerbottom, LayerBottom)
FERROW_FORWARD(layerup, LayerUP)
FERROW_FORWARD(layerdown, LayerDown)
FERROW_FORWARD(mirrorright, MirrorRight)
FERROW_FORWARD(mirrorbottom, MirrorBottom)
FERROW_FORWARD(turnright, TurnRight)
FERROW_FORWARD(turnleft, TurnLeft)
FERROW_FORWARD(alignleft, LeftAlign)
FERROW_FORWARD(aligntop, TopAlign)
FERROW_FORWARD(alignright, RightAlign)
FERROW_FORWARD(alignbottom, BottomAlign)
FERROW_FORWARD(alignverline, VerLineAlign)
FERROW_FORWARD(alignhorline, HorLineAlign)
FERROW_FORWARD(aligncenter, CenterAlign)
FERROW_FORWARD(alignhorspace, AlignHorSpace)
FERROW_FORWARD(alignverspace, AlignVerSpace)
FERROW_FORWARD(alignsamewidth, AlignSameWidth)
FERROW_FORWARD(alignsameheight, AlignSameHeight)
FERROW_FORWARD(alignsamesize, AlignSameSize)
FERROW_FORWARD(OnLock, LockSelected)
FERROW_FORWARD(OnUnlock, UnlockAll)

#undef FERROW_FORWARD

void View_MainWindow::updateTextStyle(const wchar_t* name, const std::wstring& value)
{
    if (m_pEditorView)
        m_pEditorView->UpdateTextElement({name}, {value}, true);
}

void View_MainWindow::OntextBold() { updateTextStyle(L"font-weight", L"Bold"); }
void View_MainWindow::OntextItalic() { updateTextStyle(L"font-style", L"italic"); }
void View_MainWindow::OntextUnderLine() { updateTextStyle(L"text-decoration", L"Underline"); }

void View_MainWindow::OntextColor(QColor clr)
{
    updateTextStyle(L"fill", g_svgUtil.ColorToText(clr));
}

void View_MainWindow::OnShowRule()
{
    if (!m_pEditorView)
        return;
    m_bShowRule = !m_bShowRule;
    m_pEditorView->ToggleShowRuler();
}

void View_MainWindow::OnShowGrid()
{
    if (!m_pEditorView)
        return;
    m_bShowGrid = !m_bShowGrid;
    m_pEditorView->ToggleShowGrid();
}

void View_MainWindow::perpertyview() {}
void View_MainWindow::drawarc() {}
void View_MainWindow::drawtextv() {}
void View_MainWindow::arrowmatrix() {}
void View_MainWindow::tabClose(int index) { Q_UNUSED(index) }
void View_MainWindow::tabcurrentChanged(int index) { Q_UNUSED(index) }
