#pragma once

// Registers the upper bar's QML document ("qrc:/qml/UpperBar.qml"), its
// button and pictures. The library is static, so the resource's initialiser
// is only kept when something calls it; safe to call more than once.
void ensureUpperBarResources();
