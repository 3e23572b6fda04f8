#pragma once

#include "uiparts_global.h"

#include <QComboBox>

namespace Kalvo {

// A combo box whose list never opens by itself: a request to open it emits
// sig_showPopup so the owner can show a chooser of its own. It also keeps one
// stored name beside its items.
class UIPARTS_EXPORT KLComboBox : public QComboBox
{
    Q_OBJECT
public:
    KLComboBox();

    QString getRealName() const;
    void setRealName(const QString& name);

signals:
    void sig_showPopup();

protected:
    void showPopup() override;

private:
    QString m_realName;
};

}
