#pragma once

#include <QJsonObject>
#include <QString>

// The visitor sign-in request body, shared by every sign-in of the program:
// {"data": Base64 of AES-128-CBC (PKCS7) under the request key and IV of
// the sign-in text}, the text being {"type":7,"udid":<device id>} followed
// by "*" and the server's clock in ms.
namespace KLVisitorLogin {

// The identity {"type":7,"udid":<device id>} and its sign-in text.
QJsonObject identity();
QString signInText();
QJsonObject requestBody();
// The design-tool mode's body, sent to the "designToolAdmin" host.
QJsonObject designToolBody();

}
