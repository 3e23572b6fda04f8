#include "servicehttp.h"

#include <QUrl>
#include <QUrlQuery>

namespace ServiceHttp {

namespace {

bool isTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return QByteArray("!#$%&'*+-.^_`|~").contains(c);
}

bool isToken(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (!isTokenChar(c))
            return false;
    }
    return true;
}

// A decimal length of at most 18 digits; -1 otherwise.
qint64 decimalLength(const QByteArray& text)
{
    if (text.isEmpty() || text.size() > 18)
        return -1;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// The value of a parameter ("boundary", "name", ...) of a header value,
// quoted or not.
QByteArray parameter(const QByteArray& value, const QByteArray& name)
{
    const QList<QByteArray> items = value.split(';');
    for (int i = 1; i < items.size(); ++i) {
        const QByteArray item = items.at(i).trimmed();
        const int equals = item.indexOf('=');
        if (equals <= 0 || item.left(equals).trimmed().toLower() != name)
            continue;
        QByteArray text = item.mid(equals + 1).trimmed();
        if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
            text = text.mid(1, text.size() - 2);
        return text;
    }
    return QByteArray();
}

}

bool Request::wantsClose() const
{
    return header("connection").trimmed().toLower() == "close";
}

bool BodyBudget::reserve(qint64 bytes)
{
    if (bytes < 0 || bytes > m_total - m_held)
        return false;
    m_held += bytes;
    return true;
}

void BodyBudget::release(qint64 bytes)
{
    m_held = qMax<qint64>(0, m_held - bytes);
}

RequestReader::RequestReader(const Limits& limits, BodyBudget* budget)
    : m_limits(limits)
    , m_budget(budget)
{
}

RequestReader::~RequestReader()
{
    releaseBody();
}

void RequestReader::releaseBody()
{
    if (m_budget)
        m_budget->release(m_reserved);
    m_reserved = 0;
}

RequestReader::State RequestReader::fail(int status, const QString& why)
{
    m_state = State::Bad;
    m_errorStatus = status;
    m_error = why;
    m_buffer.clear();
    m_current = Request();
    releaseBody();
    return m_state;
}

RequestReader::State RequestReader::feed(const QByteArray& bytes)
{
    if (m_state == State::Bad)
        return m_state;
    // Never more than one request's worth, head and body, is held.
    const qint64 room = qint64(m_limits.maxHeadBytes) + 4 + m_limits.maxBodyBytes - m_buffer.size();
    if (bytes.size() > room)
        return fail(413, QStringLiteral("more bytes than a request may have"));
    m_buffer.append(bytes);
    return state();
}

RequestReader::State RequestReader::state()
{
    if (m_state == State::Bad || m_state == State::Ready)
        return m_state;
    if (!m_haveHead) {
        const int end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            if (m_buffer.size() > m_limits.maxHeadBytes)
                return fail(431, QStringLiteral("request head too large"));
            return State::NeedMore;
        }
        if (end > m_limits.maxHeadBytes)
            return fail(431, QStringLiteral("request head too large"));
        m_headLength = end + 4;
        if (parseHead() == State::Bad)
            return m_state;
        m_haveHead = true;
        // the body arrives into room made once
        m_buffer.reserve(qMax(m_buffer.size(), m_headLength + int(m_bodyLength)));
    }
    if (m_buffer.size() < m_headLength + m_bodyLength)
        return State::NeedMore;
    // The body keeps the buffer's bytes (one copy of a large body, not two);
    // the next request's bytes move on.
    const int requestEnd = m_headLength + int(m_bodyLength);
    QByteArray rest = m_buffer.mid(requestEnd);
    m_buffer.truncate(requestEnd);
    m_buffer.remove(0, m_headLength);
    m_current.body = m_buffer;
    m_buffer = rest;
    m_state = State::Ready;
    return m_state;
}

