/*
 * Wraps a CSVGDocument in a widget: input goes in, and pictures, cursors and signals come out. The
 * view filters its own events, maps positions to its coordinates and hands them to the document,
 * whose return code picks the cursor and whose dirty flag decides many of the repaints. Document
 * signals go either to the parent widget, looked up by slot name, or to the view's own slots and
 * signals. A small zoom widget floats over the canvas and keeps the current percentage in a
 * dynamic property that both directions of zooming share. Methods check the document pointer
 * first, since the destructor clears it before deleting the document.
 */
#include "editorview.h"

// The editor view: construction, the document's relays, painting, mouse and
// wheel, the zoom widget, the caret blink, zoom and scroll, and the queries.

#include "klconfigmanager.h"
#include "svgdocument.h"
#include "svgelementshape.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegion>
#include <QStyle>
#include <QTimerEvent>
#include <QWheelEvent>

#include <cmath>

namespace {

// Holds the zoom in percent on the middle button, so 100 means 100%. It is written as int or float
// and read back with toFloat; the button's text is just a whole-number rendering of it.
const char kScaleProperty[] = "scale";
// Set on the zoom widget's children for property selectors in a style sheet.
const char kHoverProperty[] = "hover";
// How far the shown percent may stray from a limit and still count as it.
constexpr float kZoomEpsilon = 0.01f;

bool ctrlHeld(Qt::KeyboardModifiers m)
{
    return m.testFlag(Qt::ControlModifier);
}

} // namespace

// The parent doubles as the main window that receives the document's signals. The document is
// created first because the connections below need it, and the modified flag is cleared last,
// after everything that might have set it.
EditorView::EditorView(QWidget* parent) : QWidget(parent), m_pMainWindow(parent)
{
    m_pDocument = new CSVGDocument(this);

    if (Kalvo::KLConfigManager::instance()->isDesignToolModel())
        setAcceptDrops(true);

    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is held, and the cursor could not
    // change while hovering.
    setMouseTracking(true);
    setFocus();
    setAttribute(Qt::WA_InputMethodEnabled, true);
    // Every pixel is painted by paintEvent: no background is filled first.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    // The view filters itself, so eventFilter sees mouse and key events before the widget's normal
    // handlers do.
    installEventFilter(this);

    InitScaleWidget();
    LoadStyleSheet();
    setShortcutkeyOpt();

    connectDocument();
    connectOffsetPanel();
    // The document's own construction is no change of the user's.
    m_pDocument->SetModified(false);
}

EditorView::~EditorView()
{
    // The document goes first, while the view is still whole: it may signal
    // the view or the design window as it takes its tree down.
    if (m_pDocument) {
        disconnect(m_pDocument, nullptr, this, nullptr);
        if (m_pMainWindow)
            disconnect(m_pDocument, nullptr, m_pMainWindow, nullptr);
        CSVGDocument* document = m_pDocument;
        // Cleared before the delete, so a view method called during the document's teardown finds
        // null and returns. Deleting the document also takes it out of the view's child list, so
        // the base class does not delete it a second time.
        m_pDocument = nullptr;
        delete document;
    }
}

// Connects a document signal to the main window only if that window has the slot. A parent of
// another kind is skipped quietly, so the view also works inside plain widgets. Both arguments are
// texts made by SIGNAL() and SLOT().
void EditorView::connectToMainWindow(const char* signal, const char* slot)
{
    if (!m_pMainWindow || !signal || !slot)
        return;
    // SLOT() texts carry a one-character code in front of the signature.
    const QByteArray signature = QMetaObject::normalizedSignature(slot + 1);
    // indexOfSlot compares exact text, which is why the signature was normalized: "QMap<int,
    // QString>, bool" becomes "QMap<int,QString>,bool". Slots of base classes are found too.
    if (m_pMainWindow->metaObject()->indexOfSlot(signature.constData()) < 0)
        return;
    connect(m_pDocument, signal, m_pMainWindow, slot);
}

