// The canvas manager's save entry: the save dialog, the name check against
// the local projects or the server, the copy-or-replace question and the
// dialog's close listeners.
#include "klcanvasmgr.h"

#include "klmainframe.h"
#include "klsettingshostapi.h"
#include "klmainwindow.h"
#include "klsavedialog.h"
#include "klsavetipdialog.h"
#include "localprojectdb.h"

#include "jsonparseresult.h"

#include "common.h"
#include "klaccountmanager.h"
#include "klhttp.h"
#include "kltoastex.h"
#include "logcategories.h"

#include <QDebug>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>

using Kalvo::KLToastEx;

namespace {

const QString kLayerStyle = QStringLiteral("background-color: rgba(0, 0, 0, 76);");
constexpr int kToastMs = 3000;
constexpr int kLastCopyNumber = 9999;
// The duplicate-name reply is a few short fields; anything larger is not one.
constexpr int kMaxDuplicateReplyBytes = 64 * 1024;

void sendSaveStatus(bool saved)
{
    KLMainFrame::instance()->sendToPage(QStringLiteral("MainPage"), QStringLiteral("ProjectSaveStatus"),
                                        saved ? QStringLiteral("1") : QStringLiteral("0"));
}

KLMainWindow* mainWindow()
{
    return KLMainFrame::instance()->mainWindow();
}

// An error toast owned by parent, centred 90 px below the main window's top
// (the parent's without a main window).
void showErrorToast(QWidget* parent, const QString& message)
{
    if (!parent)
        return;
    auto* toast = new KLToastEx(parent);
    toast->setContent(message, KLToastEx::Error, false);
    toast->showWithTimeout(kToastMs);
    QWidget* anchor = mainWindow();
    if (!anchor)
        anchor = parent;
    toast->move(anchor->mapToGlobal(QPoint(anchor->width() / 2 - toast->width() / 2, 90)));
}

const LocalProjectInfo* rowNamed(const QList<LocalProjectInfo>& rows, const QString& name)
{
    for (const LocalProjectInfo& row : rows) {
        if (row.projectName == name)
            return &row;
    }
    return nullptr;
}

}

KLSaveDialog* KLCanvasMgr::saveDialog() const
{
    return m_saveDialog.data();
}

void KLCanvasMgr::on_pb_save_clicked()
{
    showSaveProjectWindow(false);
}

void KLCanvasMgr::saveCanvas(bool pageAsked)
{
    showSaveProjectWindow(pageAsked);
}

bool KLCanvasMgr::runSavePageCommand(const QString& method, const QString& payload)
{
    if (method == QLatin1String("showSaveProjectView")) {
        showSaveProjectWindow(false);
        return true;
    }
    if (method == QLatin1String("saveCanvas")) {
        saveCanvas(payload == QLatin1String("1"));
        return true;
    }
    return false;
}

void KLCanvasMgr::showSaveProjectWindow(bool pageAsked)
{
    if (!m_projectName.isEmpty() && (!m_cloudProjectId.isEmpty() || !m_localProjectId.isEmpty())) {
        // Saved before: again to the same place under the same name.
        startCheckedSave(m_bSaveToCloud, m_projectName);
        return;
    }
    KLMainFrame::instance()->sendToPage(QStringLiteral("MainPage"), QStringLiteral("showCanvas"), QString());
    KLMainWindow* window = mainWindow();
    if (window)
        window->titlerbarClick(1);

    if (m_saveDialog) {
        m_saveDialog->hide();
        m_saveDialog->deleteLater();
    }
    auto* dialog = new KLSaveDialog(window ? window->contentFrame() : nullptr);
    m_saveDialog = dialog;
    connect(dialog, &KLSaveDialog::doSaveAction, this, &KLCanvasMgr::onSaveDialogAction);
    // Each showing has its own close listeners with its own pageAsked.
    connect(dialog, &KLSaveDialog::closeWindow, this, [this, pageAsked] {
        if (pageAsked)
            sendSaveStatus(false);
        leaveSaveDialog();
        emit saveEnded(false);
        // a cancelled close also cancels a pending language switch
        if (KLSettingsHostApi* host = KLMainFrame::instance()->settingsHost())
            host->clearLanguageSwitch(false);
    });
    connect(dialog, &KLSaveDialog::closeMainWindow, this, &KLCanvasMgr::leaveSaveDialog);

    if (window)
        window->showMaskLayer(true, kLayerStyle);
    dialog->setProjectName(m_projectName.isEmpty() ? currentDesignName() : m_projectName);
    // Only a signed-in user can save to the cloud; anyone else starts on this computer.
    dialog->setSaveToCloud(Kalvo::KLAccountManager::Instance()->getLoginState());
    dialog->show();
    dialog->centerInParent();
    dialog->raise();
    dialog->setFocus();
}

