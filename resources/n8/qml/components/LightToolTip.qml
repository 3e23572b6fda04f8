import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// A light tooltip: opens 400 ms after hover, closes after 5 s, and at once
// when what it belongs to is hidden or covered (a layer over its middle that
// takes the pointer, as the settings' dimmed layer).
ToolTip {
    id: tip
    delay: 400
    // A tooltip never takes Escape from the canvas's text editing.
    closePolicy: Popup.NoAutoClose
    timeout: 5000
    padding: 8
    height: 26
    contentItem: Text {
        text: tip.text
        font.pixelSize: 12
        color: "#1F2329"
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        color: "white"
        radius: 4
        border.width: 1
        border.color: "#E0E2E7"
    }

    // Items that take the pointer: mouse areas and controls.
    function takesPointer(item) {
        return item.acceptedButtons !== undefined || item.hoverEnabled !== undefined
    }
    // The topmost visible, enabled item at (x, y) of item that takes the
    // pointer, this tooltip left out; null where none does.
    function pointerTaker(item, x, y, depth) {
        if (!item.visible || !item.enabled || item === tip.contentItem.parent || depth > 64)
            return null
        var inside = x >= 0 && y >= 0 && x < item.width && y < item.height
        var cr = item.childrenRect
        if (!inside && (item.clip || x < cr.x || y < cr.y || x >= cr.x + cr.width || y >= cr.y + cr.height))
            return null
        var kids = []
        for (var i = 0; i < item.children.length; ++i)
            kids.push({ item: item.children[i], order: i })
        kids.sort(function (a, b) { return a.item.z - b.item.z || a.order - b.order })
        for (var k = kids.length - 1; k >= 0; --k) {
            var child = kids[k].item
            var p = item.mapToItem(child, x, y)
            var found = pointerTaker(child, p.x, p.y, depth + 1)
            if (found)
                return found
        }
        return inside && takesPointer(item) ? item : null
    }
    function ownerHiddenOrCovered() {
        var owner = tip.parent
        if (!owner || !owner.visible || !owner.Window.window)
            return true
        var root = owner.Window.window.contentItem
        var middle = owner.mapToItem(root, owner.width / 2, owner.height / 2)
        var taker = pointerTaker(root, middle.x, middle.y, 0)
        if (!taker)
            return false
        // the pointer goes to the owner, a part of it or what holds it
        for (var item = taker; item; item = item.parent) {
            if (item === owner)
                return false
        }
        for (var holder = owner.parent; holder; holder = holder.parent) {
            if (holder === taker)
                return false
        }
        return true
    }
    onOpened: if (ownerHiddenOrCovered()) close()
    Timer {
        interval: 100
        repeat: true
        running: tip.opened
        onTriggered: if (tip.ownerHiddenOrCovered()) tip.close()
    }
}
