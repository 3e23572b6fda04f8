#pragma once

#include <QByteArray>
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
