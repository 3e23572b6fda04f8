#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QSpacerItem;
class QTextBrowser;

// The card offering newer machine firmware: current and offered version,
// upgrade now, upgrade later (not offered again after automatic
// reconnections) and close, which goes on to the module check.
class FirmwareUpgradeView : public QWidget
{
    Q_OBJECT
public:
    explicit FirmwareUpgradeView(QWidget* parent = nullptr);
    ~FirmwareUpgradeView() override;

    void centerOnParent();
    void setOptionalLayout();
    void setForced();
    void setCurrentVersion(const QString& version);
    void setNewVersion(const QString& version);

    // True when the interface language is Chinese (shorter cards).
    static bool isChineseUi();

signals:
    void sig_upgradeNow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void on_btnClose_clicked();
    void on_btnCancel_clicked();
    void on_btnOK_clicked();

private:
    void buildForm();
    void compactLayout();

    QString m_newVersion;
    QPushButton* m_btnClose = nullptr;
    QPushButton* m_btnOK = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QLabel* m_labCurrentVersion = nullptr;
    QLabel* m_labLatestVersion = nullptr;
    QTextBrowser* m_labDescription = nullptr;
    QSpacerItem* m_buttonRowsSpacer = nullptr;
    QSpacerItem* m_bottomSpacer = nullptr;
};