// Signals follow two routes. Those meant for the main window use text signatures, which are
// matched at run time, so a changed parameter list shows up as a missing connection and not as a
// compile error. Those that end in the view or are passed on as its own signals use member
// pointers and are checked by the compiler.
void EditorView::connectDocument()
{
    connectToMainWindow(SIGNAL(sig_textToolbarChange(QMap<int, QString>, bool)),
                        SLOT(slot_textToolbarChange(QMap<int, QString>, bool)));
    connectToMainWindow(SIGNAL(sig_toolBarChange(QVariantHash)), SLOT(slot_toolBarChange(QVariantHash)));
    connectToMainWindow(SIGNAL(sig_addSelectElement(ELEMENT_DATA, bool)),
                        SLOT(slot_selectElement(ELEMENT_DATA, bool)));
    connectToMainWindow(SIGNAL(sig_clearAllselect()), SLOT(slot_clearAllSelectElement()));
    connectToMainWindow(SIGNAL(sig_svgRootElement(QList<ELEMENT_DATA>, std::wstring, QList<ELEMENT_DATA>)),
                        SLOT(slot_addSvgRootElement(QList<ELEMENT_DATA>, std::wstring, QList<ELEMENT_DATA>)));
    connectToMainWindow(SIGNAL(sig_addElement(QVector<ELEMENT_DATA>)), SLOT(slot_addElement(QVector<ELEMENT_DATA>)));
    connectToMainWindow(SIGNAL(sig_removeElement(QVector<ELEMENT_DATA>)),
                        SLOT(slot_removeElement(QVector<ELEMENT_DATA>)));
    connectToMainWindow(SIGNAL(sig_updateElement(QVector<ELEMENT_DATA>)),
                        SLOT(slot_updateElement(QVector<ELEMENT_DATA>)));
    // Brings zoom changes made inside the document, for example by the wheel, back to the zoom
    // widget.
    connect(m_pDocument, &CSVGDocument::sig_ZoomScale, this, &EditorView::slot_zoomScale);
    connect(m_pDocument, &CSVGDocument::sig_update, this, &EditorView::refreshAfterEdit);
    connectToMainWindow(SIGNAL(sig_showWarnContent(QString)), SLOT(slot_showWarnContent(QString)));
    connect(m_pDocument, &CSVGDocument::sig_canvasMove, this, &EditorView::sig_canvasMove);
    connect(m_pDocument, &CSVGDocument::sig_loadCanvasFont, this, &EditorView::sig_loadCanvasFont);
    connectToMainWindow(SIGNAL(sig_saveDoProject()), SLOT(slot_saveDoProject()));
    connect(m_pDocument, &CSVGDocument::sig_makeProject, this, &EditorView::sig_makeProject);
    connect(m_pDocument, &CSVGDocument::sig_loadElementSuccess, this, &EditorView::sig_loadElementSuccess);
    connect(m_pDocument, &CSVGDocument::sig_autoCTypeSuccess, this, &EditorView::sig_autoCTypeSuccess);
    // A finished load repaints and refreshes the tool bar before it is announced. It goes out as
    // sig_loadElementSuccess, the same signal the relay above emits, so receivers cannot tell the
    // two sources apart. A failed load takes the same path with success false.
    connect(m_pDocument, &CSVGDocument::sig_loadSVGSuccess, this, [this](bool success) {
        update();
        if (m_pDocument)
            m_pDocument->UpdateToolBarState(false);
        emit sig_loadElementSuccess(success);
    });
}

// Calls a main window method by name and waits for it, since the direct connection runs it before
// returning. True means the method was found and called and says nothing about its outcome; false
// means there is no window, no name or no method that fits the argument.
bool EditorView::callMainWindow(const char* method, QGenericArgument arg)
{
    if (!m_pMainWindow || !method)
        return false;
    return QMetaObject::invokeMethod(m_pMainWindow, method, Qt::DirectConnection, arg);
}

// --- the zoom widget ----------------------------------------------------------------------

