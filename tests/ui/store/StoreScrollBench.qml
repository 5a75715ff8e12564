import QtQuick

// A strip four tiles wide that shows two and a half of them.
ScrollView {
    width: 250; height: 100
    horizontal: true

    Row {
        height: 100
        Rectangle { width: 100; height: 100 }
        Rectangle { property string tag: "middleTile"; width: 100; height: 100 }
        Rectangle { width: 100; height: 100 }
        Rectangle { property string tag: "lastTile"; width: 100; height: 100 }
    }
}
