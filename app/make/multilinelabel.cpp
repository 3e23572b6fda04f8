/*
 * Lays the text out with QTextLayout for two purposes: heightForLines counts lines for the size
 * hints, and shownText composes the string that paintEvent wraps again and draws. Both use the
 * label's font and the same maximum of lines. The alignment is kept in a field of its own because
 * paintEvent draws the text itself; QLabel::setAlignment is not virtual, so a call through a
 * QLabel pointer does not reach it.
 */
#include "multilinelabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

MultiLineLabel::MultiLineLabel(QWidget* parent)
    : MultiLineLabel(QString(), parent)
{
}

MultiLineLabel::MultiLineLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void MultiLineLabel::setMaxLines(int lines)
{
    m_maxLines = lines;
}

void MultiLineLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
}

int MultiLineLabel::heightForLines(int width) const
{
    const QFontMetrics metrics(font());
    // An empty text still asks for one line, so the label does not collapse.
    if (text().isEmpty())
        return metrics.height();
    QTextLayout layout(text(), font());
    layout.beginLayout();
    int lines = 0;
    while (lines < m_maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines * metrics.lineSpacing();
}

QSize MultiLineLabel::sizeHint() const
{
    // A label that has no width yet is measured as if it were 200 wide.
    const int w = width() > 0 ? width() : 200;
    return QSize(w, heightForLines(w));
}

QSize MultiLineLabel::minimumSizeHint() const
{
    return sizeHint();
}

QString MultiLineLabel::shownText() const
{
    const QString full = text();
    if (full.isEmpty())
        return QString();
    const QFontMetrics metrics(font());
    const int spacing = metrics.lineSpacing();
    QString shown;
    QTextLayout layout(full, font());
    layout.beginLayout();
    int lineNumber = 0;
    int y = 0;
    while (lineNumber < m_maxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        // With two lines allowed, a spacing of 20 and a height of 40, the first line is taken
        // whole (40 < 40 fails); at the second, 40 < 60 holds and the remaining text is elided
        // into it.
        const int next = y + spacing;
        // No room below for a further line, and no further line allowed:
        // the rest goes into this one.
        if (height() < next + spacing && lineNumber >= m_maxLines - 1) {
            shown += metrics.elidedText(full.mid(line.textStart()), Qt::ElideRight, width());
            break;
        }
        shown += full.mid(line.textStart(), line.textLength());
        ++lineNumber;
        y = next;
    }
    layout.endLayout();
    return shown;
}

void MultiLineLabel::paintEvent(QPaintEvent*)
{
    const QString shown = shownText();
    if (shown != text())
        setToolTip(text());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setAlignment(m_alignment);
    QPainter painter(this);
    painter.drawText(QRectF(rect()), shown, option);
}

void MultiLineLabel::resizeEvent(QResizeEvent* event)
{
    update();
    QLabel::resizeEvent(event);
}
