import QtQuick

// A club named in a legend or on a tab.
Widget {
    implicitWidth: 200
    implicitHeight: 28
    Label { objectName: "teamName"; anchors.fill: parent; size: 15 }
}
