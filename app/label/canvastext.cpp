/*
 * Keeps a text element's box, its child text area and its cached outline image in step with the
 * text and font properties. A setter stores the value, invalidates the image, restyles the area,
 * refits the box where the layout is affected, asks for a repaint and signals last. Fitting
 * follows the fit type: the width follows the text up to a cap, the height follows the wrapped
 * text, or the font size is fixed. Corner drags scale font, outline and box together from values
 * saved at the start, stretching the existing image if there is one.
 */
#include "canvastext.h"
#include "klconfigmanager.h"
#include "klpath.h"
#include "labellog.h"
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QQuickWindow>
#include <QTextDocument>
#include <QTimer>
#include <QtMath>
#include <cmath>

// The text element's model: properties, fonts, box fitting, handle drags
// and the outline image's node.

namespace {

// Larger files in the font folder are skipped, since a font is read into memory whole.
constexpr qint64 kMaxFontFileBytes = 64LL * 1024 * 1024;
// Marked for translation here and looked up in placeholderText(), so it follows the language in
// use at the time of the call.
const char* const kPlaceholder = QT_TRANSLATE_NOOP("CanvasText", "双击输入");
const char kPreferredFace[] = "Noto Sans CJK SC";
const char kLegacyDefaultFamily[] = "HarmonyOS Sans SC";

// Shared by all text items: registration is tried once per process, and a failure is remembered as
// well.
bool g_builtInFontTried = false;
bool g_builtInFontLoaded = false;
QString g_builtInFamily;

bool fuzzyEqual(double a, double b)
{
    return qFuzzyCompare(a, b);
}

}

// The first item created triggers the font registration through defaultFontFamily().
CanvasText::CanvasText(QQuickItem* parent)
    : CanvasItem(parent)
    , m_text(placeholderText())
    , m_fontFamily(defaultFontFamily())
{
    setFlag(ItemAcceptsInputMethod, false);
    setClip(false);
}

CanvasText::~CanvasText()
{
    m_outlineCache.forgetNodes();
    if (m_textArea) {
        // Both pointers are cleared before the area is detached, because detaching a child calls
        // back into this item, which must not find an area about to be deleted.
        m_editor = nullptr;
        QQuickItem* area = m_textArea;
        m_textArea = nullptr;
        area->setParentItem(nullptr);
        delete area;
    }
}

QString CanvasText::placeholderText()
{
    return QCoreApplication::translate("CanvasText", kPlaceholder);
}

QString CanvasText::fallbackFamily()
{
    const QString v = Kalvo::KLConfigManager::instance()->value(QStringLiteral("labelFallbackFont")).toString();
    return v.isEmpty() ? QString::fromLatin1(kPreferredFace) : v;
}

bool CanvasText::ensureBuiltInFontRegistered()
{
    if (g_builtInFontTried)
        return g_builtInFontLoaded;
    g_builtInFontTried = true;
    const QString folder = Kalvo::KLPath::getAppResPath() + QStringLiteral("font/defaultFont");
    QStringList families;
    // Sorted by name, so that the choice of the first family below does not depend on the order
    // the file system returns.
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& info : files) {
        if (info.size() > kMaxFontFileBytes)
            continue;
        QFile file(info.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The read is capped again in case the file has grown since its size was checked. Data
        // that is not a font gives a negative id and is passed over.
        const int id = QFontDatabase::addApplicationFontFromData(file.read(kMaxFontFileBytes));
        if (id >= 0)
            families << QFontDatabase::applicationFontFamilies(id);
    }
    if (families.isEmpty()) {
        qCWarning(lcLabel) << "[CanvasText] the built-in font could not be read; using the fallback family";
        // The fallback name is kept but the loaded flag stays false, so isDefaultFontFamily() does
        // not take the fallback for the built-in font.
        g_builtInFamily = fallbackFamily();
        return false;
    }
    g_builtInFamily = families.contains(QLatin1String(kPreferredFace)) ? QString::fromLatin1(kPreferredFace)
                                                                      : families.first();
    g_builtInFontLoaded = true;
    return true;
}

QString CanvasText::defaultFontFamily()
{
    ensureBuiltInFontRegistered();
    return g_builtInFamily.isEmpty() ? fallbackFamily() : g_builtInFamily;
}

