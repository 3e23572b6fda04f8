pragma Singleton
import QtQuick 2.15
import IvraCore 1.0
import FerrowCommon 1.0

// Texts of the QML pages: tr(key) looks the key up in the table of the
// current language ("qrc:/ui/qml/i18n/<code>.json"), or gives the key back.
// The table follows UISignalManager.locale; loadLocale switches it directly.
QtObject {
    id: i18n

    property string locale: UISignalManager.locale
    property string loadedLocale: ""
    property var table: ({})

    onLocaleChanged: loadLocale(locale)
    Component.onCompleted: loadLocale(locale)

    // The table of a language code, null without one (read once in C++).
    function readTable(code) {
        var table = TextTables.read(code)
        return (table && typeof table === "object") ? table : null
    }

    function loadLocale(lang) {
        var code = String(lang || "")
        if (code === loadedLocale)
            return
        var loaded = readTable(code)
        if (loaded === null && code.indexOf("_") > 0)
            loaded = readTable(code.split("_")[0])
        // A language without a table of its own reads the English one.
        if (loaded === null)
            loaded = readTable("en")
        table = loaded === null ? ({}) : loaded
        loadedLocale = code
    }

    function tr(key) {
        var text = table[key]
        return (typeof text === "string") ? text : key
    }
}
