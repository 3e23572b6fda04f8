#pragma once

#include "uiparts_global.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace Kalvo {

// A pop-up menu made of ordinary widgets, one per row, with separator lines
// between groups, on a white rounded card with a soft shadow. It hides when
// another window becomes active, collapses separators that have nothing
// visible before or after them and stays on the screen when shown. A linked
// second menu hides together with it.
class UIPARTS_EXPORT KLToolMenu : public QWidget
{
    Q_OBJECT
public:
    explicit KLToolMenu(QWidget* parent = nullptr);
    ~KLToolMenu() override;

    void initWin();
    void addActionWidget(QWidget* widget);
    // Takes the widget out of the rows; it is neither hidden nor deleted.
    void removeActionWidget(QWidget* widget);
    void addSeparator();
    // The rows, without separators.
    QList<QWidget*> actions() const;
    // Deletes every row; separators stay (and are hidden by the separator rule).
    void clear();
    void setSecondMenu(KLToolMenu* menu);
    void setSpacing(int spacing);
    // Margins of the rows inside the card.
    void setContentsMargins(int left, int top, int right, int bottom);
    // Moves the menu fully onto the available screen.
    void keepOnScreen();

signals:
    void sig_showMenu();
    void sig_hide();

private:
    bool isSelfAncestor(QWidget* widget) const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void applySeparatorRule();
    void onFocusChanged();

    QVBoxLayout* m_rowLayout = nullptr;
    QList<QWidget*> m_actions;
    KLToolMenu* m_secondMenu = nullptr;
};

}
