import QtQuick
import QtQuick.Layouts

// One article in the news list: a main article as a card with its picture, a further one as a row.
Widget {
    id: entry

    implicitWidth: 900
    implicitHeight: main.visible ? 168 : 84

    component Texts: ColumnLayout {
        property int titleSize: 22
        spacing: 2
        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Caption { objectName: "categoryTexts"; size: 15; Layout.fillWidth: true; Layout.minimumWidth: 60 }
            Icon { name: "schedule"; size: 16; color: Theme.quiet; visible: timer.visible }
            Label { id: timer; objectName: "timerText"; size: 14; color: Theme.quiet }
        }
        Heading { objectName: "headerTexts"; size: titleSize; Layout.fillWidth: true }
        Label { objectName: "dateTexts"; size: 14; color: Theme.quiet; Layout.fillWidth: true }
    }

    Panel { anchors.fill: parent; border.color: isNew.visible ? Theme.gold : Theme.edge }

    Item {
        id: main
        objectName: "articleContainers"
        anchors { fill: parent; margins: Theme.gap }

        Rectangle {
            id: frame
            width: 240
            height: parent.height
            radius: Theme.controlCorner
            color: Theme.sunken
            clip: true
            Item {
                objectName: "mainNewsPlaceholder"
                anchors.fill: parent
                Icon { anchors.centerIn: parent; name: "newspaper"; size: 56; color: Theme.quiet }
            }
            Picture { objectName: "mainNewsImage"; anchors.fill: parent; visible: false }
        }
        Texts {
            anchors { left: frame.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: parent.verticalCenter }
            titleSize: 26
        }
    }
    Item {
        objectName: "articleContainers"
        anchors { fill: parent; margins: 12 }
        visible: false

        NewsCategoryMark { id: markBox; anchors.verticalCenter: parent.verticalCenter; size: 28 }
        Texts {
            anchors { left: markBox.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: parent.verticalCenter }
        }
    }

    Rectangle {
        id: isNew
        objectName: "isNewContainer"
        anchors { right: parent.right; top: parent.top; margins: -6 }
        width: newText.implicitWidth + 20
        height: 26
        radius: 13
        color: Theme.gold
        visible: false
        Heading { id: newText; anchors.centerIn: parent; textId: "KVO_News_2"; size: 14; color: Theme.ink }
    }

    Pressable { objectName: "selectButtons"; anchors.fill: parent }
}
