#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

// Reads the QML pages' text tables (":/ui/qml/i18n/<code>.json") for the
// I18n singleton, each language once for the whole process. QML reaches it
// as the singleton TextTables of the module "FerrowCommon" 1.0, which
// ensureCommonQmlResources() registers.
class KLQmlTextTables : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The table of the language code as an object of texts by key, or an
    // undefined value when the code is no language code ("zh", "pt_BR") or
    // the language has no readable table of at most kMaxTableBytes.
    Q_INVOKABLE QVariant read(const QString& code) const;

    static constexpr qint64 kMaxTableBytes = 1024 * 1024;
    // How many tables were read from the resources so far.
    static int resourceReads();
};
