pragma Singleton
import QtQuick 2.15
import IvraCore 1.0
import FerrowCommon 1.0

// Texts of the QML pages: tr(key) looks the key up in the table of the
// current language ("qrc:/ui/qml/i18n/<code>.json"), then in the English
// one; only a key that neither has comes back as it stands.
// The table follows UISignalManager.locale; loadLocale switches it directly.
QtObject {
    id: i18n

    property string locale: UISignalManager.locale
    property string loadedLocale: ""
    property var table: ({})
    readonly property var english: readTable("en") || ({})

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
        table = loaded === null ? english : loaded
        loadedLocale = code
    }

    // The display key of a tool's knifeName; empty for a name not listed.
    readonly property var toolsKeys: ({
        "cut_fine_blade": "cut_Blade1", "deep_cut_blade": "cut_Blade2", "trimming_blade": "cut_Blade3",
        "round_blade": "cut_Blade4", "wavy_blade": "cut_Blade5", "piercing_blade": "cut_Blade6",
        "engraving_tool": "cut_EngraveTool", "single_texture_roller": "cut_Wheel1",
        "double_texture_roller": "cut_Wheel2", "indented_texture_tool": "cut_DebossTool",
        "PrintThenCut": "cut_PrintThenCut", "cut_pen": "cut_Pen",
        "foil_transfer_big": "cut_FoilTransfer_big_Knife", "foil_transfer_mid": "cut_FoilTransfer_mid_Knife",
        "foil_transfer_min": "cut_FoilTransfer_min_Knife", "scoring_knife": "cut_scoring_Knife",
        "embossing_blade": "cut_embossing_blade"
    })
    function getToolsKey(name) {
        var key = toolsKeys.hasOwnProperty(name) ? toolsKeys[name] : ""
        return (typeof key === "string") ? key : ""
    }

    function tr(key) {
        var text = table[key]
        if (typeof text !== "string")
            text = english[key]
        return (typeof text === "string") ? text : key
    }
}
