// Replies of the servers in the upload flow as the image worker reads them:
// the image upload, the segmentation service's task creation and poll, and
// the cloud library's pages.
// Any crash, hang or sanitizer report is a finding; so is a reply read as
// successful or carrying fields when it is no JSON object.
#include "fuzzapp.h"
#include "uploadreplies.h"
#include <cstdint>

using FuzzApp::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApp::start();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    const UploadReply upload = readUploadReply(bytes);
    if (!upload.parsed)
        check(!upload.success && upload.id.isEmpty() && upload.fileUrl.isEmpty() && upload.imageFileKey.isEmpty());

    const CutOutReply cutOut = readCutOutReply(bytes);
    if (!cutOut.parsed)
        check(cutOut.taskId.isEmpty() && cutOut.image.isEmpty() && cutOut.state == 0);

    const ImageListReply list = readImageListReply(bytes);
    check(list.list.size() <= ImageListReply::kMaxImages);
    check(list.msg.size() <= ImageListReply::kMaxMessageLength);
    for (const SourceImageInfo& info : list.list)
        check(info.id.size() <= ImageListReply::kMaxTextLength && info.name.size() <= ImageListReply::kMaxTextLength
              && info.thumbnailFileUrl.size() <= ImageListReply::kMaxTextLength);
    if (!list.ok)
        check(list.list.isEmpty() && list.total == 0);
    return 0;
}
