#pragma once

#include "klwarningwidget.h"

class QFrame;
class QPushButton;

// The in-window warning of the make page: the common warning card with its
// title on top and its buttons at the bottom, both reading "I know" until
// set. The buttons only emit (sig_I_know, sig_cancel): the callers decide;
// the close button and Escape close it. While a beginner guide runs, its
// overlay is made anew over the make page when the warning opens and closes.
class MakeWarningWidgetT6 : public KLWarningWidget
{
    Q_OBJECT
public:
    // keepGuide: leave a running beginner guide's overlay as it is.
    explicit MakeWarningWidgetT6(QWidget* parent = nullptr, bool keepGuide = false);

    void setFirstButtonText(const QString& text) { setOkText(text); }
    // Shows the second button with the text.
    void setSecondButtonText(const QString& text) { setCancelText(text); }

    QFrame* contentFrame() const { return card(); }
    QPushButton* firstButton() const { return okButton(); }
    QPushButton* secondButton() const { return cancelButton(); }

signals:
    void sig_I_know();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void resetGuide();

    const bool m_keepGuide;
};
