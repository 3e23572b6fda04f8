#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

// The name window shared by the project and phrase upload windows: a
// frameless white card with a title, a name field, Cancel and Save. It only
// collects a name and locks Save while the request runs; the canvas manager
// closes it or unlocks it when the request ends. Deletes itself on close.
class CUploadNameWidget : public QWidget
{
    Q_OBJECT
public:
    // Texts come translated in the subclass's own context.
    struct Texts
    {
        QString title;
        QString placeholder;
        QString cancel;
        QString save;
    };

    CUploadNameWidget(const Texts& texts, QWidget* parent);
    ~CUploadNameWidget() override;

    void setProjectName(QString name);
    // Centred in the parent, or on the primary screen without one.
    void centerInParent();

    QLineEdit* nameEdit() const { return m_nameEdit; }
    QPushButton* cancelButton() const { return m_cancelBtn; }
    QPushButton* saveButton() const { return m_saveBtn; }
    // True from Save until the manager unlocks or closes the window.
    bool isRequestRunning() const { return m_requestRunning; }

signals:
    void closeBtnClicked();

public slots:
    void onCloseBtnClicked();
    void onResetSaveStated();
    void onSaveBtnClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    // The subclass's own save signal with the flag and the typed name.
    virtual void emitSave(bool bSaveToCloud, const QString& name) = 0;

private:
    void initUI(const Texts& texts);
    void updateSaveButton();

    QLineEdit* m_nameEdit = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QPushButton* m_saveBtn = nullptr;
    QString m_saveText;
    bool m_requestRunning = false;
};
