import QtQuick

// One band of ratings, lit while the range takes it in.
Widget {
    implicitWidth: 150
    implicitHeight: 64

    Button {
        objectName: "button"
        anchors.fill: parent
        kind: "flat"

        Rectangle { objectName: "m_OffState"; anchors.fill: parent; radius: Theme.controlCorner; color: Theme.sunken; border.color: Theme.edge }
        Rectangle { objectName: "m_OnState"; anchors.fill: parent; radius: Theme.controlCorner; color: Qt.alpha(Theme.gold, 0.2)
                    border { color: Theme.gold; width: 2 } visible: false }
        Figure { objectName: "m_ToggleTexts"; anchors.centerIn: parent; size: 22 }
    }
}
