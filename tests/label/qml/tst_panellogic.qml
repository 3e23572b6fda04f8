import QtQuick 2.15
import QtTest 1.15
import Canvas 1.0

Item {
    id: root
    width: 400
    height: 800

    TestCase {
        name: "PanelLogic"
        property var logic: null

        function initTestCase() {
            var c = Qt.createQmlObject('import QtQuick 2.15; import "qrc:/qml/canvas/panellogic.js" as L; QtObject { property var l: L }', root)
            logic = c.l
        }

        function test_hexEntry_data() {
            return [
                { tag: "three digits", input: "abc", text: "ABC", color: "#AABBCC" },
                { tag: "two digits", input: "12", text: "12", color: "#120000" },
                { tag: "hash and junk", input: "#1g2h3", text: "#123", color: "#112233" },
                { tag: "too long", input: "1234567", text: "123456", color: "#123456" },
                { tag: "empty", input: "", text: "", color: "" }
            ]
        }
        function test_hexEntry(data) {
            var r = logic.hexEdit(data.input)
            compare(r.text, data.text)
            compare(r.color, data.color)
        }

        function test_alphaEntry_data() {
            return [
                { tag: "leading zero", input: "05", valid: false, alpha: -1 },
                { tag: "hundred", input: "100", valid: true, alpha: 1 },
                { tag: "zero", input: "0", valid: true, alpha: 0 },
                { tag: "fifty", input: "50", valid: true, alpha: 0.5 },
                { tag: "over", input: "101", valid: false, alpha: -1 },
                { tag: "empty", input: "", valid: true, alpha: -1 },
                { tag: "letters", input: "4a2", valid: true, alpha: 0.42 }
            ]
        }
        function test_alphaEntry(data) {
            var r = logic.alphaEdit(data.input)
            compare(r.valid, data.valid)
            compare(r.alpha, data.alpha)
        }
    }
}
