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

// The slots below accept their signals; what each one does arrives with the
// flow it belongs to (make, save, upload, mat setting, cut progress). The
// three that have no action of their own stay empty.

void KLCanvasMgr::on_collect_enter_clicked() {}
void KLCanvasMgr::slot_changeLayerName(QString, ELEMENT_DATA) {}
void KLCanvasMgr::onChangeMakeMode() {}
void KLCanvasMgr::onCutAllFinish(QImage) {}
void KLCanvasMgr::onStartCut(int, bool) {}
void KLCanvasMgr::onUpdateCutCurrRate(int, bool) {}
void KLCanvasMgr::onSwitchTool(int, QString, QString, QString) {}
void KLCanvasMgr::onUpdateCutImage(QImage) {}
void KLCanvasMgr::onInitCut() {}
void KLCanvasMgr::showPressCalibration() {}
void KLCanvasMgr::slot_deviceChange(Kalvo::KL_DEVICE_DATA) {}
void KLCanvasMgr::slot_selectMachineValidate(Kalvo::KL_DEVICE_DATA, int) {}
void KLCanvasMgr::slot_deviceQT2WebChange(Kalvo::KL_DEVICE_DATA) {}
