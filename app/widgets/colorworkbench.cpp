/*
 * A frameless tool window with a row of swatches above a ColorSetWidget, which hides when the
 * focus goes to a widget outside it. setColors fills the row; a click on one of those swatches or
 * a colour reported by the panel replaces the row with a single swatch and is passed on with
 * sig_colorChanged. The row is held twice, as items in m_swatchRow and as pointers in
 * m_rowSwatches, and both have to be emptied together.
 */
#include "colorworkbench.h"

#include "colorsetwidget.h"
#include "cutpushbutton.h"
#include "klflowlayout.h"
#include "softshadow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>


ColorWorkbench::ColorWorkbench(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);

    auto* outer = new QVBoxLayout(this);
    // Together with the translucent background this leaves a 10 px rim around the card in which
    // its shadow can show.
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(0);
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("TOOL_MENU"));
    card->setAttribute(Qt::WA_StyledBackground);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(10, 15, 10, 15);
    cardLayout->setSpacing(0);
    outer->addWidget(card);

    auto* scroll = new QScrollArea(card);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background-color:#ffffff;border:none;}"));
    scroll->setWidgetResizable(true);
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cardLayout->addWidget(scroll);

    auto* frame = new QFrame;
    frame->setStyleSheet(QStringLiteral("QFrame{background-color:#ffffff;border:none;}"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(10);
    // The scroll area takes ownership of the frame, which was created without a parent.
    scroll->setWidget(frame);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("cut_MaterialColor"), frame);
    QFont font = title->font();
    font.setPixelSize(14);
    title->setFont(font);
    titleRow->addWidget(title);
    titleRow->addStretch();
    frameLayout->addLayout(titleRow);

    m_swatchRow = new Kalvo::KLFlowLayout(0, 10, 10);
    frameLayout->addLayout(m_swatchRow);

    m_panel = new ColorSetWidget(this);
    m_panel->initUI();
    m_panel->adjustSize();
    connect(m_panel, &ColorSetWidget::sig_colorChanged, this, &ColorWorkbench::slot_colorChanged);
    frameLayout->addWidget(m_panel, 0, Qt::AlignCenter);

    addSoftShadow(card, 0.06);

    // The handle is kept so that the destructor can cut this connection itself, before the base
    // class does it.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, &ColorWorkbench::onFocusChanged);
}

ColorWorkbench::~ColorWorkbench()
{
    // Hiding the widget while it is torn down moves the focus; by then this
    // part of the object is gone, so it must not hear of it.
    disconnect(m_focusWatch);
}

void ColorWorkbench::onFocusChanged(QWidget*, QWidget* now)
{
    // A null widget means that no widget of the application has the focus now, for example after a
    // switch to another program; the window then stays open. isAncestorOf counts only widgets in
    // the same window, so focus in a separate dialog hides this one.
    if (!now || now == this || isAncestorOf(now))
        return;
    hide();
}

void ColorWorkbench::setColor(const QColor& color, float alpha)
{
    // The panel shows the colour without reporting it, so the swatch row does not change.
    m_panel->setColor(color, alpha);
}

// Adds a swatch to both the layout and m_rowSwatches; its colour and the "color" property are left
// to the caller.
CutPushButton* ColorWorkbench::newSwatch()
{
    auto* swatch = new CutPushButton(this);
    swatch->setButtonType(18);
    swatch->setFixedSize(20, 20);
    swatch->setCheckable(true);
    swatch->setBorderRadius(5);
    swatch->setProperty("style", "color");
    m_swatchRow->addWidget(swatch);
    m_rowSwatches << swatch;
    return swatch;
}

// Empties the layout but not m_rowSwatches, whose pointers would soon dangle, so callers clear
// that list as well.
void ColorWorkbench::clearRow()
{
    while (QLayoutItem* item = m_swatchRow->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Deletion waits for the event loop; until then the old swatch would stay visible
            // among the new ones.
            widget->hide();
            widget->deleteLater(); // may be the swatch whose click runs now
        }
        // takeAt hands over the item, and deleting it does not delete the widget it held.
        delete item;
    }
}

void ColorWorkbench::setColors(const QList<QColor>& colors)
{
    m_colors.clear();
    m_rowSwatches.clear();
    m_colors = colors;
    if (m_swatchRow) {
        clearRow();
        if (m_group)
            m_group->deleteLater(); // its buttons are gone with the old row
        // Each call gets a fresh group, so clicks are connected once for each row.
        auto* group = new QButtonGroup(this);
        m_group = group;
        group->setExclusive(true);
        for (const QColor& colour : colors) {
            CutPushButton* swatch = newSwatch();
            swatch->setBackColor(colour);
            swatch->setBorderColor(QColor(0xEA, 0xEA, 0xEA));
            // The click handler reads the colour from this property, not from the button's back
            // colour.
            swatch->setProperty("color", colour.name().toLower());
            group->addButton(swatch);
        }
        // An empty list leaves an empty row with nothing to check.
        if (!m_rowSwatches.isEmpty())
            m_rowSwatches.first()->setChecked(true);
        connect(group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
                &ColorWorkbench::slot_activeButtonClicked);
    }
    update();
}

void ColorWorkbench::slot_activeButtonClicked(QAbstractButton* pb)
{
    // The name is copied out first, because clearRow gives up the clicked button along with the
    // others.
    const QString name = pb->property("color").toString();
    const QColor colour(name);
    clearRow();
    m_rowSwatches.clear();
    CutPushButton* swatch = newSwatch();
    swatch->setChecked(true);
    swatch->setBackColor(colour);
    swatch->setProperty("color", name);
    emit sig_colorChanged(colour, 1.0f);
}

// Takes a colour reported by the panel and passes it on with its alpha; the swatch itself keeps
// only the #rrggbb name.
void ColorWorkbench::slot_colorChanged(const QColor& color, float alpha)
{
    m_rowSwatches.clear();
    clearRow();
    CutPushButton* swatch = newSwatch();
    swatch->setChecked(true);
    swatch->setBackColor(color);
    swatch->setBorderWidth(1);
    swatch->setBorderColor(QColor(0xEA, 0xEA, 0xEA));
    swatch->setProperty("color", color.name());
    emit sig_colorChanged(color, alpha);
}

void ColorWorkbench::showEvent(QShowEvent* event)
{
    emit sig_menuShow();
    QWidget::showEvent(event);
}
