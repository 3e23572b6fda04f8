// The text-curvature and distortion popups: made over the main window,
// given the selection's values, placed under their buttons, and their
// messages passed on as the item's signals.
#include "toolbaritem.h"

#include "common.h"
#include "klmainframe.h"
#include "klmainwindow.h"
#include "klpushbutton.h"
#include "logcategories.h"
#include "qmlhostpopup.h"

#include <QJsonObject>
#include <QQuickItem>

namespace {

const char* const kCurvePage = "qrc:/ui/qml/MakePage/TextCurvePopup.qml";
const char* const kDistortPage = "qrc:/ui/qml/MakePage/ElementDistortion/ElementDistortionPopup.qml";

// The popups get the main window as parent instead of the toolbar item, so their lifetime is
// handled by the slots below.
QWidget* popupParent()
{
    return KLMainFrame::instance()->mainWindow();
}

// The page fields are the same for each report; only the element's name and title vary with the
// button.
void reportClick(const char* name, const QString& title)
{
    const QJsonObject common{{QStringLiteral("page_code"), QStringLiteral("ferpc00006")},
                             {QStringLiteral("page_name"), QStringLiteral("graphic")},
                             {QStringLiteral("page_title"), QStringLiteral("画布")}};
    const QJsonObject element{{QStringLiteral("element_type"), QStringLiteral("button")},
                              {QStringLiteral("element_name"), QString::fromLatin1(name)},
                              {QStringLiteral("element_title"), title}};
    KLMainFrame::instance()->reportEvent(QStringLiteral("PCElementClick"), common, element);
}

// Gives null both for a missing popup and for a page without a root object, and logs just the
// second case. The root is null until the page has loaded, so callers check the result.
QQuickItem* rootOf(KLQuickPopup* popup)
{
    QQuickItem* root = popup ? popup->rootObject() : nullptr;
    if (popup && !root)
        qCWarning(lcToolBar) << "rootObject is null";
    return root;
}

}

// --- curvature --------------------------------------------------------------------------------

void ToolBarItem::onCurveClicked()
{
    reportClick("Curve", QStringLiteral("曲线"));
    // A popup that exists is shown again with fresh values. If its page is still loading, the
    // click needs no action, because onCurvePopupStatus shows the popup once it is ready.
    if (m_pCurvePopup) {
        if (m_pCurvePopup->status() == QQuickWidget::Ready)
            showCurvePopup();
        return;
    }
    m_pCurvePopup = new KLQuickPopup(popupParent());
    // Connected before the source is set, since a page from the resources can become ready before
    // setSource returns and the signal would then be missed.
    connect(m_pCurvePopup.data(), &QQuickWidget::statusChanged, this, &ToolBarItem::onCurvePopupStatus);
    m_pCurvePopup->setSource(QUrl(QString::fromLatin1(kCurvePage)));
}

void ToolBarItem::onCurvePopupStatus(QQuickWidget::Status status)
{
    if (status != QQuickWidget::Ready || !m_pCurvePopup)
        return;
    QQuickItem* root = rootOf(m_pCurvePopup);
    if (!root)
        return;
    // The page's signals are declared in QML and exist only in the run-time meta-object, so they
    // need the string form of connect. A curvature from the page goes straight out as the item's
    // own signal.
    connect(root, SIGNAL(applyCurvature(int, bool)), this, SIGNAL(sig_elementCurvature(int, bool)));
    connect(root, SIGNAL(hide()), this, SLOT(slot_closeCurvature()));
    connect(m_pCurvePopup.data(), &KLQuickPopup::sig_clsoe, this, &ToolBarItem::onCurveClickAway);
    showCurvePopup();
}

