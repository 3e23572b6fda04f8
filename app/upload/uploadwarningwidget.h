#pragma once

#include <QFrame>
#include <QWidget>

class QLabel;
class QPushButton;

// A one-button warning over a dark mask that covers its parent; it only
// closes (button, close icon or Escape) and deletes itself.
class UploadWarningWidget : public QFrame
{
    Q_OBJECT
public:
    explicit UploadWarningWidget(QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setContent(const QString& content);
    void setButtonText(const QString& text);

    // Read access for tests.
    QFrame* card() const { return m_pCard; }
    QLabel* titleLabel() const { return m_pTitleLabel; }
    QLabel* contentLabel() const { return m_pContentLabel; }
    QPushButton* button() const { return m_pButton; }
    QPushButton* closeButton() const { return m_pCloseBtn; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeCloseButton();

    QFrame* m_pCard;
    QLabel* m_pTitleLabel;
    QLabel* m_pContentLabel;
    QPushButton* m_pButton;
    QPushButton* m_pCloseBtn;
};

// A short success or failure notice with an optional "check" link; its owner
// places and closes it.
class ToastWidget : public QWidget
{
    Q_OBJECT
public:
    ToastWidget(const QString& text, int fontPixelSize, bool showCheck, bool error, QWidget* parent = nullptr);

    static constexpr int kMinWidth = 240;

    // Read access for tests.
    QString text() const { return m_text; }
    bool isError() const { return m_bError; }
    QColor accentColor() const { return m_accent; }
    QFrame* noticeFrame() const { return m_pFrame; }
    QPushButton* checkButton() const { return m_pCheckBtn; }

signals:
    void closeBtnClicked();
    void okBtnClicked();
    void cancelBtnClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString m_text;
    int m_nFontSize;
    bool m_bShowCheck;
    bool m_bError;
    QColor m_accent;
    QFrame* m_pFrame;
    QPushButton* m_pCheckBtn;
};
