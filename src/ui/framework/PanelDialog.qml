import QtQuick
import QtQuick.Layouts

// A dialog that is one panel over a veil. Its children stand in a column under the title.
DialogBox {
    id: dialog

    default property alias body: column.data
    // What stands in the panel's top left corner, across from the close button, as a help page's button.
    property alias leading: leading.data
    property alias titleId: title.textId
    // The name under which code finds the title, when it sets one.
    property alias titleName: title.objectName
    property bool hasCloseButton: true
    property int panelWidth: 640
    readonly property real presence: motion.at("Intro", 1) * (1 - motion.at("GenericPopupOutro", 0))

    children: [
        Motion { id: motion; objectName: "animator"; defaultState: "Intro"; durations: ({ Intro: 0.2, GenericPopupOutro: 0.12 }) },
        Rectangle { anchors.fill: parent; color: Theme.veil; opacity: dialog.presence; Blocker {} },
        Panel {
            anchors.centerIn: parent
            width: dialog.panelWidth
            height: column.implicitHeight + 2 * Theme.margin
            opacity: dialog.presence
            scale: 0.92 + 0.08 * Theme.overshoot(dialog.presence)

            ColumnLayout {
                id: column

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
                spacing: Theme.gap

                Heading {
                    id: title

                    size: 30
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.touch
                    Layout.rightMargin: Theme.touch
                }
            }

            Item {
                id: leading
                anchors { left: parent.left; top: parent.top; margins: Theme.gap }
                width: Theme.touch; height: Theme.touch
            }
            Item {
                anchors { right: parent.right; top: parent.top; margins: Theme.gap }
                width: Theme.touch; height: Theme.touch
                visible: dialog.hasCloseButton

                Button { objectName: "closeButton"; anchors.fill: parent; kind: "flat"; icon: "close" }
            }
        }
    ]
}