void ToolBarItem::showCurvePopup()
{
    if (!m_pCurvePopup || !m_pCurveBtn)
        return;
    QQuickItem* root = rootOf(m_pCurvePopup);
    if (!root)
        return;
    const int curvature = m_pCurveBtn->textCurvature();
    // The flag stays raised while the values are written, so the page can tell this set-up from a
    // change by the user. It must be lowered again afterwards. The originalValue is what
    // onCurveClickAway later goes back to.
    root->setProperty("suppressApply", true);
    root->setProperty("curveValue", curvature);
    root->setProperty("originalValue", curvature);
    root->setProperty("i18n", Common::Instance()->getLanguage());
    root->setProperty("suppressApply", false);

    const QRect button(m_pCurveBtn->mapToGlobal(QPoint(0, 0)), m_pCurveBtn->size());
    // Centres the popup under the button with a gap. A button 40 wide at x 500 has its centre at
    // 519, so a popup 300 wide starts at 369.
    m_pCurvePopup->move(button.center().x() - m_pCurvePopup->width() / 2, button.bottom() + 10);
    m_pCurvePopup->show();
    emit sig_activeCurvature(true);
}

// Runs on a signal from the popup's own root object, so the popup is deleted later from the event
// loop; deleting it here would destroy the sender during its call.
void ToolBarItem::slot_closeCurvature()
{
    emit sig_activeCurvature(false);
    if (m_pCurvePopup)
        m_pCurvePopup->deleteLater();
}

// Undoes an unconfirmed change: with an original of 30 and a slider at 75, 30 is sent again. The
// page can prevent this through skipRestoreOnClose. The popup is not deleted here, so the next
// click reuses it.
void ToolBarItem::onCurveClickAway()
{
    QQuickItem* root = m_pCurvePopup ? m_pCurvePopup->rootObject() : nullptr;
    if (!root || root->property("skipRestoreOnClose").toBool())
        return;
    const int original = root->property("originalValue").toInt();
    emit sig_elementCurvature(original, root->property("m_preView").toBool());
    emit sig_activeCurvature(false);
    root->setProperty("curveValue", original);
}

// --- distortion -------------------------------------------------------------------------------

void ToolBarItem::onWarpClicked()
{
    reportClick("warp", QStringLiteral("扭曲"));
    if (m_pDistortPopup) {
        if (m_pDistortPopup->status() == QQuickWidget::Ready)
            showDistortPopup();
        return;
    }
    makeDistortPopup(false);
}

// The flag selects which status handler shows the popup, and that choice lasts as long as the
// popup does. For set-up the source is left unset, because showDistortionPopup sets it for new and
// existing popups alike.
void ToolBarItem::makeDistortPopup(bool setUp)
{
    m_pDistortPopup = new KLQuickPopup(popupParent());
    connect(m_pDistortPopup.data(), &QQuickWidget::statusChanged, this,
            setUp ? &ToolBarItem::onSetUpPopupStatus : &ToolBarItem::onDistortPopupStatus);
    connect(m_pDistortPopup.data(), &KLQuickPopup::sig_clsoe, this, &ToolBarItem::onDistortClickAway);
    if (!setUp)
        m_pDistortPopup->setSource(QUrl(QString::fromLatin1(kDistortPage)));
}

// Returns false when the page has no root, and callers then show nothing. Unique connections keep
// a repeated call on the same root from delivering each signal twice.
bool ToolBarItem::connectDistortRoot()
{
    QQuickItem* root = rootOf(m_pDistortPopup);
    if (!root)
        return false;
    connect(root, SIGNAL(applyDistortionParam(QVariant)), this, SLOT(slot_elementDistortion(QVariant)),
            Qt::UniqueConnection);
    connect(root, SIGNAL(restoreDistortionParam()), this, SIGNAL(sig_restoreDistortionParam()),
            Qt::UniqueConnection);
    connect(root, SIGNAL(hide()), this, SLOT(slot_distortionHide()), Qt::UniqueConnection);
    return true;
}

void ToolBarItem::onDistortPopupStatus(QQuickWidget::Status status)
{
    if (status != QQuickWidget::Ready || !m_pDistortPopup)
        return;
    if (connectDistortRoot())
        showDistortPopup();
}

