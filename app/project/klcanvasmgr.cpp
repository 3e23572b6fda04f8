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
void KLCanvasMgr::on_pb_save_clicked() {}
void KLCanvasMgr::slot_changeLayerName(QString, ELEMENT_DATA) {}
void KLCanvasMgr::slot_make(int, BASE_PLATE_DATA) {}
void KLCanvasMgr::onChangeMakeMode() {}
void KLCanvasMgr::onLoadSvgFilePath(QString) {}
void KLCanvasMgr::slot_showUploadProjectWindows() {}
void KLCanvasMgr::onUploadProjectBtnClicked(bool, const QString&) {}
void KLCanvasMgr::onUploadProjectInfoReady() {}
void KLCanvasMgr::slot_showUploadPhraseWindows() {}
void KLCanvasMgr::onSavePhraseBtnClicked(bool, const QString&) {}
void KLCanvasMgr::onSavePhraseInfoReady() {}
void KLCanvasMgr::onSelectChange(MATER_INFO, QStringList, QString, bool) {}
void KLCanvasMgr::onCutAllFinish(QImage) {}
void KLCanvasMgr::onMaterialChecking(bool, bool) {}
void KLCanvasMgr::onStartCut(int, bool) {}
void KLCanvasMgr::onUpdateCutCurrRate(int, bool) {}
void KLCanvasMgr::onSwitchTool(int, QString, QString, QString) {}
void KLCanvasMgr::onUpdateCutImage(QImage) {}
void KLCanvasMgr::onInitCut() {}
void KLCanvasMgr::showPressCalibration() {}
void KLCanvasMgr::slot_deviceChange(Kalvo::KL_DEVICE_DATA) {}
void KLCanvasMgr::slot_selectMachineValidate(Kalvo::KL_DEVICE_DATA, int) {}
void KLCanvasMgr::slot_deviceQT2WebChange(Kalvo::KL_DEVICE_DATA) {}
void KLCanvasMgr::slot_sizeChange() {}
void KLCanvasMgr::slot_showLoading() {}
void KLCanvasMgr::slot_hideCanvasView() {}
void KLCanvasMgr::slot_hideLoading() {}
void KLCanvasMgr::slot_hideSettingLoading() {}
void KLCanvasMgr::slot_closePadSettingWidget() {}
void KLCanvasMgr::slot_showPadSetting(QString) {}
void KLCanvasMgr::slot_showBigImg() {}
void KLCanvasMgr::slot_showCail() {}
void KLCanvasMgr::getPadingPosition(int, int) {}
void KLCanvasMgr::slot_skipAlign() {}
void KLCanvasMgr::slot_padSettingConfirmed(int, bool) {}
