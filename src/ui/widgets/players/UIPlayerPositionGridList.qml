import QtQuick
import QtQuick.Layouts

// The cricketers of a squad by position, one list a position, shown one at a time or stacked. Write the entry of a
// row inside it; `entryType` names its class when it is not `UIPlayerInfoEntry`.
Widget {
    id: lists

    default property Component entry
    property string entryType
    property bool sortAscending: false
    property bool showsSorts: true
    property real cellWidth: width
    property real cellHeight: 84
    property alias emptyTextId: emptyText.textId

    implicitWidth: 640
    implicitHeight: 480

    component PositionList: UIPlayerGridList {
        objectName: "positionGridList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: wantedHeight
        Layout.maximumHeight: wantedHeight
        entry: lists.entry
        showsSorts: lists.showsSorts
        cellWidth: lists.cellWidth
        cellHeight: lists.cellHeight
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        PositionList { titleId: "KVO_C_Loc_27001" }
        PositionList { titleId: "KVO_C_Loc_9716" }
        PositionList { titleId: "KVO_C_Loc_9717" }
        PositionList { titleId: "KVO_C_Loc_27002" }
        Item { Layout.fillHeight: true }
    }
    Panel {
        objectName: "m_EmptyContainers"
        anchors.centerIn: parent
        width: Math.min(parent.width, 460); height: 120
        visible: false

        Icon { id: emptyIcon; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 16 } name: "group_off"; size: 36; color: Theme.quiet }
        Paragraph {
            id: emptyText

            anchors { left: parent.left; right: parent.right; top: emptyIcon.bottom; margins: 12 }
            horizontalAlignment: Text.AlignHCenter
            textId: "KVO_C_Loc_27003"
            color: Theme.quiet
        }
    }
}
