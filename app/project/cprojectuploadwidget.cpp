#include "cprojectuploadwidget.h"

CProjectUploadWidget::CProjectUploadWidget(QWidget* parent)
    : CUploadNameWidget(texts(), parent)
{
}

CProjectUploadWidget::~CProjectUploadWidget() = default;

CUploadNameWidget::Texts CProjectUploadWidget::texts()
{
    return {tr("cut_UploadProject"), tr("cut_PleaseInputProjectName"), tr("cut_Cancel"), tr("cut_Save")};
}

void CProjectUploadWidget::emitSave(bool bSaveToCloud, const QString& name)
{
    emit saveProjectBtnClicked(bSaveToCloud, name);
}
