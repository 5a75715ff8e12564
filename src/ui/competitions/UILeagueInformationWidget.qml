import QtQuick

// A club's league tier.
Widget {
    implicitWidth: 420
    implicitHeight: 112

    UILeagueData { objectName: "leagueData"; anchors.fill: parent }
}
