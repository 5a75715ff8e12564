import QtQuick

// Shows what stands in each step group inside it from that step of a tutorial on, and hides it before:
//
//     TutorialActivateObjects { tutorialID: 21; TutorialObjectsStep { stepID: 3; Button { ... } } }
Group {
    readonly property string behaviour: "TutorialActivateObjects"
    property int tutorialID: -1
}
