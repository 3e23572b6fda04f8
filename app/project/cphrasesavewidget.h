#pragma once

#include "cuploadnamewidget.h"

// Asks for the name under which the design is published as a phrase.
class CPhraseSaveWidget : public CUploadNameWidget
{
    Q_OBJECT
public:
    explicit CPhraseSaveWidget(QWidget* parent = nullptr);
    ~CPhraseSaveWidget() override;

signals:
    void savePhraseBtnClicked(bool bSaveToCloud, QString projectName);

protected:
    void emitSave(bool bSaveToCloud, const QString& name) override;

private:
    static Texts texts();
};
