#include "cphrasesavewidget.h"

CPhraseSaveWidget::CPhraseSaveWidget(QWidget* parent)
    : CUploadNameWidget(texts(), parent)
{
}

CPhraseSaveWidget::~CPhraseSaveWidget() = default;

CUploadNameWidget::Texts CPhraseSaveWidget::texts()
{
    return {tr("cut_UploadPhrase"), tr("cut_PleaseInputPhraseName"), tr("cut_Cancel"), tr("cut_Save")};
}

void CPhraseSaveWidget::emitSave(bool bSaveToCloud, const QString& name)
{
    emit savePhraseBtnClicked(bSaveToCloud, name);
}
