import QtQuick 2.12

// The module upgrade window: offer, progress and result over a dim veil.
Item {
    id: root
    objectName: "upgradeWin"
    property int page: 1
    property bool forced: UpgradeModel ? UpgradeModel.forced : false
    property int upgradeStatus: UpgradeModel ? UpgradeModel.upgradeStatus : 1000

    implicitWidth: loader.item ? loader.item.width : 0
    implicitHeight: loader.item ? loader.item.height : 0

    Rectangle {
        anchors.fill: parent
        color: "#4C000000"
    }

    Loader {
        id: loader
        active: false
        sourceComponent: root.page === 1 ? offerPage : (root.page === 2 ? progressPage : resultPage)
    }

    Component {
        id: offerPage
        Upgrade { windowForced: root.forced }
    }
    Component { id: progressPage; UpgradeProcess {} }
    Component {
        id: resultPage
        UpgradeMsgBox { success: root.upgradeStatus === 1002 }
    }

    onUpgradeStatusChanged: {
        if (upgradeStatus === 1001)
            page = 2
        else if (upgradeStatus === 1002 || upgradeStatus === 1003)
            page = 3
    }

    Component.onCompleted: {
        page = 1
        UpgradeModel.upgradeStatus = 1000
        UpgradeModel.processValue = 0
        loader.active = true
    }
}
