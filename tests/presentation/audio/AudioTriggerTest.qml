import QtQuick

// Two buttons, and a panel that chimes when it is shown.
Widget {
    anchors.fill: parent

    Button { objectName: "confirm"; x: 40; y: 40; text: "OK" }
    Button { objectName: "locked"; x: 240; y: 40; interactable: false; text: "No" }
    Widget {
        objectName: "panel"
        visible: false
        property string behaviour: "UIAudioTrigger"
        property string sound: "TutorialHighlight"
        property string playMode: "OnEnable"
        property bool stopSoundOnDisable: true
    }
}