// The legacy family counts as the default too, whether or not the built-in font could be loaded.
// An empty name does not.
bool CanvasText::isDefaultFontFamily(const QString& family)
{
    ensureBuiltInFontRegistered();
    if (family.isEmpty())
        return false;
    if (g_builtInFontLoaded && family == g_builtInFamily)
        return true;
    return family == QLatin1String(kLegacyDefaultFamily);
}

QString CanvasText::itemType() const
{
    return QStringLiteral("CanvasText");
}

QString CanvasText::fontDisplayName() const
{
    // The family the item draws with, the built-in one included.
    return m_loadedDisplayName.isEmpty() ? m_fontFamily : m_loadedDisplayName;
}

QFont CanvasText::buildFont() const
{
    return fontFor(m_fontFamily, m_fontSize, m_bold, m_italic, m_underline, m_letterSpacing);
}

// Builds the font used for both measuring and drawing, so the two agree. The order matters: letter
// spacing is measured with the font and must come after the pixel size and the weight.
QFont CanvasText::fontFor(const QString& family, int size, bool bold, bool italic, bool underline,
                          double letterSpacing)
{
    QFont f = QFontDatabase().font(family, italic ? QStringLiteral("Italic") : QStringLiteral("Regular"), -1);
    // The font database answers an unknown family or style with some other font; comparing the
    // resolved family detects that.
    if (QFontInfo(f).family().compare(family, Qt::CaseInsensitive) != 0) {
        // The family by name, at the pixel size set below.
        f = QFont(family);
        f.setItalic(false);
    }
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    // Points become pixels at 300 per inch: size 12 gives 12 * 300 / 72 = 50 pixels.
    f.setPixelSize(qRound(qBound(kMinFontSize, size, kMaxFontSize) * 300.0 / 72.0));
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferMatch | QFont::PreferQuality | QFont::PreferAntialias));
    f.setHintingPreference(QFont::PreferNoHinting);
    // Spacing is a fraction of the width of an M: 0.1 with an M 40 pixels wide adds 4 pixels after
    // each character.
    if (letterSpacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing * QFontMetricsF(f).horizontalAdvance(QLatin1Char('M')));
    return f;
}

// Estimates the work of laying out a text without doing the layout. It adds a base cost, a cost
// per character that rises with large type, and a cost per estimated line.
qint64 CanvasText::layoutCost(const QString& text, const QFont& font, double boxWidth)
{
    // A width that is infinite, not a number or used up by the padding counts as 1, which keeps
    // the division below valid.
    const double width = std::isfinite(boxWidth) && boxWidth - kPadX > 1 ? boxWidth - kPadX : 1.0;
    const QFontMetricsF metrics(font);
    qint64 lines = 0;
    for (const QStringRef& paragraph : text.splitRef(QLatin1Char('\n'))) {
        // Wrapped at word boundaries or anywhere: at least one character a line.
        const double wrapped = std::ceil(metrics.horizontalAdvance(paragraph.toString()) / width);
        // A paragraph 250 wide in a box of 100 counts as 3 lines. An empty paragraph still takes
        // one line, and none takes more lines than it has characters. The cap of 1e9 keeps the
        // conversion to an integer in range.
        lines += qBound<qint64>(1, qint64(qMin(wrapped, 1e9)), qMax(1, paragraph.size()));
    }
    const qint64 perCharacter = font.pixelSize() > kLargeTypePixels ? font.pixelSize() / 10 : 1;
    return kLayoutCostOfText + perCharacter * text.size() + kLayoutCostOfLine * lines;
}

qint64 CanvasText::layoutCost() const
{
    return layoutCost(m_text, buildFont(), width());
}

// Records the mode without refitting; the caller runs the layout.
void CanvasText::setItemFitType(ItemFitTextType type)
{
    if (type == m_itemFitType)
        return;
    m_itemFitType = type;
    emit itemFitTypeChanged();
}

