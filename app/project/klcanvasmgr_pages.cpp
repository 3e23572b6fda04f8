// The canvas manager's page services: new and replaced canvases, project
// data from the loader, the autosave restore and timer, the offline guide
// material, the language-update overlay, the report of materials used and
// the mat-choice data.
#include "klcanvasmgr.h"

#include "overlayparts.h"

#include "cglobalnotifycenter.h"
#include "klcanvascommon.h"
#include "cshadowmaskwidget.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "kltoast.h"
#include "view_mainwindow.h"

#include "common.h"
#include "fileutil.h"
#include "klaccountmanager.h"
#include "klhttp.h"
#include "kltrack.h"
#include "kltrackutils.h"
#include "logcategories.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

// Stays outside the unnamed namespace below because Q_INIT_RESOURCE cannot be used inside a
// namespace. The static local runs the registration on the first call and skips it on later ones,
// so callers may repeat it freely.
static void ensureGuideMaterialResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(guidematerial);
        return true;
    }();
    Q_UNUSED(registered)
}

namespace {

const QString kMainPage = QStringLiteral("MainPage");
constexpr int kAutoSaveDelayMs = 500;
constexpr int kToastMs = 3000;
// The guide material resources are small; anything larger is not ours.
constexpr qint64 kMaxGuideMaterialBytes = 1024 * 1024;

int g_saveFollowUpState = 0;

void sendToMainPage(const QString& method, const QString& payload)
{
    KLMainFrame::instance()->sendToPage(kMainPage, method, payload);
}

KLCanvasCommon* canvasLoader()
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    return window ? window->canvasCommon() : nullptr;
}

View_MainWindow* designWindow()
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    return window ? window->getViewMainWindow() : nullptr;
}

void startNewMakeSession()
{
    Kalvo::KLTrack::refreshMakeSessionId("make_session_id",
                                         std::to_string(Kalvo::KLTrackUtils::GenerateTrackId()));
}

// The single place that builds this path: replaceCanvas empties the file and hasAutosavedDesign
// measures it, so both have to mean the same file.
QString autoSaveFilePath()
{
    return QDir::toNativeSeparators(FileUtil::getAppdataDir() + QStringLiteral("/canvas/curProject.json"));
}

}

void KLCanvasMgr::setSaveFollowUpState(int state)
{
    g_saveFollowUpState = state;
}

int KLCanvasMgr::saveFollowUpState()
{
    return g_saveFollowUpState;
}

QWidget* KLCanvasMgr::langUpdateMask() const
{
    return m_langUpdateMask.data();
}

// Skips the question when there is nothing to lose. An empty canvas alone is not enough: with
// entries on the undo stack, deleted elements could still be brought back, so the page is asked
// then as well.
void KLCanvasMgr::newCanvas(QString json)
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    View_MainWindow* design = window ? window->getViewMainWindow() : nullptr;
    if (!design)
        return;
    if (design->getShownElementDataList().isEmpty() && design->isUndoStackEmpty()) {
        window->clearDirty();
        sendToMainPage(QStringLiteral("JumpPage"), QStringLiteral("MainPage/Canvas/Image"));
        return;
    }
    // The page asks the user and answers with "replaceCanvas".
    sendToMainPage(QStringLiteral("NewCanvas"), json);
}

// With bNew true the canvas starts empty; with false the loader reopens the last project, and
// bForMake is passed on to it. The frame's name is cleared first, so it is gone even when a
// missing window ends the call early.
void KLCanvasMgr::replaceCanvas(bool bNew, bool bForMake)
{
    KLMainFrame* frame = KLMainFrame::instance();
    frame->setProjectName(QString());
    KLMainWindow* window = frame->mainWindow();
    if (!window)
        return;
    window->setCanvasTabTitle(tr("cut_Untitled"));
    View_MainWindow* design = window->getViewMainWindow();
    if (!design)
        return;
    design->notifyCanvasReady();
    if (!bNew) {
        frame->setProjectName(m_projectName);
        if (KLCanvasCommon* loader = window->canvasCommon())
            loader->reopenLastProject(bForMake, static_cast<ProjectType>(m_materialKind));
    } else {
        m_saveInfo.projectName.clear();
        window->showCanvasView();
        startNewMakeSession();
        window->addTab(1);
        window->clearDirty();
        startNewMakeSession();
        emit sig_showCanvasGuide();
        // A new canvas leaves nothing to restore; an unopenable file stays as it is.
        QFile autoSave(autoSaveFilePath());
        // Opening with Truncate is what empties the file; nothing is written. Its size of 0 then
        // makes hasAutosavedDesign return false, so continueLastDesign has nothing to load.
        if (autoSave.open(QIODevice::WriteOnly | QIODevice::Truncate))
            autoSave.close();
        if (!Common::Instance()->getGuideing()) {
            updateProjectId(QString());
            sendToMainPage(QStringLiteral("ProjectLoadingCompleted"), QStringLiteral("0"));
        }
    }
    setSaveFollowUpState(0);
}

