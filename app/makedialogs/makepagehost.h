#pragma once

class QWidget;

// The make page, as far as the make-page popups need it: the widget the
// guide overlay is put back on when a popup ends a running guide step. The
// make page registers itself when it is made; null until then or once it is
// gone.
QWidget* makePageHost();
void setMakePageHost(QWidget* page);
