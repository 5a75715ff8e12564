import QtQuick

// A pack opened under the floodlights: the pack, then each card on its own, then all of them together.
GameScreen {
    id: screen

    NightSky {}

    Column {
        anchors { top: parent.top; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 2 * Theme.margin, 900)
        spacing: 4
        opacity: nameMotion.at("Intro", 1)

        Motion { id: nameMotion; objectName: "packNameAnimator"; defaultState: "Intro"; durations: ({ Intro: 0.6 }) }
        Heading { objectName: "packNameLabel"; width: parent.width; size: 34; horizontalAlignment: Text.AlignHCenter }
    }

    Item {
        objectName: "revealingGroup"
        anchors.fill: parent

        // While the cards are turned, a tap anywhere goes on. The overview goes on only by its button, so that a
        // stray tap cannot sell the cards that are marked.
        Pressable { objectName: "revealSequenceButtons"; tag: "revealTapArea"; anchors.fill: parent }

        UIPack {
            objectName: "m_PackToOpen"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 10
            height: Math.min(parent.height * 0.6, 420); width: height * 120 / 168
            visible: big.shown === 0
        }
        UIPackRevealScreenCard {
            id: big

            objectName: "m_BigRevealCard"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 20
            width: Math.min(parent.height * 0.5, 300)
            showsDetails: false
        }
        Row {
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
            spacing: 8

            Icon { name: "style"; size: 26; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            Figure { objectName: "cardRemainingText"; size: 26; anchors.verticalCenter: parent.verticalCenter }
            Caption { textId: "KVO_Dialog_1208"; anchors.verticalCenter: parent.verticalCenter }
        }
        Caption {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin + 12 }
            textId: "KVO_Tutorial_2"
            opacity: 0.6 + 0.4 * Math.sin(Date.now() / 300)
        }
        Button {
            objectName: "m_RevealAllButton"
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            width: 220
            icon: "fast_forward"
            textId: "KVO_Dialog_1209"
            visible: false
        }
    }

    Item {
        objectName: "overviewGroup"
        anchors.fill: parent
        anchors.topMargin: Theme.margin + 56
        visible: false

        Heading {
            objectName: "m_AddPlayersToSquadText"
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
            width: parent.width - 2 * Theme.margin
            size: 22
            color: Theme.quiet
            horizontalAlignment: Text.AlignHCenter
        }

        Item {
            id: cards

            readonly property real cardWidth: Math.min(176, (height - 102) / 1.4)
            // The row stands in the middle of the room that a tall window leaves it, at least under the cards' labels.
            readonly property real rowTop: Math.max(14, (height - cardWidth * 1.4 - 88) / 2)

            anchors { top: parent.top; topMargin: 44; bottom: continueButton.top; bottomMargin: Theme.gap
                      left: parent.left; right: parent.right; leftMargin: Theme.margin; rightMargin: Theme.margin }

            // A pack of several cards, with the bonus card beside them.
            Item {
                objectName: "m_RevealTypeCardContainers"
                anchors.fill: parent

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: parent.height
                    spacing: Theme.margin

                    ScrollView {
                        objectName: "m_Scroll"
                        horizontal: true
                        height: parent.height
                        width: Math.min(list.width, cards.width - (bonus.visible ? bonus.width + Theme.margin : 0))

                        Row {
                            id: list

                            objectName: "m_RevealCardList"
                            height: cards.height
                            topPadding: cards.rowTop
                            // Room for the last card's information button, which stands over its corner.
                            rightPadding: 8
                            spacing: Theme.gap

                            Template { UIPackRevealScreenCard { width: cards.cardWidth } }
                        }
                    }
                    UIPackRevealScreenAdEntry {
                        id: bonus

                        objectName: "m_BonusPlayerWidget"
                        y: cards.rowTop
                        width: cards.cardWidth
                        visible: false
                    }
                }
            }
            Item { objectName: "m_RevealTypeCardContainers"; visible: false }
            Item { id: singlePack; objectName: "m_RevealTypeCardContainers"; visible: false }
            Item { id: singlePlayer; objectName: "m_RevealTypeCardContainers"; visible: false }

            // One card, from a pack or on its own.
            Row {
                anchors.centerIn: parent
                visible: singlePack.visible || singlePlayer.visible
                spacing: Theme.margin * 2

                UIPackRevealScreenCard { objectName: "m_SingleRevealCard"; width: cards.cardWidth }
                UIPackRevealScreenAdEntry { objectName: "m_SingleBonusPlayerWidget"; width: cards.cardWidth; visible: false }
            }
        }

        Button {
            id: continueButton

            objectName: "revealSequenceButtons"
            tag: "revealContinueButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 300
            kind: "primary"
            icon: "arrow_forward"
            textId: "KVO_Tutorial_1"
        }
    }
}
