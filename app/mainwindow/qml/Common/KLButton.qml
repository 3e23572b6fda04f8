import QtQuick 2.15

// The pages' button: text (buttonStyle 1), image (2), text then image (3) or
// image over text (4), with colours for the hovered, pressed and disabled
// states.
Rectangle {
    id: button

    property int buttonStyle: 1
    property string text: ""
    property int fontSize: 14
    property color textColor: "#191B23"
    property color hoverTextColor: textColor
    property color pressedTextColor: hoverTextColor
    property color disabledTextColor: "#B4B8C4"
    property color bgColor: "#FFFFFF"
    property color hoverBgColor: bgColor
    property color pressedBgColor: hoverBgColor
    property color disabledBgColor: bgColor
    property color borderColor: "transparent"
    property color hoverBorderColor: borderColor
    property color pressedBorderColor: hoverBorderColor
    property color disabledBorderColor: borderColor
    property int borderWidth: 0
    property url imageSource: ""
    property int imageWidth: 16
    property int imageHeight: 16
    property int horizontalPadding: 0
    property int verticalPadding: 0
    property int spacing: 4
    property int maximumLineCount: 1
    // A text the button cannot hold at fontSize in maximumLineCount lines
    // shows in a smaller size, down to minimumFontSize (0: it is elided).
    property int minimumFontSize: 0
    property int shownFontSize: fontSize
    readonly property bool hovered: mouse.containsMouse
    readonly property bool pressed: mouse.pressed

    signal clicked()

    function fitText() {
        shownFontSize = fontSize
        while (minimumFontSize > 0 && label.truncated && shownFontSize > minimumFontSize)
            shownFontSize -= 1
    }
    onTextChanged: fitText()
    onFontSizeChanged: fitText()
    onMinimumFontSizeChanged: fitText()
    onWidthChanged: fitText()
    onMaximumLineCountChanged: fitText()
    Component.onCompleted: fitText()

    readonly property bool showsText: buttonStyle !== 2 && text.length > 0
    readonly property bool showsImage: buttonStyle !== 1 && imageSource != ""
    readonly property bool stacked: buttonStyle === 4
    // Room the image and its gap take beside the text (none when stacked).
    readonly property real imageRoom: showsImage && !stacked
                                      ? imageWidth + (showsText ? spacing : 0) : 0

    // The natural size comes from the text's own width, never from the
    // width the text was given, so a narrower button elides or wraps its
    // text instead of letting it run under the image.
    implicitWidth: (stacked ? Math.max(showsImage ? imageWidth : 0, showsText ? label.implicitWidth : 0)
                            : (showsText ? label.implicitWidth : 0) + imageRoom) + 2 * horizontalPadding
    implicitHeight: content.implicitHeight + 2 * verticalPadding

    color: !enabled ? disabledBgColor : pressed ? pressedBgColor : hovered ? hoverBgColor : bgColor
    border.width: borderWidth
    border.color: !enabled ? disabledBorderColor : pressed ? pressedBorderColor
                                                           : hovered ? hoverBorderColor : borderColor

    Grid {
        id: content
        anchors.centerIn: parent
        columns: button.stacked ? 1 : 2
        spacing: button.showsText && button.showsImage ? button.spacing : 0
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Image {
            id: leadImage
            objectName: "buttonImage"
            visible: button.showsImage && button.buttonStyle !== 3
            source: visible ? button.imageSource : ""
            width: visible ? button.imageWidth : 0
            height: visible ? button.imageHeight : 0
            fillMode: Image.PreserveAspectFit
        }
        Text {
            id: label
            objectName: "buttonText"
            visible: button.showsText
            text: button.text
            font.pixelSize: button.shownFontSize
            maximumLineCount: button.maximumLineCount
            wrapMode: button.maximumLineCount > 1 ? Text.Wrap : Text.NoWrap
            elide: Text.ElideRight
            width: Math.max(0, Math.min(implicitWidth, button.width - 2 * button.horizontalPadding
                                                       - button.imageRoom))
            horizontalAlignment: Text.AlignHCenter
            color: !button.enabled ? button.disabledTextColor : button.pressed ? button.pressedTextColor
                                   : button.hovered ? button.hoverTextColor : button.textColor
        }
        Image {
            id: trailImage
            objectName: "buttonImage"
            visible: button.showsImage && button.buttonStyle === 3
            source: visible ? button.imageSource : ""
            width: visible ? button.imageWidth : 0
            height: visible ? button.imageHeight : 0
            fillMode: Image.PreserveAspectFit
        }
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: button.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: button.clicked()
    }
}