RequestReader::State RequestReader::parseHead()
{
    const QList<QByteArray> lines = m_buffer.left(m_headLength - 4).split('\n');
    if (lines.size() > m_limits.maxHeaderLines + 1)
        return fail(431, QStringLiteral("too many header lines"));
    QList<QByteArray> clean;
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        // every line but the last ends in CR, which the split left on it
        if (!line.endsWith('\r') && i + 1 < lines.size())
            return fail(400, QStringLiteral("a header line without CR LF"));
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.contains('\r') || line.contains('\0'))
            return fail(400, QStringLiteral("a control character in the head"));
        clean << line;
    }
    const QList<QByteArray> requestLine = clean.value(0).split(' ');
    if (requestLine.size() != 3 || !isToken(requestLine.at(0)) || requestLine.at(0).size() > 16
        || !requestLine.at(1).startsWith('/') || !requestLine.at(2).startsWith("HTTP/1."))
        return fail(400, QStringLiteral("not an HTTP/1.x request line"));
    if (requestLine.at(1).size() > m_limits.maxTargetBytes)
        return fail(431, QStringLiteral("request target too long"));

    Request request;
    request.method = requestLine.at(0);
    request.target = requestLine.at(1);
    const int question = request.target.indexOf('?');
    const QByteArray rawPath = question < 0 ? request.target : request.target.left(question);
    request.path = QUrl::fromPercentEncoding(rawPath);
    // a refusal from here on names the request
    m_refused.method = request.method;
    m_refused.path = request.path;
    for (int i = 1; i < clean.size(); ++i) {
        const QByteArray& line = clean.at(i);
        if (line.startsWith(' ') || line.startsWith('\t'))
            return fail(400, QStringLiteral("folded header lines"));
        const int colon = line.indexOf(':');
        if (colon <= 0 || !isToken(line.left(colon)))
            return fail(400, QStringLiteral("a malformed header line"));
        const QByteArray name = line.left(colon).toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (request.headers.contains(name) && name == "content-length" && request.headers.value(name) != value)
            return fail(400, QStringLiteral("two lengths"));
        if (request.headers.contains(name) && name != "content-length")
            request.headers[name] += ", " + value;
        else
            request.headers.insert(name, value);
    }
    if (request.headers.contains("transfer-encoding"))
        return fail(501, QStringLiteral("transfer encodings are not read"));
    qint64 length = 0;
    if (request.headers.contains("content-length")) {
        length = decimalLength(request.headers.value("content-length"));
        if (length < 0)
            return fail(400, QStringLiteral("a malformed length"));
        if (length > m_limits.maxBodyBytes)
            return fail(413, QStringLiteral("body too large"));
    }
    if (m_budget && length > 0) {
        if (!m_budget->reserve(length))
            return fail(503, QStringLiteral("the host holds as many request bodies as it takes; try again later"));
        m_reserved = length;
    }

    if (question >= 0) {
        const QUrlQuery query(QString::fromLatin1(request.target.mid(question + 1)));
        for (const auto& item : query.queryItems(QUrl::FullyDecoded)) {
            if (!request.query.contains(item.first))
                request.query.insert(item.first, item.second);
        }
    }
    m_current = request;
    m_bodyLength = length;
    m_refused = Request();
    return State::NeedMore;
}

Request RequestReader::take()
{
    Request request = m_current;
    m_current = Request();
    releaseBody();
    m_haveHead = false;
    m_headLength = 0;
    m_bodyLength = 0;
    m_state = State::NeedMore;
    return request;
}

bool parseMultipart(const QByteArray& contentType, const QByteArray& body, QList<FormPart>* parts, int maxParts)
{
    parts->clear();
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return false;
    const QByteArray boundary = parameter(contentType, "boundary");
    if (boundary.isEmpty() || boundary.size() > 200)
        return false;
    const QByteArray delimiter = "--" + boundary;
    int position = body.indexOf(delimiter);
    if (position < 0)
        return false;
    for (;;) {
        position += delimiter.size();
        if (body.mid(position, 2) == "--")
            return true;   // the closing delimiter
        if (body.mid(position, 2) != "\r\n")
            return false;
        position += 2;
        const int headEnd = body.indexOf("\r\n\r\n", position);
        const int next = body.indexOf("\r\n" + delimiter, position);
        if (headEnd < 0 || next < 0 || headEnd > next || headEnd - position > 4096)
            return false;
        if (parts->size() >= maxParts)
            return false;
        FormPart part;
        for (const QByteArray& line : body.mid(position, headEnd - position).split('\n')) {
            const QByteArray text = line.trimmed();
            const int colon = text.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = text.left(colon).trimmed().toLower();
            const QByteArray value = text.mid(colon + 1).trimmed();
            if (name == "content-disposition") {
                part.name = parameter(value, "name");
                part.fileName = parameter(value, "filename");
            } else if (name == "content-type") {
                part.contentType = value;
            }
        }
        part.body = body.mid(headEnd + 4, next - headEnd - 4);
        parts->append(part);
        position = next + 2;
    }
}

const FormPart* partNamed(const QList<FormPart>& parts, const QByteArray& name)
{
    for (const FormPart& part : parts) {
        if (part.name == name)
            return &part;
    }
    return nullptr;
}

QString loggedPath(const QString& path, int maxChars)
{
    // unreserved characters and the path's own delimiters stay as they are
    QByteArray text = QUrl::toPercentEncoding(path, "/!$&'()*+,;=:@");
    if (text.size() > maxChars) {
        int cut = qMax(0, maxChars - 3);
        // "%" only starts an escape here: the cut goes before one it would split
        const int percent = cut > 0 ? text.lastIndexOf('%', cut - 1) : -1;
        if (percent >= 0 && percent >= cut - 2)
            cut = percent;
        text = text.left(cut) + "...";
    }
    return QString::fromLatin1(text);
}

QByteArray responseBytes(int status, const QByteArray& contentType, const QByteArray& body, bool close,
                         const QList<QPair<QByteArray, QByteArray>>& headers)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    if (!contentType.isEmpty())
        head += "Content-Type: " + contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += "Cache-Control: no-store\r\n";
    for (const auto& header : headers)
        head += header.first + ": " + header.second + "\r\n";
    if (close)
        head += "Connection: close\r\n";
    head += "\r\n";
    return head + body;
}

}
