/*
 * Carries messages between a page and the program and keeps the state both read. Commands such as
 * sendMsg and addToCanvas go through passOn, which emits the matching signal at once or, for a
 * hosted page, from the event loop; messages to a page leave directly through recvFromQt. The
 * setters built on assign store first and notify only on a change, so a listener reads the new
 * value and a binding that writes it back ends there.
 */
#include "klwebcommon.h"

#include "klwebengine.h"

#include <QJsonDocument>

namespace {

// Stores the value; true when it changed (the caller then notifies).
template<typename T>
bool assign(T& field, const T& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

}

KLWebCommon::KLWebCommon(QObject* parent)
    : QObject(parent)
{
}

KLWebCommon::~KLWebCommon() = default;

void KLWebCommon::sendToJs(const QString& method, const QString& payload)
{
    emit recvFromQt(method, payload);
}

void KLWebCommon::sendMsgToWeb(const QString& page, const QString& method, const QString& payload)
{
    // The lookup runs on each call, so a page closed and reopened under the same name gets the
    // message at its new object.
    if (KLWebCommon* target = KLWebEngine::install()->getWebCommon(page))
        target->sendToJs(method, payload);
}

void KLWebCommon::sendMsg(const QString& method, const QString& payload)
{
    // The lambda copies its arguments because a queued call runs after the caller's references are
    // gone. If this object is destroyed before that, Qt drops the call.
    passOn([this, method, payload] { emit recvFromJs(method, payload); });
}

void KLWebCommon::reportMakeStep(int step)
{
    if (step < 0 || step > 4)
        return;
    passOn([this, step] { emit updateMakeStep(step); });
}

void KLWebCommon::pageReady()
{
    passOn([this] { emit jsInit(); });
}

void KLWebCommon::addToCanvas(const QString& id, int type, const QString& url, const QString& name)
{
    passOn([this, id, type, url, name] { emit sigAddToCanvas(id, type, url, name); });
}

void KLWebCommon::showTargetPage(int pageType, const QString& data)
{
    passOn([this, pageType, data] { emit sit_showTargetPage(pageType, data); });
}

void KLWebCommon::reportEvent(const QString& event, const QVariantMap& pageProps,
                              const QVariantMap& elementProps)
{
    const QJsonObject common = QJsonObject::fromVariantMap(pageProps);
    const QJsonObject props = QJsonObject::fromVariantMap(elementProps);
    passOn([this, event, common, props] { emit sig_reportEvent(event, common, props); });
}

void KLWebCommon::setStyleData(const QVariantMap& style)
{
    // Works at once even for a hosted page, as it does not use passOn.
    if (style == m_styleData)
        return;
    m_styleData = style;
    emit styleDataChanged();
}

void KLWebCommon::trackEvent(const QString& id, const QString& data)
{
    // QJsonObject keeps its keys sorted, so id "a" and data "b" give {"data":"b","id":"a"}.
    const QJsonObject payload{{QStringLiteral("id"), id}, {QStringLiteral("data"), data}};
    const QString text = QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact));
    passOn([this, text] { emit recvFromJs(QStringLiteral("trackEvent"), text); });
}

void KLWebCommon::registerCommonProperties(const QString& text)
{
    passOn([this, text] { emit recvFromJs(QStringLiteral("registerCommonProperties"), text); });
}

void KLWebCommon::dispatch(const QString& name, const QVariant& value)
{
    // A declared property goes through its WRITE function, so "guide" ends in writeGuide and keeps
    // m_guideFlag2; device and i18nName have none and stay unchanged. An undeclared name becomes a
    // dynamic property of this object.
    setProperty(name.toUtf8().constData(), value);
}

void KLWebCommon::setDevice(const QString& deviceJson)
{
    if (assign(m_device, deviceJson))
        emit deviceChanged();
}

void KLWebCommon::setI18nName(const QString& code)
{
    if (assign(m_i18nName, code))
        emit i18nNameChanged();
}

void KLWebCommon::setGuide(bool guide, bool flag2)
{
    // Stored before the signal, so a guideChanged listener reads the matching guideFlag2. A change
    // of flag2 alone sends no signal.
    m_guideFlag2 = flag2;
    if (assign(m_guide, guide))
        emit guideChanged();
}

void KLWebCommon::setGuideOverlay(bool on)
{
    if (assign(m_guideOverlay, on))
        emit guideOverlayChanged();
}

void KLWebCommon::setProjectName(const QString& name)
{
    if (assign(m_projectName, name))
        emit projectNameChanged();
}

void KLWebCommon::changeUpperBarIndex(int index)
{
    if (assign(m_upperBarIndex, index))
        emit upperBarIndexChanged();
}

void KLWebCommon::setTitleText(const QString& text)
{
    if (assign(m_titleText, text))
        emit titleTextChanged();
}

void KLWebCommon::setCanvasNeedSave(bool needSave)
{
    if (assign(m_canvasNeedSave, needSave))
        emit canvasNeedSaveChanged();
}

void KLWebCommon::changeSelectPadIndex(int index)
{
    if (assign(m_selectPadIndex, index))
        emit selectPadIndexChanged();
}
