import QtQuick

// Between sessions: the name under the floodlights.
Widget {
    id: splash

    anchors.fill: parent

    NightSky {}

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap
        opacity: 0

        NumberAnimation on opacity { to: 1; duration: 250 }

        Heading { value: "Zembrolt"; size: 84; anchors.horizontalCenter: parent.horizontalCenter }
        Rectangle { width: 120; height: 4; radius: 2; color: Theme.gold; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
