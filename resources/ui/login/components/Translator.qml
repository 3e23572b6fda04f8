import QtQml 2.15

// Texts of the sign-in pages by key, from one JSON table per locale.
QtObject {
    property var translations: ({})
    property string currentLocale: "en_US"

    function tr(key) {
        return get(key)
    }

    function loadLocale(locale, callback) {
        currentLocale = locale
        var request = new XMLHttpRequest()
        request.onreadystatechange = function () {
            if (request.readyState !== XMLHttpRequest.DONE)
                return
            if (request.status === 200) {
                translations = JSON.parse(request.responseText)
                if (callback)
                    callback()
                console.log("Loaded locale:", locale)
            } else {
                console.warn("Failed to load translation:", request.status)
            }
        }
        request.open("GET", "qrc:/login/translation/allTranslation.json")
        request.send()
    }

    // A key the locale lacks shows its English text.
    function get(key) {
        var table = translations[currentLocale]
        if (table && table[key] !== undefined)
            return table[key]
        var english = translations["en_US"]
        if (english && english[key] !== undefined)
            return english[key]
        return "[[" + key + "]]"
    }
}
