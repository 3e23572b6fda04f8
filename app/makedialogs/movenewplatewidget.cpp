/*
 * Lets the user pick a colour and reports it by signal. initUi() supplies the known colours and
 * builds one swatch for each. From then on swatches and colour panel feed each other: a clicked
 * swatch sends its colour to the panel, and a colour reported by the panel comes back as one
 * extra, checked swatch. The checked swatch is the record of the choice, and New reads colour and
 * alpha from its dynamic properties.
 */
#include "movenewplatewidget.h"

#include "colorsetwidget.h"
#include "cutpushbutton.h"
#include "klflowlayout.h"
#include "klmainframe.h"
#include "klmainwindow.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

using Kalvo::KLFlowLayout;

namespace {

// A row of swatches holds seven at 440 pixels.
const int kColorsPerRow = 7;

}

MoveNewPlateWidget::MoveNewPlateWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("MAKE_NEW_PLATE_FRAME"));
    outer->addWidget(frame);

    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(20, 30, 20, 30);
    frameLayout->setSpacing(30);

    auto* scroll = new QScrollArea(frame);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background-color:#ffffff;border:none;}"));
    // The content follows the width of the viewport, which matters because the horizontal scroll
    // bar is switched off.
    scroll->setWidgetResizable(true);
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QFrame(scroll);
    content->setStyleSheet(QStringLiteral("QFrame{background-color:#ffffff;border:none;}"));
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(20);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("cut_MaterialColor"), content);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(20);
    title->setFont(titleFont);
    titleRow->addWidget(title);
    titleRow->addStretch();
    contentLayout->addLayout(titleRow);

    m_swatchLayout = new KLFlowLayout(0, 20, 20);
    contentLayout->addLayout(m_swatchLayout);

    m_colorPanel = new ColorSetWidget(content);
    m_colorPanel->setCanvasHeight(252);
    m_colorPanel->setSwatchSize(40, 40);
    m_colorPanel->setHueBarHeight(24);
    m_colorPanel->setSwatchSpacing(20);
    m_colorPanel->initUI();
    QFont editFont = m_colorPanel->font();
    editFont.setPixelSize(16);
    editFont.setBold(false);
    m_colorPanel->setEditFont(editFont);
    m_colorPanel->setAlphaEditVisible(false);
    m_colorPanel->adjustSize();
    contentLayout->addWidget(m_colorPanel, 132);
    connect(m_colorPanel, &ColorSetWidget::sig_colorChanged, this, &MoveNewPlateWidget::slot_colorChanged);
    scroll->setWidget(content);
    frameLayout->addWidget(scroll);

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(16);
    buttonRow->addStretch();
    m_cancel = new QPushButton(tr("cut_Cancel"), frame);
    m_cancel->setObjectName(QStringLiteral("SECOND_BTN"));
    m_cancel->setFixedSize(112, 40);
    buttonRow->addWidget(m_cancel);
    m_new = new QPushButton(tr("cut_New"), frame);
    m_new->setObjectName(QStringLiteral("FIRST_BTN"));
    m_new->setFixedSize(112, 40);
    buttonRow->addWidget(m_new);
    frameLayout->addLayout(buttonRow);

    connect(m_cancel, &QPushButton::clicked, this, &MoveNewPlateWidget::onCancel);
    connect(m_new, &QPushButton::clicked, this, &MoveNewPlateWidget::onNew);
}

void MoveNewPlateWidget::initUi(const QList<QColor>& colors, const QColor& current)
{
    m_colors = colors;
    rebuildSwatches();
    if (!current.isValid())
        return;
    // Swatch i belongs to colour i, since rebuildSwatches() has just added them in list order. The
    // search stops at the first match, so a colour listed twice checks one swatch. setChecked()
    // does not emit buttonClicked, so the panel is not told of this selection.
    for (int i = 0; i < m_colors.size(); ++i) {
        if (m_colors.at(i).rgba() == current.rgba()) {
            m_swatches.at(i)->setChecked(true);
            break;
        }
    }
}

