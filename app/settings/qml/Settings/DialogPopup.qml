import QtQuick 2.15
import QtQuick.Controls 2.15

// A popup over the middle of the settings dialog. A dialog hosted in a
// widget sizes its view to itself and leaves the overlay without a size,
// so a popup centred on the overlay would sit on the dialog's corner: this
// one places itself from the dialog's own geometry.
Popup {
    id: popup

    function dialogItem() {
        var item = popup.parent
        while (item && item.objectName !== "settingDialog" && item.parent)
            item = item.parent
        return item
    }
    function centreOverDialog() {
        var dialog = dialogItem()
        if (!dialog || !popup.parent)
            return
        var centre = dialog.mapToItem(popup.parent, dialog.width / 2, dialog.height / 2)
        popup.x = Math.round(centre.x - popup.width / 2)
        popup.y = Math.round(centre.y - popup.height / 2)
    }

    onAboutToShow: centreOverDialog()
    onWidthChanged: if (opened) centreOverDialog()
    onHeightChanged: if (opened) centreOverDialog()
}
