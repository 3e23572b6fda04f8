#include "klmainframe.h"

KLMainFrame::KLMainFrame(QObject* parent)
    : QObject(parent)
{
}

KLMainFrame* KLMainFrame::instance()
{
    static KLMainFrame frame;
    return &frame;
}

KLWebCommon* KLMainFrame::sendToPage(const QString& page, const QString& method,
                                     const QString& payload)
{
    emit sig_sendToPage(page, method, payload);
    return nullptr;
}