void EditorView::InitScaleWidget()
{
    // A child of the view but in no layout, so it floats over the canvas and placeScaleWidget has
    // to position it.
    m_pScaleWidget = new QFrame(this);
    m_pScaleWidget->setObjectName(QStringLiteral("SCALE_WIDGET"));
    m_pScaleWidget->setCursor(Qt::PointingHandCursor);
    // Sends Enter and Leave of the frame to eventFilter, which turns them into the hover look.
    m_pScaleWidget->installEventFilter(this);

    auto* layout = new QHBoxLayout(m_pScaleWidget);
    layout->setSpacing(0);
    layout->setContentsMargins(8, 0, 7, 0);

    auto* zoomOut = new QPushButton(QStringLiteral("\u2212"), m_pScaleWidget);
    zoomOut->setObjectName(QStringLiteral("ZOOMOUT_PB"));
    m_pScaleButton = new QPushButton(m_pScaleWidget);
    m_pScaleButton->setObjectName(QStringLiteral("SCALE_PB"));
    // Dark on the light zoom card (the application's rule for the name is
    // white, for the dark cards elsewhere).
    m_pScaleButton->setStyleSheet(
        QStringLiteral("QPushButton#SCALE_PB{background:transparent;color:#171717;border:none;}"));
    QFont font = m_pScaleButton->font();
    font.setPixelSize(20);
    m_pScaleButton->setFont(font);
    m_pScaleButton->setText(QStringLiteral("100%"));
    // Must agree with the text above; the zoom buttons calculate from this value and never parse
    // the text.
    m_pScaleButton->setProperty(kScaleProperty, 100);
    auto* zoomIn = new QPushButton(QStringLiteral("+"), m_pScaleWidget);
    zoomIn->setObjectName(QStringLiteral("ZOOMIN_PB"));
    // The field is wide enough for the widest value it shows ("1000%").
    for (QPushButton* step : {zoomOut, zoomIn})
        step->setFixedSize(kZoomStepButtonSide, kZoomStepButtonSide);
    // Measured with the 20 pixel font set above, plus 12 pixels of slack.
    const int fieldWidth = QFontMetrics(font).horizontalAdvance(QStringLiteral("1000%")) + 12;
    m_pScaleButton->setMinimumWidth(fieldWidth);
    // The 8 and 7 repeat the layout's side margins. The width is fixed, so a changed margin or a
    // further button has to be added to this sum as well.
    m_pScaleWidget->setFixedSize(8 + 7 + 2 * kZoomStepButtonSide + fieldWidth, 36);
    layout->addWidget(zoomOut);
    layout->addWidget(m_pScaleButton);
    layout->addWidget(zoomIn);

    connect(zoomOut, &QPushButton::released, this, &EditorView::onZoomOutReleased);
    connect(zoomIn, &QPushButton::released, this, &EditorView::onZoomInReleased);
}

