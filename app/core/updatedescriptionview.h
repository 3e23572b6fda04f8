#pragma once

#include <QString>
#include <QWidget>

struct UpdateDescriptionViewForm;

// The card that offers a newer version at start-up: logo, running version,
// the new version in a badge, the server's description and the buttons to
// update now or later (only update-now when the update is forced). It only
// emits signals; its owner decides what they cause. Stays centred in its
// parent while the main window is resized.
class UpdateDescriptionView : public QWidget
{
    Q_OBJECT
public:
    explicit UpdateDescriptionView(QWidget* parent = nullptr);
    ~UpdateDescriptionView() override;

    void setVersionInfo(QString currentVersion, QString latestVersion, QString description, bool forced);

signals:
    void sig_closeWindow();
    void sig_updateNow();
    void sig_updateLater(QString latestVersion);

private slots:
    // Connected by object name when the form is built.
    void on_btnClose_clicked();
    void on_btnUpdateNow_clicked();
    void on_btnUpdateLater_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void centreInParent();

    UpdateDescriptionViewForm* m_form = nullptr;
    QString m_currentVersion;
    QString m_latestVersion;
    bool m_forced = false;
};