// Puts loaded project data on the canvas, but only on an empty one. If elements are shown, the
// data is not kept and the page is asked instead, so it has to be delivered again once the canvas
// may be replaced.
void KLCanvasMgr::slot_projectDatas(QList<QSharedPointer<Node_JSON> > datas, ProjectJsonInfo projectInfo,
                                    bool bEditProject)
{
    View_MainWindow* design = designWindow();
    if (!design) {
        sendToMainPage(QStringLiteral("NewCanvas"), QString());
        return;
    }
    if (!design->getShownElementDataList().isEmpty()) {
        // the page asks before the design is replaced
        sendToMainPage(QStringLiteral("ReplaceCanvas"), QString());
        return;
    }
    m_projectInfo = projectInfo;
    KLMainFrame::instance()->setProjectName(projectInfo.name);
    // The canvas page with the design, whichever page asked for it.
    if (KLMainWindow* window = KLMainFrame::instance()->mainWindow())
        window->showCanvasView();
    design->showCanvas();
    design->notifyCanvasReady();
    design->addProjectDatas(datas, projectInfo, bEditProject);
    emit CGlobalNotifyCenter::instance()->replaceCanvasContentOccurs();
    updateProjectId(QString());
    sendToMainPage(QStringLiteral("ProjectLoadingCompleted"), QString::number(m_materialKind));
}

// Keeps the stored name and ids only for a non-empty id equal to the cloud id. With "7" stored,
// "7" changes nothing, while "8" or an empty id clears the project name, the cloud id and the
// local id together.
void KLCanvasMgr::updateProjectId(QString id)
{
    if (id.isEmpty() || id != m_cloudProjectId) {
        m_projectName.clear();
        m_cloudProjectId.clear();
        m_localProjectId.clear();
    }
}

// Loads a project for editing. The kind is stored before the loader starts, because
// slot_projectDatas reports it to the page and replaceCanvas hands it back to the loader on a
// reopen. Type 1 counts as a cloud project. Without a loader the kind is still changed.
void KLCanvasMgr::addMaterialToCanvas(const QString& fileKey, QString id, const QString& name, int type,
                                      bool isEncrypt)
{
    m_materialKind = type;
    m_bCloudProject = (type == 1);
    if (KLCanvasCommon* loader = canvasLoader()) {
        loader->setEncrypt(isEncrypt);
        loader->editProject(fileKey, id, name, static_cast<ProjectType>(type));
    }
}

// Takes the same steps as addMaterialToCanvas but has the loader make the project, with reportInfo
// passed along.
void KLCanvasMgr::makeProject(const QString& fileKey, QString id, const QString& name, int type,
                              const QString& reportInfo, bool isEncrypt)
{
    m_materialKind = type;
    m_bCloudProject = (type == 1);
    if (KLCanvasCommon* loader = canvasLoader()) {
        loader->setEncrypt(isEncrypt);
        loader->makeProject(fileKey, id, name, static_cast<ProjectType>(type), reportInfo);
    }
}

void KLCanvasMgr::sendMakeViewType(int index, BASE_PLATE_DATA plateData)
{
    slot_make(index, plateData);
    sendToMainPage(QStringLiteral("onMakeViewType"), QStringLiteral("0"));
}

void KLCanvasMgr::loadCurrCanvasProject()
{
    if (View_MainWindow* design = designWindow())
        design->loadCurrCanvasProject();
}

bool KLCanvasMgr::hasAutosavedDesign()
{
    // a new canvas empties the file; a first run has none
    return QFileInfo(autoSaveFilePath()).size() > 0;
}

void KLCanvasMgr::continueLastDesign()
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    if (!window || !designWindow())
        return;
    if (!hasAutosavedDesign()) {
        Kalvo::KLToast::showToastEx(tr("cut_NothingToContinue"), Kalvo::KLToastEx::Warning, window, false,
                                    kToastMs);
        return;
    }
    window->addTab(KLMainWindow::Page_Canvas);
    window->titlerbarClick(KLMainWindow::Page_Canvas);
    loadCurrCanvasProject();
}