// If the resource cannot be opened the view keeps its default look. The bytes are read as Latin-1,
// so the sheet has to stay within that character set. SCALE_PB carries a sheet of its own, which
// wins over this one.
void EditorView::LoadStyleSheet()
{
    QFile file(QStringLiteral(":/ui_style/editor_view.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    setStyleSheet(QString::fromLatin1(file.readAll()));
}

// Qt does not re-evaluate property selectors when a dynamic property changes. Unpolishing and
// polishing each child makes its style look at the new value, and update repaints it.
void EditorView::setScaleHover(bool hover)
{
    const auto children = m_pScaleWidget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        child->setProperty(kHoverProperty, hover);
        child->style()->unpolish(child);
        child->style()->polish(child);
        child->update();
    }
}

// Tells the document the view's size and pins the zoom widget to the lower left. In a view 800
// pixels high the 36 pixel widget starts at 764 minus kScaleWidgetBottom. It has to run on each
// size change, or the widget would stay at its old height.
void EditorView::placeScaleWidget()
{
    const QRectF r = rect();
    if (m_pDocument)
        m_pDocument->SetViewRect(float(r.width()), float(r.height()));
    m_pScaleWidget->setGeometry(kScaleWidgetLeft, int(r.height()) - m_pScaleWidget->height() - kScaleWidgetBottom,
                                m_pScaleWidget->width(), m_pScaleWidget->height());
    update();
}

// Takes one step down from the stored percentage, keeping the middle of the view as the fixed
// point.
void EditorView::onZoomOutReleased()
{
    float p = m_pScaleButton->property(kScaleProperty).toFloat();
    // The document's zoom comes back as a float (0.3 shows as 30.000002):
    // at the floor within that error the step stops too.
    if (!std::isfinite(p) || p <= float(kMinZoomPercent) + kZoomEpsilon)
        return;
    // The last step may be shorter than the others, as it ends exactly on the minimum.
    p = qMax(p - float(kZoomStepPercent), float(kMinZoomPercent));
    m_pScaleButton->setProperty(kScaleProperty, p);
    m_pScaleButton->setText(QStringLiteral("%1%").arg(int(p)));
    if (!m_pDocument)
        return;
    // The document takes a factor and not a percentage: 90 is passed as 0.9. If it answers with
    // sig_ZoomScale, showZoom writes the property and the text again from the value it reports.
    m_pDocument->ZoomTo(rect().center(), p / 100.0f);
    refreshAfterEdit();
}

// Mirror image of onZoomOutReleased, but calculating in whole percents.
void EditorView::onZoomInReleased()
{
    const float shown = m_pScaleButton->property(kScaleProperty).toFloat();
    if (!std::isfinite(shown) || shown >= float(kMaxZoomPercent) - kZoomEpsilon)
        return;
    // Rounding removes the float error first: 29.999998 counts as 30, whereas cutting it off would
    // give 29.
    int p = qRound(shown);
    p = qMin(p + kZoomStepPercent, kMaxZoomPercent);
    m_pScaleButton->setText(QStringLiteral("%1%").arg(p));
    m_pScaleButton->setProperty(kScaleProperty, p);
    if (!m_pDocument)
        return;
    m_pDocument->ZoomTo(rect().center(), float(p) / 100.0f);
    refreshAfterEdit();
}

// Updates the display first and then passes the factor on unchanged, with 1.0 standing for 100%.
void EditorView::slot_zoomScale(float scale)
{
    showZoom(scale);
    emit sig_canvasScale(scale);
}

void EditorView::showZoom(float scale)
{
    const float x = 100.0f * scale;
    // The property gets the unrounded value, even one that is not finite; the zoom buttons test
    // for that and then do nothing. The text reads 0% in that case.
    m_pScaleButton->setProperty(kScaleProperty, x);
    // Truncated toward zero; a zoom outside int range shows nothing useful,
    // so it is held to the widget's own bounds first.
    const float shown = std::isfinite(x) ? qBound(0.0f, x, 1.0e6f) : 0.0f;
    m_pScaleButton->setText(QStringLiteral("%1%").arg(int(shown), 0, 10, QLatin1Char(' ')));
}

// --- refresh --------------------------------------------------------------------------------

void EditorView::refreshAfterEdit()
{
    if (!m_pDocument)
        return;
    // Repaints only when the document reports a change, but refreshes the tool bar state either
    // way.
    if (m_pDocument->IsDirty())
        update();
    m_pDocument->UpdateToolBarState(false);
}

void EditorView::standardRefresh()
{
    if (!m_pDocument)
        return;
    // The selection is refreshed first, so the dirty check and the tool bar state that follow
    // already reflect it.
    m_pDocument->RefreshSelection();
    refreshAfterEdit();
}

// Passes true, where the view's other tool bar refreshes pass false.
void EditorView::UpdateToolBarState()
{
    if (m_pDocument)
        m_pDocument->UpdateToolBarState(true);
}

void EditorView::RefreshToolBarState()
{
    if (m_pDocument)
        m_pDocument->UpdateToolBarState(false);
}

// --- events ---------------------------------------------------------------------------------

bool EditorView::eventFilter(QObject* watched, QEvent* event)
{
    // Two objects share this filter: the zoom widget, which needs only its hover state, and the
    // view itself.
    if (watched == m_pScaleWidget) {
        if (event->type() == QEvent::Enter)
            setScaleHover(true);
        else if (event->type() == QEvent::Leave)
            setScaleHover(false);
        return QWidget::eventFilter(watched, event);
    }
    if (watched != this)
        return QWidget::eventFilter(watched, event);

    // The handlers run here, and the event then continues to the widget's normal handling because
    // the switch consumes nothing. Overriding mousePressEvent as well would therefore handle a
    // press twice.
    switch (event->type()) {
    case QEvent::MouseMove:
        OnMouseMove(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            OnLButtonDown(mouse);
        else if (mouse->button() == Qt::RightButton)
            OnRButtonDown(mouse);
        else if (mouse->button() == Qt::MiddleButton)
            OnMButtonDown(mouse);
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            OnLButtonUp(mouse);
        else if (mouse->button() == Qt::MiddleButton)
            OnMButtonUp(mouse);
        break;
    }
    // Qt sends press, release, double click and release, so OnLButtonDown and OnLButtonUp have
    // already run for the first click.
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            OnLButtonDblClk(mouse);
        break;
    }
    case QEvent::KeyPress:
        OnKeyEvent(static_cast<QKeyEvent*>(event));
        break;
    case QEvent::KeyRelease:
        OnKeyRelease(static_cast<QKeyEvent*>(event));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// Blinks the text caret. m_lastInputTime serves both as the time of the last input and as that of
// the last toggle, so input keeps the caret steady for kCaretQuietMs and blinking then goes on at
// that pace, as finely as the timer ticks. The timer's id is not compared, so a second timer in
// this view would drive the caret too.
void EditorView::timerEvent(QTimerEvent* event)
{
    QWidget::timerEvent(event);
    const QDateTime now = QDateTime::currentDateTime();
    // A time that was never set counts as long past, so the first tick may toggle at once.
    if (m_lastInputTime.isValid() && m_lastInputTime.msecsTo(now) <= kCaretQuietMs)
        return;
    m_lastInputTime = now;
    if (m_pDocument && m_pDocument->IsCaretActive()) {
        m_pDocument->SetCaretVisible(!m_pDocument->IsCaretVisible());
        update();
    }
}

// Ctrl asks the document to zoom at the pointer, and otherwise it is told to scroll, with Shift
// passed along. Both deltas are in eighths of a degree, so a usual wheel notch is 120.
void EditorView::wheelEvent(QWheelEvent* event)
{
    const int dy = event->angleDelta().y();
    const int dx = event->angleDelta().x();
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    if (modifiers.testFlag(Qt::AltModifier)) {
        // With Alt held the event is left to the parent widget.
        event->ignore();
        return;
    }
    const QPoint pos = mapFromGlobal(event->globalPosition().toPoint());
    if (!m_pDocument)
        return;
    const bool zoom = modifiers.testFlag(Qt::ControlModifier);
    m_pDocument->OnMouseWheel(pos, zoom, modifiers.testFlag(Qt::ShiftModifier), dy, dx);
    update();
    // A zoom changes no tool state; a scroll may move a rubber band's selection.
    if (!zoom)
        m_pDocument->UpdateToolBarState(false);
}

void EditorView::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends the painter before the base class gets the event.
        QPainter painter(this);
        // The document's layers cover its canvas rect (at most 8192 pixels a
        // side); the rest of the view is filled with the window's colour.
        QRegion uncovered(event->rect());
        if (m_pDocument) {
            m_pDocument->RenumberIfNeeded();
            m_pDocument->Draw(&painter);
            // What stays in the region is the part no layer covers. If a 1000 by 800 view is
            // exposed in full and the canvas rect covers its left 900 pixels, a strip of 100 by
            // 800 remains. As Qt clears nothing beforehand, skipping it would leave stale pixels.
            // Without a document the whole exposed area is filled.
            uncovered -= m_pDocument->GetCanvasRect();
        }
        for (const QRect& rect : uncovered)
            painter.fillRect(rect, palette().window());
    }
    QWidget::paintEvent(event);
}

