import QtQuick

// A league tier's card: the tier's icon on its colour, its number and name, and where the player stands in it.
Widget {
    id: card

    property bool colorTierLabel: true

    implicitWidth: 420
    implicitHeight: 112

    Panel { anchors.fill: parent }

    Rectangle {
        objectName: "tierBackingColors"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 8 }
        width: 96
        radius: Theme.controlCorner
        color: Theme.raised

        Picture { objectName: "icon"; anchors { fill: parent; margins: 10 } }
        Rectangle {
            anchors { right: parent.right; bottom: parent.bottom; margins: -6 }
            width: 34; height: 34; radius: 17
            color: Theme.night
            border.color: Theme.edge

            Figure { objectName: "tierNumberLabels"; anchors.centerIn: parent; size: 18 }
        }
    }

    Column {
        anchors { left: parent.left; leftMargin: 96 + 8 + Theme.gap; right: trophy.left; rightMargin: 8
                  verticalCenter: parent.verticalCenter }
        spacing: 4

        Caption { objectName: "tierLabel"; width: parent.width; size: 16; elide: Text.ElideRight }
        Heading { objectName: "nameLabel"; width: parent.width; size: 26; elide: Text.ElideRight }
        Row {
            width: parent.width
            spacing: 10

            Figure { objectName: "playerPositionLabel"; size: 18; color: Theme.gold; visible: false }
            Label { objectName: "gamesPlayedLabel"; size: 15; color: Theme.quiet; visible: false
                    width: parent.width - x; elide: Text.ElideRight }
        }
    }

    Column {
        id: trophy

        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 64
        spacing: 2

        Item {
            width: 64; height: 40
            Icon { objectName: "promotionContainers"; anchors.centerIn: parent; name: "north"; size: 30
                   color: Theme.good; visible: false }
            Picture {
                objectName: "trophies"
                property int playoffState: 0
                anchors.fill: parent
                sprite: "Trophies/CareerLeague"
                visible: playoffState > 0
                opacity: playoffState === 2 ? 1 : 0.6
            }
        }
        Figure { objectName: "fixtureCountLabel"; width: parent.width; size: 18; horizontalAlignment: Text.AlignHCenter }
        Label { objectName: "fixtureMaxCountLabel"; width: parent.width; size: 14; color: Theme.quiet
                horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight }
    }
}
