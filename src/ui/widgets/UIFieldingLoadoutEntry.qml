import QtQuick

// A fielding layout as a card to choose: number, name, best cohesion and aggression.
Widget {
    // Cards that name one group are marked one at a time.
    property alias group: toggle.group

    implicitWidth: 260
    implicitHeight: 96

    Toggle {
        id: toggle

        objectName: "toggle"
        anchors.fill: parent

        Panel { anchors.fill: parent; border { color: toggle.isOn ? Theme.gold : Theme.edge; width: toggle.isOn ? 2 : 1 } }
    }

    Figure { objectName: "id"; x: Theme.gap; y: 10; size: 28; color: Theme.quiet }
    Heading { objectName: "loadoutName"; x: 56; y: 10; width: parent.width - 72; size: 22 }
    Row {
        x: 56; y: 50
        spacing: 8
        Icon { name: "groups"; size: 22; color: Theme.good }
        Figure { objectName: "maxCohesionText"; size: 20; color: Theme.good }
    }
    Row {
        anchors { right: parent.right; rightMargin: Theme.gap; bottom: parent.bottom; bottomMargin: 12 }
        Repeater {
            model: [Theme.good, Theme.gold, Theme.bad]
            Rectangle { objectName: "aggressionState"; width: 14; height: 14; radius: 7; color: modelData }
        }
    }
}
