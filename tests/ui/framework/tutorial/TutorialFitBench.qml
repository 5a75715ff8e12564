import QtQuick

Item {
    anchors.fill: parent

    Item { objectName: "target"; x: 400; y: 200; width: 100; height: 50; scale: 2 }
    Item { x: 30; y: 40; Item { objectName: "highlight" } }
}
