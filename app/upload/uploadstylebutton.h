#pragma once

#include <QPushButton>

class QLabel;
class QVBoxLayout;

// A checkable tile with a small picture above a word-wrapped caption; its
// style type tells the owner which tile it is.
class UploadStyleButton : public QPushButton
{
    Q_OBJECT
public:
    explicit UploadStyleButton(QWidget* parent = nullptr, int styleType = 0);

    void setIcon(const QPixmap& pixmap);
    void setLabelText(const QString& text);
    void setLabelFont(const QFont& font);
    int styleType() const;

    void setLayoutSpacing(int spacing);
    void setLayoutContentsMargins(int left, int top, int right, int bottom);

    QLabel* imageLabel() const { return m_pImageLabel; }
    QLabel* textLabel() const { return m_pTextLabel; }

private:
    QVBoxLayout* m_pLayout;
    QLabel* m_pImageLabel;
    QLabel* m_pTextLabel;
    int m_styleType;
};
