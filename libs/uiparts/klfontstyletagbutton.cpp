#include "klfontstyletagbutton.h"

#include <QApplication>
#include <QFontMetrics>

namespace Kalvo {

KLFontStyleTagButton::KLFontStyleTagButton(QWidget* parent)
    : KLButton(parent)
{
    setFixedHeight(24);
    setMaximumWidth(85);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    setCheckable(true);
    setStyleSheet(QStringLiteral(
        "QPushButton{border:1px solid #F4F4F4; color:#171717; font-size:12px; border-radius:12px; "
        "background:#FFFFFF; padding-left:10px; padding-right:10px; text-align:left;}"
        "QPushButton:checked{border: 1px solid #23D0D8; color:#23D0D8;}"));
}

void KLFontStyleTagButton::setText(const QString& text)
{
    QFont font(QApplication::font().family());
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const QString elided = metrics.elidedText(text, Qt::ElideRight, 65);
    if (elided != text)
        setToolTip(text);
    setFixedWidth(metrics.boundingRect(elided).width() + 25);
    QPushButton::setText(elided);
}

}
