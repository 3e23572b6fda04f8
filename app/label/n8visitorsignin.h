#pragma once

#include <QByteArray>
#include <QObject>

// The label editor's visitor sign-in at start: the enciphered device
// identity posted to "/login" (the design-tool body to the "designToolAdmin"
// host in that mode); a reply with a boolean "ok" true and a "token" makes
// the token the framework's account token, account id "Visitor".
namespace N8VisitorSignIn {

// Sends the request; its transport object is a child of owner and ends
// with the reply.
void send(QObject* owner);
// Applies a reply (at most kMaxReplyBytes); true when a token was stored.
bool applyReply(const QByteArray& bytes);

constexpr qint64 kMaxReplyBytes = 64 * 1024;

}
