import QtQuick

// The new club's squad, one position at a time, after a title card.
GameScreen {
    id: screen

    NightSky {}

    Motion { id: intro; objectName: "introAnimator"; defaultState: "Intro"; durations: ({ Intro: 1.4 }) }

    // The title card, which rises and gives way to the first stage.
    Column {
        anchors.centerIn: parent
        spacing: Theme.gap
        opacity: intro.at("Intro", 1) < 0.8 ? Math.min(1, intro.at("Intro", 1) * 4) : (1 - intro.at("Intro", 1)) * 5
        visible: opacity > 0

        Heading { textId: "KVO_C_Loc_7480"; size: 64; anchors.horizontalCenter: parent.horizontalCenter }
        Rectangle { width: 120; height: 4; radius: 2; color: Theme.gold; anchors.horizontalCenter: parent.horizontalCenter }
    }

    Repeater {
        // Each stage: the position of its cards (wicket-keeper 0, batter 1, bowler 2, all-rounder 3), its title, how
        // many places it has, and its title for a single card.
        model: [[1, "KVO_C_Loc_7481", 8, "KVO_C_Loc_7493"], [3, "KVO_C_Loc_7482", 8, "KVO_C_Loc_7494"],
                [2, "KVO_C_Loc_7483", 8, "KVO_C_Loc_7495"], [0, "KVO_C_Loc_7484", 4, "KVO_C_Loc_7496"]]

        Item {
            id: stage

            objectName: "stages"
            property int cricketersPosition: modelData[0]
            // How many of its places hold a card.
            property int cardCount: 0
            readonly property real duration: 0.4 + 0.15 * modelData[2]
            anchors.fill: parent
            visible: false

            Motion { id: reveal; objectName: "stageAnimators"; defaultState: "Reveal"; durations: ({ Reveal: stage.duration }) }

            Column {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.margin + 16 }
                spacing: 6

                Heading { property string tag: "stageTitle"; textId: stage.cardCount === 1 ? modelData[3] : modelData[1]; size: 44; anchors.horizontalCenter: parent.horizontalCenter }
                Rectangle { width: 96; height: 4; radius: 2; color: Theme.gold; anchors.horizontalCenter: parent.horizontalCenter }
            }
            // Places without a card take no room, so the cards stand centred, larger when they are few.
            Row {
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: 20 }
                spacing: Theme.gap
                scale: width > 0 ? Math.min(1.4, (stage.width - 2 * Theme.margin) / width) : 1

                Repeater {
                    model: modelData[2]

                    UISquadStagePlayerEntry {
                        objectName: "playerEntries"
                        progress: reveal.state === "Reveal" ? reveal.progress * stage.duration : 99
                        revealAt: 0.3 + 0.15 * index
                    }
                }
            }
        }
    }

    Button {
        objectName: "continueButtons"
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        width: 280
        kind: "primary"
        textId: "KVO_C_Loc_200"
        visible: intro.at("Intro", 1) >= 1
    }
    // A tap anywhere else moves on as well.
    Button {
        objectName: "continueButtons"
        anchors { fill: parent; bottomMargin: Theme.margin + 56 + Theme.gap }
        kind: "flat"
        z: -1
    }
}
