#pragma once

#include <QDialog>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace Kalvo {
class KLButton;
class KLLineEditInputName;
}

// Asks for a project's name and where to save it (cloud or this computer).
// Saves nothing itself: it reports the choice by a signal, disables its
// controls until the listener needs it again, and leaves closing to the
// listener. Frameless; with a parent it is a child widget drawn over it.
class KLSaveDialog : public QDialog
{
    Q_OBJECT
public:
    // Longest name the edit takes.
    static constexpr int kMaxNameLength = 240;

    explicit KLSaveDialog(QWidget* parent = nullptr);
    ~KLSaveDialog() override;

    // Shows name in the edit; an empty name shows untitledName().
    void setProjectName(const QString& name);
    // The translated "cut_Untitled" without its unsaved mark ("*").
    static QString untitledName();
    // Moves the dialog to the middle of its parent (the primary screen without one).
    void centerInParent();
    // The close button, the name edit, both locations and both buttons together.
    void setControlsEnabled(bool enabled);

    // Checks the cloud (true) or this computer (false) as the location.
    void setSaveToCloud(bool cloud);
    bool saveToCloud() const { return m_saveToCloud; }
    bool isCloudChecked() const;
    QString projectName() const { return m_projectName; }

signals:
    void doSaveAction(bool saveToCloud, QString projectName);
    void closeWindow();
    // Emitted by the save flow after a successful save, never by the dialog.
    void closeMainWindow();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_btnCancel_clicked();
    void on_btnOK_clicked();

private:
    void buildForm();
    void updateOkButton();

    QWidget* m_card = nullptr;
    QHBoxLayout* m_titleRow = nullptr;
    QHBoxLayout* m_nameRow = nullptr;
    QCheckBox* m_checkBoxCloud = nullptr;
    QCheckBox* m_checkBoxLocal = nullptr;
    QButtonGroup* m_locations = nullptr;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnOK = nullptr;
    Kalvo::KLButton* m_closeButton = nullptr;
    Kalvo::KLLineEditInputName* m_nameEdit = nullptr;
    bool m_saveToCloud = true;
    QString m_projectName;
};
