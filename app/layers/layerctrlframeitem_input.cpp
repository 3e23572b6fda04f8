// The layer row's mouse, drag and drop, drop indicator, keys and shortcuts.
#include "layerctrlframeitem.h"

#include "layerrecords.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QWheelEvent>
#include <cmath>

using namespace layerrecords;

namespace {

// Marks drag data as a layer row. hasRowData tests just for its presence; the row number that
// dragMoveEvent and dropEvent use comes from the plain text, not from the bytes stored under this
// format.
const QString kRowFormat = QStringLiteral("application/layer-item");
const QString kStartXFormat = QStringLiteral("start-x");
// Horizontal pointer travel that moves a drop one tree level out.
constexpr double kLevelStep = 48.0;
// The drop indicator steps by this much a level.
constexpr int kIndicatorLevelStep = 38;

// Drag data made by a row of this process: it knows its row. Data that
// comes from another program never does, so it can never move a row.
class LayerRowMimeData : public QMimeData
{
public:
    // createDragData is a const method and passes a const row, but dragSourceOf has to hand the
    // row out as a plain QWidget pointer, hence the cast.
    explicit LayerRowMimeData(const LayerCtrlFrameItem* row)
        : m_row(const_cast<LayerCtrlFrameItem*>(row))
    {
    }
    LayerCtrlFrameItem* row() const { return m_row; }

private:
    // The drag data does not own the row. The pointer turns null if the row is deleted while the
    // drag still runs; dragSourceOf then returns null and acceptsDragFrom refuses.
    QPointer<LayerCtrlFrameItem> m_row;
};

// Looks at the format name alone. That settles whether a row takes part in the drag at all;
// dragMoveEvent and dropEvent go on to ask acceptsDragFrom before they send a signal.
bool hasRowData(const QMimeData* data)
{
    return data && data->hasFormat(kRowFormat);
}

// The drag's reference x. It is written with six significant digits, so a
// row of odd width gives a half ("150.5"), read as its whole part; anything
// that is no finite number of a sensible size counts as 0.
int startXOf(const QMimeData* data)
{
    bool ok = false;
    const double x = QString::fromLatin1(data->data(kStartXFormat)).toDouble(&ok);
    return ok && std::isfinite(x) && std::fabs(x) < 1e6 ? int(x) : 0;
}

// The key's command of the row's key table, or nothing.
std::pair<QString, QString> rowCommand(const QKeyEvent* event)
{
    const int key = event->key();
    const QString text = event->text();
    // With no text there is no command either: the empty pair makes handleKeyPress send nothing.
    const auto typed = [&text]() -> std::pair<QString, QString> {
        if (text.isEmpty())
            return {};
        return {QStringLiteral("inputText"), text};
    };
    // The first flag holds whenever Ctrl is among the modifiers, so Ctrl+Shift+D still gives
    // copyPaste. The second demands Ctrl alone, which leaves the bracket keys with Ctrl+Shift to
    // the shortcuts of initShortcuts.
    const bool control = event->modifiers() & Qt::ControlModifier;
    const bool onlyControl = event->modifiers() == Qt::ControlModifier;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return typed();
    if (key == Qt::Key_Space)
        return {QStringLiteral("inputText"), text};
    if (key == Qt::Key_Backspace)
        return {QStringLiteral("backspace"), QString()};
    if (key == Qt::Key_Delete)
        return {QStringLiteral("delete"), QString()};
    if (key == Qt::Key_D && control)
        return {QStringLiteral("copyPaste"), QString()};
    // Ctrl+Shift+G would match as well, but once initShortcuts has run, its ungroup shortcut takes
    // that combination before a key press is delivered.
    if (key == Qt::Key_G && control)
        return {QStringLiteral("group"), QString()};
    // matches() follows the platform's own key bindings. These tests must stay ahead of the letter
    // test at the end, or Ctrl+C would leave as typed text and not as a copy.
    if (event->matches(QKeySequence::Undo))
        return {QStringLiteral("undo"), QString()};
    if (event->matches(QKeySequence::SelectAll))
        return {QStringLiteral("selectAll"), QString()};
    if (event->matches(QKeySequence::Copy))
        return {QStringLiteral("copy"), QString()};
    if (event->matches(QKeySequence::Paste))
        return {QStringLiteral("paste"), QString()};
    if (event->matches(QKeySequence::Cut))
        return {QStringLiteral("cut"), QString()};
    if (key == Qt::Key_BracketRight && onlyControl)
        return {QStringLiteral("layerUp"), QString()};
    if (key == Qt::Key_BracketLeft && onlyControl)
        return {QStringLiteral("layerDown"), QString()};
    if (key == Qt::Key_Left)
        return {QStringLiteral("left"), QString()};
    if (key == Qt::Key_Right)
        return {QStringLiteral("right"), QString()};
    // Last, because it would catch letters that have a command above. Letters and digits pass by
    // key code, other signs by having exactly one character of text; a lone Shift has no text and
    // gives the empty pair.
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9) || text.size() == 1)
        return typed();
    return {};
}

}

