import QtQuick

Widget {
    anchors.fill: parent

    Template {
        objectName: "prefab"

        // A point, with the icon around it.
        Widget {
            Picture { objectName: "image"; anchors.centerIn: parent; width: 72; height: 72 }
        }
    }
}
