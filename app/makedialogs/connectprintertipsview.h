#pragma once

#include <QWidget>

class QFrame;
class QLabel;

namespace Kalvo {
class KLFlowLayout;
}

// A dark floating panel on how to connect a printer, with three illustrated
// hints. A frameless tool window placed by its creator; it closes and
// deletes itself when it loses activation.
class ConnectPrinterTipsView : public QWidget
{
    Q_OBJECT
public:
    explicit ConnectPrinterTipsView(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;

private:
    void initUI();
    QFrame* createGuideCard(const QString& text, const QString& imagePath);

    QLabel* m_title = nullptr;
    Kalvo::KLFlowLayout* m_cardLayout = nullptr;
};
