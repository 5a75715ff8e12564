import QtQuick
import QtQuick.Layouts

// The invitation into the first league season. Its one button joins; there is no way to decline.
PanelDialog {
    childIndex: 40
    titleId: "KVO_Dialog_1101"
    hasCloseButton: false
    panelWidth: 620

    Item {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 132; implicitHeight: 132

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.raised; border.color: Theme.gold; border.width: 2 }
        Picture { objectName: "leagueIcon"; anchors.fill: parent; anchors.margins: 22 }
    }
    Paragraph { objectName: "leagueText"; Layout.fillWidth: true; size: 17; horizontalAlignment: Text.AlignHCenter }
    Paragraph { Layout.fillWidth: true; size: 15; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter
                textId: "KVO_Dialog_1103" }
    Button {
        objectName: "closeButton"
        tag: "joinLeagueButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 320
        kind: "primary"
        icon: "emoji_events"
        textId: "KVO_Dialog_1104"
    }
}