void KLCanvasMgr::closeSaveDialog()
{
    if (m_saveDialog)
        m_saveDialog->close();
}

void KLCanvasMgr::leaveSaveDialog()
{
    closeSaveDialog();
    if (KLMainWindow* window = mainWindow()) {
        window->hideMaskLayer();
        window->raise();
        window->activateWindow();
    }
}

void KLCanvasMgr::startCheckedSave(bool saveToCloud, const QString& name)
{
    emit saveRequested(saveToCloud, name);
    onSaveBtnClicked(saveToCloud, name);
}

void KLCanvasMgr::onSaveDialogAction(bool saveToCloud, QString projectName)
{
    if (!saveToCloud) {
        QList<LocalProjectInfo> rows;
        queryLocalProjects(rows);
        if (rowNamed(rows, projectName))
            showLocalSaveTip(false, projectName, rows);
        else
            startCheckedSave(false, projectName);
        return;
    }
    if (needLogin()) {
        // Nothing is saved: the dialog stays, turned to this computer, and says why.
        if (m_saveDialog) {
            restoreSaveDialog();
            m_saveDialog->setSaveToCloud(false);
            showSaveDialogToast(tr("cut_SignInToSaveToCloud"));
        } else {
            reportSaveStatus(false, tr("cut_SignInToSaveToCloud"));
        }
        return;
    }
    checkCloudName(projectName);
}

void KLCanvasMgr::checkCloudName(const QString& name)
{
    auto* http = new KLHttp(this, true);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    connect(http, &KLHttp::signalReceiveResults, this, [this, http, name](const QString&, const QByteArray& data) {
        http->deleteLater();
        onDuplicateNameReply(name, data);
    });
    connect(http, &KLHttp::signalHttpError, this, [this, http](const QString& error) {
        http->deleteLater();
        qCWarning(lcProject) << "/canvas/detectDuplicateName:" << error;
        if (m_saveDialog) {
            showSaveDialogToast(tr("cut_NetworkAbnormality"));
            restoreSaveDialog();
        } else {
            reportSaveCheckFailure(tr("cut_NetworkAbnormality"));
        }
    });
    http->post(QStringLiteral("HTTP_REQUEST_CANVAS_DETECT_DUPLICATE_NAME"),
               Common::Instance()->getHost() + QStringLiteral("/canvas/detectDuplicateName"),
               QJsonObject{{QStringLiteral("name"), name}});
}

void KLCanvasMgr::onDuplicateNameReply(const QString& name, const QByteArray& reply)
{
    JsonParseResult parsed;
    if (reply.size() <= kMaxDuplicateReplyBytes)
        parsed = parseJsonObject(QString::fromUtf8(reply));
    else
        parsed.error = QJsonParseError::DocumentTooLarge;
    const QJsonObject& object = parsed.object;
    if (parsed.error != QJsonParseError::NoError || !object.value(QStringLiteral("ok")).toBool()) {
        if (parsed.error == QJsonParseError::NoError)
            qCDebug(lcProject) << "/canvas/detectDuplicateName,data error code:" << object.value(QStringLiteral("code")).toInt();
        if (m_saveDialog) {
            showSaveDialogToast(tr("cut_NetworkAbnormality"));
            restoreSaveDialog();
        } else {
            reportSaveCheckFailure(tr("cut_ProjectSaveFailed"));
        }
        return;
    }
    const QJsonObject data = object.value(QStringLiteral("data")).toObject();
    const QString nextName = data.value(QStringLiteral("nextAvailableName")).toString();
    const QString canvasId = data.value(QStringLiteral("duplicateNameCanvasId")).toString();
    qCDebug(lcProject) << "next available name found, length" << nextName.size();
    if (!data.value(QStringLiteral("duplicateFlag")).toBool()) {
        m_cloudProjectId.clear();   // a free name: a new cloud project
        startCheckedSave(true, name);
        return;
    }

    KLSaveTipDialog* tip = openSaveTip();
    if (!tip)
        return;
    connect(tip, &KLSaveTipDialog::closeWindowButtonOne, this, [this, tip, nextName] {
        endSaveTip(tip);
        // The server's proposal must be a name the dialog itself would take.
        if (nextName.isEmpty() || nextName.size() > KLSaveDialog::kMaxNameLength) {
            reportSaveCheckFailure(tr("cut_ProjectSaveFailed"));
            return;
        }
        m_projectName = nextName;
        startCheckedSave(true, nextName);
    });
    connect(tip, &KLSaveTipDialog::closeWindowButtonTwo, this, [this, tip, name, canvasId] {
        endSaveTip(tip);
        m_projectName = name;
        m_cloudProjectId = canvasId;
        startCheckedSave(true, name);
    });
}

