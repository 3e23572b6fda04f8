/*
 * Draws a clickable material card and turns presses on it and on its star into signals. Layout 0
 * stacks a type line over the name and has no star; other layouts put the name beside a star
 * button. The value of m_index decides what the star shows and whether the card can be checked, so
 * it has to be right before setMaterial is called. State changes call update(), and paintEvent
 * works out the look from m_checked, m_hovered and m_material; compact cards use a style sheet
 * instead.
 */
#include "makematerbutton.h"
#include "makeresources.h"

#include <QEvent>
#include <QHash>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kUnstore = QStringLiteral(":/images/Make_icon/unstore.png");
const QString kStore = QStringLiteral(":/images/Make_icon/store.png");
const QString kStoreUnable = QStringLiteral(":/images/Make_icon/store_unable.png");

QFont pixelFont(int size)
{
    QFont font;
    font.setPixelSize(size);
    return font;
}

}

MakeMaterButton::MakeMaterButton(QWidget* parent, int layout, bool compact)
    : QFrame(parent)
    , m_layout(layout)
    , m_compact(compact)
{
    ensureMakeResources();
    setFixedSize(260, 80);
    setCursor(Qt::PointingHandCursor);
    // The card filters its own events, so eventFilter sees a press before the normal handlers. A
    // press on a label is passed up to the card by Qt, while the star button keeps its own
    // presses.
    installEventFilter(this);
    if (!compact)
        setObjectName(QStringLiteral("MAKE_MATER_FRAME"));
    m_nameLabel = new QLabel(this);
    if (layout == 0) {
        auto* column = new QVBoxLayout(this);
        if (!compact) {
            column->setSpacing(11);
            column->setContentsMargins(20, 14, 20, 13);
        }
        m_typeLabel = new QLabel(this);
        m_typeLabel->setAlignment(Qt::AlignLeft);
        if (compact) {
            m_typeLabel->setStyleSheet(QStringLiteral("font-size:14px; background-color:none; padding-left:5px;"));
            m_nameLabel->setStyleSheet(QStringLiteral("font-size:14px; background-color:none;"));
        } else {
            m_typeLabel->setStyleSheet(QStringLiteral("background-color: none;padding-left:5px;"));
            m_typeLabel->setFont(pixelFont(16));
            m_nameLabel->setStyleSheet(QStringLiteral("background-color: none;"));
            m_nameLabel->setFont(pixelFont(16));
        }
        m_nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        auto* top = new QHBoxLayout();
        top->setContentsMargins(0, 0, 0, 0);
        top->addWidget(m_typeLabel);
        top->addStretch();
        auto* bottom = new QHBoxLayout();
        bottom->setContentsMargins(0, 0, 0, 0);
        bottom->addWidget(m_nameLabel);
        bottom->addStretch();
        column->addLayout(top);
        column->addLayout(bottom);
        // Leaves before the star is made, which is why the other methods test m_star before using
        // it. In the same way the row layout below makes no type label, and setTypeText tests for
        // that.
        return;
    }
    auto* row = new QHBoxLayout(this);
    if (compact)
        row->setContentsMargins(0, 0, 10, 0);
    else
        row->setContentsMargins(18, 26, 26, 18);
    // The plain looks come from the application style sheet by object name:
    // a style sheet per button would make every card's build slow.
    if (compact) {
        m_nameLabel->setStyleSheet(QStringLiteral("font-size:14px; background-color:none; padding-left:5px;"));
    } else {
        m_nameLabel->setObjectName(QStringLiteral("MAKE_MATER_NAME_LABEL"));
        m_nameLabel->setFont(pixelFont(14));
    }
    m_nameLabel->setWordWrap(true);
    m_nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(m_nameLabel);
    row->addStretch();
    m_star = new QPushButton(this);
    m_star->setFixedSize(32, 32);
    m_star->setIconSize(QSize(32, 32));
    m_star->setProperty("store", false);
    m_star->setObjectName(QStringLiteral("MAKE_MATER_STAR_PB"));
    setStarIcon(kUnstore);
    row->addWidget(m_star);
    connect(m_star, &QPushButton::clicked, this, &MakeMaterButton::onStarClicked);
}

void MakeMaterButton::setStarIcon(const QString& path)
{
    // One icon per picture, shared by every star.
    static QHash<QString, QIcon> icons;
    // The path is remembered even when the card has no star to show it on.
    m_starIcon = path;
    if (!m_star)
        return;
    // The first use of a path loads its picture; later cards get a copy of the same QIcon, which
    // shares its data.
    auto found = icons.find(path);
    if (found == icons.end())
        found = icons.insert(path, QIcon(path));
    m_star->setIcon(found.value());
}

void MakeMaterButton::setTypeText(const QString& text)
{
    m_typeText = text;
    if (m_typeLabel)
        m_typeLabel->setText(text);
}

void MakeMaterButton::setText(const QString& text)
{
    // The full name is kept apart from the label, because showEvent may shorten the label's text.
    m_text = text;
    m_nameLabel->setText(text);
}

