// The service host's request reading: bytes of one connection in chunks of
// any size, read into requests within the bounds, and multipart form
// bodies. Any crash, hang or sanitizer report is a finding; so is a buffer
// or a request beyond its bounds, or a refusal without one of its statuses.
#include "fuzzapp.h"
#include "servicehttp.h"
#include <cstdint>

using FuzzApp::check;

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

    ServiceHttp::RequestReader reader(limits);
    int requests = 0;
    for (int at = 0; at < bytes.size(); at += chunk) {
        ServiceHttp::RequestReader::State state = reader.feed(bytes.mid(at, chunk));
        check(reader.bufferedBytes() <= qint64(limits.maxHeadBytes) + 4 + limits.maxBodyBytes);
        while (state == ServiceHttp::RequestReader::State::Ready) {
            const ServiceHttp::Request request = reader.take();
            check(!request.method.isEmpty() && request.target.startsWith('/'));
            check(request.target.size() <= limits.maxTargetBytes);
            check(request.body.size() <= limits.maxBodyBytes);
            check(request.headers.size() <= limits.maxHeaderLines);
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
            check(status == 400 || status == 413 || status == 431 || status == 501);
            check(reader.bufferedBytes() == 0);
            break;
        }
    }
    check(requests <= bytes.size() / 16 + 1);

    // the bytes as a multipart body under a boundary of their own head
    QList<ServiceHttp::FormPart> parts;
    const QByteArray boundary = bytes.left(qMin(8, bytes.size())).toHex();
    if (ServiceHttp::parseMultipart("multipart/form-data; boundary=\"" + boundary + '"', bytes, &parts))
        check(parts.size() <= 32);
    ServiceHttp::parseMultipart("multipart/form-data; boundary=b", bytes, &parts);
    check(parts.size() <= 32);
    return 0;
}
