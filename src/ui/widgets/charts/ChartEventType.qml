import QtQuick

// A kind of ball on the ball-by-ball chart, with its colours.
Item {
    property int typeId
    property string displayName
    property color color: Theme.text
    property color hoverColor: Theme.quiet
    visible: false
}
