import QtQuick 2.15
import "../../Common"

// Nobody signed in: an invitation to sign in.
Item {
    Column {
        anchors.centerIn: parent
        spacing: 16
        Text {
            width: 320
            horizontalAlignment: Text.AlignHCenter
            text: I18n.tr("cut_signin_guide_allfunctions")
            font.pixelSize: 14
            color: "#666666"
            wrapMode: Text.Wrap
        }
        Rectangle {
            objectName: "loginNow"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160; height: 36; radius: 18
            color: "#171717"
            Text { anchors.centerIn: parent; text: I18n.tr("cut_LoginNow"); color: "white"; font.pixelSize: 14 }
            MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: SettingModel.showLoginPage() }
        }
    }
}
