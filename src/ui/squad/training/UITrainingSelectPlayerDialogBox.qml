import QtQuick
import QtQuick.Layouts

// The players who may train: the eleven, or every free player of one position, a page at a time.
PanelDialog {
    id: dialog

    readonly property real cardWidth: 112

    childIndex: 40
    panelWidth: 1060
    titleId: "KVO_Training_16"

    ToggleGroup { id: filters; objectName: "m_ToggleGroup" }

    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        Chip { objectName: "m_Starting11Toggle"; group: filters; textId: "KVO_Squad_1"; tag: "pick eleven"; Layout.fillWidth: true }
        // In the order of the positions: wicket-keeper, batter, bowler, all-rounder.
        Repeater {
            model: [["KVO_C_Loc_7010", "pick keepers"], ["KVO_C_Loc_7011", "pick batters"], ["KVO_C_Loc_7012", "pick bowlers"],
                    ["KVO_C_Loc_7013", "pick all-rounders"]]

            Chip { objectName: "m_PositionToggles"; group: filters; textId: modelData[0]; tag: modelData[1]; Layout.fillWidth: true }
        }
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.touch

        Label { objectName: "m_StartingHeader"; anchors.verticalCenter: parent.verticalCenter; textId: "KVO_Training_17"; color: Theme.quiet }
        Label { objectName: "m_ReservesHeader"; anchors.verticalCenter: parent.verticalCenter; textId: "KVO_Training_18"; color: Theme.quiet; visible: false }
        Row {
            objectName: "m_PageObject"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 4
            visible: false

            Button { objectName: "m_LeftButton"; width: Theme.touch; height: Theme.touch; kind: "flat"; icon: "chevron_left" }
            Figure { objectName: "m_PageNumberText"; size: 18; width: 64; horizontalAlignment: Text.AlignHCenter; anchors.verticalCenter: parent.verticalCenter }
            Button { objectName: "m_RightButton"; width: Theme.touch; height: Theme.touch; kind: "flat"; icon: "chevron_right" }
        }
    }

    ScrollView {
        id: view

        Layout.fillWidth: true
        implicitHeight: 2 * dialog.cardWidth * 1.4 + Theme.gap + 8

        Flow {
            objectName: "m_PlayerGrid"
            width: view.width
            spacing: Theme.gap

            Template { UISquadCricketerWidget { width: dialog.cardWidth; height: dialog.cardWidth * 1.4 } }
        }
        Paragraph {
            objectName: "m_EmptyContainer"
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            textId: "KVO_Training_19"
            color: Theme.quiet
            horizontalAlignment: Text.AlignHCenter
            visible: false
        }
    }
}
