import QtQuick

Widget {
    TutorialActivateObjects {
        tutorialID: 21

        TutorialObjectsStep { stepID: 3; Rectangle { width: 10; height: 10 } }
        TutorialObjectsStep { stepID: 5; Rectangle { width: 10; height: 10 } }
    }
}
