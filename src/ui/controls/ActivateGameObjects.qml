import QtQuick

// As it becomes active or inactive, it shows or hides what is named "target" inside it, and fades each "canvasTarget".
Group {
    readonly property string behaviour: "ActivateGameObjects"
    // OffOnEnable, OffOnDisable, OnWhenPlayerBatting, OnWhenPlayerBowling or OnEnterScreen.
    property string mode: "OffOnEnable"
    // For the last three: once on this device, remembered under a `TutorialPlayerPrefKey`.
    property bool showOnceOnly
    property string playerPrefKey: "Count"
}
