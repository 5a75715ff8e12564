import QtQuick
import QtQuick.Layouts

// The developer's check of the cosmetic data: kits and emblems by quality level, and every base player's card.
GameScreen {
    id: screen

    NightSky {}

    Panel { anchors.fill: screen.content }

    ColumnLayout {
        anchors { fill: screen.content; margins: Theme.gap }
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Heading { textId: "KVO_Dev_12"; size: 30; Layout.preferredWidth: implicitWidth; Layout.maximumWidth: 320; elide: Text.ElideRight }
            ToggleGroup { id: pages }
            Repeater {
                model: ["KVO_Dev_30", "KVO_Dev_31", "KVO_Dev_32"]
                Tab { objectName: "navigationToggles"; tag: "appearancePage" + index; group: pages; textId: modelData
                      isOn: index === 0; Layout.fillWidth: true }
            }
            Button { objectName: "refreshButton"; tag: "appearanceRefresh"; icon: "refresh"; textId: "KVO_Dev_33"; Layout.preferredWidth: 220 }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollView {
                id: kitView
                objectName: "itemContainers"
                anchors.fill: parent

                Column {
                    objectName: "kitLevelGrid"
                    width: kitView.width
                    spacing: 12
                    Template { UIDebugKitLevelEntry { width: kitView.width } }
                }
            }
            ScrollView {
                id: emblemView
                objectName: "itemContainers"
                anchors.fill: parent
                visible: false

                Column {
                    objectName: "emblemLevelGrid"
                    width: emblemView.width
                    spacing: 12
                    Template { UIDebugEmblemLevelEntry { width: emblemView.width } }
                }
            }
            Item {
                objectName: "itemContainers"
                anchors.fill: parent
                visible: false

                RecyclingGrid {
                    objectName: "playerGrid"
                    anchors.fill: parent
                    cellWidth: 172
                    cellHeight: 236
                    UIPlayerData { allowShowStats: false }
                }
            }
        }
    }
}