// --- drag data ----------------------------------------------------------------------------------

QMimeData* LayerCtrlFrameItem::createDragData() const
{
    // The caller owns the result; startDrag passes it to QDrag. Call this while m_pressPos still
    // holds the press reference, since its x is written into the data.
    auto* data = new LayerRowMimeData(this);
    data->setData(kRowFormat, m_strMimeType.toLatin1());
    data->setData(kStartXFormat, QString::number(m_pressPos.x(), 'g', 6).toLatin1());
    // The row's number travels as plain text and comes back as the "from" of dragMoveEvent and
    // dropEvent.
    data->setText(QString::number(property("INDEX").toInt()));
    return data;
}

// Qt's own answer comes first, the row kept in the drag data second. For a drag from another
// program source() is null and the cast fails too, so the result is null.
QWidget* LayerCtrlFrameItem::dragSourceOf(const QDropEvent* event)
{
    if (auto* source = qobject_cast<QWidget*>(event->source()))
        return source;
    if (const auto* data = dynamic_cast<const LayerRowMimeData*>(event->mimeData()))
        return data->row();
    return nullptr;
}

// Both rows must sit in the same parent widget. This is widget parentage and not the tree link
// m_pParentItem, so rows of different tree levels pass if they share a container. Asking for a
// non-null parent keeps two parentless widgets from matching.
bool LayerCtrlFrameItem::acceptsDragFrom(const QDropEvent* event) const
{
    if (!hasRowData(event->mimeData()))
        return false;
    QWidget* source = dragSourceOf(event);
    return source && source->parentWidget() && source->parentWidget() == parentWidget();
}

void LayerCtrlFrameItem::setDropIndicator(bool show, const QColor& colour)
{
    // The colour shows only with the line: every row is told when a drag
    // or click ends, and a repaint of each row of a long list walks the
    // rows above it.
    const bool repaint = m_bShowDropLine != show || (show && m_dropLineColor != colour);
    // Both values are stored even when no repaint is due: hiding an already hidden line with a new
    // colour keeps the colour but schedules nothing.
    m_bShowDropLine = show;
    m_dropLineColor = colour;
    if (repaint)
        update();
}

void LayerCtrlFrameItem::setDropAbove(bool top)
{
    Q_UNUSED(top)
}

// Climbs to the outermost ancestor, then searches that row's list from the end; the first row
// found that is not hidden must carry the record's id. A row without a parent counts as last
// straight away. dragMoveEvent uses the answer to decide whether a drop may move outwards.
bool LayerCtrlFrameItem::isLastVisibleInTree(const STRUCT_ELEMENT_DATA& record) const
{
    if (!m_pParentItem)
        return true;
    const LayerCtrlFrameItem* root = this;
    // The depth limit ends the climb even if the parent links were to form a loop.
    for (int depth = 0; root->m_pParentItem && depth < kMaxDepth; ++depth)
        root = root->m_pParentItem;
    if (root == this)
        return true;
    const QList<LayerCtrlFrameItem*> rows = root->allChildItems();
    for (int i = rows.size() - 1; i >= 0; --i) {
        const LayerCtrlFrameItem* row = rows.at(i);
        // A row under a closed row is not seen in the list.
        if (row && !row->isHidden())
            return row->itemId() == elementId(record);
    }
    return false;
}

// --- mouse --------------------------------------------------------------------------------------

