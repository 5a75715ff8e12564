import QtQuick

// The tab on top of a list that shows all its players, or only those in action. It takes presses a touch high.
Toggle {
    id: toggle
    width: 56; height: Theme.touch
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: -8 }
        height: 40
        radius: 8
        color: toggle.isOn ? Qt.alpha(Theme.gold, 0.22) : Theme.panelTop
        border.color: toggle.isOn ? Theme.gold : Theme.edge
    }
    Icon { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 5 }
name: toggle.isOn ? "unfold_less" : "unfold_more"; size: 22; color: toggle.isOn ? Theme.gold : Theme.text }
}
