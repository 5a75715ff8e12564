import QtQuick

// What a `TutorialActivateObjects` shows from its step on.
Item {
    objectName: "step"

    property int stepID
}
