/*
 * Holds the sheet's size, colours, background picture and guide lines, and connects the paper to
 * the undo stack, the shared settings and the application's key events. The setters follow one
 * pattern: refuse or limit the value, return if nothing changes, store it, mark the sheet for
 * redrawing where it is affected, and emit the signal last, so listeners see the finished state.
 * Sizes in millimetres and the pixels per millimetre are the source from which the pixel size is
 * worked out, though the pixel size can also be set directly. Unit and bleed line visibility are
 * shared through the configuration and can be read back from it later.
 */
#include "canvaspaper.h"
#include "canvascommands.h"
#include "imgloader.h"
#include "klconfigmanager.h"
#include "labellimits.h"
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QQuickWindow>

// The paper's properties, shared settings, undo plumbing and sheet.

namespace {

// The comparison is relative, to about one part in 10^12, so 0 equals only 0 and the smallest step
// away from it counts as a change.
bool fuzzyEqual(double a, double b)
{
    return qFuzzyCompare(a, b);
}

// The range is symmetric, so a negative size passes as long as it is within the limit.
double boundedPaperPixels(double v)
{
    return qBound(-kMaxLabelPaperExtent, v, kMaxLabelPaperExtent);
}

}

// Turns the pixel limit into millimetres, so that the product with pxPerMm stays within it. At 10
// pixels per millimetre the limit is a tenth of kMaxLabelPaperExtent. pxPerMm must be above 0,
// which setPxPerMm sees to.
double CanvasPaper::boundedPaperMm(double mm, double pxPerMm)
{
    const double most = kMaxLabelPaperExtent / pxPerMm;
    return qBound(-most, mm, most);
}

CanvasPaper::CanvasPaper(QQuickItem* parent)
    : QQuickItem(parent)
    , m_commandStack(new CanvasCommandStack(this))
{
    setFlag(ItemHasContents, true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    updatePaperPixelSize();
    // One change of the stack may alter both undo and redo as well as the selection frame and the
    // available actions, so all of them are refreshed together.
    connect(m_commandStack, &CanvasCommandStack::canUndoRedoChanged, this, [this] {
        emit canUndoChanged();
        emit canRedoChanged();
        updateOuterSelection();
        emit actionAvailabilityChanged();
    });
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &CanvasPaper::notifyActionAvailability);
    // Installed on the application, not on this item, so that keys and gestures are seen whichever
    // object has the focus.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    // The members are written directly because the setters would store the values just read back
    // into the configuration.
    auto* config = Kalvo::KLConfigManager::instance();
    if (config->getUnit().compare(QLatin1String("inch"), Qt::CaseInsensitive) == 0)
        m_unitMode = 1;
    m_showBleedLines = config->getShowBleedLines();
}

CanvasPaper::~CanvasPaper()
{
    clearAppCursor();
    // The filter goes first, so no event reaches this paper while its items are being deleted.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    // The paper owns its items. They are deleted from a copy after the members are emptied, so
    // code that runs during a deletion finds an empty list and not pointers to items already gone.
    const QList<CanvasItem*> items = m_items;
    m_items.clear();
    m_selection.clear();
    m_selectedItem = nullptr;
    qDeleteAll(items);
}

// Works out both pixel sides from the millimetres: 100 mm at 8 pixels per millimetre makes 800, if
// the limit allows it. It neither marks the sheet nor emits anything; the setters that call it do
// both.
void CanvasPaper::updatePaperPixelSize()
{
    m_paperW = boundedPaperPixels(m_paperWmm * m_pxPerMm);
    m_paperH = boundedPaperPixels(m_paperHmm * m_pxPerMm);
    setWidth(m_paperW);
    setHeight(m_paperH);
}

void CanvasPaper::markSheetDirty()
{
    m_sheetDirty = true;
    m_imageDirty = true;
    m_linesDirty = true;
    m_overlayDirty = true;
    // update() only schedules a repaint, so several setters in a row can share one.
    update();
}

void CanvasPaper::setBackgroundColor(const QColor& c)
{
    if (c == m_backgroundColor)
        return;
    m_backgroundColor = c;
    markSheetDirty();
    emit backgroundColorChanged();
}

QImage CanvasPaper::readCappedImage(const QString& path)
{
    QImageReader reader(path);
    // The declared size is checked before any pixel is decoded. A file whose format gives no size
    // is refused as well, and the 64-bit product cannot overflow as an int one could.
    const QSize declared = reader.size();
    if (!declared.isValid() || qint64(declared.width()) * declared.height() > ImgLoader::maxPixels())
        return QImage();
    return reader.read();
}