void CanvasText::setText(const QString& value)
{
    // Files and the clipboard refuse longer texts; this holds every other road.
    const QString text = value.size() > kMaxTextLength ? value.left(kMaxTextLength) : value;
    if (text.size() < value.size())
        qCWarning(lcLabel) << "[CanvasText] a text of" << value.size() << "characters cut to" << kMaxTextLength;
    if (text == m_text)
        return;
    m_text = text;
    m_outlineCache.invalidate();
    pushTextToArea();
    updateAutoSize();
    repaint();
    emit textChanged();
}

// Colour does not alter the layout, so the box is not refitted.
void CanvasText::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    m_outlineCache.invalidate();
    syncTextAreaStyle();
    repaint();
    emit colorChanged();
}

void CanvasText::setFontFamily(const QString& family)
{
    // After applyLoadedFont() the same family can still carry a display name; setting it by hand
    // must go on and clear that name.
    if (family == m_fontFamily && m_loadedDisplayName.isEmpty())
        return;
    m_fontFamily = family;
    m_loadedDisplayName.clear();
    m_outlineCache.invalidate();
    syncTextAreaStyle();
    updateAutoSize();
    repaint();
    emit fontFamilyChanged();
}

// For fonts whose name shown to the user differs from the family Qt renders with. An empty render
// family is ignored and the current font stays.
void CanvasText::applyLoadedFont(const QString& renderFamily, const QString& displayName)
{
    if (renderFamily.isEmpty())
        return;
    if (renderFamily == m_fontFamily && displayName == m_loadedDisplayName)
        return;
    m_fontFamily = renderFamily;
    m_loadedDisplayName = displayName;
    m_outlineCache.invalidate();
    syncTextAreaStyle();
    updateAutoSize();
    repaint();
    emit fontFamilyChanged();
}

void CanvasText::setFontSize(int size)
{
    size = qBound(kMinFontSize, size, kMaxFontSize);
    if (size == m_fontSize)
        return;
    // Must be read before the size changes: isAtMaxAutoWidth() compares with minimumSize(), which
    // depends on m_fontSize.
    const bool wasWide = m_itemFitType == ItemAutoFitWidth || isAtMaxAutoWidth();
    m_fontSize = size;
    if (wasWide)
        setItemFitType(ItemAutoFitWidth);
    m_outlineCache.invalidate();
    syncTextAreaStyle();
    updateAutoSize();
    repaint();
    emit fontSizeChanged();
}

void CanvasText::setBold(bool on)
{
    if (on == m_bold)
        return;
    m_bold = on;
    m_outlineCache.invalidate();
    syncTextAreaStyle();
    updateAutoSize();
    repaint();
    emit boldChanged();
}

void CanvasText::setItalic(bool on)
{
    if (on == m_italic)
        return;
    m_italic = on;
    m_outlineCache.invalidate();
    syncTextAreaStyle();
    updateAutoSize();
    repaint();
    emit italicChanged();
}

void CanvasText::setUnderline(bool on)
{
    if (on == m_underline)
        return;
    m_underline = on;
    m_outlineCache.invalidate();
    syncTextAreaStyle();
    updateAutoSize();
    repaint();
    emit underlineChanged();
}

void CanvasText::setLineSpacing(double value)
{
    value = qBound(-1.0, value, 2.0);
    if (fuzzyEqual(value, m_lineSpacing))
        return;
    m_lineSpacing = value;
    m_outlineCache.invalidate();
    syncTextAreaStyle();
    updateAutoSize();
    repaint();
    if (m_editing)
        QTimer::singleShot(0, this, [this] { refreshCursorPosition(); });
    emit lineSpacingChanged();
}

void CanvasText::setLetterSpacing(double value)
{
    value = qBound(-1.0, value, 2.0);
    if (fuzzyEqual(value, m_letterSpacing))
        return;
    m_letterSpacing = value;
    m_outlineCache.invalidate();
    // Spacing changes the length of the lines, so the box goes back to following the text's width,
    // even after a side handle had set it.
    setItemFitType(ItemAutoFitWidth);
    syncTextAreaStyle();
    updateAutoSize();
    repaint();
    if (m_editing)
        QTimer::singleShot(0, this, [this] { refreshCursorPosition(); });
    emit letterSpacingChanged();
}

