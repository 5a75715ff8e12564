import QtQuick

// A pack on its edition's scenery: its picture with the name on its band, how many of it, how many cards it holds
// and the rating that its best card reaches at least.
Widget {
    id: pack

    readonly property int tagSize: Math.max(14, Math.round(height * 0.045))
    // The name on its band is printed on the art and grows and shrinks with it.
    readonly property bool drawnToScale: true

    implicitWidth: 120
    implicitHeight: 168

    Picture { id: art; objectName: "packSprite"; anchors.fill: parent }
    // The art's band for the name runs from 70% to 87% of its height, and from 5% to 95% of its width. A name too long
    // for one line breaks between its words onto a second, over the band and just below it, and shrinks until it fits.
    Heading {
        objectName: "packName"
        x: parent.width * 0.07; y: parent.height * 0.69
        width: parent.width * 0.86; height: parent.height * 0.21
        horizontalAlignment: Text.AlignHCenter
        size: Math.max(11, Math.round(parent.height * 0.085))
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        lineHeight: 0.9
        minimumPixelSize: 7
    }
    Rectangle {
        anchors { right: parent.right; top: parent.top; margins: -4 }
        width: amount.implicitWidth + 14; height: 26; radius: 8
        visible: amount.value !== ""
        color: Theme.night
        border.color: Theme.edge

        Figure { id: amount; objectName: "packAmount"; anchors.centerIn: parent; size: 18 }
    }
    // Along the top of the pack, whose sides are 5% in from the art's, over its crimp and clear of the crest, as
    // the amount sits on the other corner; growing with a big pack. A pack as small as a reward's has no room for them.
    Row {
        readonly property real artWidth: art.paintedWidth > 0 ? art.paintedWidth : pack.width
        readonly property real artHeight: art.paintedHeight > 0 ? art.paintedHeight : pack.height

        x: (pack.width - artWidth) / 2 + artWidth * 0.05 - 4
        y: (pack.height - artHeight) / 2 - 4
        visible: pack.width >= 120
        spacing: 4

        Tag {
            icon: "style"
            Figure { objectName: "amountOfPlayer"; size: pack.tagSize }
        }
        Tag {
            icon: "trending_up"
            Figure { objectName: "guaranteeOVR"; size: pack.tagSize }
        }
    }
    Rectangle {
        objectName: "m_UnsellableContainers"
        anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
        width: 24; height: 24; radius: 12
        visible: false
        color: Theme.raised
        border.color: Theme.edge

        Icon { anchors.centerIn: parent; name: "lock"; size: 15 }
    }

    component Tag: Rectangle {
        property alias icon: glyph.name
        default property alias content: line.data

        width: line.implicitWidth + 10; height: pack.tagSize + 8; radius: 6
        color: Qt.alpha(Theme.night, 0.85)
        border.color: Theme.edge

        Row {
            id: line

            anchors.centerIn: parent
            spacing: 2
            Icon { id: glyph; size: pack.tagSize; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
