#include "itemlabel.h"

#include "disconnectchildren.h"
#include "klpushbutton.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

ItemLabel::ItemLabel(const QString& name, int type, QWidget* parent)
    : QWidget(parent)
    , m_nType(type)
{
    setObjectName(QStringLiteral("ItemLabel"));
    setMouseTracking(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pNameBtn = new KLPushButton(this, 14);
    m_pNameBtn->setObjectName(QStringLiteral("TRANSPARENT_BTN"));
    m_pNameBtn->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_pNameBtn->setFontPixelSize(14);
    m_pNameBtn->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pNameBtn->setProperty("adjustSize", false);
    // A display only: the keyboard focus goes to the row and its editor.
    m_pNameBtn->setFocusPolicy(Qt::NoFocus);
    m_pNameBtn->installEventFilter(this);

    connect(m_pNameBtn, &KLPushButton::hover, this, &ItemLabel::sig_nameHover);
    connect(m_pNameBtn, &KLPushButton::leave, this, &ItemLabel::sig_nameleave);

    layout->addWidget(m_pNameBtn);
    layout->addStretch();
    setName(name);
}

// The editor loses its focus (editingFinished) while the children go.
ItemLabel::~ItemLabel()
{
    disconnectChildren(this);
}

QLineEdit* ItemLabel::editor()
{
    if (!m_pEdit) {
        m_pEdit = new QLineEdit(this);
        m_pEdit->setMaxLength(kMaxNameLength);
        m_pEdit->setStyleSheet(
            QStringLiteral("QLineEdit{background: #FFFFFF;border:none;border-radius: 2px;font-size: 14px;}"));
        m_pEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
        m_pEdit->setAlignment(Qt::AlignCenter);
        m_pEdit->setClearButtonEnabled(true);
        m_pEdit->setFixedHeight(20);
        m_pEdit->setText(m_strLabelName);
        m_pEdit->hide();
        m_pEdit->installEventFilter(this);
        static_cast<QHBoxLayout*>(layout())->insertWidget(1, m_pEdit);
        connect(m_pEdit, &QLineEdit::editingFinished, this, &ItemLabel::slot_editingFinished);
    }
    return m_pEdit;
}

bool ItemLabel::editorShown() const
{
    return m_pEdit && !m_pEdit->isHidden();
}

void ItemLabel::setName(const QString& name)
{
    m_strLabelName = name;
    if (m_pEdit && m_pEdit->text() != name)
        m_pEdit->setText(name);
    showName();
}

void ItemLabel::showName()
{
    const QFontMetrics metrics(m_pNameBtn->textLabel() ? m_pNameBtn->textLabel()->font() : m_pNameBtn->font());
    QString shown = metrics.elidedText(m_strLabelName, Qt::ElideRight, m_pNameBtn->width());
    shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_pNameBtn->setText(shown);
    if (shown != m_strLabelName)
        m_pNameBtn->setToolTipInfo(m_strLabelName, QString(), QString());
    else
        m_pNameBtn->setToolTipInfo(QString(), QString(), QString());
}

bool ItemLabel::isEditing() const
{
    return editorShown();
}

void ItemLabel::startEdit()
{
    if (!m_bEditable)
        return;
    setEnabled(true);
    editor()->show();
    m_pNameBtn->hide();
    m_pEdit->setReadOnly(false);
    m_pEdit->setFocus();
}

void ItemLabel::slot_editingFinished()
{
    if (m_nType != 0 || !editorShown())
        return;
    m_pEdit->hide();
    m_pNameBtn->show();
    const QString text = m_pEdit->text();
    if (text == m_strLabelName) {
        emit sig_nameChange(QString());
        return;
    }
    setName(text);
    if (!m_bItemEnabled)
        setEnabled(false);
    emit sig_nameChange(text);
}

void ItemLabel::emitSelect()
{
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    emit sig_selectItem(modifiers == Qt::ControlModifier, modifiers == Qt::ShiftModifier);
}

void ItemLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_pNameBtn->geometry().contains(event->pos())) {
        if (!m_bEditable)
            return;   // dropped, not even the base handling
        if (m_nType == 0) {
            m_pNameBtn->hideGlobalToolTip();
            editor()->show();
            m_pNameBtn->hide();
            m_pEdit->setText(m_strLabelName);
            m_pEdit->setReadOnly(false);
            m_pEdit->setFocus();
            if (!m_bItemEnabled)
                setEnabled(false);
            emitSelect();
        }
    }
    QWidget::mouseDoubleClickEvent(event);
}

void ItemLabel::resizeEvent(QResizeEvent* event)
{
    m_pNameBtn->setFixedWidth(width());
    showName();
    QWidget::resizeEvent(event);
}

void ItemLabel::enterEvent(QEvent* event)
{
    if (m_pNameBtn && m_pNameBtn->isVisible())
        m_pNameBtn->showToolTip();
    QWidget::enterEvent(event);
}

void ItemLabel::leaveEvent(QEvent* event)
{
    const QPoint local = m_pNameBtn->mapFromGlobal(QCursor::pos());
    if (!m_pNameBtn->rect().contains(local) && m_pNameBtn->isVisible())
        m_pNameBtn->hideGlobalToolTip();
    QWidget::leaveEvent(event);
}

bool ItemLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pNameBtn && event->type() == QEvent::MouseButtonPress)
        emitSelect();
    return QWidget::eventFilter(watched, event);
}