void EditorView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeScaleWidget();
}

void EditorView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    placeScaleWidget();
}

// --- mouse ----------------------------------------------------------------------------------

void EditorView::OnMouseMove(QMouseEvent* event)
{
    if (!m_pDocument)
        return;
    // Going through the global position gives view coordinates whichever widget the event was
    // first aimed at.
    const QPoint pos = mapFromGlobal(event->globalPos());
    const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
    const int code =
        m_pDocument->OnMouseMove(pos, ctrlHeld(m), m.testFlag(Qt::AltModifier), m_bSpacePressed);
    // Moves arrive constantly because of mouse tracking, so a repaint is requested only when the
    // document changed.
    if (m_pDocument->IsDirty())
        update();
    UpdateCursor(code);
}

void EditorView::OnLButtonDown(QMouseEvent* event)
{
    if (!m_pDocument)
        return;
    const QPoint pos = mapFromGlobal(event->globalPos());
    // In this mode a click drops the clipboard's text at the pointer and is not treated as a
    // press: the cursor and the caret are left alone.
    if (m_pDocument->GetMouseMode() == ToolPasteAtPoint) {
        m_pDocument->DropAt(QApplication::clipboard()->text().toStdWString(), pos);
        return;
    }
    const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
    const int code = m_pDocument->OnLButtonDown(pos, ctrlHeld(m), m.testFlag(Qt::AltModifier),
                                                m.testFlag(Qt::ShiftModifier));
    UpdateCursor(code);
    // Comes after the document has handled the press, since the click may have changed the
    // selection that startCaret looks at.
    startCaret();
}