void KLCanvasMgr::drawtextAAA(bool bDraw)
{
    if (View_MainWindow* design = designWindow())
        design->drawtextAAA(bDraw);
}

void KLCanvasMgr::backToCanvas()
{
    View_MainWindow* design = designWindow();
    if (!design)
        return;
    // The guide's end takes back only the guide's own pictures: the user's
    // design, saved or not, stays on the canvas.
    KLMainWindow* main = KLMainFrame::instance()->mainWindow();
    KLCanvasCommon* loader = main ? main->canvasCommon() : nullptr;
    if (loader && loader->holdsGuideDesign()) {
        loader->setHoldsGuideDesign(false);
        design->notifyCanvasReady();
    }
    KLMainFrame::instance()->setProjectName(m_projectName);
    setSaveFollowUpState(0);
}

void KLCanvasMgr::calibrationReturnMake()
{
    sendToMainPage(QStringLiteral("calitionReturnMake"), QString());
}

// Returns true when nobody is signed in, after already opening the login view, so a caller can
// give up its action without showing anything itself.
bool KLCanvasMgr::needLogin()
{
    if (Kalvo::KLAccountManager::Instance()->getLoginState())
        return false;
    KLMainFrame::instance()->showLoginView();
    return true;
}

void KLCanvasMgr::onLoginFromInvalidLogin()
{
    Kalvo::KLAccountManager::Instance()->resetAccount();
    KLMainFrame::instance()->showLoginView();
}

void KLCanvasMgr::getOfflineGuideMaterial()
{
    ensureGuideMaterialResources();
    // The machine code is part of the file name: "T7" opens ":/default/guideConsumableT7.json". A
    // code without a file of its own ends in the warning below, and the page gets no message.
    QFile file(QStringLiteral(":/default/guideConsumable%1.json").arg(Common::Instance()->currentMachineType()));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxGuideMaterialBytes) {
        qCWarning(lcProject) << "Failed to open LocalDevicesData file";
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        qCWarning(lcProject) << "Failed to parse JSON:" << error.errorString();
        return;
    }
    sendToMainPage(QStringLiteral("getOfflineGuideMaterial"),
                   QString::fromUtf8(document.toJson(QJsonDocument::Indented)));
}

// Builds the overlay on the first call and reuses it later; closing hides it without deleting it.
// The window is its parent and so owns it.
void KLCanvasMgr::showLangUpdateMask()
{
    KLMainWindow* window = KLMainFrame::instance()->mainWindow();
    if (!window)
        return;
    if (!m_langUpdateMask) {
        auto* mask = new CShadowMaskWidget(window);
        mask->setStyleSheet(QStringLiteral("QWidget{background-color: none;border:none;}"));
        auto* maskLayout = new QVBoxLayout(mask);

        auto* frame = new QFrame(mask);
        frame->setMinimumSize(156, 160);
        frame->setStyleSheet(
            QStringLiteral("QFrame{background-color: rgba(0, 0, 0, 0.8);border:none;border-radius:16px;}"));
        auto* frameLayout = new QVBoxLayout(frame);
        frameLayout->setContentsMargins(10, 0, 10, 0);
        frameLayout->setSpacing(0);

        auto* close = new QPushButton(frame);
        close->setObjectName(QStringLiteral("langUpdateClose"));
        close->setFlat(true);
        close->setFixedSize(28, 28);
        close->setIcon(QIcon(QStringLiteral(":/images/common/close_white.png")));
        close->setIconSize(QSize(28, 28));
        close->setCursor(Qt::PointingHandCursor);
        frameLayout->addWidget(close, 0, Qt::AlignRight | Qt::AlignTop);

        frameLayout->addWidget(makeOverlayAnimation(frame, QStringLiteral(":/images/calication/loadinggif.gif"), 100),
                               0, Qt::AlignCenter);
        frameLayout->addWidget(makeOverlayText(frame, tr("语言更新中...")), 0, Qt::AlignCenter);
        frameLayout->addStretch();

        maskLayout->addWidget(frame, 0, Qt::AlignCenter);
        connect(close, &QPushButton::clicked, this, [this] {
            if (m_langUpdateMask)
                m_langUpdateMask->hide();
            emit sig_closeLangUpdate();
        });
        m_langUpdateMask = mask;
    }
    // Runs on every call, not just the first: the window may have been resized since, and widgets
    // created later would lie above the overlay without the raise.
    m_langUpdateMask->setGeometry(window->rect());
    m_langUpdateMask->setProperty("subViewType", QStringLiteral("canvas"));
    m_langUpdateMask->raise();
    m_langUpdateMask->show();
}

