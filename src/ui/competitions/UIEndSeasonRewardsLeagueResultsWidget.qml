import QtQuick
import QtQuick.Layouts

// The season's result, with its place, wins, losses and net run rate, the play-offs' outcome and the prizes.
Widget {
    id: widget

    implicitWidth: 880
    implicitHeight: 520

    component Count: ColumnLayout {
        property alias name: number.objectName
        property alias textId: caption.textId

        spacing: 2
        Layout.fillWidth: true
        Figure { id: number; size: 40; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        Label { id: caption; size: 14; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Panel {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredWidth: 1

            ColumnLayout {
                anchors { fill: parent; margins: Theme.margin }
                spacing: Theme.gap

                Caption { textId: "KVO_Competitions_16"; Layout.fillWidth: true }
                Figure { objectName: "positionLabel"; size: 72; color: Theme.gold; Layout.alignment: Qt.AlignHCenter }
                RowLayout {
                    Layout.fillWidth: true
                    Count { name: "winLabel"; textId: "KVO_Competitions_23" }
                    Count { name: "lossLabel"; textId: "KVO_Competitions_24" }
                    Count { name: "rrLabel"; textId: "KVO_Competitions_25" }
                }
                // One line for each play-off state: none, the open championship, the title.
                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 64

                    Label { objectName: "playoffStates"; anchors.fill: parent; textId: "KVO_Competitions_10"
                            color: Theme.quiet; wrapMode: Text.WordWrap; visible: false }
                    Repeater {
                        model: [[Theme.sky, "KVO_Competitions_17"], [Theme.gold, "KVO_Competitions_18"]]

                        RowLayout {
                            objectName: "playoffStates"
                            anchors.fill: parent
                            visible: false
                            spacing: 10

                            Icon { name: "emoji_events"; size: 32; color: modelData[0] }
                            ColumnLayout {
                                spacing: 0
                                Layout.fillWidth: true
                                Caption { textId: modelData[1]; size: 15; Layout.fillWidth: true }
                                Heading { objectName: "playoffProgressText"; size: 22; Layout.fillWidth: true }
                            }
                        }
                    }
                }
                Item { Layout.fillHeight: true }
            }
        }

        Panel {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredWidth: 1

            ColumnLayout {
                anchors { fill: parent; margins: Theme.margin }
                spacing: Theme.gap

                Item {
                    Layout.fillWidth: true
                    implicitHeight: 24
                    Caption { objectName: "stateCaptions"; anchors.fill: parent; textId: "KVO_Competitions_19" }
                    Caption { objectName: "stateCaptions"; anchors.fill: parent; textId: "KVO_Competitions_20"; visible: false }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Column {
                        objectName: "rewardsGrid"
                        width: parent.width
                        spacing: 8

                        Template { UICompetitionsRewardsEntry { width: parent ? parent.width : 260 } }
                    }
                    Label {
                        objectName: "noRewardsContainer"
                        anchors.centerIn: parent
                        width: parent.width
                        textId: "KVO_Competitions_21"
                        color: Theme.quiet
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        visible: false
                    }
                }
                Button {
                    objectName: "continueButton"
                    kind: "primary"
                    icon: "arrow_forward"
                    textId: "KVO_C_Loc_78"
                    Layout.alignment: Qt.AlignRight
                }
            }
        }
    }
}
