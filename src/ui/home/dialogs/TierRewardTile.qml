import QtQuick

// A reward, drawn small enough for a row of the tables.
Item {
    default property alias reward: holder.data

    width: 132 * 0.56
    height: 176 * 0.56

    Item {
        id: holder

        width: 132
        height: 176
        scale: 0.56
        transformOrigin: Item.TopLeft
    }
}
