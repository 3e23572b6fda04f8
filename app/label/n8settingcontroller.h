#pragma once

#include "klsetting.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class KLHttp;



// The label editor's settings pop-up: owns the settings model the dialog
// binds to, fetches the machine models at start and carries out a change
// of machine (another model than N8 restarts into design-and-cut mode).
class N8SettingController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(KLSetting* settingModel READ settingModel CONSTANT)
public:
    explicit N8SettingController(QObject* parent = nullptr);

    bool visible() const { return m_visible; }
    KLSetting* settingModel() const { return m_settingModel.data(); }

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    // The answer to machineSwitchRequested: restart into the other mode, or
    // keep N8 and show it in the dialog again.
    Q_INVOKABLE void confirmMachineSwitch();
    Q_INVOKABLE void cancelMachineSwitch();
    QString pendingMachine() const { return m_pendingMachine; }

    // The model codes of the framework's device list, each once.
    static QVector<QString> machineNames();

signals:
    void visibleChanged();
    // Another model than N8 was chosen: the restart waits for the user's word.
    void machineSwitchRequested(const QString& machine);

private:
    void setVisible(bool visible);
    void init();
    void onReply(KLHttp* http, const QByteArray& bytes);
    void onError(KLHttp* http, const QString& error);
    void applyMachineListToSetting();
    // What the cutting mode keeps in the files both modes read: the interface
    // language, the unit and the account of the remembered sign-in.
    void applySharedSettings();
    void onGetMachineInfo();
    void onSetCurrentMachine(int index);

    QPointer<KLSetting> m_settingModel;
    bool m_visible = false;
    QString m_pendingMachine;
};
