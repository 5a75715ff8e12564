import QtQuick
import QtQuick.Layouts

PanelDialog {
    id: root

    childIndex: 20
    titleName: "titleText"

    // Under the veil, for a use that dims the screen further.
    Rectangle { objectName: "background"; visible: false; parent: root; anchors.fill: parent; z: -1; color: Theme.night; opacity: presence * 0.6 }

    Item {
        objectName: "iconParentContainer"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 96; implicitHeight: 96

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.raised; border.color: Theme.edge }
        Repeater {
            model: ["delete_forever", "warning", "report", "monetization_on", "swap_horiz", "exit_to_app", "smartphone",
                    "color_lens", "security", "fast_forward", "public"]
            Icon { objectName: "icon"; anchors.centerIn: parent; visible: false; name: modelData; size: 56
                   color: index === 0 || index === 5 ? Theme.bad : Theme.gold }
        }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.margin

        Item { objectName: "kitPreview"; visible: false; implicitWidth: 140; implicitHeight: 140
               Picture { objectName: "kitImage"; anchors.fill: parent } }
        Item { objectName: "badgePreview"; visible: false; implicitWidth: 120; implicitHeight: 140
               Picture { objectName: "badgeImage"; anchors.fill: parent } }
    }

    Item {
        objectName: "contentTextContainer"
        Layout.fillWidth: true
        implicitHeight: content.implicitHeight

        Paragraph { id: content; objectName: "contentText"; width: parent.width; size: 18; horizontalAlignment: Text.AlignHCenter }
    }

    RowLayout {
        objectName: "actionButtons"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        spacing: Theme.gap

        Button {
            id: cancel
            objectName: "closeButton"
            Layout.preferredWidth: 240
            Heading { objectName: "cancelText"; anchors.centerIn: parent; width: parent.width - Theme.gap; size: 22
                      horizontalAlignment: Text.AlignHCenter; color: cancel.contentColor; textId: "KVO_C_Loc_458" }
        }
        Button {
            id: confirm
            objectName: "confirmButton"
            kind: "primary"
            Layout.preferredWidth: 240
            Heading { objectName: "continueText"; anchors.centerIn: parent; width: parent.width - Theme.gap; size: 22
                      horizontalAlignment: Text.AlignHCenter; color: confirm.contentColor; textId: "KVO_C_Loc_200" }
        }
    }
}
