// The layer row: construction and its parts, look, picture and name, tree
// links, visibility, open state and the reaction to its name label.
#include "layerctrlframeitem.h"

#include "itemlabel.h"
#include "klconfigmanager.h"
#include "layerctrlframe.h"
#include "layerrecords.h"
#include "layerthumbnail.h"
#include "listhold.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QtConcurrent>
#include <cmath>

using namespace layerrecords;

namespace {

constexpr int kRowHeight = 62;
constexpr int kPictureSize = 28;
const char* const kOpenIcon = ":/images/Layer_icon/open.png";
const char* const kClosedIcon = ":/images/Layer_icon/right.png";

QString eyeIcon(bool visible)
{
    return visible ? QStringLiteral(":/images/Layer_icon/display.png")
                   : QStringLiteral(":/images/Layer_icon/undisplay.png");
}

// The picture of a kind that has a fixed icon; empty otherwise.
QString kindIcon(short rowType, const ELEMENT_DATA& record)
{
    if (rowType == kGroup)
        return QStringLiteral(":/images/Layer_icon/group.png");
    if (rowType == kDistort)
        return QStringLiteral(":/images/Layer_icon/distort.svg");
    if (rowType == kMerge && record.mergeType == kAttachMerge)
        return QStringLiteral(":/images/Layer_icon/attach.png");
    if (rowType == kMerge && record.mergeType == kFlattenMerge)
        return QStringLiteral(":/images/Layer_icon/flat.png");
    return QString();
}

// Icons and pictures of the rows, loaded once (GUI thread). Kept for the
// whole run: pictures must not outlive the application's teardown.
const QIcon& cachedIcon(const QString& path)
{
    // The returned reference points into the hash, and a later insert may move the entries, so
    // callers hand it on or copy it at once. A path that cannot be loaded is kept too, as an empty
    // icon, and is not tried again.
    static auto* icons = new QHash<QString, QIcon>;
    auto it = icons->find(path);
    if (it == icons->end())
        it = icons->insert(path, QIcon(path));
    return it.value();
}

const QPixmap& cachedPixmap(const QString& path)
{
    static auto* pixmaps = new QHash<QString, QPixmap>;
    auto it = pixmaps->find(path);
    if (it == pixmaps->end())
        it = pixmaps->insert(path, QPixmap(path));
    return it.value();
}

QPixmap swatch(const QString& colour)
{
    QPixmap pixmap(25, 25);
    pixmap.fill(QColor(colour));
    return pixmap;
}

}

// Makes no child widgets. The row starts as plain state, and ensureParts() builds the button,
// labels and layout from that state later. The parent widget owns the row in Qt's sense, while
// parentItem is only the link in the layer tree.
LayerCtrlFrameItem::LayerCtrlFrameItem(QWidget* parent, LayerCtrlFrameItem* parentItem, int type)
    : QWidget(parent)
    , m_pParentItem(parentItem)
    , m_nType(type)
{
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground, true);
    setFixedHeight(kRowHeight);
    setAcceptDrops(true);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_InputMethodEnabled, true);
    m_strMimeType = QStringLiteral("application/layer-item");
    m_picture = cachedPixmap(QStringLiteral(":/images/Layer_icon/group.png"));
    // Keys and input-method text of the row.
    installEventFilter(this);
}

LayerCtrlFrameItem::~LayerCtrlFrameItem() = default;

// m_pLayout doubles as the mark that the parts exist: it is null before they are made and after
// releaseParts(). A call on a row that has its parts therefore costs nothing.
void LayerCtrlFrameItem::ensureParts()
{
    if (m_pLayout)
        return;
    // A repaint asked by a widget walks its row's siblings stacked above
    // the row, for thousands of rows in a big list. Rows with parts are the
    // ones repainted: stacked last, each walks only the few rows like it.
    // The rows never overlap, so the stacking shows nothing.
    if (parentWidget())
        raise();
    initUi();
    // Gives the parts their positions now. updateItemLayout() below reads the x of the picture and
    // the name, which would still be unset without this.
    m_pLayout->activate();
    takeUpLook();
    // updateThumbnail() left this flag when it was called without parts; the postponed request is
    // made here.
    if (m_bPictureWanted) {
        m_bPictureWanted = false;
        requestPicture();
    }
    updateItemLayout();
}

// Drops the child widgets but keeps the fields they were filled from, so ensureParts() can rebuild
// the same row. Returns false when there is nothing to drop, while the name is being edited, or
// while the focus is inside the row, since deleting the focused part would interrupt the user.
bool LayerCtrlFrameItem::releaseParts()
{
    if (!m_pLayout || m_bEditing)
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus))
        return false;
    // Deleting a layout leaves its widgets alive, so they are handled below. The layout itself
    // must go at once, because QWidget refuses a new layout while an old one is installed and
    // initUi() sets one.
    delete m_pLayout;
    m_pLayout = nullptr;
    // Later: a part may be in the middle of an event.
    for (QWidget* part : {static_cast<QWidget*>(m_pOpenBtn), static_cast<QWidget*>(m_pIconLabel),
                          static_cast<QWidget*>(m_pNameLabel), static_cast<QWidget*>(m_pOptFrame)}) {
        part->hide();
        part->deleteLater();
    }
    m_pOpenBtn = nullptr;
    m_pIconLabel = nullptr;
    m_pNameLabel = nullptr;
    m_pOptFrame = nullptr;
    // These two buttons are children of m_pOptFrame and are deleted with it. Their pointers are
    // cleared as well, because the setters test them to decide whether there is a widget to
    // update.
    m_pVisibleBtn = nullptr;
    m_pWarnBtn = nullptr;
    return true;
}

