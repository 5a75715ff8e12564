import QtQuick

// A card as a pack turns it over: it rises out of the light, larger and longer for the first card of a pack. Beneath
// it stand its place in the squad and the quick sale.
Widget {
    id: card

    property bool showsDetails: true
    readonly property real t: motion.state === "" ? 1 : motion.progress
    readonly property bool isBig: motion.state === "BigReveal"
    // A card that has not been turned over yet is light only.
    readonly property real shown: motion.state === "Hidden" ? 0 : Theme.easeOut(Math.min(1, t * (isBig ? 1.6 : 2.2)))

    implicitWidth: 176
    implicitHeight: playerCard.height + (showsDetails ? 88 : 0)

    Motion {
        id: motion

        objectName: "animator"
        durations: ({ RevealSequence: 0.45, BigReveal: 1.1, RevealSequenceXP: 0.45, RevealSequenceCash: 0.45, Hidden: 0.01 })
    }

    // The light that the card comes out of.
    Rectangle {
        x: (card.width - width) / 2; y: (playerCard.height - height) / 2
        width: playerCard.width * (1.1 + 0.5 * (1 - card.shown)); height: width
        radius: width / 2
        color: card.isBig ? Theme.gold : Theme.sky
        opacity: 0.35 * Math.sin(Math.PI * Math.min(1, card.t)) * (card.isBig ? 1.4 : 0.8)
    }

    Item {
        objectName: "revealContainers"
        width: parent.width; height: playerCard.height

        UIPlayerData {
            id: playerCard

            objectName: "playerData"
            width: parent.width
            opacity: card.shown
            scale: 0.7 + 0.3 * card.shown
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -12 }
            width: newLabel.implicitWidth + 18; height: 24; radius: 8
            objectName: "showIfNewContainers"
            visible: false
            opacity: card.shown
            color: Theme.good

            Caption { id: newLabel; anchors.centerIn: parent; size: 14; color: Theme.ink; textId: "KVO_Dialog_1201" }
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -12 }
            width: ownedLabel.implicitWidth + 18; height: 24; radius: 8
            objectName: "hideIfNewContainers"
            visible: false
            opacity: card.shown
            color: Theme.raised
            border.color: Theme.edge

            Caption { id: ownedLabel; anchors.centerIn: parent; size: 14; color: Theme.text; textId: "KVO_Dialog_1202" }
        }
    }
    Item { objectName: "revealContainers"; visible: false }
    Item { objectName: "revealContainers"; visible: false }

    Column {
        anchors { top: parent.top; topMargin: playerCard.height + 8; left: parent.left; right: parent.right }
        visible: card.showsDetails
        opacity: card.shown
        spacing: 6

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6

            Icon { name: "leaderboard"; size: 18; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            Figure { objectName: "m_RankText"; size: 17; anchors.verticalCenter: parent.verticalCenter }
            Caption { size: 14; textId: "KVO_Dialog_1203"; anchors.verticalCenter: parent.verticalCenter
                      width: Math.min(implicitWidth, card.width - 70) }
        }
        Toggle {
            id: sell

            objectName: "m_QuicksellToggle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(card.width, 176); height: 40

            Rectangle {
                anchors.fill: parent
                radius: Theme.controlCorner
                color: sell.isOn ? Qt.alpha(Theme.bad, 0.25) : Theme.sunken
                border.color: sell.isOn ? Theme.bad : Theme.edge
            }
            Row {
                anchors.centerIn: parent
                spacing: 4

                Icon { name: sell.isOn ? "check_box" : "check_box_outline_blank"; size: 20
                       color: sell.isOn ? Theme.bad : Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
                Caption { size: 14; color: Theme.text; textId: "KVO_Dialog_1204"; anchors.verticalCenter: parent.verticalCenter }
                Figure { objectName: "m_QuicksellPriceText"; size: 15; color: Theme.good; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }
}
