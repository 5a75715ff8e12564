import QtQuick
import QtQuick.Layouts

// Says that the account is linked to a sign-in.
Fill {
    property alias textId: label.textId

    Layout.alignment: Qt.AlignHCenter
    implicitWidth: 360
    implicitHeight: 56
    radius: Theme.controlCorner
    color: Theme.raised
    endColor: Theme.sunken
    border.color: Theme.good

    Row {
        anchors.centerIn: parent
        spacing: 8

        Icon { name: "check_circle"; size: 26; color: Theme.good }
        Label { id: label; width: Math.min(implicitWidth, 300); size: 18; anchors.verticalCenter: parent.verticalCenter }
    }
}
