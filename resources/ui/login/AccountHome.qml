import QtQuick 2.15
import "qrc:/ui/qml/Common"
import "components"

// Page 0: the sign-in methods and the registration.
Item {
    id: page
    signal provider(int loginType)
    signal accountLogin()
    signal create()

    function reset() {}
    function handleRegisteredStatusChanged(status) {}
    function onCheckCode() {}

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 24
        spacing: 14

        Repeater {
            model: ListModel {
                ListElement { key: "cut_Login_Apple"; icon: "qrc:/images/login/apple_icon.png"; kind: 7 }
                ListElement { key: "cut_Login_Google"; icon: "qrc:/images/login/google_icon.png"; kind: 8 }
                ListElement { key: "cut_Login_Facebook"; icon: "qrc:/images/login/facebook_icon.png"; kind: 6 }
                ListElement { key: "cut_Login_Emailphone"; icon: "qrc:/images/login/phone_icon.png"; kind: 1 }
            }
            delegate: AccountUniversalBtn {
                objectName: "home_" + model.kind
                title: I18n.tr(model.key)
                icon: model.icon
                onClicked: model.kind === 1 ? page.accountLogin() : page.provider(model.kind)
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Rectangle { width: 150; height: 1; color: "#DEE0E0"; anchors.verticalCenter: parent.verticalCenter }
            Text { text: I18n.tr("cut_or"); color: "#808080"; font.pixelSize: 13 }
            Rectangle { width: 150; height: 1; color: "#DEE0E0"; anchors.verticalCenter: parent.verticalCenter }
        }
        AccountUniversalBtn {
            objectName: "homeCreate"
            title: I18n.tr("cut_Login_Create")
            onClicked: page.create()
        }
    }
}
