import QtQuick 2.15
import QtQuick.Controls 2.15
import Kalvocore 1.0
import "qrc:/ui/qml/Common"

// The chat page: tool bar, conversation, input pane, network error pane.
Item {
    id: page
    objectName: "aiChatMain"
    property var stackRoot: null
    readonly property bool hasController: typeof mainWindowCpp !== "undefined"
    readonly property bool networkDown: hasController ? mainWindowCpp.aiNetworkUnavailable : false
    readonly property bool refreshing: hasController ? mainWindowCpp.aiNetworkRefreshing : false
    readonly property bool serviceMissing: hasController ? mainWindowCpp.aiServiceMissing : false
    property var styleData: ({})

    function findStyle(id) {
        var list = hasController ? mainWindowCpp.imageStyleList : []
        for (var i = 0; i < list.length; ++i)
            if (Number(list[i].id) === Number(id))
                return list[i]
        return ({})
    }
    function updateStyleData() {
        styleData = findStyle(hasController ? mainWindowCpp.selectImgStyleId : 0)
    }
    function groupTitle(type) {
        return type === 1 ? I18n.tr("cut_Pen") : type === 2 ? I18n.tr("cut_CutAfterPrint") : I18n.tr("cut_Cutting")
    }
    function report(name, title, extra) {
        var element = {"element_type": "button", "resource_type": "AI创作", "element_name": name, "element_title": title}
        for (var key in extra)
            element[key] = extra[key]
        CommonManager.reportEvent("PCElementClick",
                                  {"page_code": "ferpc00053", "page_name": "AImake", "page_title": "AI创作"}, element)
    }
    function reportRegenerate() {
        report("re_generate", "重新生成", {"resource_id": styleData.id !== undefined ? String(styleData.id) : "",
                                          "resource_name": styleData.name || "", "tag_id": styleData.type || 0,
                                          "tag_name": UISignalManager.getCategoryName(styleData.type || 0)})
    }

    onStyleDataChanged: CommonManager.setStyleData(styleData)
    Component.onCompleted: updateStyleData()
    Connections {
        target: page.hasController ? mainWindowCpp : null
        ignoreUnknownSignals: true
        function onImageStyleListChanged() { page.updateStyleData() }
        function onSelectImgStyleIdChanged() { page.updateStyleData() }
    }

    AIChatToolBar {
        id: toolBar
        width: parent.width
        onHistoryClicked: page.StackView.view.push("qrc:/ui/qml/AI/AIMessageHistory.qml")
    }

    AIChatList {
        id: chatList
        objectName: "aiChatList"
        visible: !page.networkDown
        anchors.top: toolBar.bottom
        anchors.bottom: inputPane.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 10
        onResend: function(row) { mainWindowCpp.reSendMessage(row); page.reportRegenerate() }
        onRegenerate: function(receiveId) { mainWindowCpp.regenerate(receiveId); page.reportRegenerate() }
        onAddToCanvas: function(receiveId, styleId, url) { mainWindowCpp.addToCanvas(receiveId, styleId, url) }
        onLike: function(receiveId) { mainWindowCpp.like(receiveId) }
        onUnlike: function(receiveId) { mainWindowCpp.unlike(receiveId) }
        onPreview: function(data) { if (page.stackRoot) page.stackRoot.showImagePreview(data) }
        onPhotoAdded: function(row) {
            var style = page.findStyle(row.styleId)
            page.report("photo_add", "图像添加", {"resource_id": row.styleId !== undefined ? String(row.styleId) : "",
                                                 "resource_name": style.name || "", "tag_id": row.style || 0,
                                                 "tag_name": page.groupTitle(row.style || 0)})
        }
    }

    AIChatInputPane {
        id: inputPane
        objectName: "aiInputPane"
        visible: !page.networkDown
        anchors.bottom: parent.bottom
        width: parent.width
        onSend: function(text) {
            var style = page.findStyle(mainWindowCpp.selectImgStyleId)
            page.report("generate", "生成", {"resource_id": String(mainWindowCpp.selectImgStyleId),
                                            "resource_name": style.name || "",
                                            "tag_id": style.type !== undefined ? style.type : "",
                                            "tag_name": style.type !== undefined ? page.groupTitle(style.type) : ""})
            mainWindowCpp.sendMessage(text)
        }
        onStylePicked: function(style) { page.styleData = style; mainWindowCpp.selectImageStyle(style.id) }
        onScalePicked: function(index) { mainWindowCpp.selectScaleStyle(index) }
        onCountPicked: function(count) { mainWindowCpp.selectCount(count) }
        onMoreClicked: {
            var view = page.StackView.view
            var styles = view.push("qrc:/ui/qml/AI/AIImageStyleList.qml",
                                   {"imgStyleList": mainWindowCpp.imageStyleGroup, "selectId": mainWindowCpp.selectImgStyleId})
            styles.stylePicked.connect(function(style) {
                page.styleData = style
                mainWindowCpp.selectImageStyle(style.id)
                inputPane.showSelectedFirst()
            })
        }
    }

    Column {
        objectName: "aiNetworkErrorPane"
        visible: page.networkDown
        anchors.centerIn: parent
        width: parent.width - 40
        spacing: 16
        Image { width: 180; height: 120; source: "qrc:/images/calication/networerror.png"; anchors.horizontalCenter: parent.horizontalCenter }
        Text {
            objectName: "aiNetworkErrorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: page.serviceMissing ? I18n.tr("cut_AiServiceNotSetUp") : I18n.tr("cut_NetworkError")
        }
        Rectangle {
            objectName: "aiNetworkReload"
            width: 120; height: 36; radius: 18
            color: "#2CD2DB"
            anchors.horizontalCenter: parent.horizontalCenter
            Text { anchors.centerIn: parent; text: page.refreshing ? "" : I18n.tr("cut_Reload"); color: "#FFFFFF" }
            AnimatedImage { anchors.centerIn: parent; width: 36; height: 36; visible: page.refreshing; playing: visible; source: "qrc:/images/help/about/loading.gif" }
            MouseArea { anchors.fill: parent; onClicked: if (!page.refreshing) mainWindowCpp.refreshAiChatNetworkState() }
        }
    }
}
