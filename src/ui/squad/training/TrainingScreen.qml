import QtQuick
import QtQuick.Layouts

// The club's training slots side by side: each starts a session for a chosen player, counts it down with its rush and
// advert, or holds a finished one to claim.
GameScreen {
    id: screen

    NightSky {}

    RowLayout {
        id: header

        anchors { left: screen.content.left; right: screen.content.right; top: screen.content.top }
        height: 64
        spacing: Theme.margin

        Heading { textId: "KVO_Training_1"; size: 34; Layout.maximumWidth: implicitWidth; Layout.fillWidth: true; elide: Text.ElideRight }
        HelpButton { dialogBoxName: "UITrainingScreenHelpDialogBox" }
        Paragraph {
            textId: "KVO_Training_2"
            color: Theme.quiet
            elide: Text.ElideRight
            maximumLineCount: 2
            Layout.fillWidth: true
        }
        // The club, whose ratings rise as its players gain focus.
        Widget {
            property color playerColor: Theme.text

            objectName: "teamData"
            Layout.preferredWidth: 380
            Layout.fillHeight: true

            Panel { anchors.fill: parent }
            UITeamEmblemWidget {
                objectName: "uiTeamEmblemWidget"
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                width: 48; height: 48
            }
            Heading {
                objectName: "teamName"
                anchors { left: parent.left; leftMargin: 68; right: ratings.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                // A long name takes a second line rather than being cut.
                size: 18
                wrapMode: Text.Wrap
                maximumLineCount: 2
                lineHeight: 0.9
                elide: Text.ElideRight
            }
            Row {
                id: ratings

                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                spacing: 6

                Repeater {
                    model: [["teamAverageOVR", "teamAverageOVRGradients"], ["teamBattingOVR", "teamBattingOVRGradients"],
                            ["teamBowlingOVR", "teamBowlingOVRGradients"]]

                    Item {
                        width: 44; height: 40

                        Fill { objectName: modelData[1]; anchors.fill: parent; radius: 8; color: Theme.raised }
                        Figure { objectName: modelData[0]; anchors.centerIn: parent; size: 20; color: Theme.ink }
                    }
                }
            }
        }
    }

    RowLayout {
        anchors { left: screen.content.left; right: screen.content.right; top: header.bottom; topMargin: 12; bottom: screen.content.bottom }
        spacing: Theme.gap

        Repeater {
            model: 3

            UITrainingScreenSlot {
                objectName: "slots"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
            }
        }
    }
}
