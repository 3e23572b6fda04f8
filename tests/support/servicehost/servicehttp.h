#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

// The service host's HTTP/1.1 reading: requests off the bytes of one
// connection, held to bounds, and the parts of a multipart form. Qt Core
// only, no sockets: the server feeds it what arrives.
namespace ServiceHttp {

struct Limits
{
    int maxHeadBytes = 16 * 1024;           // request line and headers
    int maxHeaderLines = 100;
    int maxTargetBytes = 8 * 1024;          // path and query
    qint64 maxBodyBytes = 32LL * 1024 * 1024;
};

// The bytes of request bodies the readers of one server hold together: a
// request whose declared body does not fit is refused before its body is
// read. One thread.
class BodyBudget
{
public:
    explicit BodyBudget(qint64 totalBytes) : m_total(totalBytes) {}
    BodyBudget(const BodyBudget&) = delete;
    BodyBudget& operator=(const BodyBudget&) = delete;

    bool reserve(qint64 bytes);
    void release(qint64 bytes);
    qint64 total() const { return m_total; }
    qint64 held() const { return m_held; }

private:
    qint64 m_total;
    qint64 m_held = 0;
};

struct Request
{
    QByteArray method;
    QByteArray target;                      // as sent, query included
    QString path;                           // percent-decoded, without the query
    QMap<QString, QString> query;           // decoded names and values (the first of a repeated name)
    QMap<QByteArray, QByteArray> headers;   // names in lower case
    QByteArray body;

    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    bool wantsClose() const;
};

// Reads the requests of one connection, one after the other; bytes of the
// next request stay buffered. Nothing grows past the limits: a request
// beyond them ends the reading with a status to answer before closing.
// With a budget, a request's declared body is reserved in it from its head
// until the request is taken.
class RequestReader
{
public:
    enum class State { NeedMore, Ready, Bad };

    explicit RequestReader(const Limits& limits = Limits(), BodyBudget* budget = nullptr);
    ~RequestReader();
    RequestReader(const RequestReader&) = delete;
    RequestReader& operator=(const RequestReader&) = delete;

    // Appends bytes and says whether a whole request is buffered.
    State feed(const QByteArray& bytes);
    // The state of what is buffered, without new bytes.
    State state();
    // The buffered request (after Ready); reading goes on with the rest.
    Request take();

    // After Bad: the status to answer (400, 413, 431, 501, or 503 when the
    // budget holds no room for the body) and why.
    int errorStatus() const { return m_errorStatus; }
    QString error() const { return m_error; }
    // After Bad: the method and path of the refused request when its head
    // was read, empty otherwise.
    QByteArray refusedMethod() const { return m_refused.method; }
    QString refusedPath() const { return m_refused.path; }
    qint64 bufferedBytes() const { return m_buffer.size(); }

private:
    State fail(int status, const QString& why);
    State parseHead();
    void releaseBody();

    Limits m_limits;
    BodyBudget* m_budget = nullptr;
    qint64 m_reserved = 0;
    Request m_refused;
    QByteArray m_buffer;
    bool m_haveHead = false;
    int m_headLength = 0;
    qint64 m_bodyLength = 0;
    Request m_current;
    State m_state = State::NeedMore;
    int m_errorStatus = 0;
    QString m_error;
};

// One part of a multipart/form-data body.
struct FormPart
{
    QByteArray name;
    QByteArray fileName;    // empty for a text part
    QByteArray contentType;
    QByteArray body;
};

// The parts of a multipart/form-data body with the boundary of its
// Content-Type; false when it is no such body or breaks the bounds.
bool parseMultipart(const QByteArray& contentType, const QByteArray& body, QList<FormPart>* parts,
                    int maxParts = 32);

// The first part of that name, or nullptr.
const FormPart* partNamed(const QList<FormPart>& parts, const QByteArray& name);

// A path as a log line shows it: one line of printable ASCII, everything
// else (line breaks, controls, spaces, "%", letters beyond ASCII)
// percent-encoded, at most `maxChars` characters and "..." when cut.
QString loggedPath(const QString& path, int maxChars = 200);

// The response head and body of one reply.
QByteArray responseBytes(int status, const QByteArray& contentType, const QByteArray& body, bool close,
                         const QList<QPair<QByteArray, QByteArray>>& headers = {});

}
