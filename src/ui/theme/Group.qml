import QtQuick

// Holds elements whose opacity, interactability and blocking of input are set together.
Item {
    property bool interactable: true
    // Names an element for the tutorial and for scripts, where no code binds it.
    property string tag
}
