import QtQuick

// One preparation bonus: the preparedness it needs, and the lift it gives.
Widget {
    implicitWidth: 360
    implicitHeight: 48

    Rectangle { objectName: "m_BonusImage"; width: 6; height: parent.height - 8; radius: 3
                anchors.verticalCenter: parent.verticalCenter }
    Caption { objectName: "m_QualityText"; x: 16; width: 110; anchors.verticalCenter: parent.verticalCenter; size: 15 }
    Slider { objectName: "m_FillSlider"; x: 132; width: parent.width - 132 - 86; interactable: false
             anchors.verticalCenter: parent.verticalCenter }
    Figure { objectName: "m_BonusPercentageText"; anchors { right: parent.right; verticalCenter: parent.verticalCenter }
             width: 76; size: 20; horizontalAlignment: Text.AlignRight; color: Theme.good }
}
