#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

// Interface language at start. The saved choice ("recently used/language/
// last_language_seralize.dat" in the data folder, one QString) picks the
// language; "system", a missing or unreadable file or an unknown code take the
// system language, and a system language without a catalogue takes English.
// The catalogue ":/i18n/Plotvane_<name>.qm" is loaded and installed, above
// the English catalogue (a key the language lacks shows its English text) and
// Qt's own catalogue of the language ("qtbase_<name>.qm" of Qt's translations
// folder, for file dialogs and standard buttons); English installs neither.
class KLLanguageManager
{
public:
    // Chooses the language and installs its catalogue on the application.
    // May be called again: the new choice replaces the old catalogue.
    static void init(QCoreApplication* app);

    // The translator handed to the launcher (lives until the process ends).
    static QTranslator* translator();

    // Catalogue base name: "Plotvane_" + catalogue name (zh_CN, en_US, fr,
    // de, es, it, ja, ru, tr, ar).
    static QString baseName();

    // Table code of the QML pages ("zh", "en", "fr", ...).
    static QString languageName();

    // Every table code that has a catalogue.
    static QStringList languageNames();

    // Catalogue name of a table code: "zh" -> "zh_CN", "en" -> "en_US",
    // the others unchanged; empty for a code without a catalogue.
    static QString catalogueName(const QString& code);

    // Path of the saved-choice file.
    static QString savedChoicePath();
};
