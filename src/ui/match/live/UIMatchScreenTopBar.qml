import QtQuick

// The score of the side batting with its overs and the chase, the line of commentary, and speed, skips and the way out.
Widget {
    id: bar

    component Badge: Rectangle {
        property alias textId: badgeLabel.textId
        width: badgeLabel.implicitWidth + 16; height: 24; radius: 12
        color: Theme.gold
        Heading { id: badgeLabel; anchors.centerIn: parent; height: 20; size: 14; color: Theme.ink }
    }

    // The score card, top left.
    Item {
        id: scoreCard
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: Math.min(520, bar.width * 0.42)

        Panel { anchors.fill: parent }

        Column {
            anchors { left: parent.left; top: parent.top; leftMargin: 20; topMargin: 8 }
            width: parent.width * 0.52
            spacing: 0

            Heading { objectName: "teamName"; width: parent.width; height: 24; size: 18; color: Theme.quiet }
            Row {
                id: scoreRow
                spacing: 12
                // A side that is all out writes words after its runs, which shrink rather than crowd the chase.
                Figure { objectName: "teamScore"; height: 50; size: 46; width: Math.min(implicitWidth, scoreCard.width * 0.3) }
                Figure { objectName: "oversLabel"; height: 50; size: 24; color: Theme.quiet; verticalAlignment: Text.AlignBottom; bottomPadding: 8 }
                // A free hit's badge stands under the power play's, so that the two leave the chase its room.
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2

                    Badge { objectName: "powerPlay"; height: 22; textId: "KVO_C_Loc_9612" }
                    Badge { objectName: "freehit"; height: 22; textId: "KVO_C_Loc_9812"; color: Theme.sky }
                }
            }
            Slider { objectName: "oversSlider"; width: parent.width; interactable: false; height: 6; color: Theme.gold }
        }

        // The chase takes what the score and its badges leave beside them, and shrinks into it rather than over them.
        Column {
            id: chase
            anchors { right: parent.right; top: parent.top; rightMargin: 20; topMargin: 12 }
            width: Math.max(0, Math.min(parent.width * 0.42, parent.width - 40 - Theme.gap - scoreRow.width))
            spacing: 2

            // A short line, as the first innings' format, shrinks on one line; only a chase's sentence wraps.
            Heading { objectName: "topLineText"; width: parent.width; height: 52; size: 22; color: Theme.gold; horizontalAlignment: Text.AlignRight
                      wrapMode: implicitWidth > width * 1.6 ? Text.WordWrap : Text.NoWrap; fontSizeMode: Text.Fit; minimumPixelSize: 12; elide: Text.ElideNone }
            // The first innings' score stays whole; the club's name before it takes what is left.
            Row {
                anchors.right: parent.right
                spacing: 5
                Label { objectName: "otherTeamName"; height: 20; size: 14; color: Theme.quiet; elide: Text.ElideRight
                        width: Math.max(0, Math.min(implicitWidth, chase.width - otherScore.implicitWidth - parent.spacing)) }
                Label { id: otherScore; objectName: "otherTeamScore"; height: 20; size: 14; color: Theme.quiet }
            }
        }
    }

    // The commentary, between the score and the buttons, on a backing that the crowd cannot show through.
    Panel {
        anchors { left: scoreCard.right; right: buttons.left; top: parent.top; leftMargin: Theme.gap; rightMargin: Theme.gap }
        height: 64
        opacity: 0.92
    }
    UIMatchCommentaryWidget {
        objectName: "commentary"
        anchors { left: scoreCard.right; right: buttons.left; top: parent.top; leftMargin: Theme.gap + 12; rightMargin: Theme.gap + 12 }
        height: 64
    }

    Row {
        id: buttons
        anchors { right: parent.right; top: parent.top }
        spacing: 12

        UISimSpeedControlsWidget {
            objectName: "speedControls"
            width: 80; height: 64
        }
        // Offered by a caller that holds the match until it is pressed.
        Item {
            objectName: "continueStateContainer"
            width: continueButton.width; height: 64
            visible: false
            Button {
                id: continueButton
                objectName: "continueStateButton"
                width: Math.max(140, continueLabel.implicitWidth + 32); height: 64
                kind: "primary"
                Heading { id: continueLabel; objectName: "continueButtonLabel"; anchors.centerIn: parent; height: 28; size: 20; color: continueButton.contentColor }
            }
        }
        Button { objectName: "skipMidMatchButton"; width: 80; height: 64; icon: "skip_next"; tag: "skipToInnings" }
        Button { objectName: "skipButton"; width: 80; height: 64; icon: "last_page"; tag: "skipMatch" }
        Button { objectName: "matchExitButton"; width: 80; height: 64; icon: "close" }
        Button { objectName: "debugButton"; width: 80; height: 64; icon: "bug_report"; visible: false }
    }
}