void EditorView::OnRButtonDown(QMouseEvent* event)
{
    if (!m_pDocument)
        return;
    UpdateCursor(m_pDocument->OnRButtonDown(mapFromGlobal(event->globalPos())));
    refreshAfterEdit();
}

void EditorView::OnMButtonDown(QMouseEvent* event)
{
    if (!m_pDocument)
        return;
    const QPoint pos = mapFromGlobal(event->globalPos());
    UpdateCursor(m_pDocument->OnMButtonDown(pos.x(), pos.y()));
}

void EditorView::OnMButtonUp(QMouseEvent* event)
{
    if (!m_pDocument)
        return;
    const QPoint pos = mapFromGlobal(event->globalPos());
    UpdateCursor(m_pDocument->OnMButtonUp(pos.x(), pos.y()));
}

void EditorView::OnLButtonDblClk(QMouseEvent* event)
{
    if (!m_pDocument)
        return;
    const int code = m_pDocument->OnLButtonDblClk(mapFromGlobal(event->globalPos()));
    // The mode is read after the document has handled the double click. If it is still the text
    // tool, the document is asked for the select tool, so the next click does not start another
    // text.
    if (m_pDocument->GetMouseMode() == ToolText)
        m_pDocument->CreateShapeByTool(ToolSelect, {}, {}, false, false);
    UpdateCursor(code);
    startCaret();
    refreshAfterEdit();
}

// Repaints without asking the dirty flag, unlike a move. The text tool is left here in the same
// way as after a double click.
void EditorView::OnLButtonUp(QMouseEvent* event)
{
    if (!m_pDocument)
        return;
    const int code =
        m_pDocument->OnLButtonUp(mapFromGlobal(event->globalPos()), ctrlHeld(QApplication::keyboardModifiers()), false);
    if (m_pDocument->GetMouseMode() == ToolText)
        m_pDocument->CreateShapeByTool(ToolSelect, {}, {}, false, false);
    update();
    UpdateCursor(code);
    m_pDocument->UpdateToolBarState(false);
}