void CanvasPaper::setPaperImage(const QUrl& url)
{
    // Setting the same URL again does not read the file a second time.
    if (url == m_paperImage)
        return;
    // The URL is kept even if no picture can be read from it; the picture data is then null.
    m_paperImage = url;
    const QString path = url.isLocalFile() ? url.toLocalFile() : url.toString();
    // Resource paths are never read from label data.
    if (path.isEmpty() || path.startsWith(QLatin1Char(':')) || !QFile::exists(path))
        m_paperImageData = QImage();
    else
        m_paperImageData = readCappedImage(path);
    markSheetDirty();
    emit paperImageChanged();
}

void CanvasPaper::setUseImageFill(bool on)
{
    if (on == m_useImageFill)
        return;
    m_useImageFill = on;
    markSheetDirty();
    emit useImageFillChanged();
}

void CanvasPaper::setPaperW(double v)
{
    // Tested before the limit, since infinity would otherwise be clamped to the largest paper.
    if (!qIsFinite(v))
        return;
    v = boundedPaperPixels(v);
    if (fuzzyEqual(v, m_paperW))
        return;
    // Only the pixel width changes. The width in millimetres stays, and the next
    // updatePaperPixelSize() works out the pixels from it again.
    m_paperW = v;
    setWidth(v);
    markSheetDirty();
    emit paperSizeChanged();
}

void CanvasPaper::setPaperH(double v)
{
    if (!qIsFinite(v))
        return;
    v = boundedPaperPixels(v);
    if (fuzzyEqual(v, m_paperH))
        return;
    m_paperH = v;
    setHeight(v);
    markSheetDirty();
    emit paperSizeChanged();
}

void CanvasPaper::setPaperWmm(double v)
{
    if (!qIsFinite(v))
        return;
    // Limited before the comparison, so repeating a value that is too large counts as no change
    // and emits nothing.
    v = boundedPaperMm(v, m_pxPerMm);
    if (fuzzyEqual(v, m_paperWmm))
        return;
    m_paperWmm = v;
    updatePaperPixelSize();
    markSheetDirty();
    emit paperSizeChanged();
    emit bleedLayoutChanged();
}

void CanvasPaper::setPaperHmm(double v)
{
    if (!qIsFinite(v))
        return;
    v = boundedPaperMm(v, m_pxPerMm);
    if (fuzzyEqual(v, m_paperHmm))
        return;
    m_paperHmm = v;
    updatePaperPixelSize();
    markSheetDirty();
    emit paperSizeChanged();
    emit bleedLayoutChanged();
}

void CanvasPaper::setPxPerMm(double v)
{
    // The negated test also refuses NaN, for which v > 0 is false. The value has to stay positive
    // because boundedPaperMm divides by it.
    if (!(v > 0) || !qIsFinite(v) || fuzzyEqual(v, m_pxPerMm))
        return;
    m_pxPerMm = v;
    // The millimetres stay and the pixels follow: below the limit, a 100 mm side goes from 800 to
    // 1200 when the scale changes from 8 to 12.
    updatePaperPixelSize();
    markSheetDirty();
    emit paperSizeChanged();
    emit bleedLayoutChanged();
}

// Writes the setters for the safe area and the bleed margins, which differ only in the member they
// store. They emit bleedLayoutChanged but not paperSizeChanged, as the sheet keeps its size.
#define CANVAS_PAPER_GUIDE_WRITER(Name, member)        \
    void CanvasPaper::Name(double v)                   \
    {                                                  \
        if (!qIsFinite(v))                             \
            return;                                    \
        v = boundedPaperMm(v, m_pxPerMm);              \
        if (fuzzyEqual(v, member))                     \
            return;                                    \
        member = v;                                    \
        markSheetDirty();                              \
        emit bleedLayoutChanged();                     \
    }
CANVAS_PAPER_GUIDE_WRITER(setSafeWmm, m_safeWmm)
CANVAS_PAPER_GUIDE_WRITER(setSafeHmm, m_safeHmm)
CANVAS_PAPER_GUIDE_WRITER(setBleedTopMm, m_bleedTopMm)
CANVAS_PAPER_GUIDE_WRITER(setBleedBottomMm, m_bleedBottomMm)
CANVAS_PAPER_GUIDE_WRITER(setBleedLeftMm, m_bleedLeftMm)
CANVAS_PAPER_GUIDE_WRITER(setBleedRightMm, m_bleedRightMm)
#undef CANVAS_PAPER_GUIDE_WRITER

void CanvasPaper::setBleedLineColor(const QColor& c)
{
    if (c == m_bleedLineColor)
        return;
    m_bleedLineColor = c;
    markSheetDirty();
    emit bleedLayoutChanged();
}

