// Replies of the AI service as the assistant reads them: text to image, the
// style catalogue and the feedback / probe status. Any crash, hang or
// sanitizer report is a finding; so is a reader that lets through more than
// its bounds, an accepted generation without a task id or images, a picture
// or preview address off the service hosts, or a catalogue out of order.
#include "aipictureaddress.h"
#include "aireplies.h"
#include "fuzzapp.h"
#include <cstdint>

using FuzzApp::check;

namespace {

int rank(qint64 type)
{
    return type == 0 ? 0 : type == 2 ? 1 : type == 1 ? 2 : 3;
}

bool textsBounded(const AIImageStyle& style)
{
    return style.name.size() <= AIReplyLimits::kMaxTextLength;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    const AIGenerateReply generate = parseGenerateReply(bytes);
    check(generate.task.imageList.size() <= AIReplyLimits::kMaxImages);
    for (const AIImageItem& image : generate.task.imageList)
        check(image.imageUrl.size() <= AIReplyLimits::kMaxTextLength
              && image.imageId.size() <= AIReplyLimits::kMaxTextLength && AIPictureAddress::isAllowed(image.imageUrl));
    if (generate.status == AIGenerateReply::Accepted)
        check(generate.task.taskId > 0 && !generate.task.imageList.isEmpty());

    const AIStyleCatalogueReply catalogue = parseStyleCatalogueReply(bytes);
    check(catalogue.groups.size() <= AIReplyLimits::kMaxGroups);
    check(catalogue.ok || catalogue.groups.isEmpty());
    for (int i = 0; i < catalogue.groups.size(); ++i) {
        const AIImageStyleGroup& group = catalogue.groups.at(i);
        check(!group.styleList.isEmpty() && group.styleList.size() <= AIReplyLimits::kMaxStylesPerGroup);
        if (i > 0) {
            const AIImageStyleGroup& before = catalogue.groups.at(i - 1);
            check(rank(before.type) < rank(group.type)
                  || (rank(before.type) == rank(group.type) && before.type <= group.type));
        }
        for (int j = 0; j < group.styleList.size(); ++j) {
            const AIImageStyle& style = group.styleList.at(j);
            check(style.type == group.type && textsBounded(style));
            check(style.previewUrl.isEmpty() || AIPictureAddress::isAllowed(style.previewUrl));
            if (j > 0)
                check(group.styleList.at(j - 1).sort <= group.styleList.at(j).sort);
        }
    }

    const AIStatusReply status = parseStatusReply(bytes);
    check(status.json || !status.accepted);
    return 0;
}
