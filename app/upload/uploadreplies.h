#pragma once

#include "sourceimageinfo.h"
#include <QByteArray>
#include <QList>
#include <QString>

// Readers of the servers' replies in the upload flow: the image upload and
// the segmentation service's task creation and poll. Each takes the raw
// body (already held to the request layer's reply cap) and never throws.

struct UploadReply
{
    bool parsed = false;   // a JSON object
    bool success = false;  // its "ok"
    QString id;            // "data": "id", "fileUrl", "imageFileKey"
    QString fileUrl;
    QString imageFileKey;
};
UploadReply readUploadReply(const QByteArray& body);

struct CutOutReply
{
    bool parsed = false;   // a JSON object
    QString taskId;        // "data"."task_id" of a task creation
    QString image;         // "data"."image" of a poll
    int state = 0;         // "data"."state" as decimal text; 0 otherwise
};
CutOutReply readCutOutReply(const QByteArray& body);

// A page of the cloud image library ("/userImage/queryPage").
struct ImageListReply
{
    static constexpr int kMaxImages = 100;         // images read from one reply
    static constexpr int kMaxTextLength = 4096;    // characters of one field
    static constexpr int kMaxMessageLength = 200;  // characters of the server's word kept
    bool parsed = false;
    bool ok = false;
    bool emptyFlag = false;
    int total = 0;
    int pages = 0;
    QString msg;                  // the server's word, up to kMaxMessageLength
    QList<SourceImageInfo> list;  // thumbnail addresses as the server wrote them
};
ImageListReply readImageListReply(const QByteArray& body);