// A row in a panel asks the panel, which handles its rows together; a row without a panel has
// nobody to ask and builds its parts immediately.
void LayerCtrlFrameItem::requestParts()
{
    if (m_pLayout)
        return;
    if (m_pLayerCtrlFrame)
        m_pLayerCtrlFrame->requestRowsInView();
    else
        ensureParts();
}

// Copies the stored state into fresh widgets, so each value a setter changes while the row has no
// parts must be read here again. Call it through ensureParts(), which guards against building
// twice and does the follow-up steps.
void LayerCtrlFrameItem::initUi()
{
    m_pLayout = new QHBoxLayout();
    m_pLayout->setContentsMargins(int(m_dIndent), 0, 0, 0);
    m_pLayout->setSpacing(11);

    m_pOpenBtn = new QPushButton(this);
    m_pOpenBtn->setObjectName(QStringLiteral("LAYER_ITEM_PB"));
    m_pOpenBtn->setFixedSize(kOpenArrowSize, kOpenArrowSize);
    m_pOpenBtn->setEnabled(m_bCanOpen);
    // An arrow that cannot open anything lets mouse events through, so a press on it reaches the
    // row behind it.
    m_pOpenBtn->setAttribute(Qt::WA_TransparentForMouseEvents, !m_bCanOpen);
    if (!m_openIcon.isEmpty())
        m_pOpenBtn->setIcon(cachedIcon(m_openIcon));
    connect(m_pOpenBtn, &QPushButton::clicked, this, &LayerCtrlFrameItem::slot_openClicked);

    m_pIconLabel = new QLabel(this);
    m_pIconLabel->setFixedSize(kPictureSize, kPictureSize);
    m_pIconLabel->setPixmap(picture());

    m_pNameLabel = new ItemLabel(QString(), m_nType, this);
    m_pNameLabel->setStyleSheet(QStringLiteral("background: transparent;border: none;"));
    m_pNameLabel->setFixedHeight(25);
    QFont font = m_pNameLabel->font();
    font.setPixelSize(16);
    m_pNameLabel->setFont(font);
    m_pNameLabel->setName(m_labelName);
    m_pNameLabel->setEditable(m_bNameEditable);
    m_pNameLabel->setItemEnabled(m_bNameItemEnabled);
    m_pNameLabel->setEnabled(m_bNameEnabled);

    m_pLayout->addWidget(m_pOpenBtn);
    m_pLayout->addWidget(m_pIconLabel);
    m_pLayout->addWidget(m_pNameLabel);
    m_pLayout->addStretch();
    setLayout(m_pLayout);

    // Left out of the row's layout on purpose of placement: updateItemLayout() sets its geometry
    // by hand against the visible width of the list.
    m_pOptFrame = new QFrame(this);
    m_pOptFrame->setFrameShape(QFrame::NoFrame);
    // The frame's own class only: a rule without a selector would reach the
    // tooltips of its buttons too and paint them transparent.
    m_pOptFrame->setStyleSheet(QStringLiteral(".QFrame { background: transparent; border: none; }"));
    auto* optLayout = new QHBoxLayout(m_pOptFrame);
    optLayout->setSpacing(10);
    optLayout->setContentsMargins(0, 0, 10, 0);
    optLayout->addStretch();

    m_pVisibleBtn = new QPushButton(m_pOptFrame);
    m_pVisibleBtn->setObjectName(QStringLiteral("TRANSPARENT_BTN"));
    m_pVisibleBtn->setFixedSize(16, 16);
    m_pVisibleBtn->setIconSize(QSize(16, 16));
    m_pVisibleBtn->setVisible(m_bEyeShown);
    // On an element row the button is the eye that toggles visibility. On other rows the same
    // button is just a drag mark, and mouse events pass through it to the row.
    if (m_nType == ElementRow) {
        m_pVisibleBtn->setIcon(cachedIcon(eyeIcon(m_bEyeOpen)));
        m_pVisibleBtn->setToolTip(m_bEyeOpen ? tr("cut_Hide") : tr("cut_Unhide"));
        connect(m_pVisibleBtn, &QPushButton::pressed, this, &LayerCtrlFrameItem::slot_visibleClicked);
    } else {
        m_pVisibleBtn->setIcon(cachedIcon(QStringLiteral(":/images/Layer_icon/drag.png")));
        m_pVisibleBtn->setToolTip(tr("cut_Drop"));
        m_pVisibleBtn->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    }

    m_pWarnBtn = new QPushButton(m_pOptFrame);
    m_pWarnBtn->setObjectName(QStringLiteral("TRANSPARENT_BTN"));
    m_pWarnBtn->setFixedSize(16, 16);
    m_pWarnBtn->setIconSize(QSize(16, 16));
    m_pWarnBtn->setIcon(cachedIcon(QStringLiteral(":/images/Layer_icon/warn.png")));
    m_pWarnBtn->setToolTip(warnTip());
    m_pWarnBtn->setVisible(m_bWarnShown);
    if (m_nType == ElementRow)
        connect(m_pWarnBtn, &QPushButton::pressed, this, &LayerCtrlFrameItem::slot_warnClicked);
    optLayout->addWidget(m_pVisibleBtn);
    optLayout->addWidget(m_pWarnBtn);

    // The label got its name and flags before these connections, so nothing those setters may emit
    // reaches the handlers while the row is being built.
    connect(m_pNameLabel, &ItemLabel::sig_nameChange, this, &LayerCtrlFrameItem::onNameChange);
    connect(m_pNameLabel, &ItemLabel::sig_selectItem, this, &LayerCtrlFrameItem::onNameSelect);
    connect(m_pNameLabel, &ItemLabel::sig_nameHover, this, &LayerCtrlFrameItem::onNameHover);

    // The focus entering a button makes the row's shortcuts.
    for (QWidget* child : {static_cast<QWidget*>(m_pOpenBtn), static_cast<QWidget*>(m_pVisibleBtn),
                           static_cast<QWidget*>(m_pWarnBtn)})
        child->installEventFilter(this);
    // Children made after the row was shown are shown by hand.
    for (QWidget* child : {static_cast<QWidget*>(m_pOpenBtn), static_cast<QWidget*>(m_pIconLabel),
                           static_cast<QWidget*>(m_pNameLabel), static_cast<QWidget*>(m_pOptFrame)})
        child->show();
}

