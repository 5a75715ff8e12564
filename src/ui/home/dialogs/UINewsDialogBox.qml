import QtQuick
import QtQuick.Layouts

// One article of the news, with the way to the one before and after.
PanelDialog {
    titleName: "header"
    panelWidth: 760
    childIndex: 30

    RowLayout {
        Layout.fillWidth: true
        Caption { objectName: "category"; Layout.fillWidth: true }
        Label { objectName: "date"; color: Theme.quiet }
    }

    Rectangle {
        objectName: "imagePlaceholder"
        radius: Theme.controlCorner
        color: Theme.sunken
        Layout.fillWidth: true
        Layout.preferredHeight: 160
        Icon { anchors.centerIn: parent; name: "newspaper"; size: 64; color: Theme.quiet }
    }

    Paragraph { objectName: "content"; Layout.fillWidth: true; maximumLineCount: 8 }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap
        Button { objectName: "leftButton"; icon: "chevron_left" }
        Figure { objectName: "newsCountLabel"; size: 20 }
        Button { objectName: "rightButton"; icon: "chevron_right" }
    }
}