void LayerCtrlFrameItem::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    // These are exact comparisons: with Ctrl and Shift held together neither flag is set, and the
    // click is handled as a plain one.
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    const bool bCtrl = modifiers == Qt::ControlModifier;
    const bool bShift = modifiers == Qt::ShiftModifier;
    // The reference is the middle of the row, not the point clicked. A row 301 wide gives x 150.5,
    // which createDragData writes out and mouseMoveEvent measures from.
    m_pressPos = QRectF(rect()).center();
    m_bPressed = true;
    // Ties the mouse to this row until releaseMouse is called in startDrag or mouseReleaseEvent.
    grabMouse();
    const QString old = m_checkedMark;
    // Ctrl toggles just element rows. A checked one is cleared together with its hover look and
    // its children; an unchecked one is selected with "true", while any other click selects with
    // "false".
    if (m_nType == ElementRow && bCtrl) {
        if (old == QLatin1String("true")) {
            setChecked(QStringLiteral("false"));
            setHover(QStringLiteral("false"));
            setChildrenChecked(QStringLiteral("child_false"));
            repolish();
        } else {
            selectRow(QStringLiteral("true"));
        }
    } else {
        selectRow(QStringLiteral("false"));
    }
    // linkToFrame comes before each signal that the row's handlers send; keep that order in new
    // ones. The mark in the signal is read after the selection calls, so it is not the old copy.
    linkToFrame();
    emit signalOnClickedItem(this, selectionId(), m_checkedMark, m_nType, bCtrl, bShift);
    // State from an earlier gesture must not carry over: a drag flag left standing would start a
    // drag on the next move with the left button down.
    m_dragPos = QPointF(0, 0);
    m_bDragStart = false;
}

void LayerCtrlFrameItem::mouseMoveEvent(QMouseEvent* event)
{
    // Such a row starts no drag. ignore() lets the move travel on to the parent widget.
    if (isPrintThenCutRow()) {
        event->ignore();
        return;
    }
    // A null point means that no press is pending, as startDrag leaves it. Otherwise the path is
    // measured as dx plus dy: with a system threshold of 10, a move of 6 and 5 makes 11 and raises
    // the flag.
    if (!m_pressPos.isNull()
        && (QPointF(event->pos()) - m_pressPos).manhattanLength() > QApplication::startDragDistance())
        m_bDragStart = true;
    if (!(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (m_bDragStart)
        startDrag(event->pos());
    event->accept();
}

// Carries out the whole drag, from packing the data to the blocking exec. The hot spot is the
// pointer's place within the row, so the picture hangs under the pointer where the row was caught.
void LayerCtrlFrameItem::startDrag(const QPoint& hotSpot)
{
    m_bDragStart = false;
    // The data must be made before the next line, because createDragData reads m_pressPos. The
    // null point then stops mouseMoveEvent from raising the drag flag again before a new press.
    QMimeData* data = createDragData();
    m_pressPos = QPointF(0, 0);
    releaseMouse();

    QImage picture = grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QColor selected(222, 241, 254);
    QColor shade(QStringLiteral("#b9d7ec"));
    shade.setAlpha(230);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Just pixels of exactly the selected colour become see-through; the blended edges of
            // text and icons keep their own.
            if (picture.pixelColor(x, y) == selected)
                picture.setPixelColor(x, y, shade);
        }
    }
    // There is no delete for it here: Qt disposes of the QDrag after the drag, and setMimeData
    // gives it the data to own.
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap::fromImage(picture));
    drag->setHotSpot(hotSpot);
    // Returns when the drag is dropped or cancelled. The drag and drop events of the target rows
    // run inside this call.
    drag->exec(Qt::MoveAction);
}

void LayerCtrlFrameItem::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    releaseMouse();
    linkToFrame();
    emit sig_moveOver(m_nType);
    QWidget::mouseReleaseEvent(event);
}

void LayerCtrlFrameItem::wheelEvent(QWheelEvent* event)
{
    // While the row is pressed, the wheel's direction goes out as well: true for a positive
    // vertical angle, false otherwise.
    if (m_bPressed) {
        linkToFrame();
        emit sig_scrollBarValueChange(event->angleDelta().y() > 0);
    }
    QWidget::wheelEvent(event);
}

