import QtQuick 2.15

// The home page: a plain area.
Rectangle {
    objectName: "blankTabPage"
    color: "#F0F2F5"
}
