import QtQuick
import QtQuick.Layouts

// The cards below their best fitness, by position, each with a tea break and an advert that restore him, and the
// choice of sorting them by fitness or by rating.
GameScreen {
    id: screen

    NightSky {}

    RowLayout {
        id: header

        anchors { left: screen.content.left; right: screen.content.right; top: screen.content.top }
        height: Theme.touch
        spacing: Theme.gap

        Heading { textId: "KVO_Fitness_1"; size: 34; Layout.maximumWidth: implicitWidth; Layout.fillWidth: true; elide: Text.ElideRight }
        HelpButton { dialogBoxName: "UIFitnessScreenHelpDialogBox" }
        Paragraph {
            textId: "KVO_Fitness_2"
            color: Theme.quiet
            elide: Text.ElideRight
            maximumLineCount: 2
            Layout.fillWidth: true
        }
        Label { textId: "KVO_Fitness_3"; color: Theme.quiet }
        ToggleGroup { id: sorts }
        // In the order of the sorts: by rating, then by fitness.
        Chip { objectName: "sortToggles"; group: sorts; textId: "KVO_Fitness_4"; tag: "sortByRating" }
        Chip { objectName: "sortToggles"; group: sorts; textId: "KVO_Fitness_5"; tag: "sortByFitness" }
        UICurrencyWidget { objectName: "teabreakWidget"; isForSale: true }
    }

    // How many of the squad are at each level of fitness.
    Widget {
        id: counts

        objectName: "playersWidget"
        anchors { left: screen.content.left; right: screen.content.right; top: header.bottom; topMargin: 8 }
        height: 28

        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.margin

            Repeater {
                model: [["fitLabel", "KVO_Home_35", Theme.good], ["normalLabel", "KVO_Home_36", Theme.text],
                        ["tiredLabel", "KVO_Home_37", Theme.gold], ["exhaustedLabel", "KVO_Home_38", Theme.bad]]

                Row {
                    spacing: 6
                    Figure { objectName: modelData[0]; size: 20; color: modelData[2]; anchors.verticalCenter: parent.verticalCenter }
                    Label { textId: modelData[1]; size: 14; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 6
            Label { textId: "KVO_Home_39"; size: 14; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            Figure { objectName: "unfitPlayersLabel"; size: 20; color: Theme.bad; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    // Counts a second at a time, and shows nothing.
    Widget { objectName: "fullTimerWidget"; visible: false }

    Panel {
        anchors { left: screen.content.left; right: screen.content.right; top: counts.bottom; topMargin: 8; bottom: screen.content.bottom }

        ScrollView {
            id: view

            anchors { fill: parent; margins: Theme.gap }

            // Room for the four headings and every listed card, one row each.
            UIPlayerPositionGridList {
                property int rows: 0

                objectName: "positionGridList"
                width: view.width
                height: 4 * (Theme.touch + 8 + Theme.gap) + rows * cellHeight + Theme.gap
                entryType: "UIFitnessScreenEntry"
                cellHeight: 84
                showsSorts: false

                UIFitnessScreenEntry {}
            }
        }

        Column {
            objectName: "emptyContainers"
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, 520)
            spacing: 10
            visible: false

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "favorite"; size: 44; color: Theme.good }
            Heading { width: parent.width; textId: "KVO_Fitness_6"; size: 24; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight }
            Paragraph { width: parent.width; textId: "KVO_Fitness_7"; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
