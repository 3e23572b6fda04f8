import QtQuick 2.15
import QtQuick.Controls 2.15
import IvraCore 1.0
import "../Common"

// The About window: the running version, the update check, the download and
// installation progress of a newer version and the maker's links.
Item {
    id: root
    width: 716
    height: 498

    property string i18nName: ""
    property string i18nNameForHelp: ""
    property string currentVersion: ""
    property string latestVersion: ""
    property string downloadUrl: ""
    property bool forcedMode: false
    property bool isAppLaunch: false
    property bool showWebVersion: false
    property string i18n: "en"
    property string officialSite: ""
    property string agreementSite: ""
    property string helpCenterSite: ""
    property string publisherText: ""
    // A check said this version is the latest (only then does the button say so).
    property bool checkedLatest: false
    // Why the last check gave no answer.
    property string checkFailure: ""

    // Button states: Normal 0, Checking 1, Checked 2, Update 3, Updated 4,
    // CheckFailed 5 (no check could be made, or it gave no answer).
    property int buttonState: 0
    // Progress states: Downloading 0, DownloadFailed 1, Updating 2, UpdateFailed 3.
    property bool progressShown: false
    property int progressState: 0
    property real progressValue: 0

    function buttonText() {
        switch (buttonState) {
        case 1: return I18n.tr("cut_OnExamination")
        case 2: return I18n.tr("cut_VersionLatest")
        case 3: return I18n.tr("cut_VersionDetected") + latestVersion
        case 4: return I18n.tr("cut_Restart")
        case 5: return I18n.tr("cut_CheckForUpdates")
        default: return I18n.tr("cut_CheckForUpdates")
        }
    }

    function startDownload() {
        progressShown = true
        progressState = 0
        progressValue = 0
        UpdateInstance.downloadNewVersion(latestVersion, downloadUrl)
    }

    function clickButton() {
        if (buttonState === 0 || buttonState === 2 || buttonState === 5) {
            buttonState = 1
            UpdateInstance.getVersionInformation()
        } else if (buttonState === 3) {
            if (downloadUrl === "") {
                console.log("downloadUrl is null !")
                return
            }
            startDownload()
        } else if (buttonState === 4) {
            UpdateInstance.closeAboutDialog()
            UpdateInstance.restart()
        }
    }

    // Only a running download or installation is worth asking about.
    function closeClicked() {
        if (progressShown && (progressState === 0 || progressState === 2)) {
            confirm.open()
            return
        }
        UpdateInstance.closeAboutDialog()
    }

    function retry() {
        if (progressState === 3) {
            progressState = 2
            progressValue = 0
            simulated.start()
            UpdateInstance.reInstall()
        } else {
            startDownload()
        }
    }

    // A link without an address says so instead of doing nothing.
    function openSite(base, path) {
        if (base === "" || !Qt.openUrlExternally(base + path))
            showNotice(I18n.tr("cut_LinkNotAvailable"))
    }
    function showNotice(text) {
        notice.text = text
        notice.visible = true
        noticeTimer.restart()
    }

    Component.onCompleted: {
        I18n.loadLocale(i18n)
        if (latestVersion !== "" && latestVersion !== currentVersion) {
            if (isAppLaunch)
                startDownload()
            else
                buttonState = 3
        } else {
            buttonState = checkedLatest ? 2 : (checkFailure !== "" ? 5 : 0)
        }
    }

    Connections {
        target: UpdateInstance
        function onUpdateVeriosnInfo(success, curVersion, latest, webVersion, url) {
            if (success && url !== "") {
                root.currentVersion = curVersion
                root.latestVersion = latest
                root.showWebVersion = webVersion
                root.downloadUrl = url
                root.buttonState = 3
            } else if (success) {
                root.buttonState = 2
            } else {
                root.buttonState = 5
            }
        }
        function onUpdateProgress(value) {
            if (!root.progressShown || root.progressState !== 0)
                return
            if (value < 0) {
                root.progressState = 1
                return
            }
            root.progressValue = Math.min(100, value)
            if (value >= 100) {
                root.progressState = 2
                root.progressValue = 0
                simulated.start()
            }
        }
        function onInstallationCompleted(success) {
            simulated.stop()
            if (success) {
                root.progressShown = false
                root.buttonState = 4
            } else {
                root.progressState = 3
            }
        }
    }

    // The installer reports no progress of its own: the bar creeps towards 95 %.
    Timer {
        id: simulated
        interval: 800
        repeat: true
        onTriggered: {
            if (root.progressValue < 95)
                root.progressValue = Math.min(95, root.progressValue + Math.max(0.5, (95 - root.progressValue) / 10))
        }
    }

    Rectangle {
        id: card
        anchors.fill: parent
        anchors.margins: 8
        radius: 24
        color: "white"

        MouseArea {
            id: dragStrip
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 48
            property point pressAt
            onPressed: pressAt = Qt.point(mouse.x, mouse.y)
            onPositionChanged: {
                OuterWindow.x += mouse.x - pressAt.x
                OuterWindow.y += mouse.y - pressAt.y
            }
        }

        Text {
            x: 24
            y: 14
            text: I18n.tr("cut_AboutFerrow")
            font.pixelSize: 16
            font.bold: true
            color: "#232530"
        }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 16
            y: 10
            spacing: 8
            Rectangle {
                objectName: "minimiseButton"
                width: 28; height: 28; radius: 6
                color: minArea.containsMouse ? "#F4F5F7" : "transparent"
                Text { anchors.centerIn: parent; text: "\u2013"; font.pixelSize: 16; color: "#232530" }
                MouseArea { id: minArea; anchors.fill: parent; hoverEnabled: true; onClicked: OuterWindow.showMinimized() }
            }
            Rectangle {
                objectName: "closeButton"
                visible: !root.forcedMode
                width: 28; height: 28; radius: 6
                color: closeArea.containsMouse ? "#F4F5F7" : "transparent"
                Text { anchors.centerIn: parent; text: "\u2715"; font.pixelSize: 14; color: "#232530" }
                MouseArea { id: closeArea; anchors.fill: parent; hoverEnabled: true; onClicked: root.closeClicked() }
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 72
            spacing: 16

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 84; height: 84; radius: 20
                color: "#30CCD8"
                Text { anchors.centerIn: parent; text: "F"; color: "white"; font.pixelSize: 44; font.bold: true }
            }
            Text {
                objectName: "versionText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "V" + root.currentVersion
                font.pixelSize: 16
                color: "#232530"
            }

            Rectangle {
                id: updateButton
                objectName: "updateButton"
                visible: !root.progressShown
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(200, buttonLabel.implicitWidth + 48)
                height: 40
                radius: 20
                color: root.buttonState === 3 || root.buttonState === 4 ? "#121319" : "#F4F5F7"
                property string label: root.buttonText()
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    Item {
                        visible: root.buttonState === 1
                        width: 16; height: 16
                        Rectangle {
                            anchors.fill: parent; radius: 8; color: "transparent"
                            border.width: 2; border.color: "#30CCD8"
                            RotationAnimation on rotation { running: root.buttonState === 1; from: 0; to: 360; duration: 800; loops: Animation.Infinite }
                        }
                    }
                    Text {
                        id: buttonLabel
                        text: updateButton.label
                        font.pixelSize: 14
                        color: root.buttonState === 3 || root.buttonState === 4 ? "white" : "#232530"
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: root.clickButton() }
            }

            Text {
                objectName: "checkFailureText"
                visible: root.buttonState === 5 && root.checkFailure !== "" && !root.progressShown
                anchors.horizontalCenter: parent.horizontalCenter
                width: 480
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: root.checkFailure
                font.pixelSize: 13
                color: "#F33939"
            }

            Rectangle {
                id: progressArea
                objectName: "progressArea"
                visible: root.progressShown
                anchors.horizontalCenter: parent.horizontalCenter
                width: 480
                height: 72
                radius: 12
                readonly property bool failed: root.progressState === 1 || root.progressState === 3
                color: failed ? "#FFECE8" : "#E8FFFD"
                property string label: root.progressState === 0
                    ? I18n.tr("cut_aboutferrow_downloading") + " " + root.progressValue.toFixed(1) + "%"
                    : root.progressState === 2
                      ? I18n.tr("cut_aboutferrow_upgrading") + " " + Math.floor(root.progressValue) + "%"
                      : root.progressState === 1 ? I18n.tr("cut_Download_failed") : I18n.tr("cut_Update_failed")
                Text {
                    x: 16; y: 10
                    text: progressArea.label
                    font.pixelSize: 14
                    color: progressArea.failed ? "#F33939" : "#232530"
                }
                Rectangle {
                    visible: !progressArea.failed
                    x: 16; y: 44; width: parent.width - 32; height: 8; radius: 4
                    color: "#BFF7F3"
                    Rectangle { width: parent.width * root.progressValue / 100; height: parent.height; radius: 4; color: "#30CCD8" }
                }
                Row {
                    visible: progressArea.failed
                    x: 16; y: 40; spacing: 12
                    Text {
                        objectName: "retryLink"
                        text: I18n.tr("cut_Retry") + " \u21bb"
                        font.pixelSize: 14; color: "#30CCD8"
                        MouseArea { anchors.fill: parent; onClicked: root.retry() }
                    }
                    Text {
                        objectName: "officialDownloadLink"
                        text: I18n.tr("cut_aboutferrow_enter_officialwebsite_download")
                        font.pixelSize: 14; color: "#30CCD8"
                        MouseArea { anchors.fill: parent; onClicked: root.openSite(root.officialSite, "") }
                    }
                }
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 20
            spacing: 10
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24
                Text {
                    objectName: "officialLink"
                    text: I18n.tr("cut_EnterOfficial"); font.pixelSize: 14; color: "#30CCD8"
                    MouseArea { anchors.fill: parent; onClicked: root.openSite(root.officialSite, "") }
                }
                Text {
                    objectName: "agreementLink"
                    text: I18n.tr("cut_UserAgreement2"); font.pixelSize: 14; color: "#30CCD8"
                    MouseArea { anchors.fill: parent; onClicked: root.openSite(root.agreementSite, "/agreement/user_agreement_" + root.i18nName) }
                }
                Text {
                    text: I18n.tr("cut_PrivacyPolicy2"); font.pixelSize: 14; color: "#30CCD8"
                    MouseArea { anchors.fill: parent; onClicked: root.openSite(root.agreementSite, "/agreement/privacy_policy_" + root.i18nName) }
                }
                Text {
                    objectName: "helpCentreLink"
                    text: I18n.tr("cut_HelpCenter"); font.pixelSize: 14; color: "#30CCD8"
                    MouseArea { anchors.fill: parent; onClicked: root.openSite(root.helpCenterSite, "/#/?lang=" + UISignalManager.getHelpLang() + "&pl=ferrow") }
                }
            }
            Text {
                id: notice
                objectName: "aboutNotice"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: false
                font.pixelSize: 13
                color: "#606366"
                Timer { id: noticeTimer; interval: 4000; onTriggered: notice.visible = false }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.publisherText !== ""
                text: root.publisherText
                font.pixelSize: 14
                color: "#A0A3A3"
            }
        }
    }

    ConfirmPopup {
        id: confirm
        objectName: "confirmPopup"
        x: (root.width - width) / 2
        y: (root.height - height) / 2
        onConfirmed: UpdateInstance.closeAboutDialog()
    }
}
