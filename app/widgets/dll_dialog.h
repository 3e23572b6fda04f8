#pragma once

#include <QColor>
#include <QDialog>
#include <QPoint>

class QPushButton;
class QVBoxLayout;

// A frameless, rounded white panel with a painted bold title, optional
// title-bar buttons and a soft shadow; it can be dragged inside its parent
// by the band above the title's baseline. Escape neither rejects nor closes
// it. Closing emits sig_close, then sig_close_by_key with the key.
class Dll_Dialog : public QDialog
{
    Q_OBJECT
public:
    explicit Dll_Dialog(const QString& key, QWidget* parent = nullptr);

    QString key() const { return m_key; }
    void setCloseButtonVisible(bool visible);
    void setMinButtonVisible(bool visible);
    void setMaxButtonVisible(bool visible);
    void setReturnButtonVisible(bool visible);
    void addContentWidget(QWidget* widget);
    void addContentLayout(QLayout* layout);
    void setTitleText(const QString& title);
    void setTitleFontSize(int size);
    void setTitleTop(float top);
    void setContentMargins(int left, int top, int right, int bottom);
    void setContentTopMargin(int top);

    QVBoxLayout* contentLayout() const { return m_contentLayout; }
    QPushButton* closeButton() const { return m_closeButton; }
    QPushButton* returnButton() const { return m_returnButton; }
    QPushButton* minButton() const { return m_minButton; }
    QPushButton* maxButton() const { return m_maxButton; }

signals:
    void sig_close();
    void sig_close_by_key(const QString& key);
    void sig_return();

public slots:
    void onMaxButtonClicked();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString m_key;
    QString m_title;
    int m_titleFontSize = 20;
    float m_titleTop = 35.0f;
    QColor m_background = QColor(QStringLiteral("#FFFFFF"));
    QVBoxLayout* m_contentLayout = nullptr;
    QPushButton* m_minButton = nullptr;
    QPushButton* m_maxButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    QPushButton* m_returnButton = nullptr;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
