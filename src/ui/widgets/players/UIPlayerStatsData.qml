import QtQuick
import QtQuick.Layouts

// A club's record as its profile shows it: results with their shares, runs and wickets, streaks, attendance, the
// badges it has earned and a line of career figures.
Widget {
    implicitWidth: 640
    implicitHeight: figures.implicitHeight

    component Figure2: ColumnLayout {
        property alias name: valueLabel.objectName
        property alias captionId: caption.textId

        spacing: 0
        Layout.fillWidth: true

        // A long figure, such as the runs of a season's matches both ways, shrinks and then elides within the room of a
        // caption rather than crowding the figures beside it.
        Figure { id: valueLabel; size: 24; horizontalAlignment: Text.AlignHCenter; Layout.alignment: Qt.AlignHCenter
                 Layout.fillWidth: true; Layout.maximumWidth: 110 }
        // A long caption takes a second line rather than losing its end.
        Caption { id: caption; size: 14; Layout.alignment: Qt.AlignHCenter; Layout.maximumWidth: 140; Layout.fillWidth: true
                  horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight }
    }
    component ResultBar: RowLayout {
        property alias fillName: bar.objectName
        property alias valueName: count.objectName
        property alias captionId: caption.textId
        property alias tint: bar.color

        spacing: 8
        Layout.fillWidth: true

        Caption { id: caption; size: 14; Layout.preferredWidth: 116; elide: Text.ElideRight }
        ProgressBar { id: bar; height: 10; Layout.fillWidth: true }
        Figure { id: count; size: 18; Layout.preferredWidth: 48; horizontalAlignment: Text.AlignRight }
    }
    // A badge not earned takes no room, so the earned ones sit side by side.
    component Badge: Item {
        id: badge
        property string icon
        property string captionId

        objectName: "achievementContainers"
        visible: false
        width: 124; height: 64

        Rectangle { anchors.fill: parent; radius: Theme.controlCorner; color: Qt.alpha(Theme.gold, 0.14); border.color: Theme.gold }
        Icon { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 } name: badge.icon; size: 24; color: Theme.gold }
        Caption { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 } width: parent.width - 8
                  horizontalAlignment: Text.AlignHCenter; size: 14; textId: badge.captionId; elide: Text.ElideRight }
    }

    ColumnLayout {
        id: figures
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 6

                ResultBar { fillName: "winsFill"; valueName: "winLabel"; captionId: "KVO_C_Loc_27034"; tint: Theme.good }
                ResultBar { fillName: "drawsFill"; valueName: "drawLabel"; captionId: "KVO_C_Loc_27035"; tint: Theme.quiet }
                ResultBar { fillName: "lossesFill"; valueName: "lossesLabel"; captionId: "KVO_C_Loc_27036"; tint: Theme.bad }
            }
            Figure2 { name: "winRateLabel"; captionId: "KVO_C_Loc_27037"; Layout.preferredWidth: 110; Layout.fillWidth: false }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Figure2 { name: "matchCountLabel"; captionId: "KVO_C_Loc_27038" }
            Figure2 { name: "goalsScoredLabel"; captionId: "KVO_C_Loc_7070" }
            Figure2 { name: "goalsSufferedLabel"; captionId: "KVO_C_Loc_7074" }
            Figure2 { name: "longestWinStreakLabel"; captionId: "KVO_C_Loc_27039" }
            Figure2 { name: "longestUnbeattenStreakLabel"; captionId: "KVO_C_Loc_27040" }
            Figure2 { name: "averageAttendanceLabel"; captionId: "KVO_C_Loc_27041" }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 6

            Badge { icon: "cake"; captionId: "KVO_C_Loc_27042" }
            Badge { icon: "cake"; captionId: "KVO_C_Loc_27043" }
            Badge { icon: "cake"; captionId: "KVO_C_Loc_27044" }
            Badge { icon: "trending_down"; captionId: "KVO_C_Loc_27045" }
            Badge { icon: "trending_down"; captionId: "KVO_C_Loc_27046" }
            Badge { icon: "sports_cricket"; captionId: "KVO_C_Loc_27047" }
            Badge { icon: "event"; captionId: "KVO_C_Loc_27048" }
            Badge { icon: "event"; captionId: "KVO_C_Loc_27049" }
            Badge { icon: "event"; captionId: "KVO_C_Loc_27050" }
            Badge { icon: "emoji_events"; captionId: "KVO_C_Loc_27051" }
            Badge { icon: "emoji_events"; captionId: "KVO_C_Loc_27052" }
            Badge { icon: "thumb_up"; captionId: "KVO_C_Loc_27053" }
            Badge { icon: "shield"; captionId: "KVO_C_Loc_27054" }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Figure2 { name: "championshipLabel"; captionId: "KVO_C_Loc_27055" }
            Figure2 { name: "openLabel"; captionId: "KVO_C_Loc_27056" }
            Figure2 { name: "winLossLabel"; captionId: "KVO_C_Loc_27057" }
            Figure2 { name: "runForAgainstLabel"; captionId: "KVO_C_Loc_27058" }
            Figure2 { name: "quickmatchPlayedLabel"; captionId: "KVO_C_Loc_27059" }
            Figure2 { name: "quickmatchWinLossLabel"; captionId: "KVO_C_Loc_27060" }
        }
    }
}
