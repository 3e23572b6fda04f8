#pragma once

#include <QLabel>
#include <QString>

// A label that wraps its text at word boundaries into at most a few lines,
// ends the last one with an ellipsis when the text does not fit, and then
// shows the whole text as its tooltip.
class MultiLineLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MultiLineLabel(QWidget* parent = nullptr);
    MultiLineLabel(const QString& text, QWidget* parent = nullptr);

    // Both take effect at the next paint.
    void setMaxLines(int lines);
    void setAlignment(Qt::Alignment alignment);
    int maxLines() const { return m_maxLines; }
    Qt::Alignment drawAlignment() const { return m_alignment; }

    // The text as the next paint draws it at the label's size.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int heightForLines(int width) const;

    int m_maxLines = 2;
    Qt::Alignment m_alignment;
};
