import QtQuick

// A player found by name, and the button that chooses him.
Widget {
    implicitWidth: 760
    implicitHeight: 76

    UIPlayerListRow {
        objectName: "m_PlayerData"
        anchors { left: parent.left; right: choose.left; rightMargin: Theme.gap; top: parent.top; bottom: parent.bottom }
        overrideOwnershipRequirement: true
    }
    Button {
        id: choose

        objectName: "m_SelectButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 150; height: 52
        kind: "primary"
        textId: "KVO_Market_38"
    }
}
