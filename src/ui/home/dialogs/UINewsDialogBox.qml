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

    // The article's banner, or the placeholder for one that has none.
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: 160

        Rectangle {
            objectName: "imagePlaceholder"
            anchors.fill: parent
            radius: Theme.controlCorner
            color: Theme.sunken
            Icon { anchors.centerIn: parent; name: "newspaper"; size: 64; color: Theme.quiet }
        }
        Picture { objectName: "image"; anchors.fill: parent; visible: false }
    }

    Paragraph { objectName: "content"; Layout.fillWidth: true; maximumLineCount: 8 }

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Button { objectName: "leftButton"; icon: "chevron_left" }
        Figure { objectName: "newsCountLabel"; size: 20 }
        Button { objectName: "rightButton"; icon: "chevron_right" }
        Item { Layout.fillWidth: true }
        Button { objectName: "showNewsButton"; icon: "newspaper"; textId: "KVO_News_6" }
        Item {
            objectName: "actionButtonContainer"
            implicitWidth: action.implicitWidth
            implicitHeight: action.implicitHeight
            Button { id: action; objectName: "actionButton"; kind: "primary"; icon: "arrow_forward"; text: actionLabel.value
                Label { id: actionLabel; objectName: "actionTexts"; visible: false }
            }
        }
        Item {
            objectName: "collectButtonContainer"
            implicitWidth: collect.implicitWidth
            implicitHeight: collect.implicitHeight
            Button { id: collect; objectName: "collectButton"; kind: "primary"; icon: "redeem"; text: collectLabel.value
                Label { id: collectLabel; objectName: "actionTexts"; visible: false }
            }
        }
    }
}
