/*
 * Holds the user's pick of a tool until it is confirmed. A press on a tile runs slot_itemType(),
 * which stores type and index, clears the other tiles and enables OK; the OK click then sends the
 * choice on through sig_itemPress. The row starts empty, so setToolType() has to add tiles before
 * anything can be picked.
 */
#include "maketoolitem.h"

#include "loaditem.h"
#include "makedialogsresources.h"

#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

MakeToolItem::MakeToolItem(QWidget* parent)
    : QWidget(parent)
{
    ensureMakeDialogsResources();
    auto* layout = new QVBoxLayout(this);

    m_row = new QHBoxLayout;
    m_row->setContentsMargins(64, 36, 64, 36);
    m_row->setSpacing(36);
    layout->addLayout(m_row);

    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("MAKE_OK_PB"));
    m_ok->setText(tr("cut_Ok"));
    m_ok->setFixedWidth(160);
    // Off until a tile is pressed, so a click cannot report the starting values of -1.
    m_ok->setEnabled(false);
    layout->addWidget(m_ok, 0, Qt::AlignCenter);
    connect(m_ok, &QPushButton::clicked, this,
            [this] { emit sig_itemPress(m_chosenType, m_chosenIndex, m_toolName); });
}

void MakeToolItem::setToolType(int type, const QString& name)
{
    m_toolName = name;
    auto* tile = new LoadItem(this);
    if (type != 0) {
        tile->setName(tr("cut_Base"));
        tile->setImage(QPixmap(QStringLiteral(":/images/Make_icon/tool.png")));
    } else {
        tile->setName(name + tr("cut_Pen"));
        tile->setImage(QPixmap(QStringLiteral(":/images/Make_icon/pen.png")));
    }
    tile->setType(type);
    tile->setIndex(0);
    m_tiles.insert(type, tile);
    m_row->addWidget(tile);
    connect(tile, &LoadItem::sig_itemPress, this, &MakeToolItem::slot_itemType);
}

void MakeToolItem::slot_itemType(int type, int index, PATH_INFO info)
{
    m_chosenType = type;
    m_chosenIndex = index;
    m_chosenPath = info;
    for (auto it = m_tiles.cbegin(); it != m_tiles.cend(); ++it) {
        // The pressed tile is left alone here: with tiles 0 and 1, a press on 1 clears 0.
        if (it.value()->type() != type)
            it.value()->setSelected(false);
    }
    m_ok->setEnabled(true);
}
