import QtQuick
import QtQuick.Layouts

// One side of the league card's fixture: the club's badge, its name and its rating.
Widget {
    id: side

    property color playerColor: Theme.gold
    property color opponentColor: Theme.text
    // While a match is on, its score stands where the rating would.
    property bool showsRating: true
    // The badge stands above the name while there is room for one that reads; in a short card it moves beside the
    // name and the rating, and goes only when too small to tell.
    readonly property real above: Math.min(120, height - (showsRating ? 70 : 40) - (clubName.implicitWidth > width ? clubName.size * 1.3 : 0))
    readonly property bool beside: above < 48
    readonly property real badge: beside ? Math.min(64, height) : above

    implicitWidth: 220
    implicitHeight: 190

    GridLayout {
        anchors { verticalCenter: parent.verticalCenter; horizontalCenter: parent.horizontalCenter }
        width: side.beside ? Math.min(parent.width, implicitWidth) : parent.width
        columns: side.beside ? 2 : 1
        columnSpacing: 10
        rowSpacing: side.beside ? 2 : 6

        UITeamEmblemWidget {
            objectName: "uiTeamEmblemWidget"
            visible: side.badge >= 32
            Layout.row: 0
            Layout.column: 0
            Layout.rowSpan: side.beside && side.showsRating ? 2 : 1
            Layout.preferredWidth: side.badge
            Layout.preferredHeight: side.badge
            Layout.alignment: Qt.AlignCenter
        }
        // A long club name takes a second line rather than losing its end.
        Heading {
            id: clubName
            objectName: "teamName"
            size: 24
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            horizontalAlignment: side.beside ? Text.AlignLeft : Text.AlignHCenter
            Layout.row: side.beside ? 0 : 1
            Layout.column: side.beside ? 1 : 0
            Layout.fillWidth: true
            Layout.alignment: side.beside && side.showsRating ? Qt.AlignBottom : Qt.AlignVCenter
        }
        Row {
            visible: side.showsRating
            Layout.row: side.beside ? 1 : 2
            Layout.column: side.beside ? 1 : 0
            Layout.alignment: side.beside ? Qt.AlignLeft | Qt.AlignTop : Qt.AlignHCenter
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
