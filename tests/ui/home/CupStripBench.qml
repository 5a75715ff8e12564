import QtQuick
import QtQuick.Layouts

// The competitions screen with two cup cards, so that the strip must move to come to the second.
GameScreen {
    id: screen

    ColumnLayout {
        anchors.fill: screen.content
        spacing: Theme.gap

        Row {
            spacing: 12
            Layout.alignment: Qt.AlignHCenter

            Repeater {
                model: 2

                Button {
                    objectName: "pageToggles"
                    kind: "flat"
                    icon: "emoji_events"
                    implicitHeight: Theme.touch

                    Rectangle { objectName: "toggleSelected"; width: 10; height: 3; visible: false }
                }
            }
        }

        ScrollView {
            id: strip

            objectName: "scrollRect"
            horizontal: true
            Layout.fillWidth: true
            Layout.fillHeight: true

            Row {
                height: strip.height

                UILeagueWidgetBase { objectName: "leagueWidgets"; competition: "Cup"; width: strip.width; height: strip.height }
                UILeagueWidgetBase { objectName: "leagueWidgets"; competition: "Cup"; width: strip.width; height: strip.height }
            }
        }
    }
}