// Pattern shared by the setters that follow: store the value first, then pass it to the widget if
// there is one. The stored value is what initUi() uses, so a change made on a row without parts is
// not lost.
void LayerCtrlFrameItem::setEyeShown(bool shown)
{
    m_bEyeShown = shown;
    if (m_pVisibleBtn)
        m_pVisibleBtn->setVisible(shown);
}

void LayerCtrlFrameItem::setLabelName(const QString& name)
{
    m_labelName = name;
    if (m_pNameLabel)
        m_pNameLabel->setName(name);
}

void LayerCtrlFrameItem::setNameEditable(bool editable)
{
    m_bNameEditable = editable;
    if (m_pNameLabel)
        m_pNameLabel->setEditable(editable);
}

void LayerCtrlFrameItem::setNameItemEnabled(bool enabled)
{
    m_bNameItemEnabled = enabled;
    if (m_pNameLabel)
        m_pNameLabel->setItemEnabled(enabled);
}

void LayerCtrlFrameItem::setNameEnabled(bool enabled)
{
    m_bNameEnabled = enabled;
    if (m_pNameLabel)
        m_pNameLabel->setEnabled(enabled);
}

void LayerCtrlFrameItem::setOpenIcon(const QString& path)
{
    m_openIcon = path;
    // An empty path clears the icon, which is how setElementType() marks a row that cannot be
    // opened.
    if (m_pOpenBtn)
        m_pOpenBtn->setIcon(path.isEmpty() ? QIcon() : cachedIcon(path));
}

// --- state properties ---------------------------------------------------------------------------

void LayerCtrlFrameItem::repolish()
{
    // Polishing is costly in long lists. A panel's row out of view is only marked stale and the
    // panel is asked for a pass; other rows take the new look at once. Several changes before that
    // pass end in a single polish.
    m_bLookStale = true;
    if (m_pLayerCtrlFrame && !isInView())
        m_pLayerCtrlFrame->requestRowsInView();
    else
        takeUpLook();
}

void LayerCtrlFrameItem::takeUpLook()
{
    // Returns early when nothing has changed since the last polish, so it can be called freely.
    if (!m_bLookStale)
        return;
    polishLook();
    update();
}

bool LayerCtrlFrameItem::isInView() const
{
    // The row lies in its list's frame, which the scroll area moves over
    // its viewport.
    const QWidget* frame = parentWidget();
    const QWidget* viewport = frame ? frame->parentWidget() : nullptr;
    // A hidden row, or one without a frame inside a viewport, counts as out of view.
    if (!viewport || !isVisible())
        return false;
    // Adding the frame's position turns the row's place in the frame into viewport coordinates. A
    // row at y 620 in a frame scrolled to -600 covers 20 to 82 and is in view.
    return geometry().translated(frame->pos()).intersects(viewport->rect());
}

void LayerCtrlFrameItem::polishLook()
{
    m_bLookStale = false;
    // Unpolishing first makes the style evaluate its rules for the row afresh; rules that depend
    // on properties are not re-evaluated by a plain repaint.
    style()->unpolish(this);
    style()->polish(this);
}

