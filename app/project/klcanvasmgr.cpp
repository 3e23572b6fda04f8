#include "klcanvasmgr.h"

#include <QTimer>

KLCanvasMgr::KLCanvasMgr(QObject* parent)
    : QObject(parent)
{
    // The save and upload flows announce their next step to the manager itself.
    connect(this, SIGNAL(saveProjectInfoReady()), this, SLOT(onSaveProjectInfoReady()));
    connect(this, SIGNAL(savePhraseInfoReady()), this, SLOT(onSavePhraseInfoReady()));
    connect(this, SIGNAL(uploadProjectInfoReady()), this, SLOT(onUploadProjectInfoReady()));
    setupAutoSaveTimer();
}

KLCanvasMgr::~KLCanvasMgr()
{
    disconnect(this, SIGNAL(saveProjectInfoReady()), this, SLOT(onSaveProjectInfoReady()));
    // The quit path has run the last autosave step; the frame is going away now.
    m_autoSaveTimer->stop();
}

// These three slots accept their signals and have no action of their own.

void KLCanvasMgr::on_collect_enter_clicked() {}
void KLCanvasMgr::slot_changeLayerName(QString, ELEMENT_DATA) {}
void KLCanvasMgr::onChangeMakeMode() {}
