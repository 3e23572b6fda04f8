#pragma once

#include <QObject>

class QTimer;

// Cut progress of the ASCII families: passes each "SSSRATE:" value on and,
// when the machine falls silent just short of the end of a tool pass (or of
// the job), reports that end itself after a quiet interval.
class AsciiRateSmoother : public QObject
{
    Q_OBJECT
public:
    explicit AsciiRateSmoother(QObject* parent = nullptr);

    void setInterval(int ms);

    void setCutCount(int count);
    int cutCount() const { return m_cutCount; }
    // Current pass number; cancels a pending job-end completion.
    void setProgressValue(int value);
    int progressValue() const { return m_progressValue; }

    // One rate report of the machine, in percent.
    void report(int percent);
    // Cancels a pending pass-end completion.
    void stopPassEnd();
    // Cancels both pending completions.
    void stopAll();
    // Cancels both and forgets the job's pass numbers.
    void clear();

    bool isPassEndPending() const;
    bool isFinalPassPending() const;

signals:
    void sig_rate(float value, bool bDefault);

private:
    float expectedShare() const;
    void onFinalPass();
    void onPassEnd();

    QTimer* m_pFinalPassTimer = nullptr;   // job end: reports 100
    QTimer* m_pPassEndTimer = nullptr;     // pass end: reports the pass's share
    int m_interval = 600;
    int m_cutCount = 0;
    int m_progressValue = 0;
};
