#pragma once

// Registers the chat views ("qrc:/ui/qml/AI/...") and their pictures
// ("qrc:/images/AI/...") once, with the shared QML folder they import.
void ensureAiChatResources();
