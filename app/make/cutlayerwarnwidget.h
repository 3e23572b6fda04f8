#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

// A small framed warning: bold title, a wrapped warning text, Cancel and OK
// and a close cross. The buttons only report by signal; closing by any
// means emits sig_close (the cross emits it once more) and deletes the pop-up.
class CutLayerWarnWidget : public QFrame
{
    Q_OBJECT
public:
    explicit CutLayerWarnWidget(QWidget* parent = nullptr);

    void setContent(const QString& text);
    void setTitle(const QString& text);
    void setCancelText(const QString& text);
    void setOkText(const QString& text);
    void setCancelVisible(bool visible);
    void setOkVisible(bool visible);

    QLabel* titleLabel() const { return m_title; }
    QLabel* contentLabel() const { return m_content; }
    QPushButton* closeButton() const { return m_close; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* okButton() const { return m_ok; }

signals:
    void sig_pbOkClicked();
    void sig_pbCancelClicked();
    void sig_close();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_title = nullptr;
    QLabel* m_content = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_ok = nullptr;
};
