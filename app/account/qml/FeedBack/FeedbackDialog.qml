import QtQuick 2.15
import QtQuick.Controls 2.15
import "../Common"

// The feedback dialog: problem tags, a description, up to three pictures and
// an optional e-mail address, sent through the context object "feedbackBridge".
Item {
    id: root
    width: 700
    height: content.implicitHeight + 59 + 40

    property string i18n: "en"
    property int feedbackFunction: 1
    property var tagOptions: []
    readonly property bool imagesAllowed: feedbackFunction !== 2
    readonly property int maxImages: 3
    property bool submitting: false
    property bool loading: false
    property bool emailInvalid: false
    property int selectedCount: 0
    property var toastItem: null

    signal closeClicked()

    onI18nChanged: { I18n.loadLocale(i18n); rebuildTags() }
    onTagOptionsChanged: rebuildTags()
    onImagesAllowedChanged: if (!imagesAllowed) images.clear()
    Component.onCompleted: { I18n.loadLocale(i18n); rebuildTags() }

    ListModel { id: tags }
    ListModel { id: images }

    function rebuildTags() {
        tags.clear()
        var count = 0
        var options = tagOptions || []
        for (var i = 0; i < options.length; ++i) {
            var o = options[i]
            var selected = o.selected === true
            if (selected)
                ++count
            tags.append({ tagId: Number(o.id) | 0,
                          label: (typeof o.label === "string" && o.label !== "") ? o.label : I18n.tr(String(o.labelKey || "")),
                          selected: selected })
        }
        selectedCount = count
    }

    function resetDialog() {
        email.text = ""
        description.clear()
        images.clear()
        emailInvalid = false
        submitting = false
        loading = false
        submitTimeout.stop()
        rebuildTags()
    }

    function toggleTag(index) {
        var selected = !tags.get(index).selected
        tags.setProperty(index, "selected", selected)
        selectedCount += selected ? 1 : -1
    }

    function selectedIds() {
        var ids = []
        for (var i = 0; i < tags.count; ++i)
            if (tags.get(i).selected)
                ids.push(tags.get(i).tagId)
        return ids
    }

    function imagePaths() {
        var paths = []
        for (var i = 0; i < images.count; ++i)
            paths.push(images.get(i).path)
        return paths
    }

    function validEmail(value) {
        var text = value.trim()
        if (text === "")
            return true
        if (text.length > 254)
            return false
        var at = text.indexOf("@")
        if (at <= 0 || text.indexOf("@", at + 1) !== -1)
            return false
        var local = text.substring(0, at)
        var domain = text.substring(at + 1)
        if (local.length < 1 || local.length > 64 || !/^[A-Za-z0-9.!#$%&'*+\/=?^_`{|}~-]+$/.test(local))
            return false
        if (local.charAt(0) === "." || local.charAt(local.length - 1) === "." || local.indexOf("..") !== -1)
            return false
        if (domain.indexOf("..") !== -1)
            return false
        var labels = domain.split(".")
        if (labels.length < 2)
            return false
        for (var i = 0; i < labels.length; ++i) {
            var l = labels[i]
            if (l.length < 1 || l.length > 63 || !/^[A-Za-z0-9-]+$/.test(l) || l.charAt(0) === "-" || l.charAt(l.length - 1) === "-")
                return false
        }
        return labels[labels.length - 1].length >= 2
    }

    function submit() {
        if (!validEmail(email.text)) {
            emailInvalid = true
            email.forceActiveFocus()
            return
        }
        submitting = true
        submitTimeout.start()
        if (imagesAllowed && images.count > 0)
            feedbackBridge.uploadFeedbackImages(imagePaths(), email.text.trim(), description.text.trim(), selectedIds(), feedbackFunction)
        else
            feedbackBridge.submitFeedbackContent([], email.text.trim(), description.text.trim(), selectedIds(), feedbackFunction)
    }

    function showToast(key) {
        if (toastItem)
            return
        var component = Qt.createComponent("qrc:/ui/qml/Settings/consumables/Toast.qml")
        if (component.status !== Component.Ready)
            return
        toastItem = component.createObject(root, { "objectName": "feedbackToast" })
        if (toastItem) {
            toastItem.x = Qt.binding(function() { return (root.width - toastItem.width) / 2 })
            toastItem.y = 40
            toastItem.z = 10
            var shown = toastItem
            shown.closed.connect(function() { shown.destroy() })
            shown.show(key, key === "cut_submitSuccess")
        }
    }

    Timer {
        id: submitTimeout
        interval: 15000
        onTriggered: { root.submitting = false; root.showToast("cut_submitFail") }
    }
    Timer {
        id: closeLater
        interval: 2000
        onTriggered: root.closeClicked()
    }

    Connections {
        target: feedbackBridge
        function onFeedbackResult(success) {
            if (!root.submitting)
                return
            submitTimeout.stop()
            root.submitting = false
            root.loading = false
            root.showToast(success ? "cut_submitSuccess" : "cut_submitFail")
            if (success)
                closeLater.start()
        }
        function onFeedbackNetworkError() {
            if (!root.submitting)
                return
            submitTimeout.stop()
            root.submitting = false
            root.loading = false
            root.showToast("cut_NetworkError")
        }
        function onFeedbackImageCompressFailed() {
            root.loading = false
            root.showToast("cut_UploadImageFailed")
        }
        function onFeedbackShowLoading() { root.loading = true }
        function onImagesSelected(items) {
            root.loading = false
            if (!root.imagesAllowed)
                return
            for (var i = 0; i < items.length && images.count < root.maxImages; ++i) {
                var path = items[i].path
                if (typeof path === "string" && path !== "")
                    images.append({ path: path, url: String(items[i].url || "") })
            }
        }
    }

    Rectangle {
        id: card
        anchors.fill: parent
        radius: 20
        color: "white"
        clip: true

        Rectangle {
            id: header
            width: parent.width
            height: 59
            color: "#F4F5F7"
            radius: 20
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 20; color: "#F4F5F7" }
            Text {
                x: 24
                anchors.verticalCenter: parent.verticalCenter
                text: I18n.tr("cut_feedback")
                font.pixelSize: 16
                font.bold: true
                color: "#232530"
            }
            Rectangle {
                objectName: "feedbackClose"
                width: 28; height: 28; radius: 6
                anchors.right: parent.right
                anchors.rightMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                color: "transparent"
                Text { anchors.centerIn: parent; text: "\u2715"; font.pixelSize: 14; color: "#232530" }
                MouseArea { anchors.fill: parent; onClicked: root.closeClicked() }
            }
        }

        Column {
            id: content
            x: 24
            y: 59 + 16
            width: parent.width - 48
            spacing: 16

            Row {
                spacing: 2
                Text { text: "*"; color: "#FF4737"; font.pixelSize: 14 }
                Text { text: I18n.tr("cut_feedback2"); font.pixelSize: 14; color: "#232530" }
            }

            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: tags
                    delegate: Rectangle {
                        objectName: "feedbackTag"
                        height: 40
                        radius: 20
                        width: tagText.implicitWidth + 32
                        color: model.selected ? "#F1FBFB" : "#F4F5F7"
                        border.width: model.selected ? 1 : 0
                        border.color: "#30CCD8"
                        Text { id: tagText; anchors.centerIn: parent; text: model.label; font.pixelSize: 14; color: "#232530" }
                        MouseArea { anchors.fill: parent; onClicked: root.toggleTag(index) }
                    }
                }
            }

            FeedbackRichInput {
                id: description
                width: parent.width
                height: 160
                maxLength: 1000
            }

            Row {
                id: imageRow
                objectName: "imageRow"
                visible: root.imagesAllowed
                spacing: 0
                Repeater {
                    model: images
                    delegate: FeedbackImageThumb {
                        objectName: "feedbackThumb"
                        source: model.url
                        onRemoveClicked: images.remove(index)
                    }
                }
                Item {
                    width: 64; height: 64
                    visible: images.count < root.maxImages
                    Rectangle {
                        objectName: "addImage"
                        y: 8
                        width: 56; height: 56; radius: 8
                        color: "#F4F5F7"
                        Text { anchors.centerIn: parent; text: "+"; font.pixelSize: 24; color: "#A0A3A3" }
                        MouseArea { anchors.fill: parent; onClicked: feedbackBridge.chooseImages(root.maxImages - images.count) }
                    }
                }
            }

            Text { text: I18n.tr("cut_Email"); font.pixelSize: 14; color: "#232530" }
            TextField {
                id: email
                objectName: "feedbackEmail"
                width: parent.width
                height: 44
                placeholderText: I18n.tr("cut_inputEmailAddr")
                font.pixelSize: 14
                onTextChanged: root.emailInvalid = false
                background: Rectangle {
                    radius: 8
                    color: "#F4F5F7"
                    border.width: root.emailInvalid ? 1 : 0
                    border.color: "#FF4737"
                }
            }

            Item {
                width: parent.width
                height: 40
                Rectangle {
                    id: submitButton
                    objectName: "feedbackSubmit"
                    anchors.right: parent.right
                    width: 128; height: 40; radius: 20
                    readonly property bool enabledNow: !root.submitting && root.selectedCount > 0
                    color: enabledNow ? "#121319" : "#B4B8C4"
                    Text { anchors.centerIn: parent; text: I18n.tr("cut_Submit"); color: "white"; font.pixelSize: 14 }
                    MouseArea { anchors.fill: parent; enabled: submitButton.enabledNow; onClicked: root.submit() }
                }
            }
        }

        Rectangle {
            objectName: "feedbackLoading"
            anchors.fill: parent
            visible: root.loading
            color: "#66FFFFFF"
            z: 5
            MouseArea { anchors.fill: parent; cursorShape: Qt.BusyCursor }
            BusyIndicator {
                anchors.centerIn: parent
                width: 250; height: 250
                running: root.loading
            }
        }
    }
}
