#pragma once

#include <QString>
#include <QWidget>

class QTimer;
struct KLStartupPageForm;

// The borderless splash shown while the chosen editor is prepared: logo,
// version and a "checking for updates" line that slides in and then counts
// dots. Its own timeline ends it: finished() comes at least 2600 ms after a
// show event, whatever else runs; every show starts the timeline again.
class KLStartupPage : public QWidget
{
    Q_OBJECT
public:
    explicit KLStartupPage(QWidget* parent = nullptr);
    ~KLStartupPage() override;

    // Frameless and on top, 807 x 574, centred on the primary screen's available area.
    void showCentered();

    QString version() const { return m_version; }

signals:
    void finished();
    void sig_queryVersion();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void slideCheckingLine();
    void stepDots();

    KLStartupPageForm* m_form = nullptr;
    QString m_version;
    QTimer* m_dotTimer = nullptr;
};
