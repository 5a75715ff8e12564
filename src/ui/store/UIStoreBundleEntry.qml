import QtQuick

// What a bundle holds, a line for each: money, Influence, energy, event tokens, a kit, a badge and its packs.
Widget {
    id: contents

    implicitWidth: 260
    implicitHeight: lines.implicitHeight

    Column {
        id: lines

        width: parent.width
        spacing: 2

        Line { objectName: "softCurrencyContainer"; Label { objectName: "softCurrencyLabel"; size: 18 } }
        Line { objectName: "hardCurrencyContainer"; Label { objectName: "hardCurrencyLabel"; size: 18 } }
        Line { objectName: "energyContainer"; Label { objectName: "energyLabel"; size: 18 } }
        Line {
            objectName: "eventStoreContainer"
            Picture { objectName: "eventStoreIcon"; width: 28; height: 28 }
            Label { objectName: "eventStoreLabel"; size: 18 }
        }
        Line {
            objectName: "kitContainer"
            UIKitMakerWidget { objectName: "kit"; width: 28; height: 28 }
            Label { objectName: "kitLabel"; size: 16 }
        }
        Line {
            objectName: "badgeContainer"
            Picture { objectName: "badge"; width: 28; height: 28 }
            Label { objectName: "badgeLabel"; size: 16 }
        }
        Item {
            width: parent.width; height: 36

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Label { objectName: "packIcon"; size: 18; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "packLabel"; size: 16; width: contents.width - 90; elide: Text.ElideRight; anchors.verticalCenter: parent.verticalCenter }
            }
            Button {
                objectName: "packInfoButton"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 40; height: 40
                kind: "flat"; icon: "info"; iconSize: 22
            }
        }
    }

    // About the first pack, over the tile, until the next tap.
    Widget {
        objectName: "packInfoPopup"
        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        width: parent.width; height: 56
        z: 2

        Panel { anchors.fill: parent; color: Theme.raised; endColor: Theme.raised }
        Label { objectName: "packPlayersLabel"; anchors.centerIn: parent; width: parent.width - 16; size: 15; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap }
    }

    component Line: Row {
        spacing: 8
        height: 26
        visible: false
    }
}