// Duplicates are removed separately for parents and goods, so id "5" found as a parent on two
// elements and as goods on one gives two entries, one of each. The first occurrence wins and the
// order follows the elements, with an element's parents ahead of its goods.
QList<GoodsInfo> KLCanvasMgr::collectGoodsInfo(const QList<ELEMENT_DATA>& elementDataList)
{
    QList<GoodsInfo> goods;
    QSet<QString> parentIds;
    QSet<QString> goodsIds;
    for (const ELEMENT_DATA& element : elementDataList) {
        for (const GoodsInfo& info : element.parentInfo) {
            if (parentIds.contains(info.id))
                continue;
            parentIds.insert(info.id);
            goods.append(info);
        }
        for (const GoodsInfo& info : element.goodsInfo) {
            if (goodsIds.contains(info.id))
                continue;
            goodsIds.insert(info.id);
            goods.append(info);
        }
    }
    return goods;
}

void KLCanvasMgr::uploadGoodsInfo(QList<ELEMENT_DATA> elementDataList)
{
    QJsonArray list;
    for (const GoodsInfo& info : collectGoodsInfo(elementDataList)) {
        bool ok = false;
        // The request carries ids as numbers. "1024" becomes 1024; "" or "a12" leaves ok false,
        // and that entry is skipped without holding up the others.
        const qint64 id = info.id.toLongLong(&ok);
        if (!ok) {
            qCWarning(lcProject) << "/materialUse/collect: skipped a resource without a numeric id";
            continue;
        }
        list.append(QJsonObject{{QStringLiteral("materialId"), id}, {QStringLiteral("materialType"), info.type}});
    }
    auto* http = new KLHttp(this);
    http->setLoginToken(Kalvo::KLAccountManager::Instance()->getAccountToken());
    // This client serves one request and is deleted on either outcome. deleteLater waits for the
    // event loop, so the object is not destroyed while its own signal is still being delivered.
    connect(http, &KLHttp::signalReceiveResults, http, &QObject::deleteLater);
    connect(http, &KLHttp::signalHttpError, http, [http](const QString& error) {
        qCWarning(lcProject) << "/materialUse/collect:" << error;
        http->deleteLater();
    });
    http->post(QStringLiteral("HTTP_REQUEST_MATERIALUSE_COLLECT"),
               Common::Instance()->getHost() + QStringLiteral("/materialUse/collect"),
               QJsonObject{{QStringLiteral("useMaterialList"), list}});
}

// Starting a running timer restarts it, so a burst of changes ends in one save: calls at 0 and 300
// ms save at 800 ms. setupAutoSaveTimer must have created the timer first.
void KLCanvasMgr::startAutoSave()
{
    if (!Common::Instance()->getGuideing())
        m_autoSaveTimer->start();
}

// An active timer means that a change is waiting, so it is saved at once instead of being lost
// with the stop. With no timer running nothing is pending and no save is made.
void KLCanvasMgr::stopAutoSave()
{
    if (!m_autoSaveTimer->isActive())
        return;
    m_autoSaveTimer->stop();
    saveCurrCanvasProject();
}

// The guide is tested again here because a timer started earlier can fire after the guide has
// begun; saving then could store the guide's pictures over the user's design.
void KLCanvasMgr::saveCurrCanvasProject()
{
    if (Common::Instance()->getGuideing())
        return;
    View_MainWindow* design = designWindow();
    if (!design)
        return;
    // The worker writes from these records: they carry what the file holds,
    // without the machine answers that only making needs.
    emit sig_saveCurrCanvasProject(design->getViewStart(), design->getCanvasScale(),
                                   design->getShownElementSaveList(), currentDesignName());
}

void KLCanvasMgr::setCurPlateData(STRUCT_BASE_PLATE_DATA plateData)
{
    m_curPlateData = plateData;
}

// The position in the list matters as well as the kind, because materialSetViewData sends it as
// the mat's index. Card has place 3 on a T8 but place 2 on a T7, which has no Long; other machines
// have no Card, so Multiple takes place 3.
QList<int> KLCanvasMgr::matPageKinds(const QString& machine)
{
    // As the mat page lists them: 0 None, 1 Short, 2 Long, 3 Card, 4 Multiple
    // (it takes a missing family for a T8).
    if (machine == QLatin1String("T7"))
        return {0, 1, 3, 4};
    if (machine == QLatin1String("T8") || machine.isEmpty())
        return {0, 1, 2, 3, 4};
    return {0, 1, 2, 4};
}

