import QtQuick
import QtQuick.Layouts

// A quick pick of one nationality: the ten cricketing nations, or any other from the country picker.
PanelDialog {
    childIndex: 46
    titleId: "KVO_Market_40"
    panelWidth: 820

    GridLayout {
        Layout.fillWidth: true
        columns: 5
        rowSpacing: 10
        columnSpacing: 10

        Repeater {
            model: 10
            UIMarketFilterNationalityToggle { objectName: "m_NationalityToggles"; tag: "nation" + index; Layout.fillWidth: true }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 56

        UIMarketFilterNationalityToggle { objectName: "m_OtherToggle"; tag: "otherNation"; anchors.fill: parent }
        Row {
            anchors.centerIn: parent
            spacing: 8
            Icon { name: "public"; size: 22; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "m_OtherText"; size: 18; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap
        Button { objectName: "m_ClearButton"; icon: "backspace"; textId: "KVO_Market_28"; Layout.preferredWidth: 200 }
        Button { objectName: "m_ConfirmButton"; kind: "primary"; textId: "KVO_Market_29"; Layout.preferredWidth: 260 }
    }
}
