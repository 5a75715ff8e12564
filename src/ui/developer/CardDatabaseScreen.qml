import QtQuick
import QtQuick.Layouts

// The browser of the player database: the edition, the order and the position at the top, a page of cards, and the
// counts and rating bands of each rarity beside them.
Widget {
    implicitWidth: 1120
    implicitHeight: 520

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Dropdown { objectName: "cardTypeDropdown"; tag: "cardType"; Layout.preferredWidth: 260 }
            Dropdown { objectName: "sortDropdown"; tag: "cardSort"; Layout.preferredWidth: 280 }
            Dropdown { objectName: "positionDropdown"; tag: "cardPosition"; Layout.preferredWidth: 220 }
            Heading { objectName: "playerLabel"; size: 22; color: Theme.quiet; Layout.fillWidth: true }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            Grid {
                objectName: "gridList"
                columns: 6
                spacing: 10
                Layout.preferredWidth: 6 * 136 + 5 * 10
                Layout.preferredHeight: 2 * 190 + 10
                Layout.alignment: Qt.AlignTop
                Template { CardDatabaseScreenPlayerWidget {} }
            }

            Fill {
                Layout.fillWidth: true
                Layout.fillHeight: true
                radius: Theme.controlCorner
                color: Theme.sunken
                border.color: Theme.edge

                Column {
                    id: rarities
                    anchors { fill: parent; margins: 12 }
                    spacing: 6

                    Caption { textId: "KVO_Dev_25"; size: 16; width: rarities.width; wrapMode: Text.WordWrap }
                    Repeater {
                        model: 5
                        RowLayout {
                            width: rarities.width
                            spacing: 6
                            Label { objectName: "playerRarityCounts"; size: 16; Layout.fillWidth: true; elide: Text.ElideRight }
                            Figure { objectName: "playerRarityBands"; size: 16; color: Theme.gold }
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            Button { objectName: "pageLeft"; kind: "flat"; icon: "chevron_left"; Layout.preferredWidth: Theme.touch }
            Figure { objectName: "pageLabel"; size: 22; horizontalAlignment: Text.AlignHCenter; Layout.preferredWidth: 90 }
            Button { objectName: "pageRight"; kind: "flat"; icon: "chevron_right"; Layout.preferredWidth: Theme.touch }
        }
    }
}