void CanvasPaper::setSafeAreaColor(const QColor& c)
{
    if (c == m_safeAreaColor)
        return;
    m_safeAreaColor = c;
    markSheetDirty();
    emit bleedLayoutChanged();
}

void CanvasPaper::setShowBleedLines(bool on)
{
    if (on == m_showBleedLines)
        return;
    m_showBleedLines = on;
    markSheetDirty();
    // Stored for the whole program, so applyCachedSettings can bring another paper in line with
    // it.
    Kalvo::KLConfigManager::instance()->setShowBleedLines(on);
    emit showBleedLinesChanged();
}

void CanvasPaper::setSelectionColor(const QColor& c)
{
    if (c == m_selectionColor)
        return;
    m_selectionColor = c;
    // Items keep their own copy of the colour, so a new one is handed to each.
    for (CanvasItem* item : qAsConst(m_items))
        item->setSelectionColor(c);
    emit selectionColorChanged();
}

// 0 is millimetres and 1 is inches; other numbers are ignored. Only the unit's name is stored, and
// the paper's sizes stay in millimetres.
void CanvasPaper::setUnitMode(int mode)
{
    if ((mode != 0 && mode != 1) || mode == m_unitMode)
        return;
    m_unitMode = mode;
    Kalvo::KLConfigManager::instance()->setUnit(mode == 1 ? QStringLiteral("inch") : QStringLiteral("mm"));
    emit unitModeChanged();
}

// Takes over settings changed elsewhere. The members are written directly so that nothing goes
// back to the configuration, and a signal is sent only for a value that differs. Any unit text
// other than "inch", in any letter case, counts as millimetres.
void CanvasPaper::applyCachedSettings()
{
    auto* config = Kalvo::KLConfigManager::instance();
    const int mode = config->getUnit().compare(QLatin1String("inch"), Qt::CaseInsensitive) == 0 ? 1 : 0;
    if (mode != m_unitMode) {
        m_unitMode = mode;
        emit unitModeChanged();
    }
    const bool show = config->getShowBleedLines();
    if (show != m_showBleedLines) {
        m_showBleedLines = show;
        markSheetDirty();
        emit showBleedLinesChanged();
    }
}

bool CanvasPaper::canUndo() const
{
    return m_commandStack->canUndo();
}

bool CanvasPaper::canRedo() const
{
    return m_commandStack->canRedo();
}

void CanvasPaper::pushCommand(CanvasCommand* command)
{
    m_commandStack->push(command);
}

void CanvasPaper::undo()
{
    m_commandStack->undo();
}

void CanvasPaper::redo()
{
    m_commandStack->redo();
}

// Returning true ends the event's delivery. That happens for a pinch that was handled, for Escape
// while something is selected, and for Space outside text input; everything else goes on to its
// receiver.
bool CanvasPaper::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::NativeGesture && qobject_cast<QWindow*>(watched) && handlePinch(event))
        return true;
    // Keys of this paper's window only: other windows of the program keep theirs.
    const bool ownWindow = window() && (watched == window() || (qobject_cast<QQuickItem*>(watched)
                                                                 && static_cast<QQuickItem*>(watched)->window() == window()));
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && ownWindow) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Without a selection Escape is not taken, so it stays usable for other things in the
        // window.
        if (type == QEvent::KeyPress && key->key() == Qt::Key_Escape && (m_selectedItem || !m_selection.isEmpty())) {
            clearSelection();
            return true;
        }
        if (key->key() == Qt::Key_Space && !textInputHasFocus()) {
            // A held key sends repeated events that must not switch panning on and off. They are
            // still swallowed below, so Space does not reach a focused button, for example.
            if (!key->isAutoRepeat()) {
                const bool on = type == QEvent::KeyPress;
                if (on != m_spacePanning) {
                    m_spacePanning = on;
                    emit spacePanningChanged();
                }
            }
            return true;
        }
    }
    return QQuickItem::eventFilter(watched, event);
}

bool CanvasPaper::textInputHasFocus() const
{
    if (QQuickWindow* win = window()) {
        // Starts at the focused item and climbs through its parents, because the focus may lie on
        // an item inside the text field.
        for (QQuickItem* i = win->activeFocusItem(); i; i = i->parentItem()) {
            // The class name is compared in part, which covers Qt's own types such as
            // QQuickTextInput and types derived from them in QML, whose names carry a suffix.
            const QString name = QString::fromLatin1(i->metaObject()->className());
            if (name.contains(QLatin1String("TextInput")) || name.contains(QLatin1String("TextEdit"))
                || name.contains(QLatin1String("TextArea")))
                return true;
            if (auto* item = qobject_cast<CanvasItem*>(i)) {
                if (item->isEditing())
                    return true;
            }
        }
    }
    return isEditingText();
}

