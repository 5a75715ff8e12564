import QtQuick

// How ready the club is for its next match, in the colour of its level.
Widget {
    implicitWidth: 360
    implicitHeight: 64

    Row {
        anchors { left: parent.left; right: info.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 10

        Column {
            width: parent.width - 80
            spacing: 6

            Caption { objectName: "m_OverallModifierTexts"; width: parent.width; size: 15 }
            Slider { objectName: "m_OverallModifierSlider"; width: parent.width; interactable: false }
        }
        Figure { objectName: "m_OverallModifierNums"; width: 70; size: 24; horizontalAlignment: Text.AlignRight
                 anchors.verticalCenter: parent.verticalCenter }
    }
    Button { id: info; objectName: "m_InfoButton"; anchors { right: parent.right; verticalCenter: parent.verticalCenter }
             width: Theme.touch; kind: "flat"; icon: "info_outline" }
}
