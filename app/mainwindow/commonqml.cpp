/*
 * Registers the common QML resource and the text table singleton once per process; the QML engine
 * owns the reader that the callback creates.
 */
#include "commonqml.h"

#include "klqmltexttables.h"
#include <QQmlEngine>

static void initCommonQml()
{
    Q_INIT_RESOURCE(commonqml);
    qmlRegisterSingletonType<KLQmlTextTables>("FerrowCommon", 1, 0, "TextTables",
                                              [](QQmlEngine*, QJSEngine*) -> QObject* { return new KLQmlTextTables; });
}

void ensureCommonQmlResources()
{
    static const bool registered = (initCommonQml(), true);
    Q_UNUSED(registered)
}
