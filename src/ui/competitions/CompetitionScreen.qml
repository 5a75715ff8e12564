import QtQuick
import QtQuick.Layouts

// The competitions: a row of page marks over a strip of cards, one card a page.
GameScreen {
    id: screen

    NightSky {}

    ColumnLayout {
        anchors.fill: screen.content
        spacing: Theme.gap

        Row {
            spacing: 12
            Layout.alignment: Qt.AlignHCenter

            Repeater {
                model: 1

                Button {
                    objectName: "pageToggles"
                    kind: "flat"
                    icon: "emoji_events"
                    implicitHeight: Theme.touch

                    Rectangle { objectName: "toggleSelected"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                                height: 3; radius: 1.5; color: Theme.gold; visible: false }
                    Rectangle { objectName: "togglePlayNow"; anchors { right: parent.right; top: parent.top }
                                width: 10; height: 10; radius: 5; color: Theme.good; visible: false }
                    Rectangle { objectName: "toggleClaimNow"; anchors { left: parent.left; top: parent.top }
                                width: 10; height: 10; radius: 5; color: Theme.gold; visible: false }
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
            }
        }
    }
}