// Stores the mark without touching the look, so the caller follows with repolish(). The marks used
// here are "true" for the selected row, "child_true" for rows below it and "false" for the rest.
void LayerCtrlFrameItem::setChecked(const QString& value)
{
    m_checkedMark = value;
}

void LayerCtrlFrameItem::setHover(const QString& value)
{
    m_hoverMark = value;
}

void LayerCtrlFrameItem::selectRow(const QString& hover)
{
    // The row's own mark is set before its children are handled, because setChildrenChecked()
    // reads it to decide whether to show the eye button. One repolish() at the end then covers
    // both marks.
    setChecked(QStringLiteral("true"));
    setHover(hover);
    setChildrenChecked(QStringLiteral("child_true"));
    repolish();
}

// A direct child of a flattened row reports its parent's id, so clicking the child selects the
// flattened row as a whole. Only the immediate parent is looked at.
QString LayerCtrlFrameItem::selectionId() const
{
    if (m_pParentItem && isFlatten(m_pParentItem->elementData()))
        return m_pParentItem->itemId();
    return m_strId;
}

bool LayerCtrlFrameItem::isPrintThenCutRow() const
{
    return m_nType == ElementRow && m_elementType == kPath && m_elementData.mergeType == kFlattenMerge;
}

// --- identity, record, picture, name ------------------------------------------------------------

void LayerCtrlFrameItem::setItemName(const QString& name)
{
    // m_strName keeps the row's own name, while the label may show another text, for instance the
    // one updateElement() takes from the record. An empty rename falls back to m_strName.
    m_strName = name;
    setLabelName(name);
}

// On an element row the answer for a merge depends on the record's merge type, so the record
// should be in place before this call. Groups and distorts can be opened on both kinds of row;
// merges only on element rows, and not with merge type 1 or 8.
void LayerCtrlFrameItem::setElementType(short type)
{
    m_elementType = type;
    bool open = false;
    if (m_nType == ElementRow)
        open = type == kGroup || type == kDistort
               || (type == kMerge && m_elementData.mergeType != 1 && m_elementData.mergeType != 8);
    else
        open = type == kGroup || type == kDistort;
    m_bCanOpen = open;
    if (m_pOpenBtn) {
        m_pOpenBtn->setEnabled(open);
        m_pOpenBtn->setAttribute(Qt::WA_TransparentForMouseEvents, !open);
    }
    setOpenIcon(open ? QString::fromLatin1(kOpenIcon) : QString());
}

void LayerCtrlFrameItem::setLevel(int level)
{
    m_nLevel = level;
    m_nDropLevel = level;
    // Each level moves the row 32 pixels to the right: level 0 gives 16, level 2 gives 80. The
    // value is stored because initUi() takes the left margin from it.
    m_dIndent = 16 + 32 * level;
    if (m_pLayout)
        m_pLayout->setContentsMargins(int(m_dIndent), 0, 0, 0);
}

void LayerCtrlFrameItem::setElementData(const STRUCT_ELEMENT_DATA& data)
{
    m_elementData = data;
    // Only element rows take their visibility from the record; other rows keep the value they
    // have.
    if (m_nType == ElementRow) {
        m_bVisible = !layerrecords::isHidden(data);
        setNameItemEnabled(m_bVisible);
    }
    updateThumbnail();
}

void LayerCtrlFrameItem::updateElement(const STRUCT_ELEMENT_DATA& data)
{
    // A colour row has no picture of its own: its name is the colour, which fills the swatch. The
    // record is not stored in this case.
    if (m_nType == ColourRow) {
        setItemPixmap(swatch(m_strName));
        return;
    }
    // Must come before the name is chosen, since isPrintThenCutRow() reads the merge type from the
    // stored record.
    m_elementData = data;
    const QString icon = kindIcon(m_elementType, data);
    if (!icon.isEmpty())
        setItemPixmap(cachedPixmap(icon));
    else
        updateThumbnail();

    QString name;
    if (isPrintThenCutRow()) {
        name = tr("cut_PrintThenCut");
        setNameEditable(false);
    } else if (data.type == kText) {
        // A text without a name attribute shows the first character of the row's name, so a row
        // named "Hello" is labelled "H".
        name = attr(data, "name");
        if (name.isEmpty())
            name = m_strName.left(1);
    } else {
        name = attr(data, "name");
    }
    setLabelName(QString::fromUtf8(name.toUtf8()));
}

void LayerCtrlFrameItem::updateKindAndName()
{
    // A record without attributes is treated as a colour, with the row's name as the colour value.
    if (m_elementData.attributes.isEmpty()) {
        setItemPixmap(swatch(m_strName));
        return;
    }
    // Works from the record already held and starts no thumbnail, so a kind without a fixed icon
    // keeps its present picture.
    const QString icon = kindIcon(m_elementType, m_elementData);
    if (!icon.isEmpty())
        setItemPixmap(cachedPixmap(icon));

    QString name;
    if (isPrintThenCutRow()) {
        name = tr("cut_PrintThenCut");
        setNameEditable(false);
    } else if (m_elementData.type == kText) {
        name = attr(m_elementData, "name");
        if (name.isEmpty())
            name = m_strName.left(1);
    } else {
        name = attr(m_elementData, "name");
    }
    setLabelName(QString::fromUtf8(name.toUtf8()));
    // Brings the eye, the name's enabled state and the placement in line with the visibility the
    // row already has.
    applyVisible(m_bVisible);
}

