// The lines the captcha program and the sign-in manager exchange: the
// request the program reads and the answer the manager reads.
// Findings: a crash or sanitizer report, values past their bounds, settings
// that let the page reach what no setting named.
#include "fuzzapp.h"
#include "captchaengine.h"
#include "ccaptchaprocess.h"
#include "ccaptchawidget.h"
#include <cstdint>

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    CCaptchaProcess::Request request;
    if (CCaptchaProcess::readRequest(bytes, &request)) {
        check(bytes.size() <= CCaptchaProcess::kMaxLineBytes);
        check(request.callScript.size() <= CCaptchaProcess::kMaxCallScriptChars);
        const CaptchaSettings& settings = request.settings;
        check(!settings.loader().isValid() || CaptchaSettings::isSecureOrLoopback(settings.loader()));
        check(settings.validationHosts().size() <= CaptchaSettings::kMaxValidationHosts);
        // the engine's rules take no pattern, separator or space from a host
        const QByteArray flags = CaptchaEngine::chromiumFlags(settings, 1);
        check(!flags.contains('*') && flags.count(' ') == 3);
        check(CaptchaSettings::fromJson(settings.toJson()).toJson() == settings.toJson());
    }

    bool hasCode = false;
    QString code;
    if (CCaptchaProcess::readAnswer(bytes, &hasCode, &code))
        check(code.size() <= CWebInteractionContext::kMaxCodeChars);
    return 0;
}
