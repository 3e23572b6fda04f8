/*
 * Builds the floating frame of hidden elements, draws a preview for each row and reports which
 * rows the user wants back. addElementItem stores the element in m_itemMap under its index and
 * adds a button to both the flow layout and m_itemButtons; takeButton undoes all three, so these
 * must change together. Checked buttons are the only selection state: onItemClicked derives the
 * Unhide button from them, onUnhide collects them, and hideEvent clears them. Nothing here shows
 * the frame; updateSize tells the listener by signal whether rows exist and hides the frame itself
 * when none are left.
 */
#include "makehideelementlistframe.h"

#include "klflowlayout.h"
#include "makerecordutil.h"
#include "makeresources.h"
#include "disconnectchildren.h"
#include "softshadow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using Kalvo::KLFlowLayout;

namespace {

const int kPreviewSide = 140;

QString attribute(const PATH_INFO& entry, const char* key)
{
    return entry.elementData.attributes.value(QLatin1String(key));
}

// Pen and brush of a preview entry by its cut type.
void choosePenAndBrush(const PATH_INFO& entry, float scale, QPen& pen, QBrush& brush)
{
    // Starts from the entry's own pen and brush; the branches below change only what differs, so
    // whatever a branch leaves alone is drawn as the entry defines it.
    pen = entry.pen;
    brush = entry.brush;
    const QString& type = entry.cutType;
    if (type == QLatin1String("_ct_hb") || type == QLatin1String("_ct_vav")) {
        // The outlines are mapped before drawing and the painter does not scale them, so the pen
        // width has to be scaled here. The int cast cuts the fraction: width 3 at scale 0.5
        // becomes 1, and width 1 becomes 0, which Qt draws as a line one pixel wide.
        pen.setWidth(int(pen.width() * scale));
        brush = Qt::NoBrush;
    } else if (type == QLatin1String("_ct_ck") || type == QLatin1String("_ct_yw")) {
        pen.setColor(QColor(QStringLiteral("#000000")));
        brush = Qt::NoBrush;
    } else if (type == QLatin1String("_ct_yd")) {
        pen = QPen(QColor(QStringLiteral("#0078D6")));
        brush = Qt::NoBrush;
    } else if (type == QLatin1String("_ct_pc")) {
        if (entry.elementData.usesSvgFont) {
            pen.setColor(QColor(attribute(entry, "fill")));
            pen.setWidth(1);
            brush = Qt::NoBrush;
        } else if (entry.preCutType == QLatin1String("_ct_yd")) {
            pen = Qt::NoPen;
            // Changes the colour only. The brush style still comes from the entry, so an entry
            // without a fill pattern stays unfilled.
            brush.setColor(QColor(QStringLiteral("#494949")));
        } else if (entry.preCutType == QLatin1String("_ct_hb")) {
            // Uses the floating width, so a stroke-width of 3 at scale 0.5 stays 1.5 here instead
            // of being cut to 1.
            pen.setWidthF(attribute(entry, "stroke-width").toFloat() * scale);
            pen.setColor(QColor(attribute(entry, "stroke")));
            brush = Qt::NoBrush;
        } else {
            pen = Qt::NoPen;
        }
    } else if (type == QLatin1String("_ct_ax") || type == QLatin1String("_ct_dk")) {
        pen.setColor(QColor(QStringLiteral("#000000")));
        brush = Qt::NoBrush;
    } else {
        pen.setColor(QColor(QStringLiteral("#000000")));
    }
}

// Maps an entry's drawn outlines (its children for a flatten merge).
void mapEntry(PATH_INFO& entry, const QTransform& transform)
{
    // The path of the merge entry itself stays unmapped; for such an entry the preview draws the
    // children's paths.
    if (isFlattenMerge(entry)) {
        for (PATH_INFO& child : entry.childList)
            child.path = transform.map(child.path);
    } else {
        entry.path = transform.map(entry.path);
    }
}

bool usable(double length)
{
    // The finite test also rejects NaN and infinity, which a broken outline can give as its width
    // or height.
    return std::isfinite(length) && length > 0.0;
}

}