void LayerCtrlFrameItem::updateThumbnail()
{
    // Raised even when the request is postponed, so a rendering already running for the old record
    // is recognised as outdated when it ends.
    ++m_thumbnailGeneration;
    // A row out of view asks for its picture when it comes into view.
    if (!m_pLayout) {
        m_bPictureWanted = true;
        return;
    }
    requestPicture();
}

void LayerCtrlFrameItem::requestPicture()
{
    const quint64 generation = m_thumbnailGeneration;
    // Image rows are scaled right here and need no worker thread; the source image is preferred
    // and the other is the fallback. If both are null, the present picture stays.
    if (m_elementData.type == kImage) {
        const QImage& image = m_elementData.sourceImage.isNull() ? m_elementData.image : m_elementData.sourceImage;
        if (!image.isNull())
            setItemPixmap(QPixmap::fromImage(image).scaled(QSize(kPictureSize, kPictureSize), Qt::KeepAspectRatio,
                                                           Qt::SmoothTransformation));
        return;
    }
    // The watcher is a child of the row and goes away with it; otherwise it deletes itself once
    // finished.
    auto* watcher = new QFutureWatcher<QImage>(this);
    QPointer<LayerCtrlFrameItem> row(this);
    connect(watcher, &QFutureWatcherBase::finished, watcher, &QObject::deleteLater);
    // The generation is captured by value for the comparison below. If requests 4 and 5 overlap
    // and 4 ends last, its number no longer matches and its image is dropped instead of replacing
    // the newer one.
    connect(watcher, &QFutureWatcherBase::finished, this, [row, watcher, generation] {
        // Only the newest request may change the picture.
        if (!row || generation != row->m_thumbnailGeneration)
            return;
        const QImage image = watcher->result();
        if (!image.isNull())
            row->setItemPixmap(QPixmap::fromImage(image));
    });
    // Set after both connections, so a rendering that ends quickly cannot finish unnoticed. The
    // rendering runs in the thread pool, while the slot above runs in the row's own thread, where
    // a QPixmap may be made.
    watcher->setFuture(
        QtConcurrent::run(layerthumbnail::renderLayerThumbnailImage, layerthumbnail::withOwnPaths(m_elementData), m_strId));
}

QPixmap LayerCtrlFrameItem::picture() const
{
    if (m_pictureMaker) {
        // The maker runs at most once, on first need, and its result is kept. It is taken out of
        // the field before the call, so asking for the picture from inside the maker does not
        // start it again.
        const PictureMaker maker = m_pictureMaker;
        m_pictureMaker = nullptr;
        m_picture = maker(*this);
    }
    return m_picture;
}

void LayerCtrlFrameItem::setItemPixmap(const QPixmap& pixmap)
{
    // An explicit picture wins over a pending maker, which would otherwise replace it at the next
    // picture() call.
    m_pictureMaker = nullptr;
    m_picture = pixmap;
    if (m_pIconLabel)
        m_pIconLabel->setPixmap(pixmap);
}

// Returns a used row to its starting state under a new parent item. Id, name, type, level and
// record are not touched here, so the caller has to supply those of the new element.
void LayerCtrlFrameItem::resetForReuse(LayerCtrlFrameItem* parentItem)
{
    m_pParentItem = parentItem;
    m_childItems.clear();
    m_bDragStart = false;
    m_bPressed = false;
    if (m_bShowDropLine)
        update();
    m_bShowDropLine = false;
    m_bDropTop = false;
    m_dropLineColor = Qt::black;
    m_bOpen = true;
    m_pictureMaker = nullptr;
    // Polishing is skipped for rows that were neither selected nor hovered.
    if (m_checkedMark != QLatin1String("false")
        || m_hoverMark != QLatin1String("false")) {
        setChecked(QStringLiteral("false"));
        setHover(QStringLiteral("false"));
        repolish();
    }
    m_warnTypes.clear();
    m_warnRect = QRectF();
    setWarnVisible(false);
    setNameEditable(true);
    // Comes after the marks are cleared, because applyVisible() keeps the eye button shown on a
    // row that is still marked as hovered or selected.
    applyVisible(true);
}

// --- tree links ---------------------------------------------------------------------------------

void LayerCtrlFrameItem::setParentItem(LayerCtrlFrameItem* item)
{
    // Sets only the link upwards; the parent's list of children is not changed.
    m_pParentItem = item;
    if (isPrintThenCutRow())
        setEyeShown(false);
    updateItemLayout();
}