void CanvasText::setOutlineColor(const QColor& color)
{
    if (color == m_outlineColor)
        return;
    m_outlineColor = color;
    m_outlineCache.setOutlineColor(color);
    syncTextAreaState();
    repaint();
    emit outlineColorChanged();
}

void CanvasText::setOutlineWidth(double width)
{
    width = qBound(0.0, width, 100.0);
    if (fuzzyEqual(width, m_outlineWidth))
        return;
    const bool had = m_outlineWidth > 0;
    const bool has = width > 0;
    m_outlineWidth = width;
    // While the width is being dragged, the image is redrawn through the delayed refresh. The area
    // is restyled just when the outline appears or disappears.
    if (m_outlineWidthGestureActive) {
        if (had != has)
            syncTextAreaStyle();
        emit outlineWidthChanged();
        scheduleOutlineRefresh();
        return;
    }
    m_outlineCache.setOutlineWidth(width);
    syncTextAreaState();
    if (had != has || m_editing)
        syncTextAreaStyle();
    repaint();
    emit outlineWidthChanged();
}

// Merges a burst of changes into one redraw. Each call takes a new number and its timer acts if
// that number is still the latest: of calls 1, 2 and 3 within 16 ms, the third alone redraws, with
// the width then current.
void CanvasText::scheduleOutlineRefresh()
{
    const int g = ++m_outlineRefreshGeneration;
    QTimer::singleShot(16, this, [this, g] {
        if (g != m_outlineRefreshGeneration)
            return;
        m_outlineCache.setOutlineWidth(m_outlineWidth);
        repaint();
    });
}

// During the gesture the text area draws the glyphs and the image holds the outline alone, so each
// step renders less. Pair with endOutlineWidthGesture(); a repeated call does nothing.
void CanvasText::beginOutlineWidthGesture()
{
    if (m_outlineWidthGestureActive)
        return;
    m_outlineWidthGestureActive = true;
    m_outlineCache.setOutlineOnly(true);
    syncTextAreaStyle();
    m_outlineCache.markDirty();
    repaint();
}

void CanvasText::endOutlineWidthGesture()
{
    if (!m_outlineWidthGestureActive)
        return;
    m_outlineWidthGestureActive = false;
    // Outdates a refresh still waiting, because the final width is applied right here.
    ++m_outlineRefreshGeneration;
    m_outlineCache.setOutlineOnly(false);
    m_outlineCache.setOutlineWidth(m_outlineWidth);
    m_outlineCache.markDirty();
    syncTextAreaStyle();
    repaint();
}

void CanvasText::setAlignment(Qt::Alignment alignment)
{
    if (alignment == m_alignment)
        return;
    m_alignment = alignment;
    m_outlineCache.invalidate();
    syncTextAreaState();
    syncTextAreaStyle();
    repaint();
    if (m_editing) {
        QTimer::singleShot(0, this, [this] {
            // Editing may have ended, or the area gone, between posting and running.
            if (!m_editing || !m_textArea)
                return;
            refreshCursorPosition();
            QMetaObject::invokeMethod(m_textArea, "forceEditorFocus");
        });
    }
    emit alignmentChanged();
}

// Replaces the horizontal bits and keeps the vertical ones: left and top, 0x21, with a value of
// 0x4 for centre becomes 0x24. setVAlign() does the reverse.
void CanvasText::setHAlign(int value)
{
    setAlignment(Qt::Alignment((int(m_alignment) & 0x1E0) | (value & 0x1F)));
}

void CanvasText::setVAlign(int value)
{
    setAlignment(Qt::Alignment((int(m_alignment) & 0x1F) | (value & 0x1E0)));
}

// Sets the size and stops automatic fitting in one step. updateAutoSize() is not called, so the
// box keeps its present size.
void CanvasText::setFontSizeFixed(int size)
{
    size = qBound(kMinFontSize, size, kMaxFontSize);
    if (size == m_fontSize && m_itemFitType == ItemFixed)
        return;
    m_fontSize = size;
    m_itemFitType = ItemFixed;
    m_outlineCache.invalidate();
    syncTextAreaStyle();
    repaint();
    emit fontSizeChanged();
    emit itemFitTypeChanged();
}