// A General mat counts as Short unless its size name is exactly "long". The result -1 stands for
// an unknown type and occurs in none of the matPageKinds lists.
int KLCanvasMgr::matPageKind(const STRUCT_BASE_PLATE_DATA& plate)
{
    if (plate.plateType == QLatin1String("None"))
        return 0;
    if (plate.plateType == QLatin1String("General"))
        return plate.sizeName == QLatin1String("long") ? 2 : 1;
    if (plate.plateType == QLatin1String("Card"))
        return 3;
    if (plate.plateType == QLatin1String("Multiple"))
        return 4;
    return -1;
}

int KLCanvasMgr::matOfKind(const QList<STRUCT_BASE_PLATE_DATA>& plates, int kind)
{
    for (int i = 0; i < plates.size(); ++i) {
        if (matPageKind(plates.at(i)) == kind)
            return i;
    }
    return -1;
}

// Two numberings meet here. availability and contents are keyed by the plate's index in
// getBasePlateData, while the page gets the place in matPageKinds; a skipped plate does not shift
// either one.
QJsonObject KLCanvasMgr::materialSetViewData(const QMap<int, bool>& availability,
                                             const QMap<int, QString>& contents, bool hasPrint)
{
    Common* common = Common::Instance();
    const bool inch = common->getMetric();
    const QString unit = inch ? tr("cut_inch") : tr("cut_cm");
    // The family's code ("T6", "T7", "T8"), whatever the series is named.
    const QString machine = common->currentMachineType();
    const QList<int> kinds = matPageKinds(machine);
    const QList<STRUCT_BASE_PLATE_DATA> plates = common->getBasePlateData();
    QJsonArray data;
    for (int i = 0; i < plates.size(); ++i) {
        const STRUCT_BASE_PLATE_DATA& plate = plates.at(i);
        // The page finds a mat by its place in the family's list of kinds:
        // a mat the family lists no kind for is not offered.
        const int place = kinds.indexOf(matPageKind(plate));
        if (place < 0)
            continue;
        // What remains after the margin offset and margin size are taken off. With plateWidth 33,
        // x 1 and margin width 2, 30 is left, which becomes 11.8125 in inches before formatting.
        double width = plate.plateWidth - plate.marginRect1.x() - plate.marginRect1.width();
        double height = plate.plateHeight - plate.marginRect1.y() - plate.marginRect1.height();
        if (inch) {
            width *= 0.39375;
            height *= 0.39375;
        }
        QString text;
        if (plate.plateType != QLatin1String("Card")) {
            // The three arguments fill the markers in ascending order of their numbers, so %1, %3
            // and %4 take width, height and unit despite the gap.
            text = QStringLiteral(" %1x%3%4")
                       .arg(common->formatDouble(width, 2), common->formatDouble(height, 2), unit);
        }
        // A plate missing from availability counts as not usable, and one missing from contents
        // gets an empty text.
        data.append(QJsonObject{
            {QStringLiteral("loseEfficacy"), !availability.value(i, false)},
            {QStringLiteral("content"), contents.value(i)},
            {QStringLiteral("text"), text},
            {QStringLiteral("index"), place},
        });
    }
    return QJsonObject{
        {QStringLiteral("curMachine"), machine},
        {QStringLiteral("data"), data},
        {QStringLiteral("hasprint"), hasPrint},
    };
}

void KLCanvasMgr::showMaterialSetView(QMap<int, bool> availability, QMap<int, QString> contents, bool hasPrint)
{
    const QJsonObject object = materialSetViewData(availability, contents, hasPrint);
    qCDebug(lcProject) << "showMaterialSetView" << object.value(QStringLiteral("data")).toArray();
    if (KLCanvasCommon* loader = canvasLoader())
        loader->showPadSetting(object);
}

// Creates the timer that startAutoSave and stopAutoSave rely on, so it has to run before either.
// Being single-shot, it saves once per start instead of repeating.
void KLCanvasMgr::setupAutoSaveTimer()
{
    m_autoSaveTimer = new QTimer(this);
    m_autoSaveTimer->setSingleShot(true);
    m_autoSaveTimer->setInterval(kAutoSaveDelayMs);
    connect(m_autoSaveTimer, &QTimer::timeout, this, &KLCanvasMgr::saveCurrCanvasProject);
}