LayerCtrlFrameItem* LayerCtrlFrameItem::rootItem()
{
    LayerCtrlFrameItem* item = this;
    // The depth limit also ends the walk if the links ever form a loop.
    for (int depth = 0; item->m_pParentItem && depth < kMaxDepth; ++depth)
        item = item->m_pParentItem;
    return item;
}

// Each stack entry holds a row and the index of its next child. For children A and B, where A has
// the child A1, the result is A, A1, B. Null entries are passed on in the list, so callers test
// each item. The row itself is not included.
QList<LayerCtrlFrameItem*> LayerCtrlFrameItem::allChildItems() const
{
    QList<LayerCtrlFrameItem*> out;
    QList<std::pair<const LayerCtrlFrameItem*, int>> stack{{this, 0}};
    // Depth first, each row before its children, without recursion.
    while (!stack.isEmpty()) {
        const auto [item, next] = stack.takeLast();
        if (next >= item->m_childItems.size())
            continue;
        stack.append({item, next + 1});
        LayerCtrlFrameItem* child = item->m_childItems.at(next);
        out << child;
        if (child)
            stack.append({child, 0});
    }
    return out;
}

QStringList LayerCtrlFrameItem::allChildIds() const
{
    QStringList ids;
    for (LayerCtrlFrameItem* item : allChildItems()) {
        if (item)
            ids << item->itemId();
    }
    return ids;
}

// Compares ids rather than pointers, so another row object with the same id counts as contained. A
// row does not contain itself unless a descendant shares its id.
bool LayerCtrlFrameItem::containsItem(const LayerCtrlFrameItem* item) const
{
    if (!item)
        return false;
    for (LayerCtrlFrameItem* child : allChildItems()) {
        if (child && child->itemId() == item->itemId())
            return true;
    }
    return false;
}

void LayerCtrlFrameItem::setChildrenChecked(const QString& value)
{
    // Reads the row's own mark, so that has to be set before the call; a selected row, or one
    // below it, then shows its eye button unless its name is being edited.
    const QString own = m_checkedMark;
    if ((own == QLatin1String("true") || own == QLatin1String("child_true")) && !m_bEditing)
        setEyeShown(true);
    // Rows deeper than a walk follows are left as they are.
    if (m_nLevel < kMaxDepth) {
        for (LayerCtrlFrameItem* child : m_childItems) {
            if (!child)
                continue;
            // A row's own hover changes are polished as they happen.
            if (child->m_checkedMark != value) {
                child->setChecked(value);
                child->repolish();
            }
            // Goes deeper even when the child's own mark was already right, since rows further
            // down may still differ. The child's mark is set by now, as its own call expects.
            if (child->childCount() > 0)
                child->setChildrenChecked(value);
        }
    }
    updateItemLayout();
}

// --- visibility ---------------------------------------------------------------------------------

void LayerCtrlFrameItem::setEyeIcon(bool visible)
{
    // Remembered for initUi(), which picks the icon and tooltip from it when the button is made
    // later.
    m_bEyeOpen = visible;
    if (!m_pVisibleBtn)
        return;
    m_pVisibleBtn->setIcon(cachedIcon(eyeIcon(visible)));
    m_pVisibleBtn->setToolTip(visible ? tr("cut_Hide") : tr("cut_Unhide"));
}

// On an element row the eye works as a sign: a hidden row keeps its crossed eye on display, while
// a visible one shows the button only when hovered or selected. A colour row shows its drag mark
// exactly while it is visible.
void LayerCtrlFrameItem::applyVisible(bool visible)
{
    m_bVisible = visible;
    if (m_nType == ColourRow) {
        setEyeShown(visible);
    } else {
        setEyeIcon(visible);
        setEyeShown(!visible);
        const QString checked = m_checkedMark;
        if ((m_hoverMark == QLatin1String("true") || checked == QLatin1String("true")
             || checked == QLatin1String("child_true"))
            && !m_bEditing)
            setEyeShown(true);
        setNameItemEnabled(visible);
    }
    // Placed after both branches because it overrides them: a print-then-cut row has no eye button
    // in any state.
    if (isPrintThenCutRow())
        setEyeShown(false);
    setNameEnabled(visible);
    updateItemLayout();
}

// The recursion moves "from" down the tree but stays on this object. Each descendant is set
// through applyVisible(), while the lines before the loop repeat the same values for this row at
// each level.
void LayerCtrlFrameItem::setTreeVisible(LayerCtrlFrameItem* from, bool visible, int depth)
{
    m_bVisible = visible;
    if (!m_bEditing)
        setEyeShown(true);
    if (m_nType == ElementRow) {
        setEyeIcon(visible);
        if (isPrintThenCutRow())
            setEyeShown(false);
        setNameItemEnabled(visible);
    }
    setNameEnabled(visible);
    if (depth < kMaxDepth) {
        for (LayerCtrlFrameItem* child : from->childItems()) {
            if (!child)
                continue;
            child->applyVisible(visible);
            if (child->childCount() > 0)
                setTreeVisible(child, visible, depth + 1);
        }
    }
    updateItemLayout();
}

