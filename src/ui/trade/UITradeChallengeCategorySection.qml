import QtQuick

// The challenges of one type under its name, in columns as tall as the strip allows. Its template says the kind of
// entry.
Widget {
    id: section

    default property alias entryTemplate: grid.data
    property real entryHeight: 140

    width: Math.max(grid.width, title.implicitWidth)
    height: parent ? parent.height : 480

    Heading { id: title; objectName: "m_ChallengeTypeTitle"; size: 22; height: 30 }
    Grid {
        id: grid

        objectName: "m_Challenges"
        anchors { top: title.bottom; topMargin: 8 }
        flow: Grid.TopToBottom
        rows: Math.max(1, Math.floor((section.height - 38 + spacing) / (section.entryHeight + spacing)))
        spacing: 12
    }
}
