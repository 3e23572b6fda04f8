#pragma once

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records every message of the program's categories (debug and info
// included, from any thread) while it lives, for tests of what a log may hold.
//
//     LogCapture log;
//     ... run the code ...
//     QVERIFY(!log.contains("secret"));
class LogCapture
{
public:
    LogCapture()
    {
        current() = this;
        QLoggingCategory::setFilterRules(QStringLiteral("ferrow.*=true"));
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QStringLiteral("ferrow.*.debug=false\nferrow.*.info=false"));
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    // The first line that holds text, or an empty text.
    QString lineWith(const QString& text) const
    {
        for (const QString& line : lines()) {
            if (line.contains(text))
                return line;
        }
        return QString();
    }
    bool contains(const QString& text) const { return !lineWith(text).isEmpty(); }
    // The lines that hold CJK script or full-width punctuation (log lines are English).
    QStringList linesWithCjk() const
    {
        QStringList found;
        for (const QString& line : lines()) {
            for (const QChar c : line) {
                const ushort u = c.unicode();
                if ((u >= 0x2e80 && u <= 0x9fff) || (u >= 0xac00 && u <= 0xd7af) || (u >= 0xf900 && u <= 0xfaff)
                    || (u >= 0xff00 && u <= 0xffef)) {
                    found << line;
                    break;
                }
            }
        }
        return found;
    }

private:
    static LogCapture*& current()
    {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& text)
    {
        LogCapture* capture = current();
        if (!capture)
            return;
        QMutexLocker lock(&capture->m_mutex);
        capture->m_lines << QString::fromLatin1(context.category ? context.category : "") + QLatin1String(": ") + text;
    }

    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};
