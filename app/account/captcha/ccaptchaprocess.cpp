#include "ccaptchaprocess.h"

#include "ccaptchawidget.h"
#include "logcategories.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString kPage = QStringLiteral("page");
const QString kCall = QStringLiteral("call");
const QString kSettings = QStringLiteral("settings");
const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");
const QString kClosed = QStringLiteral("closed");
const QString kCode = QStringLiteral("code");
const QString kRaise = QStringLiteral("raise");

QString& programPath()
{
    static QString path;
    return path;
}

QByteArray lineOf(const QJsonObject& json)
{
    return QJsonDocument(json).toJson(QJsonDocument::Compact) + '\n';
}

bool objectOf(const QByteArray& line, QJsonObject* json)
{
    if (line.size() > CCaptchaProcess::kMaxLineBytes)
        return false;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *json = document.object();
    return true;
}

// A screen coordinate: any a desktop has, nothing past it.
bool isCoordinate(const QJsonValue& value)
{
    return value.isDouble() && value.toDouble() >= -100000 && value.toDouble() <= 100000;
}

}

QByteArray CCaptchaProcess::requestLine(const Request& request)
{
    return lineOf({{kPage, request.page},
                   {kCall, request.callScript},
                   {kSettings, request.settings.toJson()},
                   {kX, request.topLeft.x()},
                   {kY, request.topLeft.y()}});
}

bool CCaptchaProcess::readRequest(const QByteArray& line, Request* request)
{
    QJsonObject json;
    if (!objectOf(line, &json))
        return false;
    const QJsonValue page = json.value(kPage), call = json.value(kCall), settings = json.value(kSettings);
    if (!page.isString() || !call.isString() || !settings.isObject() || !isCoordinate(json.value(kX))
        || !isCoordinate(json.value(kY)) || call.toString().size() > kMaxCallScriptChars)
        return false;
    request->page = page.toString();
    request->callScript = call.toString();
    request->settings = CaptchaSettings::fromJson(settings.toObject());
    request->topLeft = QPoint(json.value(kX).toInt(), json.value(kY).toInt());
    return true;
}

QByteArray CCaptchaProcess::answerLine(bool hasCode, const QString& code)
{
    QJsonObject json{{kClosed, true}};
    if (hasCode)
        json.insert(kCode, code);
    return lineOf(json);
}

bool CCaptchaProcess::readAnswer(const QByteArray& line, bool* hasCode, QString* code)
{
    QJsonObject json;
    if (!objectOf(line, &json) || json.value(kClosed) != QJsonValue(true))
        return false;
    const QJsonValue value = json.value(kCode);
    *hasCode = !value.isUndefined();
    if (*hasCode)
        *code = value.isString() && value.toString().size() <= CWebInteractionContext::kMaxCodeChars
            ? value.toString() : QStringLiteral("error");
    return true;
}

QByteArray CCaptchaProcess::raiseLine()
{
    return lineOf({{kRaise, true}});
}

bool CCaptchaProcess::isRaiseLine(const QByteArray& line)
{
    QJsonObject json;
    return objectOf(line, &json) && json.value(kRaise) == QJsonValue(true);
}

CCaptchaProcess::CCaptchaProcess(const QString& pageUrl, const CaptchaSettings& settings, QObject* parent)
    : QObject(parent)
{
    m_request.page = pageUrl;
    m_request.settings = settings;
    // What the program logs goes where this program's log lines go.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setReadChannel(QProcess::StandardOutput);
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &CCaptchaProcess::readOutput);
    connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, [this] {
        readOutput();
        if (!m_ended)
            qCWarning(lcAccount) << "the captcha program ended without an answer";
        end(true, QStringLiteral("load_failed"));
    });
    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        qCWarning(lcAccount) << "the captcha program does not start";
        end(true, QStringLiteral("load_failed"));
    });
}

CCaptchaProcess::~CCaptchaProcess()
{
    m_ended = true;
    m_process.disconnect(this);
    if (m_process.state() != QProcess::NotRunning) {
        m_process.closeWriteChannel();
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

void CCaptchaProcess::show(const QPoint& topLeft)
{
    if (m_ended)
        return;
    if (m_process.state() != QProcess::NotRunning) {
        m_process.write(raiseLine());
        return;
    }
    m_request.topLeft = topLeft;
    m_process.start(program(), QStringList());
    m_process.write(requestLine(m_request));
}

bool CCaptchaProcess::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

QString CCaptchaProcess::program()
{
    if (!programPath().isEmpty())
        return programPath();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("ferrow_captcha"));
}

void CCaptchaProcess::setProgram(const QString& path)
{
    programPath() = path;
}

void CCaptchaProcess::readOutput()
{
    while (!m_ended) {
        const QByteArray more = m_process.read(kMaxLineBytes);
        m_output += more;
        const int newline = m_output.indexOf('\n');
        if (newline < 0) {
            if (m_output.size() > kMaxLineBytes) {
                qCWarning(lcAccount) << "the captcha program's answer is too long";
                m_output.clear();
                m_process.kill();
                return;
            }
            if (more.isEmpty())
                return;
            continue;
        }
        const QByteArray line = m_output.left(newline);
        m_output.remove(0, newline + 1);
        bool hasCode = false;
        QString code;
        if (readAnswer(line, &hasCode, &code))
            end(hasCode, code);
    }
}

void CCaptchaProcess::end(bool hasCode, const QString& code)
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_process.state() != QProcess::NotRunning)
        m_process.closeWriteChannel();
    emit captchaViewClosed();
    if (hasCode)
        emit captchaCodeGet(code);
}
