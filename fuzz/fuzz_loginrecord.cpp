// The recent-login record as the sign-in reads it, and protected values.
// Findings: a crash or sanitizer report, a record that reads from input
// that is not one, texts longer than the input, a readable value the
// protection does not give back.
#include "fuzzapp.h"
#include "kldataprotection.h"
#include "recentloginrecord.h"
#include <cstdint>

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    RecentLoginRecord record;
    record.account = QStringLiteral("kept");
    const bool whole = RecentLoginRecord::fromBytes(bytes, record);
    if (!whole) {
        check(record.account == QLatin1String("kept"));
    } else {
        check(bytes.size() <= RecentLoginRecord::kMaxRecordBytes);
        const int chars = bytes.size() / 2;
        check(record.account.size() <= chars && record.password.size() <= chars);
        check(record.token.size() <= chars && record.refreshToken.size() <= chars);
        check(record.providerToken.size() <= chars);
    }

    // Protected values: any text after the prefix opens to nothing or to a
    // bounded text; a readable text comes back through the protection.
    const QString stored = QLatin1String(KLDataProtection::kPrefix) + QString::fromLatin1(bytes);
    check(KLDataProtection::unprotect(stored).size() <= bytes.size());
    const QString plain = QString::fromUtf8(bytes.left(256));
    if (!plain.isEmpty()) {
        const QString sealed = KLDataProtection::protect(plain);
        check(KLDataProtection::isProtected(sealed));
        check(KLDataProtection::unprotect(sealed) == plain);
    }
    return 0;
}
