import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import Kalvocore 1.0

// The 38-pixel strip under the main window's title bar: the make face (back
// button and title) or the canvas face (project name, Save and Make). Its
// buttons talk to the program through CommonManager; the program updates it
// through handelMsg and CommonManager's properties.
Item {
    id: root

    // The untitled name's unsaved mark ("*") shows only while there are unsaved changes.
    objectName: CommonManager.projectName !== "" ? CommonManager.projectName
                : CommonManager.canvasNeedSave ? qsTr("cut_Untitled")
                : (qsTr("cut_Untitled").replace(/\*/g, "").trim() || qsTr("cut_Untitled"))
    property bool cavasChange: false
    property bool makeVislable: false
    property bool saveVisable: false
    property bool designTool: false
    property int currentStackIndex: CommonManager.upperBarIndex
    property string title: CommonManager.titleText
    property alias makeButton: makeButton

    // Texts longer than this are no message of the bar's and are dropped unread.
    readonly property int maxMessageLength: 65536

    // id names the message; data is an object, or the text of a JSON object.
    // Anything malformed is dropped.
    function handelMsg(id, data) {
        try {
            if (typeof data === "string" && data.length > maxMessageLength)
                return
            if (data !== null && typeof data === "object") {
                if (id === "make")
                    makeVislable = data.make
                else if (id === "save")
                    saveVisable = data.save
            } else if (typeof data === "string") {
                var value = JSON.parse(data)
                if (value === null || typeof value !== "object")
                    return
                if (id === "MakeEnableCheck") {
                    if (value.hasOwnProperty("isVilable"))
                        makeVislable = (value.isVilable === "0")
                } else if (id === "CanvasItemChange") {
                    if (value.hasOwnProperty("isEmpty"))
                        saveVisable = (value.isEmpty === "0")
                } else if (id === "onGetConfigValue") {
                    designTool = (value.designTool === "1")
                }
            }
        } catch (error) {
        }
    }

    Connections {
        target: CommonManager
        function onRecvFromQt(id, data) { root.handelMsg(id, data) }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: "#edebeb"
        }
    }

    StackLayout {
        id: faces
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        currentIndex: root.currentStackIndex

        RowLayout {
            spacing: 0
            RoundButton {
                id: backButton
                objectName: "backButton"
                visible: !CommonManager.guide
                Layout.leftMargin: 16
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                padding: 0
                flat: true
                display: AbstractButton.IconOnly
                icon.source: "qrc:/images/title_bar/title_retrun.png"
                icon.width: 24
                icon.height: 24
                icon.color: "transparent"
                background: Item {}
                onClicked: CommonManager.sendMsgToWeb("MainPage", "onPreviousClick", "")
            }
            Item { Layout.fillWidth: true }
            Label {
                objectName: "titleLabel"
                text: root.title
                font.pixelSize: 16
                color: "#171717"
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                Layout.maximumWidth: root.width / 2
            }
            Item { Layout.fillWidth: true }
        }

        RowLayout {
            spacing: 0
            CommonButton {
                objectName: "importButton"
                visible: root.designTool
                Layout.leftMargin: 10
                Layout.preferredWidth: 120
                Layout.preferredHeight: 28
                radius: 340
                color: "#23d0d8"
                textColor: "#FFFFFF"
                title: qsTr("cut_ImportSvg")
                onClicked: CommonManager.sendMsg("importSVG", "")
            }
            Item { Layout.fillWidth: true }
            Label {
                objectName: "projectNameLabel"
                text: root.objectName
                font.pixelSize: 16
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                Layout.maximumWidth: root.width / 3
            }
            Item { Layout.fillWidth: true }
            CommonButton {
                objectName: "phraseUploadButton"
                visible: root.designTool
                Layout.leftMargin: 10
                Layout.preferredWidth: 120
                Layout.preferredHeight: 28
                radius: 340
                color: "#23d0d8"
                textColor: "#FFFFFF"
                title: qsTr("cut_PhraseUpload")
                onClicked: CommonManager.sendMsg("uploadPhrase", "")
            }
            CommonButton {
                objectName: "projectUploadButton"
                visible: root.designTool
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.preferredWidth: 120
                Layout.preferredHeight: 28
                radius: 340
                color: "#23d0d8"
                textColor: "#FFFFFF"
                title: qsTr("cut_ProjectUpload")
                onClicked: CommonManager.sendMsg("uploadProject", "")
            }
            Item {
                id: saveButton
                objectName: "saveButton"
                Layout.preferredHeight: 28
                Layout.preferredWidth: Math.max(70, saveText.implicitWidth + saveIcon.width + 15)
                opacity: root.saveVisable ? 1 : 0.3
                Image {
                    id: saveIcon
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    source: "qrc:/images/title_bar/save.png"
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                }
                Text {
                    id: saveText
                    anchors.left: saveIcon.right
                    anchors.leftMargin: 5
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("cut_Save")
                    font.pixelSize: 14
                    color: "#23D0D8"
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: root.saveVisable
                    cursorShape: root.saveVisable ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: CommonManager.sendMsg("showSaveProjectView", JSON.stringify({ "type": 1 }))
                }
            }
            Rectangle {
                Layout.leftMargin: 20
                Layout.preferredWidth: 2
                Layout.preferredHeight: 24
                color: "#EDEBEB"
            }
            CommonButton {
                id: makeButton
                objectName: "makeButton"
                Layout.leftMargin: 30
                Layout.rightMargin: 30
                Layout.preferredWidth: 70
                Layout.preferredHeight: 28
                radius: 340
                color: root.makeVislable ? "#23d0d8" : "#4D23d0d8"
                textColor: "#FFFFFF"
                fitTitle: true
                title: qsTr("cut_Make")
                onClicked: {
                    if (root.makeVislable)
                        CommonManager.sendMsgToWeb("MainPage", "makeClick", CommonManager.canvasNeedSave)
                }
                onEntered: {
                    if (root.makeVislable)
                        CommonManager.sendMsg("makeBtnMouseEvent", "mouseEnter")
                }
                onPressed: CommonManager.sendMsg("makeBtnMouseEvent", "mouseDown")
                onExited: CommonManager.sendMsg("makeBtnMouseEvent", "mouseLeave")
            }
        }
    }

    // While the guide runs, the bar is dimmed and takes every mouse event.
    Rectangle {
        objectName: "guideOverlay"
        anchors.fill: parent
        visible: CommonManager.guideOverlay
        color: Qt.rgba(0, 0, 0, 100 / 255)
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel.accepted = true
        }
    }
}
