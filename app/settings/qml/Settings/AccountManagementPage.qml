import QtQuick 2.15
import "account"

// The account page: the profile when signed in, else the sign-in invitation;
// in the label editor, which works without an account, the cutting mode's.
Item {
    id: page

    property bool loggedIn: SettingModel.loggedIn
    signal cropAvatar(string path)
    signal cancellationPrompt()

    Loader {
        id: inner
        objectName: "accountInner"
        anchors.fill: parent
        sourceComponent: SettingModel.labelEditorMode ? labelEditor : (page.loggedIn ? signedIn : signedOut)
    }
    Component {
        id: labelEditor
        LabelEditorAccountPage {}
    }
    Component {
        id: signedIn
        UserInformationPage {
            onStartCutting: page.cropAvatar(path)
            onCancellation: page.cancellationPrompt()
        }
    }
    Component {
        id: signedOut
        UnloggedPage {}
    }
}
