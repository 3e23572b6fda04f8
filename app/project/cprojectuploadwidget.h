#pragma once

#include "cuploadnamewidget.h"

// Asks for the name under which the design is published as a project.
class CProjectUploadWidget : public CUploadNameWidget
{
    Q_OBJECT
public:
    explicit CProjectUploadWidget(QWidget* parent = nullptr);
    ~CProjectUploadWidget() override;

signals:
    void saveProjectBtnClicked(bool bSaveToCloud, QString projectName);

protected:
    void emitSave(bool bSaveToCloud, const QString& name) override;

private:
    static Texts texts();
};
