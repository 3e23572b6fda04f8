import QtQuick 2.12

// A one-pixel line, across by default.
Rectangle {
    property bool vertical: false
    implicitWidth: vertical ? 1 : 100
    implicitHeight: vertical ? 100 : 1
    color: "#ECEEF1"
}