// Turns a code returned by the document's mouse methods into a cursor. Codes without a case leave
// the present cursor as it is.
void EditorView::UpdateCursor(int code)
{
    // Pictures that are missing fall back to the matching standard shape.
    const auto picture = [](const char* path, Qt::CursorShape fallback, const QTransform* turn) {
        QImage image(QString::fromLatin1(path));
        if (image.isNull())
            return QCursor(fallback);
        QPixmap pixmap = QPixmap::fromImage(image);
        // Only the angle shows in the result, because transformed makes up for any shift and
        // returns the bounding box. A 32 by 32 picture turned by 45 degrees comes out about 45 by
        // 45.
        if (turn)
            pixmap = pixmap.transformed(*turn, Qt::FastTransformation);
        // The hot spot is taken from the turned pixmap's size, so it stays in the middle even when
        // turning has enlarged the picture.
        return QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
    };
    // Resize arrows follow the selection: with a group turned by 90 degrees the left-right arrow
    // points up and down. Without a group of the expected type the picture is used unturned, and
    // the standard fallback shape is never turned.
    const auto turned = [&](const char* path, Qt::CursorShape fallback) {
        CSVGElementShape* group =
            m_pDocument ? dynamic_cast<CSVGElementShape*>(m_pDocument->GetSelectionGroup()) : nullptr;
        if (!group)
            return picture(path, fallback, nullptr);
        const QPointF centre = group->GetRotateCenter();
        QTransform t;
        // The calls apply to a point in reverse order: the centre moves to the origin, the
        // rotation happens there, and the centre moves back.
        t.translate(centre.x(), centre.y());
        t.rotate(group->GetRotateAngle(), Qt::ZAxis);
        t.translate(-centre.x(), -centre.y());
        return picture(path, fallback, &t);
    };
    switch (code) {
    case 0:
        setCursor(Qt::ArrowCursor);
        break;
    case 4:
    case 6:
        setCursor(picture(":/images/ToolBar_icon/select.png", Qt::SizeAllCursor, nullptr));
        break;
    case 9:
        setCursor(picture(":/images/ToolBar_icon/rotate_mouse.png", Qt::CrossCursor, nullptr));
        break;
    case 10:
        setCursor(turned(":/images/ToolBar_icon/left_right.png", Qt::SizeHorCursor));
        break;
    case 11:
        setCursor(turned(":/images/ToolBar_icon/top_bottom.png", Qt::SizeVerCursor));
        break;
    case 12:
        setCursor(turned(":/images/ToolBar_icon/right_top.png", Qt::SizeBDiagCursor));
        break;
    case 13:
        setCursor(turned(":/images/ToolBar_icon/right_bottom.png", Qt::SizeFDiagCursor));
        break;
    default:
        break;
    }
}

// --- caret ----------------------------------------------------------------------------------

void EditorView::restartCaretTimer()
{
    // The old timer is stopped first, or two would run and the first could no longer be stopped by
    // its id.
    if (m_nCaretTimerId != -1)
        killTimer(m_nCaretTimerId);
    // Counts as input, so the caret made visible below stays on for a full quiet period before it
    // blinks.
    m_lastInputTime = QDateTime::currentDateTime();
    if (m_pDocument)
        m_pDocument->SetCaretVisible(true);
    m_nCaretTimerId = startTimer(kCaretTimerMs, Qt::CoarseTimer);
}

// Restarts the blinking after a click, provided the selection has text. Otherwise a timer that is
// already running goes on, and timerEvent toggles nothing unless a caret is active.
void EditorView::startCaret()
{
    if (!m_pDocument || !m_pDocument->SelectionHasText())
        return;
    if (m_nCaretTimerId != -1) {
        killTimer(m_nCaretTimerId);
        // Marks the timer as gone, because without an active caret no new one follows and the old
        // id must not be killed again.
        m_nCaretTimerId = -1;
    }
    if (m_pDocument->IsCaretActive())
        restartCaretTimer();
}

// --- zoom and scroll ------------------------------------------------------------------------

void EditorView::ZoomIn()
{
    if (!m_pDocument)
        return;
    setFocus();
    // A step is 0.1 of the factor, or ten percentage points, starting from the exact scale and not
    // from a rounded one: 0.95 becomes 1.05. The upper limit is the one the zoom button uses.
    const float s = qMin(m_pDocument->GetScale() + 0.1f, float(kMaxZoomPercent) / 100.0f);
    m_pDocument->ZoomTo(rect().center(), s);
    if (m_pDocument->IsDirty())
        update();
}

// The counterpart of ZoomIn, held at the minimum; a step that would go below it ends on it.
void EditorView::ZoomOut()
{
    if (!m_pDocument)
        return;
    setFocus();
    const float s = qMax(m_pDocument->GetScale() - 0.1f, float(kMinZoomPercent) / 100.0f);
    m_pDocument->ZoomTo(rect().center(), s);
    if (m_pDocument->IsDirty())
        update();
}

// Takes a factor, with 1.0 for 100%, and applies no limits of its own, unlike the two step
// methods.
void EditorView::ZoomTo(float scale)
{
    if (!m_pDocument)
        return;
    setFocus();
    m_pDocument->ZoomTo(rect().center(), scale);
    if (m_pDocument->IsDirty())
        update();
}

