import QtQuick

// The flashes that twinkle over a shining name.
Item {
    objectName: "Shiny Area"

    Repeater {
        model: 3
        Picture { objectName: "Flash"; width: 22; height: 22; color: "transparent" }
    }
}
