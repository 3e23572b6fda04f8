#include "asciiratesmoother.h"

#include <QTimer>

AsciiRateSmoother::AsciiRateSmoother(QObject* parent)
    : QObject(parent)
{
}

void AsciiRateSmoother::setInterval(int ms)
{
    m_interval = ms;
    if (m_pFinalPassTimer)
        m_pFinalPassTimer->setInterval(ms);
    if (m_pPassEndTimer)
        m_pPassEndTimer->setInterval(ms);
}

void AsciiRateSmoother::setCutCount(int count)
{
    m_cutCount = count;
}

void AsciiRateSmoother::setProgressValue(int value)
{
    m_progressValue = value;
    if (m_pFinalPassTimer)
        m_pFinalPassTimer->stop();
}

float AsciiRateSmoother::expectedShare() const
{
    return float(m_progressValue) * 1.0f / float(m_cutCount) * 100.0f;
}

void AsciiRateSmoother::report(int percent)
{
    stopAll();
    emit sig_rate(float(percent), false);
    if (percent == 100)
        return;
    if (percent >= 95 && m_cutCount == m_progressValue && m_cutCount != 0) {
        if (!m_pFinalPassTimer) {
            m_pFinalPassTimer = new QTimer(this);
            m_pFinalPassTimer->setInterval(m_interval);
            connect(m_pFinalPassTimer, &QTimer::timeout, this, &AsciiRateSmoother::onFinalPass);
        }
        m_pFinalPassTimer->start();
        return;
    }
    if (m_cutCount == 0 || m_progressValue == 0)
        return;
    const float d = expectedShare() - float(percent);
    if (d > 0.0f && d <= 5.0f) {
        if (!m_pPassEndTimer) {
            m_pPassEndTimer = new QTimer(this);
            m_pPassEndTimer->setInterval(m_interval);
            connect(m_pPassEndTimer, &QTimer::timeout, this, &AsciiRateSmoother::onPassEnd);
        }
        m_pPassEndTimer->start();
    }
}

void AsciiRateSmoother::onFinalPass()
{
    emit sig_rate(100.0f, false);
    m_pFinalPassTimer->stop();
}

void AsciiRateSmoother::onPassEnd()
{
    m_pPassEndTimer->stop();
    // clearCache may have zeroed the pass numbers meanwhile; it also stops
    // this timer, so a zero count here cannot happen, but never divide by it.
    if (m_cutCount != 0)
        emit sig_rate(expectedShare(), true);
}

void AsciiRateSmoother::stopPassEnd()
{
    if (m_pPassEndTimer)
        m_pPassEndTimer->stop();
}

void AsciiRateSmoother::stopAll()
{
    if (m_pFinalPassTimer)
        m_pFinalPassTimer->stop();
    stopPassEnd();
}

void AsciiRateSmoother::clear()
{
    stopAll();
    m_cutCount = 0;
    m_progressValue = 0;
}

bool AsciiRateSmoother::isPassEndPending() const
{
    return m_pPassEndTimer && m_pPassEndTimer->isActive();
}

bool AsciiRateSmoother::isFinalPassPending() const
{
    return m_pFinalPassTimer && m_pFinalPassTimer->isActive();
}
