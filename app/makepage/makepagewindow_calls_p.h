#pragma once

// Calls the steps make on a mat card and on the connection manager that not
// every build of them carries (the mirror tip, the print page, the printed
// mark, the print view): where one is missing the call does nothing and the
// getters give their empty values. Not part of the page's interface.

#include "kldevicemgr.h"
#include "matersetwidget.h"

#include <QImage>
#include <QPageSize>
#include <QString>

namespace makepage {
namespace calls {

template<class Card>
auto closeMirrorTip(Card* card, int) -> decltype(card->closeMirrorTip(), void())
{
    card->closeMirrorTip();
}
template<class Card>
void closeMirrorTip(Card*, long)
{
}

template<class Card>
auto showMirrorTip(Card* card, int) -> decltype(card->showMirrorTip(), void())
{
    card->showMirrorTip();
}
template<class Card>
void showMirrorTip(Card*, long)
{
}

template<class Card>
auto pcImage(Card* card, int) -> decltype(QImage(card->getPcImage()))
{
    return card->getPcImage();
}
template<class Card>
QImage pcImage(Card*, long)
{
    return QImage();
}

template<class Card>
auto pageSize(const Card* card, int) -> decltype(QPageSize(card->getPageSize()))
{
    return card->getPageSize();
}
template<class Card>
QPageSize pageSize(const Card*, long)
{
    return QPageSize();
}

template<class Card>
auto paperName(const Card* card, int) -> decltype(QString(card->getPaperName()))
{
    return card->getPaperName();
}
template<class Card>
QString paperName(const Card*, long)
{
    return QString();
}

// The printed mark; cards without one keep it as the property "printed".
template<class Card>
auto setPrinted(Card* card, int) -> decltype(card->setPrinted(true), void())
{
    card->setPrinted(true);
}
template<class Card>
void setPrinted(Card* card, long)
{
    card->setProperty("printed", true);
}

template<class Manager>
auto raisePrintView(Manager* manager, int) -> decltype(manager->raisePrintView(), void())
{
    manager->raisePrintView();
}
template<class Manager>
void raisePrintView(Manager*, long)
{
}

}

inline void closeMirrorTip(MaterSetWidget* card) { calls::closeMirrorTip(card, 0); }
inline void showMirrorTip(MaterSetWidget* card) { calls::showMirrorTip(card, 0); }
inline QImage cardPrintImage(MaterSetWidget* card) { return calls::pcImage(card, 0); }
inline QPageSize cardPageSize(const MaterSetWidget* card) { return calls::pageSize(card, 0); }
inline QString cardPaperName(const MaterSetWidget* card) { return calls::paperName(card, 0); }
inline void setCardPrinted(MaterSetWidget* card) { calls::setPrinted(card, 0); }
inline void raisePrintView(KLDeviceMgr* manager)
{
    if (manager)
        calls::raisePrintView(manager, 0);
}

}