MakeHideElementListFrame::MakeHideElementListFrame(QWidget* parent)
    : QFrame(parent)
{
    ensureMakeResources();
    setFixedSize(505, 338);
    setObjectName(QStringLiteral("MAKE_HIDE_FRAME"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(20);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    auto* title = new QLabel(tr("cut_HideMaterial"), this);
    QFont titleFont = title->font();
    titleFont.setPixelSize(20);
    titleFont.setBold(true);
    title->setFont(titleFont);
    titleRow->addWidget(title);
    titleRow->addStretch();
    m_pClosePb = new QPushButton(this);
    m_pClosePb->setFixedSize(30, 30);
    m_pClosePb->setStyleSheet(QStringLiteral("QPushButton{background-color:none;border:none;}"));
    m_pClosePb->setIcon(QIcon(QStringLiteral(":/images/Make_icon/close_tip.png")));
    m_pClosePb->setIconSize(m_pClosePb->size());
    // Closing only hides the frame, so the rows are kept for the next time it is shown.
    connect(m_pClosePb, &QPushButton::clicked, this, &QWidget::hide);
    titleRow->addWidget(m_pClosePb);
    layout->addLayout(titleRow);

    auto* listColumn = new QVBoxLayout;
    listColumn->setContentsMargins(0, 0, 0, 0);
    listColumn->setSpacing(16);
    auto* hint = new QLabel(tr("cut_SelectHideMaterial"), this);
    hint->setAlignment(Qt::AlignLeft);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("background-color:none;border:none;font-size:16px;color:#9E9E9E;"));
    listColumn->addWidget(hint, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* rows = new QFrame(scroll);
    rows->setObjectName(QStringLiteral("MAKE_HIDE_FRAME"));
    m_pFlowLayout = new KLFlowLayout(rows, 0, 16, 16);
    scroll->setWidget(rows);
    listColumn->addWidget(scroll, 1);
    layout->addLayout(listColumn);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    m_pUnhidePb = new QPushButton(tr("cut_Unhide"), this);
    m_pUnhidePb->setObjectName(QStringLiteral("SECOND_BTN"));
    m_pUnhidePb->setFixedHeight(40);
    m_pUnhidePb->setMinimumWidth(112);
    m_pUnhidePb->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pUnhidePb->setStyleSheet(QStringLiteral("padding: 0px 12px;"));
    m_pUnhidePb->setEnabled(false);
    connect(m_pUnhidePb, &QPushButton::clicked, this, &MakeHideElementListFrame::onUnhide);
    buttonRow->addWidget(m_pUnhidePb);
    layout->addLayout(buttonRow);

    addSoftShadow(this);

    // The now pointer is null when no widget of the application has the focus, for example after a
    // switch to another program, and the list then stays open. The frame is compared separately
    // because findChildren does not return the object it is called on.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && now != this && !isChildWidget(now))
            hide();
    });
}

// Hiding the list while it goes moves the focus.
MakeHideElementListFrame::~MakeHideElementListFrame()
{
    // The base class deletes the child widgets after this body, when m_itemButtons and m_itemMap
    // are already destroyed. A slot of this class that ran then would work on dead members, so the
    // connections have to be dealt with here.
    disconnectChildren(this);
}

void MakeHideElementListFrame::setElementList(QList<ELEMENT_INFO> list)
{
    m_itemMap.clear();
    clearList();
    for (const ELEMENT_INFO& info : qAsConst(list)) {
        // Visible elements are skipped, so callers can pass the complete element list of a mat.
        if (!info.isVisible)
            addElementItem(info);
    }
}