void LayerCtrlFrameItem::enterEvent(QEvent* event)
{
    // The order counts: the print-then-cut test comes second and takes back the eye that the first
    // test may have shown.
    if (m_nType == ElementRow) {
        if (!m_bEditing)
            setEyeShown(true);
        if (isPrintThenCutRow())
            setEyeShown(false);
        updateItemLayout();
    }
    if (m_checkedMark == QLatin1String("false"))
        setHover(QStringLiteral("true"));
    repolish();
    QWidget::enterEvent(event);
}

void LayerCtrlFrameItem::leaveEvent(QEvent* event)
{
    if (m_nType == ElementRow) {
        // With m_bVisible false the eye is left as it was. A checked row gets it back below unless
        // it is being edited; a print-then-cut row loses it in either state.
        if (m_bVisible)
            setEyeShown(false);
        if (isPrintThenCutRow())
            setEyeShown(false);
        else if (m_checkedMark == QLatin1String("true") && !m_bEditing)
            setEyeShown(true);
        updateItemLayout();
    }
    setHover(QStringLiteral("false"));
    repolish();
    event->accept();
    QWidget::leaveEvent(event);
}

// --- drop target --------------------------------------------------------------------------------

void LayerCtrlFrameItem::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepting the enter event is what makes Qt send this row the moves and the drop that follow.
    if (hasRowData(event->mimeData()))
        event->acceptProposedAction();
    QWidget::dragEnterEvent(event);
}

void LayerCtrlFrameItem::dragMoveEvent(QDragMoveEvent* event)
{
    if (!hasRowData(event->mimeData())) {
        QWidget::dragMoveEvent(event);
        return;
    }
    if (acceptsDragFrom(event)) {
        const int from = event->mimeData()->text().toInt();
        const int to = property("INDEX").toInt();
        // In a row 40 high, y 19 means above and y 20 means below.
        m_bDropTop = event->pos().y() < height() / 2;
        if (m_nType == ElementRow) {
            // Only below the last visible row of its tree can a drop move outwards; elsewhere it
            // takes the row's own level.
            if (!isLastVisibleInTree(m_elementData) || m_bDropTop) {
                m_nDropLevel = m_nLevel;
            } else {
                const int startX = startXOf(event->mimeData());
                const double x = m_dragPos.x();
                // A started step counts in full. With start 150 and x 100, 50 / 48 rounds up to 2,
                // so a row on level 3 gets drop level 1; the result stops at 0.
                const int steps = int(std::ceil(std::fabs(x - startX) / kLevelStep));
                if (x < startX)
                    m_nDropLevel = std::max(0, m_nLevel - steps);
                else if (x > startX)
                    m_nDropLevel = m_nLevel;   // never deeper than the row itself
            }
        }
        linkToFrame();
        emit sig_onDragPosItem(from, to, m_bDropTop, m_nType);
        m_dragPos = event->pos();
    }
    // This answers for the format alone; dropEvent asks acceptsDragFrom again before it sends
    // anything.
    event->acceptProposedAction();
    QWidget::dragMoveEvent(event);
}

void LayerCtrlFrameItem::dragLeaveEvent(QDragLeaveEvent* event)
{
    linkToFrame();
    emit sig_moveOver(m_nType);
    QWidget::dragLeaveEvent(event);
}

void LayerCtrlFrameItem::dropEvent(QDropEvent* event)
{
    if (acceptsDragFrom(event)) {
        const int from = event->mimeData()->text().toInt();
        int to = property("INDEX").toInt();
        m_dragPos = event->pos();
        event->acceptProposedAction();
        // m_bDropTop and m_nDropLevel are used as dragMoveEvent left them; the position of the
        // drop itself changes neither.
        if (m_nDropLevel == m_nLevel) {
            linkToFrame();
            emit signalOnDragItem(from, to, m_bDropTop, m_nType);
        } else {
            // An outdented drop lands beside the ancestor at the drop depth.
            LayerCtrlFrameItem* ancestor = m_pParentItem;
            for (int depth = 0; ancestor && depth < kMaxDepth; ++depth) {
                // With a row on level 3 and drop level 1, the climb passes a parent on level 2 and
                // stops at the ancestor on level 1, whose INDEX replaces the row's own. If no
                // ancestor has the level, no signal goes out.
                if (ancestor->m_nLevel == m_nDropLevel) {
                    to = ancestor->property("INDEX").toInt();
                    linkToFrame();
                    emit signalOnDragItem(from, to, m_bDropTop, m_nType);
                    break;
                }
                ancestor = ancestor->m_pParentItem;
            }
        }
    }
    QWidget::dropEvent(event);
}

