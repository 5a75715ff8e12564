import QtQuick

// Write one entry inside it, with any spacing within the entry's own height.
Widget {
    id: list

    default property alias entry: template.content

    clip: true
    children: [
        PointerArea { objectName: "pointer"; anchors.fill: parent },
        Column { objectName: "content"; width: list.width },
        Template { id: template; objectName: "entry" }
    ]
}
