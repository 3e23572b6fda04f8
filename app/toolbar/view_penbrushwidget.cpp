/*
 * Builds a floating panel for picking a pen and its colour, and reports each choice through one
 * signal. setBrushList() fills the pen box and setCurrentPen() selects an entry, both with the
 * box's signals blocked, so that filling it is not taken for a user's choice. A change in the box
 * or in the colour widget goes through emitPen(), which reads group id and thickness from the
 * current entry. The last picked colour is kept as a property of the box, and the panel hides
 * itself when focus moves to another widget.
 */
#include "view_penbrushwidget.h"

#include "colorsetwidget.h"
#include "cutcomboboxdelegate.h"
#include "toolbarentries.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QScrollArea>
#include <QVBoxLayout>

View_PenBrushWidget::View_PenBrushWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFixedSize(250, 400);

    auto* outer = new QVBoxLayout(this);
    // The margin leaves room around the card for its shadow, which is drawn on the translucent
    // window.
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(0);
    auto* card = new QWidget(this);
    card->setObjectName(QStringLiteral("TOOL_MENU"));
    card->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(card);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(10, 15, 10, 15);
    cardLayout->setSpacing(6);

    m_penStyleBox = new QComboBox(card);
    QFont font = m_penStyleBox->font();
    font.setPixelSize(14);
    m_penStyleBox->setFont(font);
    // setItemDelegate() does not take ownership, so the delegate gets the box as its parent.
    m_penStyleBox->setItemDelegate(new CutComboboxDelegate(m_penStyleBox));
    m_penStyleBox->setFixedHeight(32);
    cardLayout->addWidget(m_penStyleBox, 132);
    connect(m_penStyleBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &View_PenBrushWidget::slot_penBrushStyleClicked);

    auto* scroll = new QScrollArea(card);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background-color:#ffffff;border:none;}"));
    scroll->setWidgetResizable(true);
    scroll->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* frame = new QFrame(scroll);
    frame->setStyleSheet(QStringLiteral("QFrame{background-color:#ffffff;border:none;}"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    m_colorWidget = new ColorSetWidget(this);
    m_colorWidget->initUI();
    m_colorWidget->adjustSize();
    connect(m_colorWidget, &ColorSetWidget::sig_colorChanged, this,
            [this](const QColor& color, float alpha) { slot_colorChanged(color, alpha); });
    frameLayout->addWidget(m_colorWidget, 132);
    scroll->setWidget(frame);
    cardLayout->addWidget(scroll);

    auto* shadow = new QGraphicsDropShadowEffect(card);
    shadow->setOffset(0, 0);
    shadow->setBlurRadius(15);
    shadow->setColor(QColor(0, 0, 0, qRound(255 * 0.06)));
    card->setGraphicsEffect(shadow);

    connect(qApp, &QApplication::focusChanged, this, &View_PenBrushWidget::onFocusChanged);
}

View_PenBrushWidget::~View_PenBrushWidget()
{
    // Cut here because QObject would drop the connection only in its own destructor, when this
    // class's part is already gone.
    disconnect(qApp, &QApplication::focusChanged, this, &View_PenBrushWidget::onFocusChanged);
}

void View_PenBrushWidget::onFocusChanged(QWidget* old, QWidget* now)
{
    // A null now means that the application has no focus widget, as when another program is
    // activated; the panel then stays open.
    Q_UNUSED(old)
    if (!now || isWithin(now, this))
        return;
    hide();
}

void View_PenBrushWidget::setBrushList(QList<STRUCT_BRUSH_DATA> list)
{
    // clear() and the first addItem() change the current index, which would otherwise send a pen
    // through slot_penBrushStyleClicked().
    const QSignalBlocker block(m_penStyleBox);
    m_brushData = list;
    m_penStyleBox->clear();
    // Without the server's pen list the box says so instead of opening blank.
    m_penStyleBox->setEnabled(!m_brushData.isEmpty());
    if (m_brushData.isEmpty())
        m_penStyleBox->addItem(tr("cut_NoPenList"));
    for (int i = 0; i < m_brushData.size(); ++i) {
        const STRUCT_BRUSH_DATA& brush = m_brushData.at(i);
        m_penStyleBox->addItem(QStringLiteral("%1(%2)").arg(brush.brushLocalName).arg(brush.thickness, 0, 'g', 6));
        // Group id and thickness travel with the entry under two roles; setCurrentPen() searches
        // the first and emitPen() reads both.
        m_penStyleBox->setItemData(i, brush.brushId, Qt::UserRole);
        m_penStyleBox->setItemData(i, brush.thickness, Qt::UserRole + 1);
        // "width" is the widget's own read-only property: the first pen's
        // thickness goes under another name.
        if (i == 0)
            m_penStyleBox->setProperty("penWidth", brush.thickness);
    }
}

void View_PenBrushWidget::setCurrentPen(QString penGroupId, QString penColorId, QString penColor, float alpha)
{
    Q_UNUSED(penColorId)
    m_colorWidget->setColor(QColor(penColor), alpha);
    const QSignalBlocker block(m_penStyleBox);
    // No group id selects the first pen, whereas an id that is not a number or matches no entry
    // leaves the selection as it is.
    if (penGroupId.isEmpty()) {
        if (m_penStyleBox->count() > 0)
            m_penStyleBox->setCurrentIndex(0);
        return;
    }
    bool ok = false;
    const int groupId = penGroupId.toInt(&ok);
    if (!ok)
        return;
    for (int i = 0; i < m_penStyleBox->count(); ++i) {
        if (m_penStyleBox->itemData(i, Qt::UserRole).toInt() == groupId) {
            m_penStyleBox->setCurrentIndex(i);
            return;
        }
    }
}

void View_PenBrushWidget::emitPen(const QString& color, float alpha)
{
    // With no current entry, or with the placeholder for an empty list, the item data is invalid,
    // so the width is 0 and the group id empty.
    const int index = m_penStyleBox->currentIndex();
    const float width = m_penStyleBox->itemData(index, Qt::UserRole + 1).toFloat();
    const QString groupId = m_penStyleBox->itemData(index, Qt::UserRole).toString();
    emit sig_penBrushColor(QStringLiteral("pen"), color, width, true, groupId, QString(), alpha);
}

void View_PenBrushWidget::slot_penBrushStyleClicked(int index)
{
    Q_UNUSED(index)
    // Before any colour is chosen here, the pen keeps the colour the panel shows.
    QString color = m_penStyleBox->property("colorValue").toString();
    if (color.isEmpty() && m_colorWidget->color().isValid())
        color = m_colorWidget->color().name();
    emitPen(color, 1.0f);
}

void View_PenBrushWidget::slot_colorChanged(QColor color, float alpha)
{
    // Remembered so that a later change of pen is sent with the same colour. name() gives
    // "#rrggbb" without alpha, which is why alpha is passed separately.
    m_penStyleBox->setProperty("colorValue", color.name());
    emitPen(color.name(), alpha);
}

void View_PenBrushWidget::showEvent(QShowEvent* event)
{
    emit sig_menuShow();
    QWidget::showEvent(event);
}
