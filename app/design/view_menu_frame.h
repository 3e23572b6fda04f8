#pragma once

#include <QFrame>

class QButtonGroup;
class QGridLayout;
class QSpacerItem;
class QVBoxLayout;

// The design window's column of tool buttons (new, project, shape, image,
// phrase, text, upload). A click highlights the button and reports its index;
// resetTools clears the highlight unless the shape or the text tool is on.
// The space bar never clicks a button.
class View_Menu_Frame : public QFrame
{
    Q_OBJECT
public:
    explicit View_Menu_Frame(QWidget* parent = nullptr);
    ~View_Menu_Frame() override;

    void resetTools();

    QButtonGroup* buttonGroup() const { return m_pButtonGroup; }
    // The highlighted button's index, -1 when none.
    int currentIndex() const { return m_nCurrentIndex; }

    static constexpr int kShapeIndex = 2;
    static constexpr int kTextIndex = 5;

signals:
    void sig_toolClicked(int index);
    void clientSizeChangeByDrag(bool bPress);

public slots:
    void onToolItemClicked(int index);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void setupForm();
    void addButtons();

    QGridLayout* m_pGridLayout = nullptr;   // "gridLayout"
    QVBoxLayout* m_pVLay = nullptr;         // "vLay"
    QSpacerItem* m_pSpacer = nullptr;
    QButtonGroup* m_pButtonGroup = nullptr;
    int m_nCurrentIndex = -1;
};
