import QtQuick

// A card of the database browser's page, drawn at a smaller size.
Widget {
    implicitWidth: 136
    implicitHeight: 190

    UIPlayerData { objectName: "playerData"; transformOrigin: Item.TopLeft; scale: 0.85; allowShowStats: false }
}
