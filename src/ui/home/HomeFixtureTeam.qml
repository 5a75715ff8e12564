import QtQuick
import QtQuick.Layouts

// One side of the league card's fixture: the club's badge, its name and its rating.
Widget {
    id: side

    // The badge gives way to the name and the rating when the card is short, and goes when too small to tell.
    property color playerColor: Theme.gold
    property color opponentColor: Theme.text
    // While a match is on, its score stands where the rating would.
    property bool showsRating: true
    readonly property real badge: Math.min(120, height - (showsRating ? 70 : 40))

    implicitWidth: 220
    implicitHeight: 190

    ColumnLayout {
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 6

        UITeamEmblemWidget {
            objectName: "uiTeamEmblemWidget"
            visible: side.badge >= 32
            Layout.preferredWidth: side.badge
            Layout.preferredHeight: side.badge
            Layout.alignment: Qt.AlignHCenter
        }
        Heading {
            objectName: "teamName"
            size: 24
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
        }
        Row {
            visible: side.showsRating
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            Label { textId: "KVO_C_Loc_7460"; color: Theme.quiet; size: 14; anchors.verticalCenter: parent.verticalCenter }
            Fill {
                objectName: "teamAverageOVRGradients"
                width: rating.implicitWidth + 14; height: 24; radius: 6
                Figure { id: rating; objectName: "teamAverageOVR"; anchors.centerIn: parent; size: 16; color: Theme.ink }
            }
        }
    }
}
