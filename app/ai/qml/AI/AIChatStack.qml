import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/ui/qml/Common"

// The AI chat panel: language, the page stack (chat, history, all styles)
// and the entry point of the image preview.
Rectangle {
    id: root
    objectName: "aiChatStack"
    color: "#FFFFFF"

    property string i18n: typeof aiChatI18n !== "undefined" ? aiChatI18n : ""
    property alias stack: stack

    onI18nChanged: if (i18n !== "") I18n.loadLocale(i18n)
    Component.onCompleted: if (i18n !== "") I18n.loadLocale(i18n)

    function showImagePreview(previewData) {
        if (!previewData || typeof mainWindowCpp === "undefined")
            return
        mainWindowCpp.showImagePreview(previewData.receiveId || 0, previewData.styleId || 0,
                                       previewData.style || 0, previewData.imageUrl || "",
                                       previewData.imageScale || 0, previewData.source || "")
    }

    StackView {
        id: stack
        objectName: "aiChatPages"
        anchors.fill: parent
        anchors.rightMargin: 1
        initialItem: AIChatMain { stackRoot: root }
    }

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: "#ECEEF1"
    }
}
