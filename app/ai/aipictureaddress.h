#pragma once

#include <QString>

// Where the AI assistant takes pictures from: the program's service hosts
// (and the cloud storage host), over https or, for a loopback host, http.
// Every other address (a local file, a path, another host or scheme) is
// refused.
namespace AIPictureAddress {

bool isAllowed(const QString& address);

}