// The box must be wide enough for the widest single character plus the padding, or wrapping could
// not place it on a line. Line breaks have no width and are skipped; a text without any measurable
// character is measured as an M.
QSizeF CanvasText::minimumSize() const
{
    QFont f = buildFont();
    f.setPixelSize(qRound(qMax(6, m_fontSize) * 300.0 / 72.0));
    const QFontMetricsF fm(f);
    double m = 0;
    for (const QChar c : m_text) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            continue;
        m = qMax(m, fm.horizontalAdvance(c));
    }
    if (m <= 0)
        m = fm.horizontalAdvance(QLatin1Char('M'));
    return QSizeF(m + kPadX, 8);
}

QList<int> CanvasText::availableHandles() const
{
    if (m_editing)
        return {TopLeft, TopRight, Left, Right, BottomLeft, BottomRight};
    return {TopLeft, TopRight, Left, Right, BottomLeft, BottomRight, Rotate};
}

// The paper is recognised by its class name and read through its property, so its header is not
// needed. Under another parent, or none, 11.81 applies, which is 300 / 25.4 rounded.
double CanvasText::paperPxPerMm() const
{
    QQuickItem* p = parentItem();
    if (p && p->inherits("CanvasPaper"))
        return p->property("pxPerMm").toDouble();
    return 11.81;
}

// Tells whether the width sits at the cap that fitWidthToText() applies: 50 mm, or the minimum
// width if that is larger. At 11.81 pixels per mm the cap is 590.5, and a width within one pixel
// of it counts.
bool CanvasText::isAtMaxAutoWidth() const
{
    const double p = paperPxPerMm();
    if (p <= 0)
        return false;
    return qAbs(width() - qMax(50 * p, minimumSize().width())) <= 1;
}

// Refits the box after a change of text or font. m_layoutInProgress keeps geometryChanged() from
// repainting at each step; callers repaint once afterwards. A fixed item keeps its font size but
// still has its height adjusted, unless its text is empty.
void CanvasText::updateAutoSize()
{
    if (m_layoutHeld)
        return;
    if (m_text.isEmpty() && m_itemFitType == ItemFixed)
        return;
    if (m_itemFitType == ItemFixed) {
        m_layoutInProgress = true;
        fitHeightToText();
        m_layoutInProgress = false;
        return;
    }
    ensureTextArea();
    syncTextAreaStyle();
    m_layoutInProgress = true;
    if (m_itemFitType == ItemAutoFitWidth || isAtMaxAutoWidth())
        fitWidthToText();
    else
        fitHeightToText();
    m_layoutInProgress = false;
}

void CanvasText::fitWidthToText()
{
    const QFontMetrics fm(buildFont());
    QTextDocument* doc = textDocument();
    // An empty text is measured as the placeholder, so the box stays large enough to be seen and
    // clicked.
    if (m_text.isEmpty()) {
        setItemFitType(ItemAutoFitWidth);
        const QSize s = fm.size(0, placeholderText());
        setIw(qMax(s.width() + kPadX, 60.0));
        setIh(qMax(s.height() + kPadY, 24.0));
        if (doc)
            doc->setTextWidth(qMax(width() - kPadX, 1.0));
        return;
    }
    const QSize s = fm.size(0, m_text);
    const double w = s.width() + kPadX;
    const double h = s.height() + kPadY;
    const double p = paperPxPerMm();
    setItemFitType(ItemAutoFitWidth);
    // Text wider than 50 mm stops growing and wraps: 800 pixels at 11.81 per mm are 67.7 mm, so
    // the width becomes 590.5 and the height follows the lines. The placeholder is exempt and
    // stays on its own lines.
    if (m_text != placeholderText() && p > 0 && w / p > 50) {
        setIw(qMax(50 * p, minimumSize().width()));
        fitHeightToText();
        return;
    }
    setIw(qMax(w, 60.0));
    setIh(qMax(h, 24.0));
    if (doc)
        doc->setTextWidth(qMax(width() - kPadX, 1.0));
}

