import QtQuick

Item {
    id: bar

    property real fillAmount
    property color color: Theme.good

    implicitWidth: 200
    implicitHeight: 10

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.sunken }

    Rectangle {
        width: Math.max(height, bar.width * Math.min(bar.fillAmount, 1))
        height: bar.height
        radius: height / 2
        visible: bar.fillAmount > 0
        color: bar.color
    }
}
