#pragma once

#include <QPushButton>
#include <QString>

class QHBoxLayout;
class QLabel;

// One checkable title tab: icon, title elided to the tab's width, a red mark
// while its document has unsaved changes and, on hover, a close button. The
// width follows the title within a range; a title wider than the widest tab
// shows in a smaller font (not below 10 px) before its end is elided.
class WindowTabButton : public QPushButton
{
    Q_OBJECT
public:
    explicit WindowTabButton(QWidget* parent = nullptr);

    // Takes effect at the next setTitle or show.
    void setWidthRange(int minWidth, int maxWidth);
    void setTitle(const QString& title);
    QString title() const { return m_title; }
    void setTabIcon(const QString& path, int radius);
    QString tabIcon() const { return m_iconPath; }
    void setClosable(bool closable);
    void setDirty(bool state);
    bool isDirty() const { return m_dirty; }
    // With keep on close, the close button reports but leaves the tab shown.
    void setKeepOnClose(bool keep);

    QLabel* dirtyMark() const { return m_dirtyMark; }
    QPushButton* closeButton() const { return m_closeButton; }

signals:
    void sig_close();
    void sig_hovered();
    void sig_leave();

protected:
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    static constexpr int kSmallestTitlePixels = 10;

    void updateTabWidth();
    // The natural font, or the largest smaller one the title fits in.
    void fitTitleFont(int room);

    QHBoxLayout* m_layout = nullptr;
    QString m_iconPath;
    QString m_title;
    QLabel* m_iconLabel = nullptr;
    QLabel* m_dirtyMark = nullptr;
    QPushButton* m_closeButton = nullptr;
    bool m_closable = false;
    bool m_dirty = false;
    bool m_keepOnClose = false;
    int m_minWidth = 100;
    int m_maxWidth = 150;
    int m_titlePixels = 0;   // the smaller font's size; 0 for the natural font
};
