import QtQuick
import QtQuick.Layouts

// The developer's browser of the player database, over the screen.
PanelDialog {
    childIndex: 61
    titleId: "KVO_Dev_5"
    panelWidth: 1168

    CardDatabaseScreen { objectName: "browser"; Layout.fillWidth: true; Layout.preferredHeight: 520 }
}
