import QtQuick
import QtQuick.Layouts

// The prices of a search: a lowest and a highest, either left open.
PanelDialog {
    childIndex: 46
    panelWidth: 640
    titleId: "KVO_Market_30"

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        rowSpacing: 10
        columnSpacing: Theme.gap

        Caption { textId: "KVO_Market_31"; size: 16 }
        Caption { textId: "KVO_Market_32"; size: 16 }
        InputField { objectName: "m_MinPriceField"; digitsOnly: true; characterLimit: 9; placeholderId: "KVO_C_Loc_1837"; Layout.fillWidth: true }
        InputField { objectName: "m_MaxPriceField"; digitsOnly: true; characterLimit: 9; placeholderId: "KVO_C_Loc_1837"; Layout.fillWidth: true }
    }
    Rectangle {
        objectName: "m_InvalidMessage"
        visible: false
        Layout.fillWidth: true
        implicitHeight: 40
        radius: Theme.controlCorner
        color: Qt.alpha(Theme.bad, 0.16)

        Row {
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            spacing: 8
            Icon { name: "error"; size: 20; color: Theme.bad }
            Label { textId: "KVO_Market_33"; size: 15 }
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap
        Button { objectName: "m_ClearButton"; icon: "backspace"; textId: "KVO_Market_28"; Layout.preferredWidth: 200 }
        Button { objectName: "m_SubmitButton"; kind: "primary"; textId: "KVO_Market_29"; Layout.preferredWidth: 260 }
    }
}
