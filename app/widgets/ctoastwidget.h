#pragma once

#include <QColor>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// A rounded, coloured box with one centred line of text; construction flags
// may add a top row (icon 0x1, title 0x10, close 0x100) and a button row (OK
// with 0x10001, Cancel with 0x10010). The owner colours, places, shows and
// closes it; closing deletes it. Its buttons close it first and then emit.
class CToastWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CToastWidget(QWidget* parent = nullptr);
    CToastWidget(int flags, const QString& text, QWidget* parent = nullptr);

    void setBackgroundColor(const QColor& color);
    QColor backgroundColor() const { return m_bgColor; }
    void setFontSize(int size);
    void setTextColor(int red, int green, int blue);
    void setTitle(const QString& title);
    void setTitleFontSize(int size);
    void setTitleColor(int red, int green, int blue);
    void setIcon(const QString& path);

    QLabel* textLabel() const { return m_pTextLabel; }
    QLabel* titleLabel() const { return m_pTitleLabel; }
    QLabel* iconLabel() const { return m_pIconLabel; }
    QPushButton* closeButton() const { return m_pCloseButton; }
    QPushButton* okButton() const { return m_pOkButton; }
    QPushButton* cancelButton() const { return m_pCancelButton; }

signals:
    void closeBtnClicked();
    void okBtnClicked();
    void cancelBtnClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    // One line as wide as the text, or wrapped within the window's width.
    void fitText();

    QVBoxLayout* m_pMainLayout = nullptr;
    QHBoxLayout* m_pTopLayout = nullptr;
    QVBoxLayout* m_pTextLayout = nullptr;
    QHBoxLayout* m_pButtonLayout = nullptr;
    QLabel* m_pIconLabel = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QLabel* m_pTextLabel = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QColor m_bgColor = QColor(255, 255, 255, 255);
    int m_flags = 0;
    QString m_strText;
};
