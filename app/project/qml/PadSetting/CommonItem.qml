import QtQuick 2.15
import Kalvocore 1.0

// The one root of the mat setting, alignment, big image and calibration
// views. The program talks to it through the functions below (invoked
// queued) and listens to its three signals; the pages live in the loader.
Item {
    id: root

    signal confirmed(int type, bool record)
    signal closePadSettingWidget()
    signal skipAlign()

    property Item currentItem: null
    property Item oktn: null
    property var jsonData
    property bool showAlign: false
    property int selectIndex: -1
    property alias page: pageLoader.item

    readonly property string platePage: "qrc:/ui/qml/PadSetting/PlateSetting.qml"
    readonly property string alignPage: "qrc:/ui/qml/PadSetting/AlignSetting.qml"
    readonly property string bigImagePage: "qrc:/ui/qml/Common/BigImageView.qml"
    readonly property string calibrationPage: "qrc:/calication/Calication.qml"

    width: pageLoader.item ? pageLoader.item.width : 0
    height: pageLoader.item ? pageLoader.item.height : 0

    Component.onCompleted: {
        var stored = CommonManager ? CommonManager.selectPadIndex : 0
        selectIndex = stored ? stored : -1
    }

    function isPage(url) {
        return pageLoader.source.toString() === url
    }

    function showBigImage() {
        pageLoader.source = bigImagePage
    }

    function updateBigImage(imageUrl) {
        if (isPage(bigImagePage) && pageLoader.item)
            pageLoader.item.imageUrl = imageUrl
    }

    function showAlignSet(json) {
        jsonData = json
        showAlign = true
        pageLoader.source = alignPage
        if (pageLoader.item)
            pageLoader.item.selectIndex = selectIndex
    }

    function showPlateSetting() {
        pageLoader.source = platePage
        if (pageLoader.item)
            pageLoader.item.onReload(jsonData, showAlign)
    }

    function showCail(enterAlignFromMake) {
        pageLoader.source = calibrationPage
        var cail = pageLoader.item
        if (!cail)
            return
        cail.selectPad = selectIndex
        cail.enterAlignFromMake = enterAlignFromMake
        cail.queryAlignMaterial()
        cail.reset()
        cail.initAllMaterial()
    }

    // New mats for the view. While the alignment step shows, the mat page
    // reached from it takes them.
    function onReload(json) {
        if (showAlign) {
            jsonData = json
            return
        }
        if (!isPage(platePage))
            pageLoader.source = platePage
        if (pageLoader.item)
            pageLoader.item.onReload(json, false)
    }

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        source: root.platePage
        onLoaded: {
            root.currentItem = null
            root.oktn = (item && item.okButton !== undefined) ? item.okButton : null
        }
    }

    Connections {
        target: pageLoader.item
        ignoreUnknownSignals: true

        function onCurrentItemUpdated(item) {
            root.currentItem = item
        }
        function onClosePadSettingWidget() {
            if (root.isPage(root.platePage))
                root.closePadSettingWidget()
        }
        function onConfirmed(type, record) {
            if (!root.isPage(root.platePage))
                return
            root.selectIndex = type
            root.confirmed(type, record)
        }
        function onCancelClick() {
            if (!root.isPage(root.platePage))
                return
            if (root.showAlign)
                Qt.callLater(root.showAlignSet, root.jsonData)
            else
                root.closePadSettingWidget()
        }
        // Pages are switched after the page's own handler has returned.
        function onJumpPadSeting() {
            Qt.callLater(root.showPlateSetting)
        }
        function onSkipAlign() {
            root.showAlign = false
            root.skipAlign()
        }
        function onReturnPad() {
            Qt.callLater(root.showPlateSetting)
        }
        function onCloseWin() {
            root.skipAlign()
            root.closePadSettingWidget()
        }
    }
}
