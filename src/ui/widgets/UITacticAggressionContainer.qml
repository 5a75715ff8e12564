import QtQuick

// A set of tactics at a glance, one mark for each tactic.
Widget {
    property bool showPositioningWidgets: true
    property bool hideBackings: false

    implicitWidth: row.implicitWidth + 16
    implicitHeight: 80

    Rectangle { objectName: "backing"; anchors.fill: parent; radius: Theme.controlCorner; color: Theme.sunken }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Repeater { model: 2; UITacticAggressionWidget { objectName: "aggressionWidget" } }
        Repeater { model: 2; UITacticAggressionWidget { objectName: "positioningWidget" } }
    }
}
