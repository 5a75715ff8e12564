import QtQuick

// The tab on top of a list that shows all its players, or only those in action.
Toggle {
    id: toggle
    width: 56; height: 32
    Rectangle {
        anchors { fill: parent; bottomMargin: -8 }
        radius: 8
        color: toggle.isOn ? Qt.alpha(Theme.gold, 0.22) : Theme.panelTop
        border.color: toggle.isOn ? Theme.gold : Theme.edge
    }
    Icon { anchors.centerIn: parent; name: toggle.isOn ? "unfold_less" : "unfold_more"; size: 22; color: toggle.isOn ? Theme.gold : Theme.text }
}
