import QtQuick
import QtQuick.Layouts

// A challenge that pays a pack, as a tile: the card in the reward's colours with the rating it reaches, what the
// challenge asks, and its state. The whole tile opens it.
Widget {
    id: tile

    property string entryKind: "grid"

    implicitWidth: 240
    implicitHeight: 344

    Panel { anchors.fill: parent }
    // The reward's colours, faint behind the tile.
    Fill { objectName: "m_BackingGradient"; anchors { fill: parent; margins: 1 } radius: Theme.corner; color: Theme.raised; endColor: Theme.panelBottom; opacity: 0.3 }
    Pressable {
        objectName: "m_OpenChallengeButton"
        anchors.fill: parent
        pressedScale: 0.98

        Rectangle { anchors.fill: parent; radius: Theme.corner; color: Theme.text; opacity: parent.isHovered ? 0.05 : 0 }
    }
    ColumnLayout {
        anchors { fill: parent; margins: 12 }
        spacing: 6

        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 132
            implicitHeight: 176

            Picture { objectName: "m_CardBackingImage"; anchors.fill: parent }
            // The rating that the reward reaches, on a band at the card's foot.
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
                height: 44
                radius: 8
                color: Qt.alpha(Theme.night, 0.72)

                Figure { objectName: "m_PackOVRText"; anchors.centerIn: parent; size: 34 }
            }
        }
        Heading { objectName: "m_ChallengeTitle"; size: 21; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        Paragraph { objectName: "m_ChallengeDescription"; size: 14; color: Theme.quiet; maximumLineCount: 3; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
        Item { Layout.fillHeight: true }
        Row {
            objectName: "m_TimerContainer"
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            Icon { name: "schedule"; size: 18; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "m_StartsInText"; textId: "KVO_TradeSel_14"; size: 14; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "m_EndsInText"; textId: "KVO_Store_100"; size: 14; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            Figure { objectName: "m_TimerText"; size: 16; anchors.verticalCenter: parent.verticalCenter }
        }
        // One of these shows, by the challenge's state.
        Item {
            Layout.fillWidth: true
            implicitHeight: 28

            StateChip { objectName: "m_StateObjects"; anchors.centerIn: parent; width: fittedWidth; icon: "lock"; textId: "KVO_TradeSel_8"; tint: Theme.quiet }
            StateChip { objectName: "m_StateObjects"; anchors.centerIn: parent; width: fittedWidth; icon: "play_arrow"; textId: "KVO_TradeSel_9"; tint: Theme.sky }
            StateChip { objectName: "m_StateObjects"; anchors.centerIn: parent; width: fittedWidth; icon: "hourglass_top"; textId: "KVO_TradeSel_10"; tint: Theme.gold }
            StateChip { objectName: "m_StateObjects"; anchors.centerIn: parent; width: fittedWidth; icon: "check_circle"; textId: "KVO_TradeSel_11"; tint: Theme.good }
        }
    }
    Button {
        objectName: "m_InfoButton"
        anchors { right: parent.right; top: parent.top; margins: 4 }
        width: Theme.touch
        height: Theme.touch
        kind: "flat"
        icon: "info_outline"
    }
    // What the pack's cards are drawn from, over the tile.
    Widget {
        objectName: "m_HelpInfo"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: Theme.touch + 4; margins: 6 }
        z: 2

        Panel {
            objectName: "openPanel"
            width: parent.width
            height: drops.height + 2 * Theme.gap
            visible: false
            color: Theme.raised

            Paragraph { id: drops; objectName: "infoText"; x: Theme.gap; y: Theme.gap; width: parent.width - 2 * Theme.gap; size: 14 }
        }
    }
}
