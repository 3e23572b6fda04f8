#pragma once

#include "uiparts_global.h"

#include <QWidget>

class QMovie;

namespace Ui {
class KLLoadingWidget;
}

namespace Kalvo {

// A busy overlay: a translucent dark rounded backdrop with a white card in its
// middle playing the loading animation above a short prompt. The owner places
// it over the area to cover and deletes it when the work is done.
class UIPARTS_EXPORT KLLoadingWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KLLoadingWidget(QWidget* parent = nullptr);
    ~KLLoadingWidget() override;

    void setPromptText(const QString& text);

private:
    Ui::KLLoadingWidget* ui;
    QMovie* m_movie = nullptr;
};

}
