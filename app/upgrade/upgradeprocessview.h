#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class FirmwareUpgradeViewModel;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;

// The card that runs a machine firmware upgrade after the offer was taken:
// progress, then success or failure with help and retry. T6 machines
// transfer through the device manager, the others through the firmware model.
class UpgradeProcessView : public QWidget
{
    Q_OBJECT
public:
    enum Page { PageDoing = 0, PageSuccess = 1, PageFailed = 2 };

    explicit UpgradeProcessView(QWidget* parent = nullptr);
    ~UpgradeProcessView() override;

    void centerOnParent();
    // Forced upgrade: no close, cancel or help, and Escape does not cancel.
    void resetView();
    // The image at filePath, or the one a check offered at that address,
    // which is downloaded first.
    void startUpgrade(const QString& filePath);
    void showFailedPage();

    FirmwareUpgradeViewModel* model() const { return m_model; }

signals:
    void sig_showDeviceConnectionView();
    // Help after a failure; the machine has been let go.
    void sig_openHelpCenter();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_btnClose_clicked();
    void on_btnCancel_clicked();
    void on_btnCloseSuccess_clicked();
    void on_btnGotIt_clicked();
    void on_btnCloseFailed_clicked();
    void on_btnHelpCenter_clicked();
    void on_btnRetry_clicked();

private:
    void buildForm();
    QWidget* buildDoingPage();
    QWidget* buildSuccessPage();
    QWidget* buildFailedPage();
    void applyHeight();
    void setTargetProgress(int value);
    void progressTick();
    void onT6Progress(int value);
    void onT6Finished();
    void onModelStatus(int status);
    void finish(bool success);
    void startTransfer();
    // Downloads the offered image, then transfers it.
    void fetchThenTransfer();

    bool m_forced = false;
    bool m_t6 = false;
    QString m_filePath;
    QPointer<FirmwareUpgradeViewModel> m_model;
    QPointer<FirmwareUpgradeViewModel> m_fetcher;   // downloads the offered image
    QString m_offerUrl;                             // the offered image's address, empty for a file
    QTimer* m_pProgressTimer = nullptr;
    int m_targetProgress = 0;

    QStackedWidget* m_stack = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QLabel* m_labelProgress = nullptr;
    QLabel* m_labDescription = nullptr;
    QLabel* m_labDescriptionFailed = nullptr;
    QWidget* m_widgetBottom = nullptr;
    QPushButton* m_btnClose = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnCloseSuccess = nullptr;
    QPushButton* m_btnCloseFailed = nullptr;
    QPushButton* m_btnHelpCenter = nullptr;
};
