import QtQuick 2.15
import QtQuick.Controls 2.15

// A slider that reports the press, each move and the release.
Slider {
    id: slider
    signal gestureBegan()
    signal gestureEnded()
    onPressedChanged: pressed ? gestureBegan() : gestureEnded()
}
