#pragma once

#include "klbutton.h"
#include "uiparts_global.h"

namespace Kalvo {

// A checkable rounded tag showing a font-style name cut to a fixed width.
class UIPARTS_EXPORT KLFontStyleTagButton : public KLButton
{
    Q_OBJECT
public:
    explicit KLFontStyleTagButton(QWidget* parent = nullptr);

    // Shows the text cut to 65 pixels (the full text as tooltip when cut)
    // and fits the tag to it.
    void setText(const QString& text);
};

}
