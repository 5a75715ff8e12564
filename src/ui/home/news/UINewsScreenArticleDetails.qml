import QtQuick
import QtQuick.Layouts

// The whole of one article over the list, with its action or its compensation to collect.
Widget {
    id: details

    visible: false

    Blocker { anchors.fill: parent }

    Panel {
        anchors.fill: parent

        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                NewsCategoryMark { size: 26 }
                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true
                    RowLayout {
                        spacing: 10
                        Caption { objectName: "categoryText"; size: 15; Layout.fillWidth: true }
                        Label { objectName: "dateText"; size: 14; color: Theme.quiet }
                    }
                    Heading { objectName: "headerText"; size: 28; Layout.fillWidth: true }
                }
                Button { objectName: "closeButton"; icon: "close"; kind: "flat" }
            }

            RowLayout {
                spacing: Theme.margin
                Layout.fillWidth: true
                Layout.fillHeight: true

                Rectangle {
                    objectName: "articleContainers"
                    radius: Theme.controlCorner
                    color: Theme.sunken
                    clip: true
                    Layout.preferredWidth: 320
                    Layout.fillHeight: true
                    Layout.maximumHeight: 240
                    Layout.alignment: Qt.AlignTop
                    Item {
                        objectName: "mainNewsPlaceholder"
                        anchors.fill: parent
                        Icon { anchors.centerIn: parent; name: "newspaper"; size: 72; color: Theme.quiet }
                    }
                    Picture { objectName: "mainNewsImage"; anchors.fill: parent }
                }
                Item { objectName: "articleContainers"; visible: false; Layout.preferredWidth: 0 }

                ScrollView {
                    id: body
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Paragraph { objectName: "bodyText"; width: body.width - 12; size: 16 }
                }
            }

            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                Row {
                    objectName: "timerContainer"
                    spacing: 6
                    Icon { name: "schedule"; size: 20; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
                    Label { textId: "KVO_News_3"; size: 15; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
                    Figure { objectName: "timerText"; size: 18; anchors.verticalCenter: parent.verticalCenter }
                }
                Item { Layout.fillWidth: true }
                Item {
                    objectName: "actionButtonContainer"
                    implicitWidth: action.implicitWidth
                    implicitHeight: action.implicitHeight
                    Button { id: action; objectName: "actionButton"; kind: "primary"; icon: "arrow_forward"; text: actionLabel.value
                        Label { id: actionLabel; objectName: "actionTexts"; visible: false }
                    }
                }
                Item {
                    objectName: "collectButtonContainer"
                    implicitWidth: collect.implicitWidth
                    implicitHeight: collect.implicitHeight
                    Button { id: collect; objectName: "collectButton"; kind: "primary"; icon: "redeem"; text: collectLabel.value
                        Label { id: collectLabel; objectName: "actionTexts"; visible: false }
                    }
                }
            }
        }
    }
}
