#pragma once

#include <QQuickWidget>

// A frameless tool window showing a Qt Quick scene over the main window. It
// watches the application's mouse presses while shown; a press outside it
// (its edges count as inside) hides it, schedules its deletion and reports
// sig_clsoe. Owners keep it in a guarded pointer and make a new one next time.
class KLQuickPopup : public QQuickWidget
{
    Q_OBJECT
public:
    explicit KLQuickPopup(QWidget* parent = nullptr);
    ~KLQuickPopup() override;

    // True while the popup watches the application's events.
    bool isFilterInstalled() const { return m_filterInstalled; }

signals:
    // Emitted after the popup hid itself because of a press outside it.
    void sig_clsoe();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void removeAppFilter();

    bool m_filterInstalled = false;
};
