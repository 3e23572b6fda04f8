import QtQuick 2.15
import QtGraphicalEffects 1.15
import "qrc:/ui/qml/Common"
import "qrc:/login/components"
import "../"

// The user-centre pop-up: avatar and name (a sign-in prompt for a visitor),
// the menu, and the logout entry while signed in; over "UserBridge".
Rectangle {
    id: panel
    objectName: "userInfo"
    width: 280
    height: content.implicitHeight + 20
    color: "#FAFAFA"
    radius: 10
    border.color: "#e0e0e0"
    border.width: 1

    readonly property string defaultAvatar: "qrc:/images/userinfo/default_avatar.png"
    property bool login: false
    property string username: I18n.tr("cut_SignIn2")
    property string head: defaultAvatar
    property bool userLoaded: true
    property bool versionAvailable: false
    property bool deviceNotConnected: false
    property string alreadyLatestFirmwareVersion: ""
    property string existNewFirmwareVersion: ""
    property string firmwareFilePath: ""
    property var firmwareForceVersion: ""
    property var userPageInfo: UserBridge.userPageInfo

    function reset() {
        login = false
        userLoaded = false
        username = I18n.tr("cut_SignIn2")
        head = defaultAvatar
    }
    function getUserInfo() {
        return Http.get("/user/getInfo").then(function (response) {
            if (response && response.data !== undefined && response.data !== null) {
                if (UserBridge.visitor) {
                    panel.reset()
                    return
                }
                var data = response.data
                panel.login = true
                panel.username = UserBridge.plainWords(String(data.name || ""))
                panel.head = (typeof data.avatarFileUrl === "string" && data.avatarFileUrl !== "")
                        ? data.avatarFileUrl : panel.defaultAvatar
                panel.userLoaded = false
            } else {
                panel.login = false
                panel.userLoaded = false
            }
        }, function (error) {
            console.log("/user/getInfo failed")
            panel.login = false
            panel.userLoaded = false
        })
    }
    function firmwarePayload() {
        if (deviceNotConnected)
            return JSON.stringify({ "type": 1 })
        if (alreadyLatestFirmwareVersion !== "")
            return JSON.stringify({ "type": 2, "data": alreadyLatestFirmwareVersion })
        if (existNewFirmwareVersion !== "")
            return JSON.stringify({ "type": 3, "data": { "firmwareFilePath": firmwareFilePath,
                                                        "firmwareForceVersion": firmwareForceVersion,
                                                        "existNewFirmwareVersion": existNewFirmwareVersion } })
        return JSON.stringify({ "type": 0 })
    }

    Connections {
        target: UserBridge
        function onDeviceNotConnected() {
            panel.deviceNotConnected = true
            panel.alreadyLatestFirmwareVersion = ""
            panel.existNewFirmwareVersion = ""
            panel.firmwareFilePath = ""
            panel.firmwareForceVersion = false
        }
        function onAlreadyLatestFirmwareVersion(data) {
            panel.deviceNotConnected = false
            panel.alreadyLatestFirmwareVersion = data
            panel.existNewFirmwareVersion = ""
            panel.firmwareFilePath = ""
            panel.firmwareForceVersion = false
        }
        function onExistNewFirmwareVersion(data) {
            var parsed
            try { parsed = JSON.parse(data) } catch (e) { return }
            if (!parsed || typeof parsed !== "object")
                return
            panel.firmwareFilePath = String(parsed.filePath || "")
            panel.firmwareForceVersion = parsed.forceVersion
            panel.existNewFirmwareVersion = String(parsed.newVersion || "")
            panel.deviceNotConnected = false
            panel.alreadyLatestFirmwareVersion = ""
        }
        function onCheckVersion(data) { panel.versionAvailable = data === "1" }
        function onUserLogin() { panel.getUserInfo() }
        function onUserInfoChange() { panel.getUserInfo() }
        function onRelogin() { panel.reset() }
    }

    // Rows placed by bindings, not a Column: the Log out row shown as the
    // user information comes is in its place at once, not over the profile
    // row until the next frame (a click then would sign out).
    Item {
        id: content
        x: 10
        y: 10
        width: parent.width - 20
        implicitHeight: panel.login ? logoutRow.y + logoutRow.height : menuRow.y + menuRow.height

        Rectangle {
            id: avatarRow
            objectName: "avatarRow"
            width: parent.width
            height: 71
            radius: 6
            // Signed out it opens the sign-in, signed in the profile.
            readonly property bool acts: !panel.login || !UserBridge.logoutDisabled
            color: avatarMouse.containsMouse && acts ? "#F2F2F2" : "#FFFFFF"
            Behavior on color { ColorAnimation { duration: 120 } }
            Image {
                objectName: "avatar"
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                source: panel.head
                fillMode: Image.PreserveAspectCrop
                // round, as everywhere else the avatar shows
                layer.enabled: true
                layer.effect: OpacityMask { maskSource: avatarMask }
            }
            Rectangle { id: avatarMask; width: 40; height: 40; radius: 20; visible: false }
            Text {
                objectName: "userName"
                x: 64
                anchors.verticalCenter: parent.verticalCenter
                width: 190
                // a longer word in a smaller font; only a name too long for that is elided
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
                elide: Text.ElideRight
                font.pixelSize: 18
                color: "#191919"
                // the account's name: shown as it is, never as markup
                textFormat: Text.PlainText
                text: panel.username
            }
            MouseArea {
                id: avatarMouse
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: parent.acts ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: {
                    if (!panel.login)
                        UserBridge.showLoginView()
                    else if (!UserBridge.logoutDisabled)
                        UserBridge.showProfile()
                }
            }
        }

        Rectangle {
            id: menuRow
            y: avatarRow.height + 10
            width: parent.width
            height: menu.implicitHeight + 16
            radius: 8
            color: "#FFFFFF"
            Column {
                id: menu
                x: 8
                y: 8
                width: parent.width - 16
                spacing: 10
                UserMenu {
                    objectName: "menuSettings"
                    icon: "qrc:/images/userinfo/set.png"
                    text: I18n.tr("cut_set_up")
                    opacity: UserBridge.logoutDisabled ? 0.3 : 1
                    onClicked: if (!UserBridge.logoutDisabled) UserBridge.showSetting()
                }
                UserMenu {
                    icon: "qrc:/images/userinfo/help.png"
                    text: I18n.tr("cut_HelpAndFeedback")
                    onClicked: UserBridge.openHelpCenter()
                }
                UserMenu {
                    icon: "qrc:/images/userinfo/manual.png"
                    text: I18n.tr("cut_Manual2")
                    onClicked: UserBridge.openManual()
                }
                UserMenu {
                    objectName: "menuFirmware"
                    icon: "qrc:/images/userinfo/firmware_update.png"
                    text: I18n.tr("cut_FirmwareUpdate")
                    rigthTextVisable: panel.existNewFirmwareVersion !== ""
                    rightText: "V" + panel.existNewFirmwareVersion
                    onClicked: UserBridge.onFirmwareUpdateClick(panel.firmwarePayload())
                }
                UserMenu {
                    icon: "qrc:/images/userinfo/about.png"
                    text: I18n.tr("cut_AboutFerrow")
                    rigthShow: panel.versionAvailable
                    rightIcon: "qrc:/images/userinfo/newVersion2.png"
                    onClicked: UserBridge.openAbout()
                }
            }
        }

        Rectangle {
            id: logoutRow
            visible: panel.login
            y: menuRow.y + menuRow.height + 10
            width: parent.width
            height: 50
            radius: 8
            color: "#FFFFFF"
            UserMenu {
                objectName: "menuLogout"
                x: 8
                y: 8
                width: parent.width - 16
                icon: "qrc:/images/userinfo/exit.png"
                text: I18n.tr("cut_Logout")
                opacity: UserBridge.logoutDisabled ? 0.3 : 1
                onClicked: {
                    if (UserBridge.logoutDisabled)
                        return
                    UserBridge.loginOut()
                    panel.userLoaded = true
                }
            }
        }
    }

    LoadingOverlay {
        objectName: "loadingOverlay"
        radius: 10
        visible: panel.userLoaded
    }
}
