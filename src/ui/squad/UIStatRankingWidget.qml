import QtQuick

// A statistic's ranking: its name and what it means, the leader's card with the figure, then the next places.
Widget {
    id: ranking

    implicitWidth: 320
    implicitHeight: 520

    Panel { anchors.fill: parent }
    Heading { objectName: "m_StatNameText"; anchors { left: parent.left; right: help.left; top: parent.top; margins: Theme.gap } size: 24; elide: Text.ElideRight; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16 }
    TextHelpInfo { id: help; objectName: "m_TextHelpInfo"; anchors { right: parent.right; top: parent.top; margins: 8 } opensLeft: true; panelWidth: 280; z: 2 }

    Column {
        id: rows
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 64; margins: Theme.gap }
        spacing: 8

        // The leader.
        Widget {
            objectName: "m_TopRanked"
            width: parent.width
            height: Math.min(ranking.height - 64 - 3 * 72 - 2 * Theme.gap, 240)

            UIPlayerData { objectName: "m_PlayerData"; anchors { left: parent.left; top: parent.top } height: parent.height; width: height / 1.4 }
            Column {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 4
                Rectangle {
                    anchors.right: parent.right
                    width: 44; height: 44; radius: 22; color: Theme.gold
                    Figure { objectName: "m_PositionText"; anchors.centerIn: parent; size: 24; color: Theme.ink }
                }
                Figure { objectName: "m_ScoreText"; anchors.right: parent.right; size: 40; color: Theme.gold }
            }
            Button { objectName: "m_ViewPlayerButton"; anchors { right: parent.right; bottom: parent.bottom } width: Theme.touch; height: Theme.touch; kind: "flat"; icon: "info_outline" }
        }
        Repeater { model: 3; UIPlayerRankingWidget { objectName: "m_PlayerList"; width: rows.width } }
    }
    Paragraph { objectName: "emptyState"; anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap } textId: "KVO_Squad_11"; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter; visible: false }
}
