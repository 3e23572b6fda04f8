import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Layouts 1.15
import TransLator 1.0
import "qrc:/ui/qml/Common"
import "components"
import "AccountRules.js" as Rules

// The account window: sign-in choice, password sign-in, password reset,
// registration, e-mail binding and the code help, over "SubBridge".
Window {
    id: root
    objectName: "accountWindow"
    width: 450
    height: 600
    color: "transparent"
    flags: Qt.FramelessWindowHint | Qt.WindowMinimizeButtonHint
    visible: false

    property int type: 1
    property string smscode: "86"
    property string threeToken: ""
    property int jumpIndex: 0
    property bool returnFromHelp: false
    property var history: []
    readonly property int currentIndex: stack.currentIndex
    readonly property bool loading: loadingOverlay.visible

    Store { id: store }

    function pageAt(index) { return stack.children[index] }
    function showPage(index) { stack.currentIndex = index }
    function currentFlowPage() { return type === 1 ? registerPage : resetPage }
    function goBack() {
        var index = stack.currentIndex
        if (index === 5)
            returnFromHelp = true
        if (index === 3 && registerPage.passwordStep) {
            registerPage.leavePasswordStep()
            registerPage.accountText = ""
            registerPage.codeText = ""
            type = 1
            return
        }
        if (index === 2 && resetPage.passwordStep) {
            resetPage.leavePasswordStep()
            resetPage.accountText = loginPage.account
            type = 2
            return
        }
        var list = history.slice()
        var at = list.indexOf(index)
        if (at >= 0)
            list.splice(at, 1)
        history = list
        showPage(list.length > 0 ? list[list.length - 1] : 0)
    }
    function closeWindow() {
        if (loadingOverlay.visible)
            SubBridge.cancelWaiting()
        root.close()
        showPage(0)
        SubBridge.closeLogin()
    }
    function openProvider(kind) {
        SubBridge.loginType = kind
        SubBridge.startProviderSignIn(kind)
    }
    function openHelp(from) {
        if (from.accountText.trim().length === 0) {
            SubBridge.showToast(I18n.tr("cut_EnterAccountFirst"), 4)
            return
        }
        helpPage.returnPage = stack.currentIndex
        helpPage.emailMode = from.emailMode
        showPage(5)
    }
    // A toast inside the window, clear of its header and close button.
    function showToast(text, type) {
        toast.text = String(text)
        toast.kind = type
        toast.visible = true
        toastTimer.restart()
    }
    function onPageChanged() {
        var index = stack.currentIndex
        if (index !== 0 && history.indexOf(index) < 0)
            history = history.concat([index])
        if (index === 3)
            type = 1
        else if (index === 2)
            type = 2
        var page = pageAt(index)
        if (!returnFromHelp && page && page.reset)
            page.reset()
        store.setRegisteredStatusReceiver(page)
        returnFromHelp = false
    }

    Component.onCompleted: SubBridge.requestCountryCodes()

    Connections {
        target: SubBridge
        function onJumpPage(pageIndex, isemail) {
            root.history = []
            root.jumpIndex = pageIndex
            resetPage.emailMode = isemail
            if (stack.currentIndex === pageIndex)
                root.onPageChanged()
            else
                root.showPage(pageIndex)
        }
        function onSig_showLoading() { loadingOverlay.visible = true }
        function onSig_hideLoading() { loadingOverlay.visible = false }
        function onGetSmsCode(code) { root.smscode = code }
        function onGetCode() {
            var page = root.currentFlowPage()
            SubBridge.processAfterCodeGet({ "bizType": root.type, "type": page.emailMode ? 2 : 1,
                                            "account": page.accountText, "smsCode": root.smscode })
        }
        function onCheckCodeSuccess() {
            var page = store.registeredStatusReceiver
            if (page && page.onCheckCode)
                page.onCheckCode()
        }
        function onRegisteredStatusChanged() {
            loadingOverlay.visible = false
            var status = SubBridge.registeredStatus
            if (status === 7 || status === 5045) {
                SubBridge.showToast(I18n.tr("cut_Register_Email_error"), 4)
                return
            }
            if (status === 0)
                SubBridge.showToast(I18n.tr("cut_sentcode"), 1)
            else if (status === 5049)
                SubBridge.showToast(I18n.tr("cut_Register_Email_frequent"), 4)
            var page = store.registeredStatusReceiver
            if (page && page.handleRegisteredStatusChanged)
                page.handleRegisteredStatusChanged(status)
        }
        function onDataSourceChanged() {
            var part = Rules.countryOf(SubBridge.currentCountry())
            var list = SubBridge.dataSource
            for (var i = 0; i < list.length; ++i) {
                if (String(list[i].code || "").toLowerCase() === part.toLowerCase()) {
                    SubBridge.setSmsCode(String(list[i].areaCode || ""))
                    return
                }
            }
        }
        function onAccountToast(content, type) { root.showToast(content, type) }
        function onAccountNotice(pageIndex, account, text) {
            if (stack.currentIndex !== pageIndex)
                root.showPage(pageIndex)
            if (pageIndex === 1) {
                loginPage.account = account
                loginPage.errorText = text
            } else if (pageIndex === 2 && account !== "") {
                resetPage.emailMode = Rules.isEmail(account)
                resetPage.accountText = account
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 16
        border.color: "#DEE0E0"
        border.width: 1.4
        gradient: Gradient {
            GradientStop { position: 0; color: "#D0F9E6" }
            GradientStop { position: 0.33; color: "#FFFFFF" }
        }
        // The window moves once the pressed pointer has moved a little: a
        // plain click starts no move the window manager keeps after release.
        MouseArea {
            objectName: "moveArea"
            property point pressedAt
            property bool moving: false
            property int movesStarted: 0
            anchors.fill: parent
            onPressed: {
                pressedAt = Qt.point(mouse.x, mouse.y)
                moving = false
            }
            onPositionChanged: {
                if (!pressed || moving || Math.abs(mouse.x - pressedAt.x) + Math.abs(mouse.y - pressedAt.y) < 6)
                    return
                moving = true
                ++movesStarted
                root.startSystemMove()
            }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 8

            // Header
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 32
                Text {
                    objectName: "backButton"
                    visible: stack.currentIndex !== root.jumpIndex
                             || (stack.currentIndex === 3 && registerPage.passwordStep)
                             || (stack.currentIndex === 2 && resetPage.passwordStep)
                    text: "\u2190"
                    font.pixelSize: 20
                    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: root.goBack() }
                }
                Text {
                    objectName: "closeButton"
                    anchors.right: parent.right
                    text: "\u2715"
                    font.pixelSize: 18
                    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: root.closeWindow() }
                }
            }
            Image {
                objectName: "logo"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 48
                Layout.preferredHeight: 48
                visible: stack.currentIndex !== 5
                source: "qrc:/images/mainpage/Ferrow_logo.png"
                fillMode: Image.PreserveAspectFit
            }
            Text {
                objectName: "title"
                Layout.alignment: Qt.AlignHCenter
                font.pixelSize: 18
                font.bold: true
                text: {
                    switch (stack.currentIndex) {
                    case 1: return I18n.tr("cut_welcomelogin")
                    case 2: return I18n.tr("cut_Restorepw")
                    case 3: return I18n.tr("cut_welcomeSigned")
                    case 5: return I18n.tr("cut_Register_Email_didnotreceive1")
                    default: return ""
                    }
                }
                visible: text !== ""
            }
            Text {
                objectName: "tip"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 370
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 14
                color: "#606060"
                text: stack.currentIndex === 5
                      ? I18n.tr(helpPage.emailMode ? "cut_Register_Email1_didnotreceive2" : "cut_Register_Phone_didnotreceive2")
                      : (stack.currentIndex === 2 && resetPage.passwordStep ? I18n.tr("cut_Register_Email_enterpwtips2") : "")
                visible: text !== ""
            }

            StackLayout {
                id: stack
                objectName: "pages"
                Layout.fillWidth: true
                Layout.fillHeight: true
                onCurrentIndexChanged: root.onPageChanged()

                AccountHome {
                    id: homePage
                    objectName: "homePage"
                    onProvider: root.openProvider(loginType)
                    onAccountLogin: root.showPage(1)
                    onCreate: root.showPage(3)
                }
                AccountNormalLogin {
                    id: loginPage
                    objectName: "loginPage"
                    onForgot: {
                        resetPage.emailMode = isEmail
                        root.showPage(2)
                        resetPage.accountText = loginPage.account
                    }
                    onSignUp: root.showPage(3)
                }
                AccountResetPwd {
                    id: resetPage
                    objectName: "resetPage"
                    smscode: root.smscode
                    onGoRegister: root.showPage(3)
                    onHelp: root.openHelp(resetPage)
                    onCodeSent: helpPage.startCountdown()
                }
                AccountRegister {
                    id: registerPage
                    objectName: "registerPage"
                    smscode: root.smscode
                    onGoLogin: root.showPage(1)
                    onHelp: root.openHelp(registerPage)
                    onCodeSent: helpPage.startCountdown()
                }
                AccountBindEmail {
                    objectName: "bindPage"
                    onHelp: root.showPage(5)
                }
                AccountAboutCodeHelp {
                    id: helpPage
                    objectName: "helpPage"
                    onProvider: { root.openProvider(loginType); root.close() }
                    onCancel: { root.returnFromHelp = true; root.showPage(helpPage.returnPage) }
                }
            }

            // Footer: the agreement and its links on one line, or the links
            // under it where a language's words need more room.
            Grid {
                objectName: "footer"
                Layout.alignment: Qt.AlignHCenter
                visible: stack.currentIndex !== 4 && stack.currentIndex !== 5
                columns: agreement.implicitWidth + links.implicitWidth + columnSpacing <= 370 ? 2 : 1
                columnSpacing: 4
                rowSpacing: 2
                horizontalItemAlignment: Grid.AlignHCenter
                Text {
                    id: agreement
                    width: Math.min(implicitWidth, 370)
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    text: I18n.tr("cut_Agreement")
                    font.pixelSize: 12
                    color: "#808080"
                }
                Row {
                    id: links
                    spacing: 4
                    AccountClickableText { text: I18n.tr("cut_UserAgreement"); font.pixelSize: 12; onClicked: SubBridge.openUserAgreement() }
                    Text { text: "\u00B7"; font.pixelSize: 12; color: "#808080" }
                    AccountClickableText { text: I18n.tr("cut_PrivacyPolicy"); font.pixelSize: 12; onClicked: SubBridge.openPrivacyPolicy() }
                }
            }
        }
        Rectangle {
            id: toast
            objectName: "accountToast"
            property string text: ""
            property int kind: 2
            visible: false
            z: 10
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 56
            width: Math.min(parent.width - 48, toastText.implicitWidth + 40)
            height: toastText.implicitHeight + 20
            radius: 10
            color: kind === 4 ? "#FFECE8" : (kind === 1 ? "#E8FFF3" : "#F2F4F5")
            border.color: kind === 4 ? "#F33939" : (kind === 1 ? "#23B26D" : "#C8CCCC")
            Text {
                id: toastText
                objectName: "accountToastText"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, root.width - 88)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: "#232530"
                textFormat: Text.PlainText
                text: toast.text
            }
            MouseArea { anchors.fill: parent; onClicked: toast.visible = false }
        }
        Timer {
            id: toastTimer
            interval: 3000
            onTriggered: toast.visible = false
        }
        LoadingOverlay {
            id: loadingOverlay
            objectName: "loadingOverlay"
        }
        // The close button stays within reach over the overlay: a slow
        // service must not hold the window.
        Text {
            objectName: "loadingCloseButton"
            visible: loadingOverlay.visible
            z: loadingOverlay.z + 1
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: 16
            anchors.topMargin: 16
            text: "\u2715"
            font.pixelSize: 18
            color: "#FFFFFF"
            MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: root.closeWindow() }
        }
    }
}