// Uses m_pWarpBtn without a check, so callers test it first. A kind of -1 stands for no distortion
// and sets m_bDistort to false; any other number, 0 included, sets it to true.
void ToolBarItem::writeDistortValues(QQuickItem* root, bool withLanguage)
{
    const int strength = m_pWarpBtn->curveValue();
    const int kind = m_pWarpBtn->distortNumber();
    root->setProperty("curveValue", strength);
    root->setProperty("originalValue", strength);
    root->setProperty("originalNumber", kind);
    root->setProperty("selectedNumber", kind);
    if (withLanguage)
        root->setProperty("i18n", Common::Instance()->getLanguage());
    root->setProperty("m_bDistort", kind != -1);
}

void ToolBarItem::showDistortPopup()
{
    if (!m_pDistortPopup || !m_pWarpBtn)
        return;
    QQuickItem* root = rootOf(m_pDistortPopup);
    if (!root)
        return;
    writeDistortValues(root, true);
    m_pDistortPopup->move(m_pWarpBtn->mapToGlobal(QPoint(0, m_pWarpBtn->height())));
    m_pDistortPopup->show();
}

// Reports the final state from the page, marked as closing and no longer a preview. Nothing is
// sent if the page's m_bPreview is off.
void ToolBarItem::sendDistortionClosing()
{
    QQuickItem* root = m_pDistortPopup ? m_pDistortPopup->rootObject() : nullptr;
    if (!root)
        return;
    const int originalNumber = root->property("originalNumber").toInt();
    const int selectedNumber = root->property("selectedNumber").toInt();
    const int curveValue = root->property("curveValue").toInt();
    const int originalValue = root->property("originalValue").toInt();
    const bool preview = root->property("m_bPreview").toBool();
    qCDebug(lcToolBar) << "====sig_elementDistortion====" << originalNumber << selectedNumber << curveValue
                       << originalValue << (m_pWarpBtn ? m_pWarpBtn->curveValue() : 0)
                       << (m_pWarpBtn ? m_pWarpBtn->distortNumber() : -1) << preview;
    if (!preview)
        return;
    emit sig_elementDistortion(QVariantMap{{QStringLiteral("distortType"), selectedNumber},
                                           {QStringLiteral("distortValue"), curveValue},
                                           {QStringLiteral("bDdistort"), root->property("m_bDistort").toBool()},
                                           {QStringLiteral("bPreView"), false},
                                           {QStringLiteral("bClose"), true}});
}

void ToolBarItem::slot_elementDistortion(QVariant distortData)
{
    emit sig_elementDistortion(distortData.toMap());
}

// The closing values are read from the root object, so they are sent before the popup is given up
// for deletion.
void ToolBarItem::slot_distortionHide()
{
    if (!m_pDistortPopup || !m_pDistortPopup->rootObject())
        return;
    sendDistortionClosing();
    m_pDistortPopup->deleteLater();
}

// Unlike slot_distortionHide this keeps the popup, and onWarpClicked can show it again after
// rewriting its values from the button.
void ToolBarItem::onDistortClickAway()
{
    sendDistortionClosing();
}

// Setting the source loads the page, and the status handler chosen when the popup was made does
// the showing.
void ToolBarItem::showDistortionPopup()
{
    if (!m_pDistortPopup)
        makeDistortPopup(true);
    m_pDistortPopup->setSource(QUrl(QString::fromLatin1(kDistortPage)));
}

void ToolBarItem::onSetUpPopupStatus(QQuickWidget::Status status)
{
    if (status != QQuickWidget::Ready || !m_pDistortPopup)
        return;
    // The width is adjusted first because it can move the button, and the popup's place is taken
    // from the button's position.
    adjustItemWidth();
    if (!m_pWarpBtn || !connectDistortRoot())
        return;
    writeDistortValues(m_pDistortPopup->rootObject(), false);
    const QPoint corner = m_pWarpBtn->mapToGlobal(QPoint(0, m_pWarpBtn->height()));
    // Starts a third of the popup's width left of the button, so a width of 300 shifts it by 100,
    // whereas showDistortPopup aligns the left edges.
    m_pDistortPopup->move(corner.x() - m_pDistortPopup->width() / 3, corner.y());
    m_pDistortPopup->show();
}