void LayerCtrlFrameItem::setFrameLinks(LayerRowLinks links)
{
    // Once the row is linked, its kind of connection is fixed; later calls change nothing.
    if (!m_bLinked)
        m_frameLinks = links;
}

// Connects the row to its panel on first need instead of at creation. Methods that emit to the
// panel call this just beforehand, otherwise the first signal would be lost.
void LayerCtrlFrameItem::linkToFrame()
{
    if (m_bLinked || m_frameLinks == LayerRowLinks::None || !m_pLayerCtrlFrame)
        return;
    // Set before linkRow(), so a nested call cannot connect the row twice, which would deliver
    // each signal twice.
    m_bLinked = true;
    m_pLayerCtrlFrame->linkRow(this, m_frameLinks);
}

void LayerCtrlFrameItem::setItemVisible(bool visible)
{
    m_bVisible = visible;
    // Changes the whole subtree without emitting a signal, unlike slot_visibleClicked(), which
    // reports the user's change.
    setTreeVisible(this, visible);
    setNameEnabled(visible);
    setNameItemEnabled(visible);
}

void LayerCtrlFrameItem::slot_visibleClicked()
{
    m_bVisible = !m_bVisible;
    setTreeVisible(this, m_bVisible);
    setNameItemEnabled(m_bVisible);
    setHover(QStringLiteral("true"));
    repolish();
    // The link must exist before the signal below, as this click may be the row's first contact
    // with the panel.
    linkToFrame();
    emit sig_itemVisible(m_strId, m_bVisible);
}

// --- open state ---------------------------------------------------------------------------------

void LayerCtrlFrameItem::toggleOpen()
{
    m_bOpen = !m_bOpen;
    setOpenIcon(QString::fromLatin1(m_bOpen ? kOpenIcon : kClosedIcon));
    const QList<LayerCtrlFrameItem*> children = allChildItems();
    // Lives until the method returns and so spans the whole loop. It gets the list widget only
    // when more than kManyRows rows change, and null for fewer.
    const ListHold hold(children.size() > ListHold::kManyRows ? parentWidget() : nullptr);
    for (LayerCtrlFrameItem* child : children) {
        if (child)
            child->setVisible(m_bOpen);
    }
}

void LayerCtrlFrameItem::slot_openClicked()
{
    toggleOpen();
    linkToFrame();
    emit sig_openChange(m_strId, m_bOpen);
    // Using the arrow also selects the row, but an already selected row is not reported again.
    if (m_checkedMark != QLatin1String("true")) {
        selectRow(QStringLiteral("false"));
        emit signalOnClickedItem(this, selectionId(), QStringLiteral("true"), m_nType, false, false);
    }
}

void LayerCtrlFrameItem::startRename()
{
    // The name label does not exist on a row without parts, and startEdit() below needs it.
    ensureParts();
    initShortcuts();
    m_pNameLabel->startEdit();
}

// --- button frame -------------------------------------------------------------------------------

void LayerCtrlFrameItem::setOptionOffset(int offset)
{
    m_nOptOffset = offset;
    updateItemLayout();
}

void LayerCtrlFrameItem::updateItemLayout()
{
    // A row without parts has nothing to place; its parts are placed when made.
    if (!m_pLayout)
        return;
    m_pOptFrame->resize(m_pOptFrame->sizeHint());
    QWidget* outer = parentWidget();
    // Climbs from the list's frame past the viewport to the scroll area. Its width is used because
    // the row itself may be wider than what is visible, which would push the buttons out of sight.
    for (int step = 0; outer && step < 2; ++step)
        outer = outer->parentWidget();
    const int outerWidth = outer ? outer->width() : width();
    // With an outer width of 400, no offset and a button frame 60 wide, x is 400 - 60 - 20 = 320.
    // A name starting at 150 then gets 170 pixels.
    const int x = outerWidth + m_nOptOffset - m_pOptFrame->width() - 20;
    m_pOptFrame->setGeometry(x, 0, m_pOptFrame->width(), height());

    const bool buttonsShown = m_bEyeShown || m_bWarnShown;
    if (!buttonsShown) {
        m_pIconLabel->show();
        // Without buttons the name may use the rest of the row, less a gap of 50. In a row 400
        // wide with the picture at 60 that is 400 - (60 + 28 + 50) = 262. The lower bound of 0
        // keeps very narrow rows from giving a negative width.
        m_pNameLabel->setFixedWidth(std::max(0, width() - (m_pIconLabel->x() + m_pIconLabel->width() + 50)));
        m_pNameLabel->show();
        return;
    }
    // On a deeply indented row the buttons may start left of the name. The name is then hidden, as
    // its width would be negative, and the picture follows once the buttons reach it too.
    if (x < m_pNameLabel->x()) {
        m_pNameLabel->hide();
    } else {
        m_pNameLabel->setFixedWidth(x - m_pNameLabel->x());
        m_pNameLabel->show();
    }
    m_pIconLabel->setVisible(x >= m_pIconLabel->x());
}