void MakeMaterButton::setMaterial(const MATER_INFO& info)
{
    // Must be stored before the star is updated: setStoreState reads isCompatible from m_material
    // to choose the picture, and would otherwise use that of the previous material.
    m_material = info;
    if (m_star) {
        if (m_index == 0) {
            // A star hidden through setStoreHidden stays hidden when the card is given another
            // material.
            m_star->setVisible(!m_starHidden);
            setStoreState(info.inBookmark);
        } else if (m_index == 1) {
            m_star->hide();
        } else if (m_index == 2) {
            m_star->setVisible(true);
            // With m_index 2 the star button carries this picture instead of a bookmark state, so
            // its store property is left alone.
            setStarIcon(m_compact ? QStringLiteral(":/images/Make_icon/rightOpen1_1.png")
                                  : QStringLiteral(":/images/Make_icon/rightOpen.png"));
        }
    }
    update();
}

void MakeMaterButton::setChecked(bool checked)
{
    // Cards with m_index 2 ignore the request and keep their state.
    if (m_index != 2)
        m_checked = checked;
    update();
}

void MakeMaterButton::setStoreState(bool state)
{
    if (!m_star)
        return;
    // The property holds the state that onStarClicked reads back, so it is set together with the
    // picture. A bookmarked material gets kStore if it is compatible and kStoreUnable if not; one
    // without a bookmark gets kUnstore in both cases.
    m_star->setProperty("store", state);
    if (!state)
        setStarIcon(kUnstore);
    else
        setStarIcon(m_material.isCompatible ? kStore : kStoreUnable);
}

void MakeMaterButton::setStoreHidden(bool hidden)
{
    m_starHidden = hidden;
    // Passing false does not bring the star back at once; that happens at the next setMaterial on
    // a card with m_index 0.
    if (hidden && m_star)
        m_star->hide();
}

void MakeMaterButton::onStarClicked()
{
    const bool state = m_star->property("store").toBool();
    // The stored material is updated before the signal, so the listener receives an inBookmark
    // that agrees with the state beside it.
    if (m_index == 0)
        m_material.inBookmark = state;
    emit sig_materStore(m_material, state);
}

bool MakeMaterButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::MouseButtonPress) {
        // An incompatible material is not checked, yet the signal below is still sent, so the
        // listener must look at isCompatible itself. The card does not know its neighbours either:
        // clearing an earlier choice takes a setChecked(false) from outside.
        if (m_material.isCompatible && (m_index == 0 || m_index == 1))
            m_checked = true;
        update();
        emit sig_materChecked(m_text, m_material);
    }
    // The base class does not consume the event, so the press goes on to its normal handling.
    return QFrame::eventFilter(watched, event);
}

void MakeMaterButton::enterEvent(QEvent* event)
{
    m_hovered = true;
    update();
    QFrame::enterEvent(event);
}

void MakeMaterButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QFrame::leaveEvent(event);
}

void MakeMaterButton::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // Cuts the text to the label's width with an ellipsis at the end. Only the label changes;
    // sig_materChecked still sends the whole name from m_text.
    m_nameLabel->setText(m_nameLabel->fontMetrics().elidedText(m_nameLabel->text(), Qt::ElideRight,
                                                              m_nameLabel->width()));
}

QColor MakeMaterButton::fillColour() const
{
    const bool plainKind = m_index == 0 || m_index == 1;
    if (m_checked && m_index == 2)
        return QColor(QStringLiteral("#DEF1FF"));
    if (m_checked && plainKind)
        return m_material.isCompatible ? QColor(QStringLiteral("#DEF1FF")) : QColor(QStringLiteral("#F4F4F4"));
    // Tested before the hover colour, so an incompatible card with m_index 0 or 1 stays grey under
    // the mouse. A compatible one that is not checked goes from white to #D9D9D9.
    if (plainKind && !m_material.isCompatible)
        return QColor(QStringLiteral("#F4F4F4"));
    return m_hovered ? QColor(QStringLiteral("#D9D9D9")) : QColor(Qt::white);
}

void MakeMaterButton::paintEvent(QPaintEvent* event)
{
    if (m_compact) {
        // Compact cards are styled here and return before the painter is created, so none of the
        // outline rules below apply to them.
        setStyleSheet(m_hovered ? QStringLiteral("background-color:#400078D6;border:none;border-radius:4px;")
                                : QStringLiteral("background-color:#FFFFFF;"));
        QFrame::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const bool plainKind = m_index == 0 || m_index == 1;
    const QColor blue(QStringLiteral("#0078D6"));
    const QColor grey(QStringLiteral("#F4F4F4"));
    QPen pen(blue, 2);
    int radius = m_index == 2 ? 8 : 4;
    // For m_index 0 or 1 an incompatible card loses the blue outline: checked it has none,
    // unchecked it gets one in the same grey as its fill. Compatible cards keep the blue line of
    // width 2 in both states.
    if (m_checked && plainKind && !m_material.isCompatible)
        pen = Qt::NoPen;
    else if (!m_checked && plainKind && !m_material.isCompatible)
        pen = QPen(grey, 2);
    if (m_checked && m_index == 2)
        radius = 8;
    painter.setPen(pen);
    painter.setBrush(fillColour());
    painter.drawRoundedRect(rect(), radius, radius);
    // Ends painting before the base class runs, because QFrame opens its own painter on this
    // widget and Qt allows only one active painter per device.
    painter.end();
    QFrame::paintEvent(event);
}
