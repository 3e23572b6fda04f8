// The service host's request reading: bytes of one connection in chunks of
// any size, read into requests within the bounds and a body budget smaller
// than a body may be, their paths as the log shows them, and multipart
// form bodies. Any crash, hang or sanitizer report is a finding; so is a
// buffer, a request or the budget beyond its bounds, a budget left held, a
// logged path that is not one line of printable ASCII, or a refusal without
// one of its statuses.
#include "fuzzapp.h"
#include "servicehttp.h"
#include <cstdint>

using FuzzApp::check;

namespace {

// A path as the log shows it: one line of printable ASCII, bounded.
void checkLoggable(const QString& path)
{
    const QString logged = ServiceHttp::loggedPath(path);
    check(logged.size() <= 200);
    for (const QChar c : logged)
        check(c.unicode() >= 0x21 && c.unicode() <= 0x7E);
}

// The bytes of one connection read in chunks by a reader of the budget.
void readConnection(const QByteArray& bytes, int chunk, const ServiceHttp::Limits& limits,
                    ServiceHttp::BodyBudget* budget)
{
    ServiceHttp::RequestReader reader(limits, budget);
    int requests = 0;
    for (int at = 0; at < bytes.size(); at += chunk) {
        ServiceHttp::RequestReader::State state = reader.feed(bytes.mid(at, chunk));
        check(reader.bufferedBytes() <= qint64(limits.maxHeadBytes) + 4 + limits.maxBodyBytes);
        check(budget->held() >= 0 && budget->held() <= budget->total());
        while (state == ServiceHttp::RequestReader::State::Ready) {
            const ServiceHttp::Request request = reader.take();
            check(budget->held() == 0);
            check(!request.method.isEmpty() && request.target.startsWith('/'));
            check(request.target.size() <= limits.maxTargetBytes);
            check(request.body.size() <= budget->total());
            check(request.headers.size() <= limits.maxHeaderLines);
            check(request.path.startsWith(QLatin1Char('/')));
            checkLoggable(request.path);
            ++requests;
            QList<ServiceHttp::FormPart> parts;
            if (ServiceHttp::parseMultipart(request.header("content-type"), request.body, &parts)) {
                check(parts.size() <= 32);
                for (const ServiceHttp::FormPart& part : parts)
                    check(part.body.size() <= request.body.size());
            }
            state = reader.state();
        }
        if (state == ServiceHttp::RequestReader::State::Bad) {
            const int status = reader.errorStatus();
            check(status == 400 || status == 413 || status == 431 || status == 501 || status == 503);
            check(reader.bufferedBytes() == 0);
            check(budget->held() == 0);
            checkLoggable(reader.refusedPath());
            break;
        }
    }
    check(requests <= bytes.size() / 16 + 1);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    if (size < 2)
        return 0;
    ServiceHttp::Limits limits;
    limits.maxHeadBytes = 2048;
    limits.maxHeaderLines = 20;
    limits.maxTargetBytes = 512;
    limits.maxBodyBytes = 16 * 1024;
    // the first byte sets the chunk size, the rest is what arrives
    const int chunk = 1 + data[0] % 64;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));

    // a budget smaller than a body may be
    ServiceHttp::BodyBudget budget(8 * 1024);
    readConnection(bytes, chunk, limits, &budget);
    // a reader gone mid-body holds nothing of it
    check(budget.held() == 0);

    // the bytes as a multipart body under a boundary of their own head
    QList<ServiceHttp::FormPart> parts;
    const QByteArray boundary = bytes.left(qMin(8, bytes.size())).toHex();
    if (ServiceHttp::parseMultipart("multipart/form-data; boundary=\"" + boundary + '"', bytes, &parts))
        check(parts.size() <= 32);
    ServiceHttp::parseMultipart("multipart/form-data; boundary=b", bytes, &parts);
    check(parts.size() <= 32);
    return 0;
}