void LayerCtrlFrameItem::paintEvent(QPaintEvent* event)
{
    // Painted before it came into view: the background is drawn already,
    // so a new look shows from the next paint.
    takeUpLook();
    QWidget::paintEvent(event);
    if (!m_bShowDropLine)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(m_dropLineColor, 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Each level shifts the indicator by 38, so level 2 adds 76. The ring is 6 wide from a + 16,
    // which is why the line starts at a + 22.
    const int a = kOpenArrowSize + kIndicatorLevelStep * m_nDropLevel;
    const int y = m_bDropTop ? 0 : height() - 4;
    const int lineY = m_bDropTop ? 2 : height() - 2;
    painter.drawEllipse(QRect(a + 16, y, 6, 6));
    // Dashes are counted in pen widths. The painter holds its own copy of the pen, so the changed
    // one has to be set again; the ring above was drawn with the solid pen.
    pen.setDashPattern({2, 2});
    painter.setPen(pen);
    painter.drawLine(a + 22, lineY, width(), lineY);
}

// --- keys ---------------------------------------------------------------------------------------

bool LayerCtrlFrameItem::eventFilter(QObject* watched, QEvent* event)
{
    // Stands before the test on watched, so focus on any object that this filter watches makes the
    // shortcuts, not just focus on the row.
    if (event->type() == QEvent::FocusIn)
        initShortcuts();
    if (watched != this)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::InputMethod) {
        auto* input = static_cast<QInputMethodEvent*>(event);
        // Preedit text is still being composed by the input method. Waiting for the commit sends a
        // character built from several keystrokes once.
        if (!input->preeditString().isEmpty())
            return QWidget::eventFilter(watched, event);
        if (!input->commitString().isEmpty()) {
            linkToFrame();
            emit sig_mergeType(QStringLiteral("inputText"), input->commitString());
        }
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        // Returning true ends the key press here, with or without a command, so the row's ordinary
        // key handling does not run.
        handleKeyPress(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void LayerCtrlFrameItem::handleKeyPress(QKeyEvent* event)
{
    const auto command = rowCommand(event);
    if (!command.first.isEmpty()) {
        linkToFrame();
        emit sig_mergeType(command.first, command.second);
    }
}

void LayerCtrlFrameItem::initShortcuts()
{
    // Made on first focus, not with the row: a design has thousands of rows,
    // and every shortcut joins one application-wide sorted list.
    if (!m_shortcuts.isEmpty())
        return;
    const std::pair<QKeySequence, const char*> keys[] = {
        {QKeySequence(Qt::CTRL + Qt::Key_Plus), "zoom_plus"},
        {QKeySequence(Qt::CTRL + Qt::Key_Minus), "zoom_minus"},
        {QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_BracketRight), "layerTop"},
        {QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_BracketLeft), "layerBottom"},
        {QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z), "redo"},
        {QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_G), "ungroup"},
        {QKeySequence(Qt::CTRL + Qt::Key_0), "zoom_1"},
    };
    for (const auto& key : keys) {
        auto* shortcut = new QShortcut(key.first, this);
        // Each row that has had focus owns the same combinations. Limiting them to focus within
        // the row keeps them apart; with a wider context they would clash, and Qt then reports an
        // ambiguous activation and does not emit activated.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        // Copied into the lambda by value, since this string ends with the loop pass, long before
        // the shortcut fires.
        const QString command = QString::fromLatin1(key.second);
        connect(shortcut, &QShortcut::activated, this, [this, command] {
            linkToFrame();
            emit sig_mergeType(command, QString());
        });
        // A filled list makes the next focus return early. The shortcuts are children of the row
        // and are deleted with it.
        m_shortcuts << shortcut;
    }
}
