/*
 * Registers the chat and image resources once, through a static initialised on the first call.
 */
#include "aichatresources.h"

#include "commonqml.h"
#include <QtGlobal>

static void initAiChatQrc()
{
    Q_INIT_RESOURCE(aichat);
    Q_INIT_RESOURCE(aiimages);
}

void ensureAiChatResources()
{
    static const bool done = (initAiChatQrc(), ensureCommonQmlResources(), true);
    Q_UNUSED(done);
}
