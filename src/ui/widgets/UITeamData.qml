import QtQuick

// The club card: emblem, name, manager and flag, and the three ratings on their bands. A screen that wants more or
// less of a club places its own layout under the same class.
Widget {
    id: card

    property bool useTeamColor: false
    property bool usernameChangeColor: false
    property color playerColor: Theme.text
    property color opponentColor: Theme.text

    implicitWidth: 460
    implicitHeight: 148

    Panel { anchors.fill: parent }
    Fill {
        objectName: "teamColor"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 1 }
        width: 8
        radius: 4
    }

    UITeamEmblemWidget {
        objectName: "uiTeamEmblemWidget"
        anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        width: 100; height: 100
    }

    Column {
        anchors { left: parent.left; leftMargin: Theme.margin + 100 + Theme.gap; right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: Theme.gap }
        spacing: 4

        Heading { objectName: "teamName"; width: parent.width; size: 26; elide: Text.ElideRight; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 18 }
        Row {
            width: parent.width
            spacing: 8

            Picture { objectName: "flag"; width: 28; height: 21; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "userNameLabel"; width: parent.width - 36; color: Theme.quiet; elide: Text.ElideRight; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            spacing: 8
            topPadding: 6

            Repeater {
                model: [["teamAverageOVR", "teamAverageOVRGradients", "KVO_C_Loc_7460"],
                        ["teamBattingOVR", "teamBattingOVRGradients", "KVO_C_Loc_7020"],
                        ["teamBowlingOVR", "teamBowlingOVRGradients", "KVO_C_Loc_7021"]]

                Item {
                    width: 96; height: 50

                    Fill { objectName: modelData[1]; anchors.fill: parent; radius: Theme.controlCorner; color: Theme.raised }
                    Figure { objectName: modelData[0]; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 1 } height: 30; size: 24; color: Theme.ink }
                    Label { textId: modelData[2]; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 } width: parent.width - 8; height: 18; size: 14; color: Theme.ink; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight }
                }
            }
        }
    }
}
