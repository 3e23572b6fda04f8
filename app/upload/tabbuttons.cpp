/*
 * Builds a strip of equally stretched tabs, each a frame that holds a text button, and reports the
 * chosen one by its index. Clicks and setCurrentIndex both end in select, which restyles every
 * frame and emits clicked. m_buttons gives the tab order and m_frames finds the frame of a button,
 * so both are filled together in the constructor. No tab is drawn as selected until select has run
 * once.
 */
#include "tabbuttons.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TabButtons::TabButtons(QWidget* parent, const QStringList& texts) : QWidget(parent)
{
    setContentsMargins(0, 0, 0, 0);
    QFont tabFont = font();
    tabFont.setPixelSize(16);
    tabFont.setWeight(QFont::Medium);

    auto* container = new QFrame(this);
    container->setFixedHeight(50);
    container->setStyleSheet(QStringLiteral("background-color: #EDEFF0; border-radius: 8px;"));
    auto* containerLayout = new QHBoxLayout(container);
    containerLayout->setContentsMargins(4, 4, 4, 4);
    containerLayout->setSpacing(0);
    containerLayout->addStretch();

    for (const QString& text : texts) {
        auto* tabFrame = new QFrame(container);
        auto* tabLayout = new QHBoxLayout(tabFrame);
        tabLayout->setContentsMargins(0, 0, 0, 0);
        // As wide as the label on the other side, so the button's text stays near the middle of
        // the tab.
        auto* spacer = new QFrame(tabFrame);
        spacer->setFixedSize(16, 16);
        spacer->setStyleSheet(QStringLiteral("background-color: transparent;"));
        auto* button = new QPushButton(text, tabFrame);
        button->setStyleSheet(QStringLiteral("border: none"));
        button->setFixedHeight(32);
        button->setFont(tabFont);
        button->setCursor(Qt::PointingHandCursor);
        auto* labelFrame = new QFrame(tabFrame);
        labelFrame->setStyleSheet(QStringLiteral("background-color: transparent;"));
        auto* labelLayout = new QHBoxLayout(labelFrame);
        labelLayout->setContentsMargins(0, 2, 2, 0);
        auto* label = new QLabel(labelFrame);
        label->setFixedSize(16, 16);
        labelLayout->addWidget(label);
        tabLayout->addWidget(spacer, 0);
        tabLayout->addWidget(button, 1);
        tabLayout->addWidget(labelFrame, 0, Qt::AlignTop);
        // Captures the button rather than its index; select finds the index in m_buttons.
        connect(button, &QPushButton::clicked, this, [this, button] { select(button); });
        m_buttons.append(button);
        m_frames.insert(button, tabFrame);
        containerLayout->addWidget(tabFrame, 1);
    }
    containerLayout->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(container);
    layout->addStretch();
}

// An index outside the tabs gives nullptr, so callers have to check the result.
QFrame* TabButtons::tabFrame(int index) const
{
    return index >= 0 && index < m_buttons.size() ? m_frames.value(m_buttons.at(index)) : nullptr;
}

void TabButtons::setCurrentIndex(int index)
{
    if (index < 0 || index >= m_buttons.size())
        return;
    select(m_buttons.at(index));
}

// Emits clicked even when the tab is selected already. The signal goes out inside the loop, so
// directly connected receivers run before the tabs after it are restyled.
void TabButtons::select(QPushButton* selected)
{
    for (int i = 0; i < m_buttons.size(); ++i) {
        QPushButton* button = m_buttons.at(i);
        if (button == selected) {
            m_frames.value(button)->setStyleSheet(QStringLiteral("background-color: #FFFFFF; border-radius: 8;"));
            emit clicked(i);
        } else {
            m_frames.value(button)->setStyleSheet(QStringLiteral("background-color: transparent;"));
        }
    }
}
