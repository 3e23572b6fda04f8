// The canvas manager's word on damaged local projects: a project opened with
// elements left out, and one that cannot be read, with its previous copy
// offered.
#include "klcanvasmgr.h"

#include "klcanvascommon.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klmessagebox.h"
#include "kltoast.h"

#include <QPointer>

namespace {

constexpr int kToastMs = 5000;

}

void KLCanvasMgr::slot_projectPartlyRead(QString projectName, int readElements, int heldElements)
{
    Q_UNUSED(projectName)
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    if (!window)
        return;
    // a catalogue without the key gives the key itself, with no place for the counts
    QString text = tr("cut_ProjectPartlyRead");
    if (text.contains(QLatin1String("%2")))
        text = text.arg(readElements).arg(heldElements);
    Kalvo::KLToast::showToastEx(text, Kalvo::KLToastEx::Warning, window, false, kToastMs);
}

void KLCanvasMgr::slot_projectUnreadable(QString previousCopy)
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    if (!window)
        return;
    if (previousCopy.isEmpty()) {
        Kalvo::KLToast::showToastEx(tr("cut_ProjectUnreadable"), Kalvo::KLToastEx::Error, window, false, kToastMs);
        return;
    }
    auto* box = new Kalvo::KLMessageBox(window);
    box->setObjectName(QStringLiteral("previousCopyOffer"));
    box->setTitleText(tr("cut_ProjectUnreadableTitle"), Qt::AlignCenter);
    box->setContentText(tr("cut_ProjectOpenPreviousCopy"));
    box->setEnterText(tr("cut_OpenPreviousCopy"));
    box->setCancelText(tr("cut_Cancel"));
    box->setGeometry(window->rect());
    QPointer<KLMainWindow> owner(window);
    connect(box, &Kalvo::KLMessageBox::sig_ok, this, [box, owner] {
        box->deleteLater();
        if (owner && owner->canvasCommon())
            owner->canvasCommon()->openPreviousCopy();
    });
    connect(box, &Kalvo::KLMessageBox::sig_cancel, box, &QObject::deleteLater);
    box->show();
    box->raise();
}
