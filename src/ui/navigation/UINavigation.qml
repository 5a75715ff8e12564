import QtQuick

Widget {
    anchors.fill: parent
}
