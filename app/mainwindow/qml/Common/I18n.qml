pragma Singleton
import QtQuick 2.15
import IvraCore 1.0

// Texts of the QML pages: tr(key) looks the key up in the table of the
// current language ("qrc:/ui/qml/i18n/<code>.json"), or gives the key back.
// The table follows UISignalManager.locale; loadLocale switches it directly.
QtObject {
    id: i18n

    property string locale: UISignalManager.locale
    property string loadedLocale: ""
    property var table: ({})

    // Our own tables are a few kilobytes; anything far larger is not one.
    readonly property int maximumBytes: 1048576

    onLocaleChanged: loadLocale(locale)
    Component.onCompleted: loadLocale(locale)

    function readTable(code) {
        if (!/^[A-Za-z]{2,3}(_[A-Za-z]{2,4})?$/.test(code))
            return null
        var request = new XMLHttpRequest()
        request.open("GET", "qrc:/ui/qml/i18n/" + code + ".json", false)
        try {
            request.send()
        } catch (e) {
            return null
        }
        var text = request.responseText
        if (!text || text.length > maximumBytes)
            return null
        try {
            var parsed = JSON.parse(text)
            return (parsed && typeof parsed === "object" && !Array.isArray(parsed)) ? parsed : null
        } catch (e) {
            return null
        }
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
