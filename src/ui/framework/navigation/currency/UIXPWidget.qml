import QtQuick
import QtQuick.Layouts

Widget {
    implicitWidth: 160
    implicitHeight: Theme.touch
    scale: motion.swell

    GainMotion { id: motion; objectName: "animator" }

    Picture {
        id: badge

        objectName: "tierImage"
        anchors.verticalCenter: parent.verticalCenter
        width: 40; height: 40

        Rectangle {
            objectName: "claimContainer"
            x: 24; y: -4; width: Math.max(18, amount.implicitWidth + 8); height: 18; radius: 9
            visible: false
            color: Theme.bad

            Figure { id: amount; objectName: "claimAmount"; anchors.centerIn: parent; size: 14 }
        }
    }

    ColumnLayout {
        anchors { left: badge.right; leftMargin: 8; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 2

        Row {
            spacing: 4
            Heading { textId: "KVO_Navigation_1"; size: 14 }
            Heading { objectName: "tierLabel"; size: 14 }
        }

        ProgressBar {
            objectName: "progressBar"
            color: Theme.sky
            implicitHeight: 8
            Layout.fillWidth: true

            Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.edge }
        }

        Row {
            Figure { objectName: "currentPoints"; size: 14; color: Theme.quiet }
            Figure { objectName: "stateObject"; value: " / "; size: 14; color: Theme.quiet }
            Icon { objectName: "stateObject"; visible: false; name: "star"; size: 14; color: Theme.gold }
            Figure { objectName: "targetPoints"; size: 14; color: Theme.quiet }
        }
    }
}
