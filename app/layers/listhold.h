#pragma once

#include <QApplication>
#include <QPointer>
#include <QWidget>

// Holds a row list's frame hidden while many of its rows move, resize, show
// or hide: each such change of a shown row walks all the rows above it, so a
// pass over thousands of shown rows is quadratic. The frame is left shown
// when the focus is inside it (hiding would take the focus away). GUI
// thread.
class ListHold
{
public:
    // Changes to fewer rows than this are cheaper done in the shown list
    // than a hide and show of the whole frame.
    static constexpr int kManyRows = 64;

    explicit ListHold(QWidget* frame)
    {
        if (!frame || !frame->isVisible())
            return;
        QWidget* focus = QApplication::focusWidget();
        if (focus && frame->isAncestorOf(focus))
            return;
        m_frame = frame;
        frame->hide();
    }
    ~ListHold()
    {
        if (!m_frame)
            return;
        m_frame->show();
        if (m_frame->children().size() <= kManyRows)
            return;
        // Each row shown posts a repaint of its own, and each of those walks
        // the rows above it. The posted repaints go (the other widgets' too,
        // in one pass) and one repaint of every shown window covers them.
        QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateLater);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                window->update();
        }
    }
    ListHold(const ListHold&) = delete;
    ListHold& operator=(const ListHold&) = delete;

private:
    QPointer<QWidget> m_frame;
};
