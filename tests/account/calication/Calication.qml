import QtQuick 2.15

// Stand-in of the calibration page: counts the host's calls.
Rectangle {
    width: 700
    height: 540
    color: "white"
    property int resets: 0
    property int materialLoads: 0
    function reset() { resets = resets + 1 }
    function initAllMaterial() { materialLoads = materialLoads + 1 }
}
