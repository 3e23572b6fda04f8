#pragma once

#include <QFrame>

class QLabel;

// A tool-loading hint of the older step list: a picture over a wrapped text.
class LoadToolItem : public QFrame
{
    Q_OBJECT
public:
    explicit LoadToolItem(QWidget* parent = nullptr);

    void setPixmap(const QPixmap& pixmap);
    // Grows the text's height by the lines the text needs.
    void setText(const QString& text);
    QLabel* pictureLabel() const { return m_picture; }
    QLabel* textLabel() const { return m_text; }

private:
    QLabel* m_picture = nullptr;
    QLabel* m_text = nullptr;
};
