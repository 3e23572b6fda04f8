/*
 * Keeps the last title request and passes its text to the shared tooltip. showTitle() stores
 * before it calls updateTitle(), which can be called again to show the same title; after
 * hideTitle() it does nothing until a new request.
 */
#include "kltitlemgr.h"

#include "klmainframe.h"
#include "klmainwindow.h"

#include "jsonfieldreaders.h"
#include "kltooltip.h"

KLTitleMgr::KLTitleMgr(QObject* parent)
    : QObject(parent)
{
}

void KLTitleMgr::showTitle(const QString& json)
{
    m_description = json;
    updateTitle();
}

void KLTitleMgr::hideTitle()
{
    m_description.clear();
    Kalvo::KLToolTip::Instance(nullptr)->hideToolTip();
}

void KLTitleMgr::updateTitle()
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    if (!window || m_description.isEmpty())
        return;
    const QString title = jsonString_text(parseJsonObject(m_description));
    Kalvo::KLToolTip::Instance(nullptr)->showToolTip(QString(), title, QString(), window,
                                                     Kalvo::KLToolTip::AtCursor, 0, false);
}