void LayerCtrlFrameItem::setWarnVisible(bool visible)
{
    m_bWarnShown = visible;
    if (m_pWarnBtn)
        m_pWarnBtn->setVisible(visible);
}

bool LayerCtrlFrameItem::isWarnVisible() const
{
    return m_bWarnShown;
}

void LayerCtrlFrameItem::setWarnRect(const QRectF& rect)
{
    // Most rows carry no box; a zero size needs no rounding through text.
    if (rect.width() == 0 && rect.height() == 0 && !std::signbit(rect.width()) && !std::signbit(rect.height())) {
        // A negative zero does not take this short way and is handled by the rounding below.
        m_warnRect = QRectF(rect.topLeft(), QSizeF(0, 0));
        updateWarnTip();
        return;
    }
    // Rounds the size to two decimals, so a width of 12.3456 becomes 12.35; the position is kept
    // as given.
    const double w = QString::number(rect.width(), 'f', 2).toDouble();
    const double h = QString::number(rect.height(), 'f', 2).toDouble();
    m_warnRect = QRectF(rect.topLeft(), QSizeF(w, h));
    updateWarnTip();
}

void LayerCtrlFrameItem::refreshWarnState()
{
    m_elementData.cutTypeSupported = checkMachineSupport();
    m_elementData.oversizeCutType = checkSizeWarning();
    // allChildItems() already covers all levels, so the checks are written straight into each
    // descendant's record without recursion. Only the records change here; the warning buttons are
    // left as they are.
    for (LayerCtrlFrameItem* child : allChildItems()) {
        if (!child)
            continue;
        child->m_elementData.cutTypeSupported = child->checkMachineSupport();
        child->m_elementData.oversizeCutType = child->checkSizeWarning();
    }
}

// --- the name label -----------------------------------------------------------------------------

void LayerCtrlFrameItem::onNameChange(const QString& name)
{
    m_bEditing = false;
    // An empty name is refused: the label goes back to the last accepted name and nothing is
    // emitted.
    if (name.isEmpty()) {
        setLabelName(m_strName);
        return;
    }
    m_strName = name;
    // Stored directly instead of through setLabelName(), because the change comes from the label
    // itself.
    m_labelName = name;
    m_elementData.attributes.insert(QStringLiteral("name"), name);
    linkToFrame();
    emit sig_updateLayer({m_strId.toStdWString()}, std::wstring(L"name"), name.toStdWString(), true);
    emit sig_updateLayerName(m_strId);
    if (Kalvo::KLConfigManager::instance()->isDesignToolModel() && m_elementData.mergeType == -1
        && name.contains(QLatin1Char('-')))
        emit sig_changeLayerName(name, m_elementData);
}

void LayerCtrlFrameItem::onNameSelect(bool bCtrl, bool bShift)
{
    // Set before selectRow(), so that marking the row does not bring up the eye button beside the
    // text being edited. It also keeps releaseParts() from removing the label until onNameChange()
    // clears it.
    m_bEditing = true;
    initShortcuts();
    selectRow(QStringLiteral("false"));
    linkToFrame();
    emit signalOnClickedItem(this, m_strId, QStringLiteral("true"), m_nType, bCtrl, bShift);
}

void LayerCtrlFrameItem::onNameHover()
{
    if (m_nType == ElementRow) {
        if (!m_bEditing)
            setEyeShown(true);
        if (isPrintThenCutRow())
            setEyeShown(false);
    }
    // Only an unselected row takes the hover mark, so a selected row keeps its own look.
    if (m_checkedMark == QLatin1String("false"))
        setHover(QStringLiteral("true"));
    repolish();
    updateItemLayout();
}

void LayerCtrlFrameItem::resizeEvent(QResizeEvent* event)
{
    updateItemLayout();
    QWidget::resizeEvent(event);
}

bool LayerCtrlFrameItem::event(QEvent* event)
{
    // Styling thousands of rows as they are first shown would be slow. The base handler is skipped
    // for a panel's row without parts, and the stale flag lets takeUpLook() do the work later.
    if (event->type() == QEvent::Polish && m_pLayerCtrlFrame && !m_pLayout) {
        // A panel's row is first polished when it comes near the view;
        // until then it paints nothing of its own.
        m_bLookStale = true;
        // Normally set by the base handler; done by hand here because that handler is not reached.
        setAttribute(Qt::WA_WState_Polished);
        return true;
    }
    return QWidget::event(event);
}

void LayerCtrlFrameItem::showEvent(QShowEvent* event)
{
    requestParts();
    // requestParts() does nothing for a row that has its parts, so a stale look needs a request of
    // its own.
    if (m_bLookStale && m_pLayerCtrlFrame)
        m_pLayerCtrlFrame->requestRowsInView();
    updateItemLayout();
    QWidget::showEvent(event);
}

void LayerCtrlFrameItem::moveEvent(QMoveEvent* event)
{
    // A move within the list may bring a row without parts into view.
    requestParts();
    QWidget::moveEvent(event);
}
