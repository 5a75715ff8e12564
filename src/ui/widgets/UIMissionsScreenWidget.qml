import QtQuick
import QtQuick.Layouts

// One mission: its goal and progress, its reward, and what can be done about it now.
Widget {
    id: row

    // A row on the slider leaves out the reward and the buttons.
    property bool compact: false
    // The newcomer mission itself, above its objectives.
    property bool highlighted: false

    implicitWidth: 900
    implicitHeight: compact ? 56 : 104

    Panel {
        anchors.fill: parent
        visible: !row.compact
        border.color: row.highlighted ? Theme.gold : Theme.edge
    }

    RowLayout {
        anchors { fill: parent; leftMargin: row.compact ? 0 : Theme.gap; rightMargin: row.compact ? 0 : Theme.gap }
        spacing: Theme.gap

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            Layout.preferredWidth: 400

            Heading { objectName: "title"; size: row.compact ? 16 : 20; elide: Text.ElideRight; Layout.fillWidth: true }
            Label {
                objectName: "description"
                size: 14
                color: Theme.quiet
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            RowLayout {
                objectName: "barContainers"
                spacing: 10
                Layout.fillWidth: true

                Slider { objectName: "barSlider"; interactable: false; Layout.fillWidth: true }
                Figure { objectName: "barText"; size: 16; Layout.minimumWidth: 56; horizontalAlignment: Text.AlignRight }
            }
        }

        UIRewardItem {
            objectName: "m_Reward"
            visible: !row.compact
            setupCurrencyViaText: true
            Layout.preferredWidth: 132
            Layout.preferredHeight: 88
        }

        Item {
            visible: !row.compact
            Layout.preferredWidth: 170
            Layout.fillHeight: true

            Item {
                objectName: "stateContainers"
                anchors.fill: parent
                Button {
                    objectName: "navButton"
                    anchors.centerIn: parent
                    width: parent.width
                    textId: "KVO_F_Frontend_10001381"
                    icon: "arrow_forward"
                }
            }
            Item {
                objectName: "stateContainers"
                anchors.fill: parent
                visible: false
                Button {
                    objectName: "claimButton"
                    anchors.centerIn: parent
                    width: parent.width
                    kind: "primary"
                    textId: "KVO_Missions_1"
                }
            }
            Row {
                objectName: "stateContainers"
                anchors.centerIn: parent
                spacing: 8
                visible: false
                Icon { name: "check_circle"; size: 26; color: Theme.good; anchors.verticalCenter: parent.verticalCenter }
                Heading { textId: "KVO_Missions_2"; size: 18; color: Theme.good; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }
}
