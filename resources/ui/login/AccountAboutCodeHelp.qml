import QtQuick 2.15
import "qrc:/ui/qml/Common"
import "components"

// Page 5: help when no code arrives: resend (60 s apart) or a provider.
Item {
    id: page
    property int returnPage: 3
    // The mode of the page that opened it: e-mail (spam folder) or phone.
    property bool emailMode: true
    property int countdown: 0
    signal provider(int loginType)
    signal cancel()

    function reset() {}
    function onCheckCode() {}
    function startCountdown() { countdown = 60; ticker.start() }
    function handleRegisteredStatusChanged(status) {
        if (status === 0)
            startCountdown()
        else {
            countdown = 0
            ticker.stop()
        }
    }

    Timer {
        id: ticker
        interval: 1000
        repeat: true
        onTriggered: { page.countdown = page.countdown - 1; if (page.countdown <= 0) stop() }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 12
        spacing: 12
        AccountUniversalBtn {
            objectName: "resendButton"
            primary: true
            title: page.countdown > 0 ? I18n.tr("cut_verify_again") + " " + page.countdown + "S"
                                      : I18n.tr("cut_Login_Email_coderetry")
            onClicked: if (page.countdown <= 0) SubBridge.showVerificationCodeView()
        }
        Repeater {
            model: [{ key: "cut_Login_Apple", kind: 7 }, { key: "cut_Login_Google", kind: 8 },
                    { key: "cut_Login_Facebook", kind: 6 }]
            delegate: AccountUniversalBtn { title: I18n.tr(modelData.key); onClicked: page.provider(modelData.kind) }
        }
        AccountUniversalBtn {
            objectName: "helpCancel"
            title: I18n.tr("cut_CommCancel")
            onClicked: page.cancel()
        }
    }
}