void CanvasText::fitHeightToText()
{
    if (m_text.isEmpty() || width() <= 0)
        return;
    ensureTextArea();
    if (!m_editing)
        syncTextAreaStyle();
    const double minW = minimumSize().width();
    // Widening comes first, since the height below depends on where the lines wrap.
    if (minW > width())
        setIw(minW);
    double h = 0;
    if (QTextDocument* doc = textDocument()) {
        doc->setTextWidth(qMax(width() - kPadX, 1.0));
        h = doc->documentLayout()->documentSize().height();
    }
    // Without a text document, or with one that reports no height, the glyph outlines are measured
    // instead. Text that gives no outline, such as spaces, takes the height of one line.
    if (h <= 0) {
        TextLayoutParams params;
        params.text = m_text;
        params.font = buildFont();
        params.width = qMax(width() - kPadX, 1.0);
        params.lineSpacing = m_lineSpacing;
        params.alignment = m_alignment;
        const QPainterPath path = textToPath(params);
        h = path.isEmpty() ? QFontMetrics(params.font).height() : path.boundingRect().height();
    }
    setIh(qMax(double(qRound(h + kPadY)), 24.0));
}

// Ensures the area exists before the first fit, which measures with its document.
void CanvasText::onPlaced()
{
    ensureTextArea();
    updateAutoSize();
    repaint();
    emit iwChanged();
    emit ihChanged();
}

void CanvasText::paint(QPainter*) {}

void CanvasText::renderContent()
{
    // The text area and the outline image draw the text; the content
    // texture stays empty.
}

void CanvasText::setupContentNodes(QSGNode* parent)
{
    m_contentNode = parent;
}

// Renders text and outline into the cache with the same padding, font and alignment as the text
// area, so that image and area line up.
void CanvasText::renderOutlineImage()
{
    if (m_outlineWidth <= 0) {
        m_outlineCache.render(TextLayoutParams(), OutlineStyle(), QPointF());
        return;
    }
    TextLayoutParams params;
    params.text = m_text;
    params.font = buildFont();
    // The underline travels in the style instead, where it can be left out while the area draws
    // the glyphs.
    params.font.setUnderline(false);
    params.width = qMax(width() - kPadX, 1.0);
    params.height = qMax(height() - kPadY, 0.0);
    params.lineSpacing = m_lineSpacing;
    params.alignment = m_alignment;
    OutlineStyle style;
    style.outlineColor = m_outlineColor;
    style.width = m_outlineWidth;
    // While editing, or during a width gesture, the area shows the glyphs; the image then gets a
    // transparent fill so they are not drawn twice.
    const bool glyphsInArea = m_editing || m_outlineCache.outlineOnly();
    style.fillColor = glyphsInArea ? QColor(Qt::transparent) : m_color;
    style.underline = glyphsInArea ? false : m_underline;
    QPointF offset(kPadX / 2, kPadY / 2);
    if (m_textArea)
        offset += m_textArea->position();
    m_outlineCache.render(params, style, offset);
}

// Decides whether the outline image can be kept before its node is synchronised. A new image is
// rendered if the cache is dirty and neither a scale just applied nor a request to reuse the image
// speaks against it.
void CanvasText::updateContentNodes()
{
    if (!m_contentNode)
        return;
    m_outlineCache.setOutlineColor(m_outlineColor);
    m_outlineCache.setOutlineWidth(m_outlineWidth);
    m_outlineCache.setSize(width(), height());
    bool needRender = true;
    if (m_outlineCache.takeScaleApplied()) {
        needRender = false;
    } else if (m_outlineCache.scalingMode() && m_outlineCache.holdsImage()) {
        m_outlineCache.setScale(m_dragScale);
        if (!m_outlineCache.isDirty())
            needRender = false;
    } else if (m_outlineCache.reuseImage() || !m_outlineCache.isDirty()) {
        needRender = false;
    }
    if (needRender) {
        renderOutlineImage();
        // The text area's state follows the image; the GUI thread applies it.
        QMetaObject::invokeMethod(this, [this] { syncTextAreaState(); }, Qt::QueuedConnection);
    }
    // Runs without a new image too, since size or scale may have changed.
    m_outlineCache.syncNode(window(), m_contentNode);
}

void CanvasText::emitPaperAvailability()
{
    QQuickItem* p = parentItem();
    if (p && p->inherits("CanvasPaper"))
        QMetaObject::invokeMethod(p, "actionAvailabilityChanged");
}

