/*
 * Puts a picture label and a caption label inside a push button, in place of the button's own icon
 * and text. The setters pass their values on to those labels or to the layout.
 */
#include "uploadstylebutton.h"

#include <QLabel>
#include <QVBoxLayout>

UploadStyleButton::UploadStyleButton(QWidget* parent, int styleType)
    : QPushButton(parent)
    , m_pLayout(new QVBoxLayout(this))
    , m_pImageLabel(new QLabel(this))
    , m_pTextLabel(new QLabel(this))
    , m_styleType(styleType)
{
    setFixedSize(88, 90);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    setObjectName(QStringLiteral("UPLOAD_STYLE_PB"));
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);

    // With these defaults, 18 pixels above, 24 of picture and 8 of spacing leave 40 of the tile's
    // 90 for the caption.
    m_pLayout->setContentsMargins(0, 18, 0, 0);
    m_pLayout->setSpacing(8);

    m_pImageLabel->setObjectName(QStringLiteral("UPLOAD_STYLE_IMAGE_LABEL"));
    m_pImageLabel->setFixedSize(24, 24);
    m_pImageLabel->setAlignment(Qt::AlignCenter);

    m_pTextLabel->setAlignment(Qt::AlignCenter);
    m_pTextLabel->setMinimumWidth(0);
    m_pTextLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_pTextLabel->setWordWrap(true);

    m_pLayout->addWidget(m_pImageLabel, 0, Qt::AlignCenter);
    m_pLayout->addWidget(m_pTextLabel);
    // Takes up the spare height, so that a short caption stays close under the picture.
    m_pLayout->addStretch();
}

void UploadStyleButton::setIcon(const QPixmap& pixmap)
{
    // Fitted to the label's size at the time of the call: 48 by 24 becomes 24 by 12. This method
    // hides the base class's setIcon, so a call through a QPushButton pointer sets the button's
    // own icon instead.
    m_pImageLabel->setPixmap(pixmap.scaled(m_pImageLabel->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void UploadStyleButton::setLabelText(const QString& text)
{
    m_pTextLabel->setText(text);
}

void UploadStyleButton::setLabelFont(const QFont& font)
{
    m_pTextLabel->setFont(font);
}

int UploadStyleButton::styleType() const
{
    return m_styleType;
}

void UploadStyleButton::setLayoutSpacing(int spacing)
{
    m_pLayout->setSpacing(spacing);
}

void UploadStyleButton::setLayoutContentsMargins(int left, int top, int right, int bottom)
{
    m_pLayout->setContentsMargins(left, top, right, bottom);
}
