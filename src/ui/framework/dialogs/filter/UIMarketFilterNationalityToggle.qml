import QtQuick

// One nation of the quick pick, lit while it is chosen.
Widget {
    implicitWidth: 140
    implicitHeight: 92

    Button {
        objectName: "button"
        anchors.fill: parent
        kind: "flat"

        Rectangle { objectName: "m_OffState"; anchors.fill: parent; radius: Theme.controlCorner; color: Theme.sunken; border.color: Theme.edge }
        Rectangle { objectName: "m_OnState"; anchors.fill: parent; radius: Theme.controlCorner; color: Qt.alpha(Theme.gold, 0.2)
                    border { color: Theme.gold; width: 3 } visible: false }
        Picture { objectName: "flag"; anchors.centerIn: parent; width: 72; height: 54 }
    }
}
