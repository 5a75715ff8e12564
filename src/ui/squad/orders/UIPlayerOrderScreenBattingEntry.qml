import QtQuick

// A place of the batting order: the place, its batter, his details and the button that picks him for a swap. While a
// batter is picked, every row is a target that brings him to its place; the picked row's own puts the swap away.
Widget {
    id: row

    implicitWidth: 560
    implicitHeight: 68

    Motion { id: motion; objectName: "animator"; durations: ({ PlayerOrderChange: 0.3 }) }

    Rectangle {
        id: place

        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: 56; height: parent.height
        radius: Theme.controlCorner
        color: Theme.sunken
        border.color: Theme.edge

        Heading { objectName: "orderText"; anchors.centerIn: parent; size: 20; color: Theme.gold }
    }
    UIPlayerListRow {
        objectName: "playerData"
        anchors { left: place.right; leftMargin: 8; right: buttons.left; rightMargin: 8; top: parent.top; bottom: parent.bottom }
        opacity: 1 - 0.5 * motion.at("PlayerOrderChange", 0) * (1 - motion.at("PlayerOrderChange", 0))
    }
    Row {
        id: buttons

        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 4

        Button { objectName: "infoButton"; width: Theme.touch; height: Theme.touch; kind: "flat"; icon: "info_outline" }
        Button { objectName: "selectSwapButton"; width: Theme.touch + 8; height: Theme.touch; icon: "swap_vert" }
    }

    // By state: normal, picked, and a target while another is picked.
    Item { objectName: "stateContainers"; anchors.fill: parent }
    Item {
        objectName: "stateContainers"
        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: "transparent"; border { color: Theme.gold; width: 3 } }
        // Short of the buttons, so that another batter can still be picked instead.
        Pressable {
            objectName: "confirmSwapButton"
            anchors { fill: parent; rightMargin: buttons.width + 4 }

            Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.gold; opacity: 0.12 }
        }
    }
    Item {
        objectName: "stateContainers"
        anchors.fill: parent
        visible: false

        // Short of the buttons, so that another batter can still be picked instead.
        Pressable {
            objectName: "confirmSwapButton"
            anchors { fill: parent; rightMargin: buttons.width + 4 }

            Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Theme.sky; opacity: parent.isHovered ? 0.22 : 0.1; border { color: Theme.sky; width: 2 } }
            Rectangle {
                anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                width: hint.implicitWidth + 24; height: 36
                radius: 18
                color: Theme.sky

                Heading { id: hint; anchors.centerIn: parent; textId: "KVO_Order_16"; size: 16; color: Theme.night }
            }
        }
    }
}
