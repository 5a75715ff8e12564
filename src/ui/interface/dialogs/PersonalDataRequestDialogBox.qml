import QtQuick
import QtQuick.Layouts

PanelDialog {
    childIndex: 45
    titleId: "KVO_Dialog_30"

    Icon { Layout.alignment: Qt.AlignHCenter; name: "email"; size: 56; color: Theme.sky }
    Paragraph { objectName: "exportNotice"; Layout.fillWidth: true; size: 17; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_31" }
    Paragraph { objectName: "deletionNotice"; Layout.fillWidth: true; size: 17; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_32" }
    InputField { objectName: "emailAddressInputField"; Layout.fillWidth: true; characterLimit: 254; placeholderId: "KVO_Dialog_33" }
    // Its room is kept, so that the button stays where it is while the address is typed.
    Item {
        Layout.fillWidth: true
        implicitHeight: 24

        Row {
            objectName: "invalidAddressContainer"
            anchors.centerIn: parent
            spacing: 6
            visible: false

            Icon { name: "error"; size: 20; color: Theme.bad; anchors.verticalCenter: parent.verticalCenter }
            Label { textId: "KVO_Dialog_1216"; size: 14; color: Theme.bad; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    Button { objectName: "confirmButton"; kind: "primary"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 280; icon: "send"; textId: "KVO_Dialog_34" }
}
