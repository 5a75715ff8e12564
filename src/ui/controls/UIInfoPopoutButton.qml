import QtQuick

// Shows a short message.
Button {
    readonly property string behaviour: "UIInfoPopoutButton"
    // A text id, or the text itself.
    property string info

    kind: "flat"
    icon: "info_outline"
    implicitHeight: Theme.touch
}
