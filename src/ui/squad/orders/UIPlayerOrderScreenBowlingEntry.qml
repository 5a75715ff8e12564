import QtQuick
import Scene

// A bowler and the overs that he holds, one chip an over. In the editor his row opens the over popup and clears his
// overs; as the popup's header each chip takes its over away.
Widget {
    id: row

    implicitWidth: 560
    implicitHeight: 76

    component OverChip: Rectangle {
        objectName: "allocationContainers"
        visible: false
        width: 50 + (unassign.visible ? 30 : 0); height: 36
        radius: 18
        color: Theme.raised
        border.color: Theme.edge

        Heading { objectName: "allocationTexts"; anchors { left: parent.left; leftMargin: 5; verticalCenter: parent.verticalCenter } width: 40; size: 15; color: Theme.text; horizontalAlignment: Text.AlignHCenter }
        Button {
            id: unassign

            objectName: "unassignButtons"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 36; height: 36
            kind: "flat"
            icon: "close"
            iconSize: 18
        }
    }

    // By state: without a bowler, and with one.
    Item {
        objectName: "stateContainers"
        anchors.fill: parent
        visible: false

        Panel { anchors.fill: parent; radius: Theme.controlCorner; opacity: 0.5 }
    }
    Item {
        objectName: "stateContainers"
        anchors.fill: parent

        // The bowler: his rating on his card's band, his name, his country and how he bowls.
        Widget {
            objectName: "playerData"
            anchors { left: parent.left; right: chips.left; rightMargin: 8; top: parent.top; bottom: parent.bottom }

            Panel { anchors.fill: parent; radius: Theme.controlCorner }
            Item {
                id: tile

                width: 58; height: parent.height
                clip: true

                Widget {
                    id: colours

                    objectName: "cardColors"
                    anchors.fill: parent

                    property color textColor: Theme.text
                    property color ovrTextColor: Theme.ink
                    property color ovrImageColor: Theme.ink
                }
                Art { objectName: "cardRarityBackings"; anchors.fill: parent; preserveAspect: false; asynchronous: true }
                CardText {
                    objectName: "overallQualityLabels"
                    sharesLayouts: true
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    size: 30
                    inks: colours
                    ink: "ovrTextColor"
                }
            }
            Column {
                anchors { left: tile.right; leftMargin: 12; right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
                spacing: 4

                CardText {
                    objectName: "m_InitialPlusLastNameLabels"
                    keepsLayouts: true
                    width: parent.width; height: 24
                    size: 19
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 0.5
                    color: Theme.text
                }
                // A long way of bowling breaks between its words onto a second line.
                Row {
                    spacing: 8

                    Art { objectName: "flags"; width: 24; height: 17; y: 2; preserveAspect: false; asynchronous: true }
                    CardText {
                        objectName: "bowlingType"
                        width: parent.parent.width - 32; height: 38
                        size: 14
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        lineHeight: 0.95
                        verticalAlignment: Text.AlignTop
                        color: Theme.quiet
                    }
                }
            }
        }
        Item {
            id: chips

            anchors { right: buttons.left; rightMargin: 8; top: parent.top; bottom: parent.bottom }
            width: 4 * firstOver.width + 3 * overs.spacing

            Row {
                id: overs

                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                OverChip { id: firstOver }
                OverChip {}
                OverChip {}
                OverChip {}
            }
            Caption {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                visible: !firstOver.visible
                textId: "KVO_Order_13"
                size: 15
                elide: Text.ElideRight
            }
        }
        Row {
            id: buttons

            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 4

            Button { objectName: "infoButton"; width: 40; height: Theme.touch; kind: "flat"; icon: "info_outline" }
            Button { objectName: "clearButton"; width: Theme.touch; height: Theme.touch; icon: "close" }
            Button { objectName: "swapButtons"; width: Theme.touch + 8; height: Theme.touch; kind: "primary"; icon: "edit" }
        }
    }
}
