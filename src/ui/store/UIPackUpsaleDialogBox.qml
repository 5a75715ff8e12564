import QtQuick
import QtQuick.Layouts

// The pack of a bundle event, and every card that it can hold, a page at a time.
PanelDialog {
    childIndex: 35
    titleId: "KVO_Dialog_1215"
    panelWidth: 1040

    property int itemsPerPage: 12

    Group {
        objectName: "canvasGroup"
        Layout.fillWidth: true
        implicitHeight: content.implicitHeight

        RowLayout {
            id: content

            width: parent.width
            spacing: Theme.margin

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 200
                spacing: Theme.gap

                Item {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 180; implicitHeight: 240

                    Picture { objectName: "backing"; anchors.fill: parent; opacity: 0.35 }
                    UIPack { objectName: "packData"; anchors.centerIn: parent; width: 140; height: 196 }
                }
                Heading { objectName: "packLabel"; Layout.fillWidth: true; size: 22; horizontalAlignment: Text.AlignHCenter }
                Button { objectName: "storeButton"; Layout.fillWidth: true; kind: "primary"; icon: "shopping_cart"
                         textId: "KVO_Dialog_1214" }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Grid {
                    objectName: "gridList"
                    Layout.fillWidth: true
                    columns: 6
                    spacing: 10

                    Template { UIPlayerData { width: 112 } }
                }
                RowLayout {
                    objectName: "pageContainer"
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gap

                    Button { objectName: "pageLeft"; Layout.preferredWidth: Theme.touch; kind: "flat"; icon: "chevron_left" }
                    Figure { objectName: "pageLabel"; size: 20 }
                    Button { objectName: "pageRight"; Layout.preferredWidth: Theme.touch; kind: "flat"; icon: "chevron_right" }
                }
            }
        }
    }
}
