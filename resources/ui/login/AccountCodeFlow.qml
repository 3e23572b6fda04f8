import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/ui/qml/Common"
import "components"
import "AccountRules.js" as Rules

// The registration (isRegister) and the password reset: a code step
// (account, code sent after a captcha, code checked) and a password step.
Item {
    id: page
    property bool isRegister: true
    property bool emailMode: true
    property bool passwordStep: false
    property string smscode: "86"
    property string codeAccount: ""
    property string accountError: ""
    property string codeError: ""
    property string passwordError: ""
    property alias accountText: field1.text
    property alias codeText: field2.text
    signal goLogin()
    signal goRegister()
    signal help()
    signal codeSent()

    function reset() {
        leavePasswordStep()
        field2.actionText = I18n.tr("cut_Send")
        codeError = ""
        field2.text = ""
        if (isRegister) {
            emailMode = true
            field1.text = ""
            accountError = ""
        }
    }
    function leavePasswordStep() {
        if (!passwordStep)
            return
        passwordStep = false
        field1.text = codeAccount
        field2.text = ""
        passwordError = ""
    }
    function switchMode() {
        emailMode = !emailMode
        field1.text = ""
        field2.text = ""
        accountError = ""
        codeError = ""
    }
    function sendCode() {
        if (Rules.isBlank(field1.text))
            return
        if (!emailMode && !Rules.phoneAccepted(smscode, field1.text)) {
            accountError = I18n.tr("cut_Register_phone_tips1")
            field1.error = true
            return
        }
        if (!field2.counting)
            SubBridge.showVerificationCodeView()
    }
    function next() {
        if (Rules.isBlank(field1.text) || Rules.isBlank(field2.text))
            return
        codeAccount = field1.text
        SubBridge.verifyCode(field1.text, smscode, field2.text)
    }
    function onCheckCode() {
        codeAccount = field1.text
        passwordStep = true
        field1.text = ""
        field2.text = ""
        passwordError = ""
        // The code step's errors stay with it.
        accountError = ""
        codeError = ""
        field1.error = false
        field2.error = false
    }
    function confirm() {
        if (!Rules.passwordValid(field1.text)) {
            passwordError = I18n.tr("cut_Register_Email_enterpwtips2")
            return
        }
        if (field1.text !== field2.text) {
            passwordError = I18n.tr("cut_Pw_inconsistency")
            return
        }
        passwordError = ""
        var form = { "account": codeAccount, "password": field1.text }
        if (isRegister)
            SubBridge.registers(form)
        else
            SubBridge.resetPassword(form)
    }
    function handleRegisteredStatusChanged(status) {
        if (status === 0) {
            SubBridge.showToast(I18n.tr("cut_sentcode"), 1)
            field2.startCountdown()
            field2.actionText = I18n.tr("cut_verify_again")
            page.codeSent()
        } else if (status === 5024 && isRegister) {
            accountError = I18n.tr(emailMode ? "cut_email_registered" : "cut_Login_Phone_registered")
            field1.error = true
        } else if (status === 5027 && !isRegister) {
            accountError = I18n.tr(emailMode ? "cut_email_noregistered" : "cut_Login_EnterPhoneNumTitle")
            field1.error = true
        } else if (status === 5046) {
            accountError = I18n.tr("cut_Register_Email_tips1")
            field1.error = true
        } else if (status === 5047) {
            codeError = I18n.tr("cut_Verification_invalid")
            field2.error = true
        } else if (status === 5048) {
            codeError = I18n.tr("cut_Register_Email_codewrong")
            field2.error = true
        } else if (status === 5049) {
            // the window's toast says it
        } else {
            codeError = SubBridge.errorMsg
            field2.error = true
        }
    }

    Connections {
        target: SubBridge
        function onGetSmsCode(code) { page.smscode = code }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 24
        spacing: 10
        AccountTextField {
            id: field1
            objectName: "field1"
            kind: page.passwordStep ? 2 : (page.emailMode ? 0 : 1)
            areaCode: page.smscode
            placeholder: I18n.tr(page.passwordStep ? "cut_Password" : (page.emailMode ? "cut_Email1" : "cut_Phone1"))
            onEdited: { page.accountError = ""; page.passwordError = "" }
            onAreaClicked: { SubBridge.requestCountryCodes(); picker.open() }
        }
        Row {
            visible: page.accountError !== "" && !page.passwordStep
            spacing: 6
            Text { objectName: "accountError"; textFormat: Text.PlainText; text: page.accountError; color: "#F33939"; font.pixelSize: 12 }
            AccountClickableText {
                visible: (page.isRegister && page.accountError === I18n.tr(page.emailMode ? "cut_email_registered" : "cut_Login_Phone_registered"))
                         || (!page.isRegister && page.accountError === I18n.tr(page.emailMode ? "cut_email_noregistered" : "cut_Login_EnterPhoneNumTitle"))
                text: I18n.tr(page.isRegister ? "cut_Login_gologin" : "cut_Login_Register")
                font.pixelSize: 12
                onClicked: page.isRegister ? page.goLogin() : page.goRegister()
            }
        }
        AccountTextField {
            id: field2
            objectName: "field2"
            kind: page.passwordStep ? 2 : 3
            placeholder: I18n.tr(page.passwordStep ? "cut_Password_confirm" : "cut_codeEnter")
            onEdited: { page.codeError = ""; page.passwordError = "" }
            onActionClicked: page.sendCode()
        }
        Text {
            objectName: "codeError"
            visible: text !== ""
            // the service's words: shown as they are, never as markup
            textFormat: Text.PlainText
            text: page.passwordStep ? page.passwordError : page.codeError
            color: "#F33939"
            font.pixelSize: 12
            width: 370
            wrapMode: Text.Wrap
        }
        AccountUniversalBtn {
            objectName: "nextButton"
            primary: true
            enabled: !Rules.isBlank(field1.text) && field2.text.length > 0
            title: I18n.tr(page.passwordStep ? (page.isRegister ? "cut_Confirm" : "cut_Restore") : "cut_NextStep")
            onClicked: page.passwordStep ? page.confirm() : page.next()
        }
        Row {
            visible: !page.passwordStep
            width: 370
            spacing: 20
            AccountClickableText {
                objectName: "modeLink"
                text: I18n.tr(page.isRegister ? (page.emailMode ? "cut_RegisterUsingPhone" : "cut_RegisterUsingEmail")
                                              : (page.emailMode ? "cut_ForgetPasswordUsingPhone" : "cut_ForgetPasswordUsingEmail"))
                onClicked: page.switchMode()
            }
            AccountClickableText {
                objectName: "helpLink"
                text: I18n.tr("cut_UnableVerificationCode")
                onClicked: page.help()
            }
        }
    }

    // The area codes of the service, filtered by the typed country.
    Popup {
        id: picker
        objectName: "areaPicker"
        x: (page.width - 370) / 2
        y: 80
        width: 370
        height: 274
        padding: 8
        background: Rectangle { radius: 12; color: "#FFFFFF"; border.color: "#DEE0E0" }
        contentItem: Column {
            spacing: 6
            Rectangle {
                width: 354; height: 32; radius: 16; color: "#F7F7F7"
                TextInput {
                    id: search
                    anchors.fill: parent
                    anchors.leftMargin: 14
                    verticalAlignment: TextInput.AlignVCenter
                    maximumLength: 64
                    font.pixelSize: 13
                    Text { anchors.fill: parent; verticalAlignment: Text.AlignVCenter; color: "#A0A0A0"
                           text: I18n.tr("cut_Search_country"); visible: search.text.length === 0; font.pixelSize: 13 }
                }
            }
            ListView {
                id: countries
                width: 354
                height: 210
                clip: true
                model: SubBridge.dataSource.filter(function (entry) {
                    return String(entry.country || "").toLowerCase().indexOf(search.text.toLowerCase()) >= 0
                })
                delegate: Rectangle {
                    width: 354; height: 34
                    color: rowMouse.containsMouse ? "#F0F0F0" : "transparent"
                    Text { anchors.left: parent.left; anchors.leftMargin: 10; anchors.verticalCenter: parent.verticalCenter
                           textFormat: Text.PlainText; text: String(modelData.country || ""); font.pixelSize: 13 }
                    Text { anchors.right: parent.right; anchors.rightMargin: 10; anchors.verticalCenter: parent.verticalCenter
                           textFormat: Text.PlainText; text: "+" + String(modelData.areaCode || ""); font.pixelSize: 13 }
                    MouseArea { id: rowMouse; anchors.fill: parent; hoverEnabled: true
                                onClicked: { SubBridge.setSmsCode(String(modelData.areaCode || "")); picker.close() } }
                }
                Text { anchors.centerIn: parent; visible: countries.count === 0; text: I18n.tr("cut_NoData"); color: "#A0A0A0" }
            }
        }
    }
}