QPixmap MakeHideElementListFrame::previewPixmap(ELEMENT_INFO info)
{
    QPixmap pixmap(kPreviewSide, kPreviewSide);
    // A new QPixmap has undefined content, so it must be filled before painting; alpha 0 lets the
    // button's background show through.
    pixmap.fill(QColor(255, 255, 255, 0));
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    QRectF bounds = info.path.boundingRect();
    // A straight line has no extent across its direction. The extra 10 units on both sides give
    // the box some thickness, so a box of 200 by 0 with lineKind 2 becomes 200 by 20.
    if (info.elementData.lineKind == 2)
        bounds.adjust(0, -10, 0, 10);
    else if (info.elementData.lineKind == 1)
        bounds.adjust(-10, 0, 10, 0);
    const double w = bounds.width();
    const double h = bounds.height();
    // An outline with no extent (or none that can be measured) keeps scale 1
    // and is only centred.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    // One usable side is enough, because the longer side sets the scale for both axes and keeps
    // the proportions. A box of 280 by 70 gets 140 / 280 = 0.5 and fills 140 by 35 pixels. The
    // last branch is reached when the sides are equal, or when one is NaN and all comparisons
    // fail; the finite test further down then puts the scale back to 1.
    if (usable(w) || usable(h)) {
        if (w > h) {
            scaleX = scaleY = float(kPreviewSide / w);
        } else if (h > w) {
            scaleX = scaleY = float(kPreviewSide / h);
        } else {
            scaleX = float(kPreviewSide / w);
            scaleY = float(kPreviewSide / h);
        }
    }
    if (!std::isfinite(scaleX) || !std::isfinite(scaleY))
        scaleX = scaleY = 1.0f;
    const QPointF origin = std::isfinite(bounds.x()) && std::isfinite(bounds.y()) ? bounds.topLeft() : QPointF();
    QTransform fit;
    // QTransform applies the call made last to a point first: the box's corner moves to zero, is
    // scaled there, and moves back. The top left corner therefore keeps its place, and swapping
    // the calls would shift the drawing.
    fit.translate(origin.x(), origin.y());
    fit.scale(scaleX, scaleY);
    fit.translate(-origin.x(), -origin.y());
    info.path = fit.map(info.path);
    for (PATH_INFO& entry : info.pathList)
        mapEntry(entry, fit);

    const QPointF centre = fit.mapRect(bounds).center();
    QTransform centring;
    // With the box of 280 by 70 at (20, 30), the scaled box has its centre at (90, 47.5), so
    // everything moves by (-20, 22.5) to reach (70, 70).
    if (std::isfinite(centre.x()) && std::isfinite(centre.y()))
        centring.translate(kPreviewSide / 2 - centre.x(), kPreviewSide / 2 - centre.y());
    info.path = centring.map(info.path);
    // In Qt the left factor of a product acts first, so this scales and then centres, the same two
    // steps the outlines go through one by one.
    const QTransform placement = fit * centring;

    for (PATH_INFO& entry : info.pathList) {
        mapEntry(entry, centring);
        QPen pen;
        QBrush brush;
        if (entry.elementData.type == kElementTypeImage) {
            // scaleX serves for both axes here and below, since the two scales are equal whichever
            // branch set them.
            choosePenAndBrush(entry, scaleX, pen, brush);
            painter.setPen(pen);
            painter.setBrush(brush);
            // An image has no outline to map, so its own transform runs first and the placement
            // after it, on the painter. The reset after drawing is needed because the following
            // entries are already mapped and would otherwise be moved twice.
            painter.setTransform(entry.transform * placement);
            painter.drawImage(QPointF(0, 0), entry.image);
            painter.resetTransform();
        } else if (isFlattenMerge(entry)) {
            for (const PATH_INFO& child : qAsConst(entry.childList)) {
                choosePenAndBrush(child, scaleX, pen, brush);
                painter.setPen(pen);
                painter.setBrush(brush);
                painter.drawPath(child.path);
            }
        } else {
            choosePenAndBrush(entry, scaleX, pen, brush);
            painter.setPen(pen);
            painter.setBrush(brush);
            painter.drawPath(entry.path);
        }
    }
    return pixmap;
}