void KLCanvasMgr::showLocalSaveTip(bool saveToCloud, QString name, QList<LocalProjectInfo> rows)
{
    KLSaveTipDialog* tip = openSaveTip();
    if (!tip)
        return;
    connect(tip, &KLSaveTipDialog::closeWindowButtonOne, this, [this, tip, saveToCloud, name, rows] {
        endSaveTip(tip);
        updateProjectId(QString());
        const QString copy = localCopyName(name, rows);
        if (copy.isEmpty()) {
            reportSaveCheckFailure(tr("cut_ProjectSaveFailed"));
            return;
        }
        startCheckedSave(saveToCloud, copy);
    });
    connect(tip, &KLSaveTipDialog::closeWindowButtonTwo, this, [this, tip, saveToCloud, name, rows] {
        endSaveTip(tip);
        const LocalProjectInfo* row = rowNamed(rows, name);
        m_localProjectId = row ? findLocalProjectId(row->jsonFilePath) : QString();
        startCheckedSave(saveToCloud, name);
    });
}

KLSaveTipDialog* KLCanvasMgr::openSaveTip()
{
    if (!m_saveDialog) {
        reportSaveCheckFailure(tr("cut_ProjectSaveFailed"));
        return nullptr;
    }
    auto* tip = new KLSaveTipDialog(m_saveDialog);
    tip->move(m_saveDialog->mapToGlobal(QPoint(0, 0)) + QPoint(50, 50));
    tip->setType(1);
    // Dismissed: nothing saved, the save dialog usable again.
    connect(tip, &KLSaveTipDialog::closeWindowWithCancel, this, [this, tip] {
        restoreSaveDialog();
        endSaveTip(tip);
    });
    if (KLMainWindow* window = mainWindow())
        window->showCoverLayer(true, kLayerStyle);
    tip->show();
    tip->raise();
    return tip;
}

void KLCanvasMgr::endSaveTip(KLSaveTipDialog* tip)
{
    // Each question is answered once, whichever signal comes first.
    tip->disconnect(this);
    tip->hide();
    tip->deleteLater();
    if (KLMainWindow* window = mainWindow())
        window->hideCoverLayer();
}

void KLCanvasMgr::restoreSaveDialog()
{
    if (!m_saveDialog)
        return;
    m_saveDialog->setControlsEnabled(true);
    m_saveDialog->setFocus();
}

void KLCanvasMgr::showSaveDialogToast(const QString& message)
{
    showErrorToast(m_saveDialog, message);
}

void KLCanvasMgr::reportSaveCheckFailure(const QString& message)
{
    // The failing end of a save before it started: the dialog back, a toast
    // on the main window, "ProjectSaveStatus" "0".
    restoreSaveDialog();
    showErrorToast(mainWindow(), message);
    sendSaveStatus(false);
    if (!m_saveDialog || !m_saveDialog->isVisible())
        emit saveEnded(false);
}

void KLCanvasMgr::queryLocalProjects(QList<LocalProjectInfo>& rows)
{
    LocalProjectDb::queryLocalProjects(rows);
}

QString KLCanvasMgr::findLocalProjectId(QString jsonFilePath)
{
    return LocalProjectDb::getLocalProjectId(jsonFilePath);
}

QString KLCanvasMgr::localCopyName(const QString& name, const QList<LocalProjectInfo>& rows)
{
    static const QRegularExpression numbered(QStringLiteral("\\(\\d+\\)$"));
    QString base = name;
    if (numbered.match(name).hasMatch()) {
        const QString suffix = QLatin1Char('(') + name.split(QLatin1Char('(')).last();
        base.chop(suffix.size());
    }
    QSet<QString> taken;
    for (const LocalProjectInfo& row : rows)
        taken.insert(row.projectName);
    for (int i = 1; i <= kLastCopyNumber; ++i) {
        const QString candidate = base + QStringLiteral("(%1)").arg(i);
        if (!taken.contains(candidate))
            return candidate;
    }
    return QString();
}
