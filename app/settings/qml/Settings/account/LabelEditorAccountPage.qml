import QtQuick 2.15
import "../../Common"

// The label editor's account page: the editor works without an account, so
// it shows the account the cutting mode signs in with and where to manage it.
Item {
    Column {
        anchors.centerIn: parent
        width: 360
        spacing: 12
        Text {
            objectName: "cuttingModeAccount"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: SettingModel.cuttingModeAccount !== ""
                  ? I18n.tr("cut_AccountInCuttingMode").arg(SettingModel.cuttingModeAccount)
                  : I18n.tr("cut_NoAccountInCuttingMode")
            font.pixelSize: 14
            font.bold: true
            color: "#191A1A"
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "labelEditorWithoutAccount"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: I18n.tr("cut_LabelEditorWithoutAccount")
            font.pixelSize: 14
            color: "#666666"
            wrapMode: Text.Wrap
        }
    }
}
