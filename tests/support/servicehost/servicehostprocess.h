#pragma once

// The service host program as a user starts it, for the tests: started
// with its options, its printed platform.ini lines written into the
// program's platform.ini, its output kept, commands sent to its standard
// input.

#include "klconfigmanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QTest>

class ServiceHostProcess
{
public:
    ~ServiceHostProcess() { stop(); }

    // Starts the host and waits for its "Ready." line.
    bool start(const QStringList& arguments)
    {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QStringLiteral(FERROW_SERVICEHOST), arguments);
        if (!m_process.waitForStarted(10000))
            return false;
        if (!waitForLine(QRegularExpression(QStringLiteral("^Ready\\.")), 20000).hasMatch())
            return false;
        bool inGroup = false;
        for (const QString& line : qAsConst(m_lines)) {
            if (line.startsWith(QLatin1Char('[')))
                inGroup = true;
            if (line.startsWith(QLatin1String("Ready.")))
                break;
            if (inGroup)
                m_platformLines << line;
            if (line.startsWith(QLatin1String("api=")))
                m_baseUrl = line.mid(4);
        }
        return !m_baseUrl.isEmpty();
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.write("quit\n");
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QString baseUrl() const { return m_baseUrl; }
    QStringList platformLines() const { return m_platformLines; }

    // What a user does with the lines: they go into the program's
    // platform.ini, in their groups.
    void writePlatformIni() const
    {
        QSettings settings(Kalvo::KLConfigManager::instance()->platformFilePath(), QSettings::IniFormat);
        QString group;
        for (const QString& line : m_platformLines) {
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
                group = line.mid(1, line.size() - 2);
                continue;
            }
            const int equals = line.indexOf(QLatin1Char('='));
            if (equals > 0)
                settings.setValue(group + QLatin1Char('/') + line.left(equals), line.mid(equals + 1));
        }
        settings.sync();
    }

    // The first output line from the start that matches, waiting for it.
    QRegularExpressionMatch waitForLine(const QRegularExpression& pattern, int timeoutMs = 10000, int from = 0)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            collect();
            for (int i = from; i < m_lines.size(); ++i) {
                const QRegularExpressionMatch match = pattern.match(m_lines.at(i));
                if (match.hasMatch())
                    return match;
            }
            if (timer.elapsed() > timeoutMs || m_process.state() == QProcess::NotRunning)
                return QRegularExpressionMatch();
            QTest::qWait(10);
        }
    }

    // Sends a command and waits for its answer line.
    bool command(const QString& line, const QString& answerStart)
    {
        collect();
        const int from = m_lines.size();
        m_process.write(line.toUtf8() + '\n');
        return waitForLine(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(answerStart)), 10000, from)
            .hasMatch();
    }

    int lineCount()
    {
        collect();
        return m_lines.size();
    }

    QStringList lines()
    {
        collect();
        return m_lines;
    }

    QByteArray errors() { return m_process.readAllStandardError(); }
    qint64 processId() const { return m_process.processId(); }

private:
    void collect()
    {
        m_pending += m_process.readAllStandardOutput();
        int end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            m_lines << QString::fromUtf8(m_pending.left(end));
            m_pending.remove(0, end + 1);
        }
    }

    QProcess m_process;
    QByteArray m_pending;
    QStringList m_lines;
    QStringList m_platformLines;
    QString m_baseUrl;
};
