import QtQuick 2.15
import "qrc:/ui/qml/Common"
import "components"
import "AccountRules.js" as Rules

// Page 1: sign-in with account and password.
Item {
    id: page
    property alias account: accountField.text
    property alias password: passwordField.text
    property string errorText: ""
    signal forgot(bool isEmail)
    signal signUp()

    function reset() { errorText = ""; passwordField.text = ""; passwordField.error = false }
    function onCheckCode() {}
    function handleRegisteredStatusChanged(status) {
        if (status === 0) {
            errorText = ""
            passwordField.text = ""
            return
        }
        if (status === 5027 || status === 5051) {
            errorText = I18n.tr("cut_Incorrect_Account_Password")
            passwordField.error = true
        } else if (status === 5046) {
            errorText = I18n.tr("cut_Register_Email_tips1")
        } else if (status === 5049) {
            // the window's toast says it
            errorText = ""
        } else {
            errorText = SubBridge.errorMsg
        }
    }
    function signIn() {
        if (Rules.isBlank(accountField.text) || passwordField.text.length === 0)
            return
        SubBridge.loginType = Rules.isEmail(accountField.text) ? 2 : 1
        SubBridge.onLoginBtnClick(accountField.text, passwordField.text)
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 24
        spacing: 14
        AccountTextField {
            id: accountField
            objectName: "loginAccount"
            placeholder: I18n.tr("cut_Email_PhoneNumber")
            onEdited: page.errorText = ""
        }
        AccountTextField {
            id: passwordField
            objectName: "loginPassword"
            kind: 2
            placeholder: I18n.tr("cut_Password")
            onEdited: page.errorText = ""
        }
        Text {
            objectName: "loginError"
            visible: page.errorText !== ""
            // the service's words: shown as they are, never as markup
            textFormat: Text.PlainText
            text: page.errorText
            color: "#F33939"
            font.pixelSize: 12
            width: 370
            wrapMode: Text.Wrap
        }
        AccountUniversalBtn {
            objectName: "loginButton"
            primary: true
            enabled: !Rules.isBlank(accountField.text) && passwordField.text.length > 0
            title: I18n.tr("cut_Login")
            onClicked: page.signIn()
        }
        Row {
            width: 370
            AccountClickableText {
                objectName: "forgotLink"
                text: I18n.tr("cut_ForgetPassword")
                onClicked: page.forgot(accountField.text.indexOf("@") >= 0)
            }
            Item { width: 370 - parent.children[0].width - parent.children[2].width; height: 1 }
            AccountClickableText {
                objectName: "signUpLink"
                text: I18n.tr("cut_SignUp")
                onClicked: page.signUp()
            }
        }
    }
}
