#include "cutspinbox.h"

#include "widgetresources.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <cmath>

CutSpinBox::CutSpinBox(QWidget* parent)
    : QFrame(parent)
{
    ensureWidgetResources();
    setCursor(Qt::PointingHandCursor);
    initUI();
    setStyleSheet(QStringLiteral("QFrame{background: #FFFFFF;border: 1px solid #CCCCCC;border-radius: 4px;}"));
}

void CutSpinBox::initUI()
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(1, 0, 15, 0);
    layout->setSpacing(0);
    m_edit = new QLineEdit(this);
    m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_edit->setAlignment(Qt::AlignCenter);
    m_edit->setStyleSheet(QStringLiteral("border: 0px solid #CCCCCC;border-right: 1px solid #CCCCCC;"));
    m_edit->setPlaceholderText(formatted(m_value));
    m_edit->setText(formatted(m_value));
    m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^-?\\d*\\.?\\d+$")), m_edit));
    layout->addWidget(m_edit);
    connect(m_edit, &QLineEdit::editingFinished, this, &CutSpinBox::finishEdit);
    setLayout(layout);
}

QString CutSpinBox::formatted(double value) const
{
    return QString::number(value, 'f', m_decimals);
}

void CutSpinBox::setValue(double value)
{
    const QString text = formatted(value);
    m_value = text.toDouble();
    m_edit->setText(text);
}

double CutSpinBox::inputValue() const
{
    return m_edit->text().toDouble();
}

void CutSpinBox::setSingleStep(double step)
{
    m_step = step;
}

void CutSpinBox::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void CutSpinBox::setMinimum(double minimum)
{
    m_minimum = minimum;
}

void CutSpinBox::setDecimals(int decimals)
{
    m_decimals = decimals;
}

void CutSpinBox::setFont(const QFont& font)
{
    m_edit->setFont(font);
}

void CutSpinBox::finishEdit()
{
    // The pattern admits only digits and one point, so the text is a finite
    // number unless it is too long for a double; the bounds catch that too.
    const double typed = m_edit->text().toDouble();
    if (typed == m_value) {
        m_edit->clearFocus();
        return;
    }
    m_value = typed;
    if (m_value > m_maximum) {
        m_value = m_maximum;
        m_edit->setText(formatted(m_value));
    } else if (m_value < m_minimum) {
        m_value = m_minimum;
        m_edit->setText(formatted(m_value));
    }
    emit sig_valueChange(m_value, false);
    m_edit->clearFocus();
}

void CutSpinBox::mousePressEvent(QMouseEvent* event)
{
    // Both halves are as high as the centre row's distance from the top.
    const QRect box = rect();
    const int halfHeight = box.center().y() - box.top();
    const QRectF upper(m_imageRect.x(), box.top(), box.width() - m_imageRect.x(), halfHeight);
    const QRectF lower(m_imageRect.x(), box.center().y(), box.width() - m_imageRect.x(), halfHeight);
    const QPointF pos = event->localPos();
    // Sums of fractional steps miss a bound by a rounding error (0.2 + 0.1
    // exceeds 0.3): a step that far past the bound lands on it.
    const double slack = std::fabs(m_step) * 1e-9;
    if (!m_imageRect.isNull() && upper.contains(pos)) {
        const double next = m_value + m_step;
        if (next > m_maximum + slack) {
            event->accept();
            return;
        }
        m_value = std::min(next, m_maximum);
        emit sig_valueChange(m_value, true);
        m_edit->setText(formatted(m_value));
    } else if (!m_imageRect.isNull() && lower.contains(pos)) {
        const double next = m_value - m_step;
        if (next < m_minimum - slack) {
            event->accept();
            return;
        }
        m_value = std::max(next, m_minimum);
        emit sig_valueChange(m_value, true);
        m_edit->setText(formatted(m_value));
    }
    QFrame::mousePressEvent(event);
}

void CutSpinBox::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(QColor(0x70, 0x70, 0x70));
        painter.setBrush(Qt::white);
        const QRect box = rect();
        painter.drawRect(box);
        const QPixmap image(QStringLiteral(":/images/ToolBar_icon/top_bottom_check.png"));
        m_imageRect = QRectF(box.topRight().x() - image.width(), box.center().y() - image.height() / 2, image.width(),
                             image.height());
        painter.drawPixmap(int(m_imageRect.x()), int(m_imageRect.y()), image);
    }
    QFrame::paintEvent(event);
}