void CanvasText::itemChange(ItemChange change, const ItemChangeData& value)
{
    CanvasItem::itemChange(change, value);
    // The area is made once the item enters a scene; on leaving one the window is null.
    if (change == ItemSceneChange && value.window)
        ensureTextArea();
}

// Left empty so that the base class's handling does not run.
void CanvasText::focusOutEvent(QFocusEvent*) {}

void CanvasText::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first because the checks below rely on the drag and the active handle it
    // sets.
    CanvasItem::mousePressEvent(event);
    if (isDragging() && activeHandle() != None) {
        if (m_editing)
            finishEdit();
        if (!m_editing)
            syncTextAreaState();
        if (activeHandle() != Move && activeHandle() != Rotate)
            beginResizeTracking();
    }
}

void CanvasText::mouseMoveEvent(QMouseEvent* event)
{
    CanvasItem::mouseMoveEvent(event);
}

void CanvasText::mouseReleaseEvent(QMouseEvent* event)
{
    const int h = activeHandle();
    // Ends the tracking while the handle can still be read, ahead of the base class's own release
    // handling.
    if (isDragging() && h != None && h != Move && h != Rotate)
        endResizeTracking();
    CanvasItem::mouseReleaseEvent(event);
}

// The same start as a mouse press on a handle, for drags begun by a call: editing ends first, so
// the drag starts from the finished text.
void CanvasText::beginHandleDrag(int handleId)
{
    if (m_editing)
        finishEdit();
    CanvasItem::beginHandleDrag(handleId);
    if (activeHandle() != None)
        beginResizeTracking();
}

void CanvasText::endHandleDrag()
{
    endResizeTracking();
    CanvasItem::endHandleDrag();
    repaint();
}

// Saves the font size and outline width that applyHandleDrag() scales from. Working from the start
// values at each move, not from the last result, keeps rounding errors from adding up.
void CanvasText::beginResizeTracking()
{
    m_dragStartFontSize = qMax(1, m_fontSize);
    m_dragStartOutlineWidth = m_outlineWidth;
    m_dragScale = 1.0;
    const int h = activeHandle();
    const bool corner = h == TopLeft || h == TopRight || h == BottomLeft || h == BottomRight;
    const bool side = h == Left || h == Right;
    const bool outlined = m_outlineWidth > 0;
    // The image has to exist before the scaling mode is switched on, since the drag stretches what
    // the cache holds.
    if (corner && outlined) {
        // The image of the text as it stands, rendered here on the CPU; its
        // node is made in the next node update.
        m_outlineCache.invalidate();
        m_outlineCache.setOutlineWidth(m_outlineWidth);
        m_outlineCache.setSize(width(), height());
        renderOutlineImage();
        update();
    }
    m_outlineCache.setGestureMode(true, corner && outlined, side);
    syncTextAreaState();
}

void CanvasText::endResizeTracking()
{
    const bool outlined = m_outlineWidth > 0;
    // Read before the next call resets the mode.
    const bool wasScaling = m_outlineCache.scalingMode();
    m_outlineCache.setGestureMode(false, false, false);
    m_dragScale = 1.0;
    if (outlined && wasScaling) {
        m_outlineCache.setOutlineWidthQuiet(m_outlineWidth);
        syncTextAreaStyle();
        syncTextAreaState();
    } else {
        m_outlineCache.setOutlineWidth(m_outlineWidth);
        if (outlined)
            m_outlineCache.invalidate();
        else
            syncTextAreaState();
        syncTextAreaStyle();
    }
    update();
}

