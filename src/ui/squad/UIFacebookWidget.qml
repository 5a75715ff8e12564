import QtQuick

// The reward for linking a social account.
Widget {
    implicitWidth: 240
    implicitHeight: 56

    Item {
        objectName: "loginContainer"
        anchors.fill: parent

        Figure { objectName: "loginRewardLabel"; anchors.centerIn: parent; size: 22 }
    }
}
