import QtQuick
import QtQuick.Layouts

// How ready the side is for its next league match, and the tasks that make it readier.
PanelDialog {
    titleId: "KVO_Home_64"
    panelWidth: 720
    childIndex: 30

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Figure { objectName: "m_OverallModifierNums"; size: 44 }
        ColumnLayout {
            spacing: 6
            Layout.fillWidth: true

            Heading { objectName: "m_OverallModifierTexts"; size: 20 }
            Slider { objectName: "m_OverallModifierSlider"; interactable: false; Layout.fillWidth: true }
        }
        Button { objectName: "m_InfoDialogOpenButton"; kind: "flat"; icon: "info_outline" }
    }

    RowLayout {
        spacing: Theme.gap
        Layout.fillWidth: true

        Paragraph { objectName: "m_TeamBoostTexts"; Layout.fillWidth: true }
        Button { objectName: "m_TeamBoostButton"; kind: "good"; icon: "smart_display"; textId: "KVO_Home_65" }
    }

    ScrollView {
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(items.implicitHeight, 320)

        Column {
            id: items

            objectName: "m_ItemList"
            width: parent ? parent.width : 0
            spacing: 10

            Template { UIMatchPreparationItemEntry { width: items.width } }
        }
    }

    Panel {
        objectName: "m_InfoDialogObject"
        visible: false
        Layout.fillWidth: true
        implicitHeight: bonuses.implicitHeight + 2 * Theme.gap

        Column {
            id: bonuses

            objectName: "m_BonusInfoList"
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            spacing: 4

            Template {
                Item {
                    property string requirement
                    property string bonus

                    width: bonuses.width
                    height: 28
                    Label { value: parent.requirement; anchors.left: parent.left; color: Theme.quiet }
                    Figure { value: parent.bonus; anchors.right: parent.right; size: 18 }
                }
            }
        }
        Button { objectName: "m_InfoDialogCloseButton"; kind: "flat"; icon: "close"
                 anchors { right: parent.right; top: parent.top } }
    }
}