void EditorView::ResetView()
{
    if (!m_pDocument)
        return;
    m_pDocument->ResetView();
    update();
}

// Switches the grid, the ruler and the background guide on before moving, even if they had been
// hidden.
void EditorView::MoveView(float dx, float dy, bool flag)
{
    if (!m_pDocument)
        return;
    m_pDocument->SetShowGrid(true);
    m_pDocument->SetShowRuler(true);
    m_pDocument->SetShowBackgroundGuide(true);
    // The signs are turned round: a call with (10, 0) reaches the document as (-10, 0).
    m_pDocument->MoveView(-dx, -dy, flag);
    if (m_pDocument->IsDirty())
        update();
}

void EditorView::ShowGridAndRefresh()
{
    if (!m_pDocument)
        return;
    m_pDocument->SetShowGrid(true);
    m_pDocument->RefreshAdornments();
    update();
}

// Unlike ShowGridAndRefresh this flips the setting, and it refreshes the tool bar state too.
void EditorView::ToggleShowGrid()
{
    if (!m_pDocument)
        return;
    m_pDocument->SetShowGrid(!m_pDocument->IsShowGrid());
    update();
    m_pDocument->UpdateToolBarState(false);
}

void EditorView::ToggleShowRuler()
{
    if (!m_pDocument)
        return;
    m_pDocument->SetShowRuler(!m_pDocument->IsShowRuler());
    update();
    m_pDocument->UpdateToolBarState(false);
}

// --- queries --------------------------------------------------------------------------------

bool EditorView::IsModified() const
{
    return m_pDocument ? m_pDocument->IsModified() : false;
}

void EditorView::SetModified(bool modified)
{
    if (m_pDocument)
        m_pDocument->SetModified(modified);
}

// Without a document the answer is the neutral factor 1.0, not 0, so a caller may still divide by
// it.
float EditorView::GetScale() const
{
    return m_pDocument ? m_pDocument->GetScale() : 1.0f;
}

QPoint EditorView::GetViewStart() const
{
    return m_pDocument ? m_pDocument->GetViewStart() : QPoint(0, 0);
}

// Falls back to the identity transform, which leaves coordinates unchanged.
QTransform EditorView::GetViewTransform() const
{
    return m_pDocument ? m_pDocument->GetViewTransform() : QTransform();
}

QRect EditorView::GetCanvasRect() const
{
    return m_pDocument ? m_pDocument->GetCanvasRect() : QRect();
}

QList<STRUCT_ELEMENT_DATA> EditorView::getMakeELementData()
{
    return m_pDocument ? m_pDocument->getMakeELementData() : QList<STRUCT_ELEMENT_DATA>();
}

QList<ELEMENT_DATA> EditorView::GetRootElementData()
{
    return m_pDocument ? m_pDocument->GetRootElementData() : QList<ELEMENT_DATA>();
}

QList<ELEMENT_DATA> EditorView::GetRootSaveRecords()
{
    return m_pDocument ? m_pDocument->GetRootSaveRecords() : QList<ELEMENT_DATA>();
}

QList<GoodsInfo> EditorView::getGoodsInfoList()
{
    return m_pDocument ? m_pDocument->getGoodsInfoList() : QList<GoodsInfo>();
}

QVector<QString> EditorView::getTopicInfoList()
{
    return m_pDocument ? m_pDocument->getTopicInfoList() : QVector<QString>();
}

bool EditorView::IsUndoStackEmpty() const
{
    return m_pDocument ? m_pDocument->IsUndoStackEmpty() : false;
}

// The record pointer is handed on unchecked. Without a document the result is (0, 0).
QPointF EditorView::CheckPlateFit(const QList<STRUCT_ELEMENT_DATA>* records)
{
    return m_pDocument ? m_pDocument->CheckPlateFit(records) : QPointF(0, 0);
}

QStringList EditorView::GetProcessTypeTexts()
{
    return m_pDocument ? m_pDocument->GetProcessTypeTexts() : QStringList();
}

// Returns a null image when there is no document, which callers can detect with isNull.
QImage EditorView::RenderToImage(int width, int height)
{
    return m_pDocument ? m_pDocument->RenderToImage(width, height) : QImage();
}