void MakeHideElementListFrame::addElementItem(ELEMENT_INFO info)
{
    // An index that is already present has its stored element replaced, but a button is added on
    // each call, so an index should be passed in once.
    m_itemMap.insert(info.index, info);

    auto* button = new QPushButton(m_pFlowLayout->parentWidget());
    button->setObjectName(QStringLiteral("MATER_HIDE_ITEM_PB"));
    button->setCheckable(true);
    button->setFixedSize(kPreviewSide, kPreviewSide);
    button->setIcon(QIcon(previewPixmap(info)));
    button->setIconSize(QSize(130, 130));
    // The id is what removeElementItem searches by; the index is the key in m_itemMap and what
    // sig_showElement reports.
    button->setProperty("id", info.id);
    button->setProperty("index", info.index);
    m_pFlowLayout->addWidget(button);
    // The button is appended and then moved to the front. After adding A, B and C the layout shows
    // C, B, A while m_itemButtons holds A, B, C, so a position in one is not a position in the
    // other.
    m_pFlowLayout->insertToWidget(m_pFlowLayout->indexOf(button), 0);
    connect(button, &QPushButton::clicked, this, &MakeHideElementListFrame::onItemClicked);
    m_itemButtons.append(button);
    updateSize();
}

void MakeHideElementListFrame::takeButton(QPushButton* button)
{
    m_pFlowLayout->removeWidget(button);
    m_itemButtons.removeOne(button);
    m_itemMap.remove(button->property("index").toInt());
    // Deletion waits for the event loop, so the button pointer stays valid for the rest of the
    // calling method.
    button->deleteLater();
}

void MakeHideElementListFrame::removeElementItem(ELEMENT_INFO info)
{
    for (QPushButton* button : qAsConst(m_itemButtons)) {
        if (button->property("id").toString() == info.id) {
            takeButton(button);
            updateSize();
            // takeButton has just changed the list this loop runs over, so the loop must end here.
            // An id that is not in the list changes nothing.
            return;
        }
    }
}

void MakeHideElementListFrame::clearList()
{
    m_itemMap.clear();
    // The lists are emptied before the buttons are deleted, so a handler that runs during the
    // deletion, such as hideEvent, finds no dangling pointers. No signal is sent from here.
    m_itemButtons.clear();
    while (QLayoutItem* item = m_pFlowLayout->takeAt(0)) {
        // A layout item does not own its widget, so both are deleted, the widget first because it
        // is reached through the item.
        delete item->widget();
        delete item;
    }
}

void MakeHideElementListFrame::updateSize()
{
    if (m_itemButtons.isEmpty()) {
        hide();
        emit sig_updateSize(false);
    } else {
        emit sig_updateSize(true);
    }
}

bool MakeHideElementListFrame::isChildWidget(QWidget* widget) const
{
    // The search covers all levels, so the row buttons inside the scroll area count as inside the
    // frame.
    return findChildren<QWidget*>().contains(widget);
}

void MakeHideElementListFrame::onItemClicked()
{
    bool anyChecked = false;
    // All rows are checked again because a click can also uncheck one, and others may still be
    // checked.
    for (QPushButton* button : qAsConst(m_itemButtons))
        anyChecked = anyChecked || button->isChecked();
    m_pUnhidePb->setEnabled(anyChecked);
}

void MakeHideElementListFrame::onUnhide()
{
    QList<int> indexes;
    // Works on a copy, since takeButton removes entries from m_itemButtons during the loop.
    const QList<QPushButton*> buttons = m_itemButtons;
    for (QPushButton* button : buttons) {
        if (!button->isChecked())
            continue;
        const int index = button->property("index").toInt();
        takeButton(button);
        updateSize();
        indexes.append(index);
    }
    if (!indexes.isEmpty()) {
        // Sent once, after the rows are gone, with the indexes in the order the rows were added:
        // with rows 3, 5 and 8 and the first and last checked, the list is 3, 8.
        emit sig_showElement(indexes);
        m_pUnhidePb->setEnabled(false);
    }
}

void MakeHideElementListFrame::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
    QFrame::keyPressEvent(event);
}

void MakeHideElementListFrame::hideEvent(QHideEvent* event)
{
    // Runs however the frame gets hidden, so a selection does not survive until the next showing.
    // setChecked does not emit clicked, so onItemClicked is not called and the Unhide button has
    // to be disabled by hand.
    for (QPushButton* button : qAsConst(m_itemButtons))
        button->setChecked(false);
    m_pUnhidePb->setEnabled(false);
    QFrame::hideEvent(event);
}
