#pragma once

#include <QFrame>

class QLabel;
class QMovie;

// The make page's busy layer: a translucent mask over the main window's
// content frame with a looping animation in a white box and an optional line
// of text under it. It follows the main window's size and deletes itself
// when closed.
class CutLoadWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CutLoadWidget(QWidget* parent = nullptr);

    // Shows the text under the animation; the box grows around it.
    void setText(const QString& text);

    QFrame* contentBox() const { return m_content; }
    QLabel* textLabel() const { return m_text; }
    QMovie* movie() const { return m_movie; }

signals:
    void sig_cancel();

private:
    QFrame* m_content = nullptr;
    QLabel* m_animation = nullptr;
    QLabel* m_text = nullptr;
    QMovie* m_movie = nullptr;
};
