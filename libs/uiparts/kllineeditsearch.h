#pragma once

#include "uiparts_global.h"

#include <QLineEdit>
#include <QPointer>

namespace Kalvo {

class KLButton;

// A rounded search box with a clear button and a teal search button inside
// its right end. A search (button or Return) disables the search button until
// the owner calls setSearchEnd.
class UIPARTS_EXPORT KLLineEditSearch : public QLineEdit
{
    Q_OBJECT
public:
    explicit KLLineEditSearch(QWidget* parent = nullptr);
    ~KLLineEditSearch() override;

    // Makes the search button ready again.
    void setSearchEnd();
    // The field and both buttons.
    void setEnabled(bool enabled);

signals:
    void startSearch(QString text);

private:
    QPointer<KLButton> m_searchButton;
    QPointer<KLButton> m_clearButton;
};

}
