import QtQuick 2.15
import "qrc:/ui/qml/Common"
import "components"

// Page 4: the e-mail binding form (no function yet).
Item {
    id: page
    signal help()
    function reset() {}
    function handleRegisteredStatusChanged(status) {}
    function onCheckCode() {}
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 24
        spacing: 14
        AccountTextField { placeholder: I18n.tr("cut_Email1") }
        AccountTextField { kind: 3; placeholder: I18n.tr("cut_codeEnter"); onActionClicked: page.help() }
        AccountUniversalBtn { primary: true; title: I18n.tr("cut_Confirm") }
    }
}
