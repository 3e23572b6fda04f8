#pragma once

#include <QPushButton>

// A push button that swaps its icon while the pointer is over it.
class OptButton : public QPushButton
{
    Q_OBJECT
public:
    explicit OptButton(QWidget* parent = nullptr);
    void setNormalIcon(const QString& path);
    void setHoverIcon(const QString& path);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString m_normalIcon;
    QString m_hoverIcon;
};
