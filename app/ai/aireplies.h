#pragma once

#include "aichatrecords.h"
#include <QByteArray>
#include <QList>
#include <QString>

// Readers of the AI service's replies. Each takes the raw body (already held
// to the request's reply cap) and never trusts its shape, counts or sizes.
// Picture addresses that are not on the service hosts (AIPictureAddress) are
// dropped with a log line.

struct AIGenerateReply
{
    enum Status {
        NotJson,    // not a JSON object
        Malformed,  // beyond the bounds, or an id that is no number
        Refused,    // "ok" false or "code" not 0
        Invalid,    // no task id or no images
        Accepted,
    };
    Status status = NotJson;
    int code = -1;
    QString msg;
    QString parseError;
    // Images whose address was refused; they are not in task.
    int refusedImages = 0;
    AIGenerateTask task;
};
AIGenerateReply parseGenerateReply(const QByteArray& body);

struct AIStyleCatalogueReply
{
    bool ok = false;          // false: not a JSON object or beyond the bounds
    QString error;
    // Preview addresses refused (left empty in their styles).
    int refusedPreviews = 0;
    // Groups with styles, styles by "sort", groups by type rank (0, 2, 1,
    // others) then type; both sorts keep the server's order for ties.
    QList<AIImageStyleGroup> groups;
};
AIStyleCatalogueReply parseStyleCatalogueReply(const QByteArray& body);

// The feedback and probe rule: "code" (-1 when missing or not an integer),
// "ok" when present, otherwise "code" 0; accepted when either holds.
struct AIStatusReply
{
    bool json = false;
    bool accepted = false;
    int code = -1;
    QString msg;
    QString parseError;
};
AIStatusReply parseStatusReply(const QByteArray& body);
