#pragma once

#include "captchasettings.h"

#include <QByteArray>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QSize>

// The captcha dialog as the sign-in manager holds it: the captcha program
// ("ferrow_captcha", beside the program) shows the dialog in a web engine
// of its own (CaptchaEngine), told on its standard input what the page may
// reach, and answers one line on its standard output. Emits what the dialog
// emits: captchaViewClosed, then captchaCodeGet with the value when there
// is one. A program that cannot start or ends without an answer ends as a
// page that did not load ("load_failed").
class CCaptchaProcess : public QObject
{
    Q_OBJECT
public:
    static constexpr QSize kSize{360, 310};
    // The longest line either side reads.
    static constexpr int kMaxLineBytes = 64 * 1024;
    static constexpr int kMaxCallScriptChars = 1024;

    // What the program is told: the page, the call text, what the page may
    // reach and where the dialog stands.
    struct Request
    {
        QString page;
        QString callScript;
        CaptchaSettings settings;
        QPoint topLeft;
    };
    static QByteArray requestLine(const Request& request);
    // False for a line that is not a whole request.
    static bool readRequest(const QByteArray& line, Request* request);
    static QByteArray answerLine(bool hasCode, const QString& code);
    // False for a line that is no answer; a value longer than the dialog
    // takes reads as "error".
    static bool readAnswer(const QByteArray& line, bool* hasCode, QString* code);
    // Asks a running program to bring its dialog to the front.
    static QByteArray raiseLine();
    static bool isRaiseLine(const QByteArray& line);

    CCaptchaProcess(const QString& pageUrl, const CaptchaSettings& settings, QObject* parent = nullptr);
    ~CCaptchaProcess() override;

    void setCallScript(const QString& script) { m_request.callScript = script; }
    QString callScript() const { return m_request.callScript; }
    QSize size() const { return kSize; }
    int width() const { return kSize.width(); }
    int height() const { return kSize.height(); }
    // Starts the program with its dialog there; once it runs, brings the
    // dialog to the front.
    void show(const QPoint& topLeft);
    bool isRunning() const;

    // The program's path: beside this program unless set.
    static QString program();
    static void setProgram(const QString& path);

signals:
    void captchaViewClosed();
    void captchaCodeGet(QString verifyCode);

private:
    void readOutput();
    void end(bool hasCode, const QString& code);

    Request m_request;
    QProcess m_process;
    QByteArray m_output;
    bool m_ended = false;
};
