import QtQuick
import QtQuick.Layouts

// The career road from its top tier down to the first, with the player's tier marked, and beside it the kits and
// emblems still to unlock.
GameScreen {
    id: screen

    // Shown as its motion's show plays, and gone as its hide plays; a hide of a pop-up that was not up shows nothing.
    // The motions stand outside the pop-ups, as a hidden element's motion would not run.
    component RecenterMotion: Motion {
        property bool wasShown: false
        readonly property real shown: state === "RecenterPopup" ? Math.min(1, progress)
            : state === "RecenterPopupOutro" && wasShown ? 1 - Math.min(1, progress) : 0

        durations: ({ RecenterPopup: 0.2, RecenterPopupOutro: 0.15 })
        onStateChanged: if (state === "RecenterPopup") wasShown = true
        onProgressChanged: if (state === "RecenterPopupOutro" && progress >= 1) wasShown = false
    }
    component RecenterPopup: Button {
        property RecenterMotion motion

        kind: "primary"
        textId: "KVO_Road_22"
        width: implicitWidth
        opacity: motion ? motion.shown : 0
        visible: opacity > 0
    }

    NightSky {}

    RowLayout {
        anchors.fill: screen.content
        spacing: Theme.gap

        ColumnLayout {
            spacing: Theme.gap
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 3000

            RowLayout {
                Layout.fillWidth: true
                Heading { textId: "KVO_Home_86"; size: 34; Layout.fillWidth: true }
                Button { objectName: "actionButton"; icon: "home"; textId: "KVO_C_Loc_1879" }
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ScrollView {
                    id: view

                    objectName: "roadScroll"
                    anchors.fill: parent

                    Column {
                        id: road

                        objectName: "roadEntries"
                        width: view.width
                        spacing: 8
                        Template { UICareerRoadEntry { width: road.width } }
                    }
                }
                RecenterMotion { id: topMotion; objectName: "popupAnimatorTop" }
                RecenterMotion { id: bottomMotion; objectName: "popupAnimator" }
                RecenterPopup {
                    objectName: "recenterButtonTop"
                    motion: topMotion
                    icon: "arrow_upward"
                    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                }
                RecenterPopup {
                    objectName: "recenterButton"
                    motion: bottomMotion
                    icon: "arrow_downward"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                }
            }
        }

        // The reward pool that the road draws its kits and emblems from.
        Item {
            Layout.fillHeight: true
            Layout.preferredWidth: 1000
            Layout.maximumWidth: 320
            Layout.minimumWidth: 220

            Panel { anchors.fill: parent }

            ColumnLayout {
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gap

                Caption { textId: "KVO_Road_23"; Layout.fillWidth: true; wrapMode: Text.WordWrap }
                Paragraph { objectName: "lockedCosmeticsLabel"; size: 15; Layout.fillWidth: true }
                Paragraph { objectName: "allUnlockedContainer"; textId: "KVO_Road_24"; size: 15; color: Theme.good
                            Layout.fillWidth: true }
                Grid {
                    objectName: "lockedPreviews"
                    columns: 3
                    spacing: 8
                    Layout.alignment: Qt.AlignHCenter
                    Template { Picture { width: 56; height: 60 } }
                }
                Item { Layout.fillHeight: true }
            }
        }
    }
}
