import QtQuick 2.15

// A one-pixel rule.
Rectangle {
    implicitHeight: 1
    implicitWidth: 100
    color: "#DEE0E0"
}
