#pragma once

#include "uiparts_global.h"

#include <QDialog>
#include <QList>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Kalvo {

// The kit's general modal dialog: a frameless translucent window whose only
// visible part is a rounded box with a bold title, a close button, the
// caller's content widget and a right-aligned row of the caller's buttons.
class UIPARTS_EXPORT KLCommonDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KLCommonDialog(QWidget* parent = nullptr);
    ~KLCommonDialog() override;

    void setTitle(const QString& title);
    // Replaces the content (the old one is deleted later); null only removes it.
    void setContentWidget(QWidget* widget);
    // Replaces the buttons of the row; the dialog owns them.
    void setButtons(const QList<QPushButton*>& buttons);
    void setDialogSize(int width);
    void setBorderRadius(int radius);
    void setBackgroundColor(const QString& color);
    void setBorderColor(const QString& color);

signals:
    void sig_close();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateStyleSheet();

    QVBoxLayout* m_mainLayout = nullptr;
    QLabel* m_titleLabel = nullptr;
    QWidget* m_contentWidget = nullptr;
    QHBoxLayout* m_buttonLayout = nullptr;
    QPushButton* m_closeButton = nullptr;
    int m_borderRadius = 12;
    QString m_backgroundColor = QStringLiteral("#FFFFFF");
    QString m_borderColor = QStringLiteral("#dddddd");
    QVBoxLayout* m_boxLayout = nullptr;
};

}
