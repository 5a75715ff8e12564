import QtQuick
import QtQuick.Layouts

// The player's league tier, with its badge, and how a season in it goes.
PanelDialog {
    childIndex: 30
    titleId: "KVO_Dialog_1105"
    panelWidth: 680

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.margin

        UICompetitionsData { objectName: "competitionsData"; showsTierNumber: false; Layout.preferredWidth: 120; Layout.preferredHeight: 120
                             Layout.bottomMargin: Theme.gap }
        UILeagueData { objectName: "leagueData"; Layout.fillWidth: true; Layout.preferredHeight: 112 }
    }
    Paragraph { objectName: "seasonText"; color: Theme.quiet; Layout.fillWidth: true }
    Button {
        objectName: "allTiersButton"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 260
        textId: "KVO_Dialog_1106"
    }
}
