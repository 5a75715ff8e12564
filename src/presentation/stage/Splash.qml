import QtQuick

// Between sessions: the name under the floodlights. The name fades first, then the sky, to show the title screen.
Widget {
    id: splash

    property real logoOpacity: 1
    property real backgroundOpacity: 1

    anchors.fill: parent

    NightSky { opacity: splash.backgroundOpacity }
    // What lies below cannot be pressed before it can be seen.
    Blocker { enabled: splash.backgroundOpacity > 0.5 }

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap
        opacity: splash.logoOpacity

        Heading { value: "Zembrolt"; size: 84; anchors.horizontalCenter: parent.horizontalCenter }
        Rectangle { width: 120; height: 4; radius: 2; color: Theme.gold; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
