import QtQuick
import QtQuick.Layouts

// What both profiles show: the club's card, or while it loads or when it could not be loaded, a word on that; then
// what is the profile's own; then the club's record of all time.
ColumnLayout {
    default property alias extra: column.data

    spacing: Theme.gap

    UITeamData { objectName: "teamData"; Layout.fillWidth: true }

    Row {
        objectName: "loadingContainer"
        Layout.alignment: Qt.AlignHCenter
        spacing: 10
        Icon { name: "hourglass_top"; size: 24; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
        Label { textId: "KVO_Profile_5"; size: 17; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
    }
    Row {
        objectName: "failedContainer"
        Layout.alignment: Qt.AlignHCenter
        spacing: 10
        Icon { name: "cloud_off"; size: 26; color: Theme.bad; anchors.verticalCenter: parent.verticalCenter }
        Label { textId: "KVO_Profile_6"; size: 17; anchors.verticalCenter: parent.verticalCenter }
    }

    ColumnLayout {
        id: column
        spacing: Theme.gap
        Layout.fillWidth: true
    }

    UIPlayerStatsData { objectName: "allTimeStats"; Layout.fillWidth: true }
}
