import QtQuick

// The club's money, on a red backing when it would be overdrawn.
Widget {
    implicitWidth: 180
    implicitHeight: 44

    Rectangle { objectName: "outOfBudgetBacking"; anchors.fill: parent; radius: Theme.controlCorner; color: Theme.bad; visible: false }
    Figure { objectName: "wageBudgetLabel"; anchors.centerIn: parent; width: parent.width - Theme.gap; size: 22; horizontalAlignment: Text.AlignHCenter }
}
