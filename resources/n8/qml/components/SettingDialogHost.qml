import QtQuick 2.15

// The settings pop-up over the window while N8Settings is open.
Item {
    id: host
    objectName: "settingDialogHost"
    readonly property bool hasSettings: typeof N8Settings !== "undefined" && N8Settings !== null
    visible: hasSettings && N8Settings.visible
    Rectangle {
        anchors.fill: parent
        color: "#80000000"
        MouseArea { anchors.fill: parent; onClicked: if (host.hasSettings) N8Settings.close() }
    }
    Rectangle {
        anchors.centerIn: parent
        radius: 12
        color: "white"
        width: loader.item ? loader.item.implicitWidth : 700
        height: loader.item ? loader.item.implicitHeight : 540
        clip: true
        MouseArea { anchors.fill: parent }
        Loader {
            id: loader
            objectName: "settingDialogLoader"
            anchors.fill: parent
            active: host.visible
            source: "qrc:/ui/qml/Settings/SettingDialog.qml"
        }
    }
}