// A side handle changes the width and lets the height follow the wrapped text. A corner scales the
// whole text and fixes its fit. Other handles go to the base class.
void CanvasText::applyHandleDrag(double dx, double dy)
{
    const int h = activeHandle();
    const GeomSnapshot& s = m_startGeometry;
    if (h == Left || h == Right) {
        setItemFitType(ItemAutoFitHeight);
        CanvasItem::applyHandleDrag(dx, dy);
        m_layoutInProgress = true;
        fitHeightToText();
        m_layoutInProgress = false;
        repaint();
        return;
    }
    if (h != TopLeft && h != TopRight && h != BottomLeft && h != BottomRight) {
        CanvasItem::applyHandleDrag(dx, dy);
        return;
    }
    setItemFitType(ItemFixed);
    const double W0 = qMax(s.width, 1.0);
    const double H0 = qMax(s.height, 1.0);
    const double F0 = qMax(1, m_dragStartFontSize > 0 ? m_dragStartFontSize : m_fontSize);
    // The narrowest box is the one reached at font size 6, with the padding left unscaled. Text
    // already at 6 or below cannot be made narrower than it was at the start.
    double minW = F0 > 6 ? (W0 - kPadX) * 6 / F0 + kPadX : W0;
    minW = qMax(minW, 15.0);
    double W = (h == BottomRight || h == TopRight) ? qMax(minW, W0 + dx) : qMax(minW, W0 - dx);
    // The font size is a whole number from 6 to 240, and the box follows it, not the pointer. From
    // width 200 and size 20, dragging 50 to the right gives 20 * 250 / 200 = 25 and a factor of
    // 1.25; dragging 52 gives 25.2, rounded to the same 25 and so the same box.
    const int F = qMax(6, qMin(240, qRound(F0 * W / W0)));
    double k = F / F0;
    if (!qIsFinite(k) || k <= 0)
        k = 1;
    // The padding stays constant, so only the text's share of the width is scaled.
    W = qMax((W0 - kPadX) * k + kPadX, minW);
    const double H = qMax(H0 * k, 24.0);
    double nx = s.x, ny = s.y;
    // The corner opposite the handle stays put. With the top left handle, x = 100 and width 200
    // growing to 250 give x = 50, and the right edge remains at 300.
    if (h == TopRight)
        ny = s.y + s.height - H;
    else if (h == BottomLeft)
        nx = s.x + s.width - W;
    else if (h == TopLeft) {
        nx = s.x + s.width - W;
        ny = s.y + s.height - H;
    }
    // Written directly, because setFontSize() would refit the box and could change the fit type in
    // the middle of the drag.
    if (m_fontSize != F) {
        m_fontSize = F;
        emit fontSizeChanged();
    }
    if (m_dragStartOutlineWidth > 0) {
        // The outline grows by the same factor from its starting width: 4 at 1.25 becomes 5, with
        // 100 as the limit.
        const double w = qBound(0.0, m_dragStartOutlineWidth * k, 100.0);
        if (!fuzzyEqual(w, m_outlineWidth)) {
            m_outlineWidth = w;
            m_outlineCache.setOutlineWidthQuiet(w);
            emit outlineWidthChanged();
        }
    }
    m_dragScale = k;
    m_outlineCache.setScale(k);
    setX(nx);
    setY(ny);
    setWidth(W);
    setHeight(H);
    // With an image to stretch, the text is not laid out again and the selection frame alone needs
    // redrawing. Otherwise each move restyles the area and renders anew.
    if (m_outlineCache.scalingMode() && m_dragStartOutlineWidth > 0 && m_outlineCache.holdsImage()) {
        syncTextAreaState();
        invalidateAdornment();
    } else {
        syncTextAreaStyle();
        m_outlineCache.markDirty();
        repaint();
    }
    // Signalled after position, size and font are all in place, so handlers of these signals read
    // a consistent box.
    emit ixChanged();
    emit iyChanged();
    emit iwChanged();
    emit ihChanged();
}

void CanvasText::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    // Calls QQuickItem directly, passing over any handling in CanvasItem; the redraws are decided
    // below.
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    const bool sized = !fuzzyEqual(newGeometry.width(), oldGeometry.width())
                       || !fuzzyEqual(newGeometry.height(), oldGeometry.height());
    const bool scaling = m_outlineCache.scalingMode() && m_outlineCache.holdsImage();
    if (sized) {
        // A stretched image needs no new wrapping, so the document is left alone until the drag
        // ends.
        if (!scaling) {
            if (QTextDocument* doc = textDocument())
                doc->setTextWidth(qMax(newGeometry.width() - kPadX, 1.0));
            syncTextAreaStyle();
        }
        if (scaling)
            invalidateAdornment();
        else if (!m_layoutInProgress)
            repaint();
    }
    if (isSelected())
        invalidateAdornment();
}