CutPushButton* MoveNewPlateWidget::addSwatch(const QColor& color, const QVariant& alpha)
{
    auto* swatch = new CutPushButton(this);
    swatch->setButtonType(18);
    swatch->setFixedSize(40, 40);
    swatch->setCheckable(true);
    swatch->setBorderColor(QColor(QStringLiteral("#EAEAEA")));
    swatch->setBorderRadius(5);
    swatch->setBackColor(color);
    swatch->setProperty("style", "color");
    // name() gives "#rrggbb" without alpha: a half-transparent red is stored as "#ff0000". That is
    // why alpha travels in a property of its own.
    swatch->setProperty("color", color.name());
    swatch->setProperty("alpha", alpha);
    m_swatchLayout->addWidget(swatch);
    m_group->addButton(swatch);
    m_swatches.append(swatch);
    return swatch;
}

void MoveNewPlateWidget::rebuildSwatches()
{
    m_swatches.clear();
    // takeAt() hands over the layout item but not its widget, so the two are disposed of
    // separately. The swatch is hidden at once because deleteLater() keeps it alive until control
    // is back in the event loop; this method can run inside a signal handler.
    while (QLayoutItem* item = m_swatchLayout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // On the first run the pointer is null and the delete does nothing. Later the old group takes
    // its connection with it, so the new one has to be connected again.
    delete m_group;
    m_group = new QButtonGroup(this);
    m_group->setExclusive(true);
    for (const QColor& color : qAsConst(m_colors))
        addSwatch(color, 1);
    connect(m_group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            &MoveNewPlateWidget::slot_activeButtonClicked);
}

void MoveNewPlateWidget::slot_colorChanged(const QColor& color, float alpha)
{
    // Starting again from m_colors drops the colour picked before, so picks do not pile up: with
    // three mat colours there are four swatches after the first pick and still four after the
    // next.
    rebuildSwatches();
    CutPushButton* picked = addSwatch(color, alpha);
    picked->setBorderWidth(1);
    picked->setChecked(true);
}

void MoveNewPlateWidget::slot_activeButtonClicked(QAbstractButton* pb)
{
    // The cast pointer is only compared with the list, so a button that is not a current swatch is
    // ignored before anything is read from it.
    if (!m_swatches.contains(static_cast<CutPushButton*>(pb)))
        return;
    m_colorPanel->setColor(QColor(pb->property("color").toString()), 1.0f);
}

void MoveNewPlateWidget::onNew()
{
    // The group is exclusive, so at most one swatch is checked. Its alpha is 1 for a given mat
    // colour and the panel's value for a picked one.
    for (CutPushButton* swatch : qAsConst(m_swatches)) {
        if (swatch->isChecked()) {
            emit sig_colorChanged(swatch->property("color").toString(), swatch->property("alpha").toFloat());
            return;
        }
    }
}

void MoveNewPlateWidget::onCancel()
{
    // WA_DeleteOnClose deletes through the event loop, so the object still exists when the signal
    // is emitted after close().
    close();
    emit sig_cancel();
}

void MoveNewPlateWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        emit sig_cancel();
        close();
    }
    QWidget::keyPressEvent(event);
}

void MoveNewPlateWidget::showEvent(QShowEvent* event)
{
    int windowHeight = 0;
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        windowHeight = window->height();
    else if (parentWidget())
        windowHeight = parentWidget()->height();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        windowHeight = screen->size().height();
    // A window 900 high gives a panel of 440 x 802; one 700 high gives 460 x 700, so the panel
    // fills the window's height.
    if (windowHeight > 801)
        setFixedSize(440, 802);
    else
        setFixedSize(460, windowHeight);
    // Seven swatches of 40 with six gaps of 20 take 400 pixels, just what 440 leaves after the
    // side margins of 20. From eight mat colours on the panel is widened; a colour picked in the
    // panel is not counted.
    if (m_colors.size() > kColorsPerRow)
        setFixedWidth(460);
    QWidget::showEvent(event);
}
