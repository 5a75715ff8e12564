import QtQuick

// A pack of the store on its edition's scenery, with its name, its marks and its price.
Widget {
    implicitWidth: 250
    implicitHeight: 420

    Panel { anchors.fill: parent }
    Picture {
        objectName: "variantBackings"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 1 }
        height: 250
        preserveAspect: false
        opacity: 0.45
    }

    Column {
        anchors { fill: parent; margins: Theme.gap }
        spacing: 8

        Heading { objectName: "headerLabel"; width: parent.width; size: 22; elide: Text.ElideRight; horizontalAlignment: Text.AlignHCenter }
        Flow {
            width: parent.width
            height: 28
            spacing: 6
            UIStoreTileRibbon {
                objectName: "timeLimitedContainers"; icon: "schedule"; visible: false
                Figure { objectName: "timeLimitedLabels"; size: 14; color: Theme.gold }
            }
            UIStoreTileRibbon {
                objectName: "saleContainers"; icon: "local_offer"; tint: Theme.bad; visible: false
                Figure { objectName: "saleTimeLabels"; size: 14; color: Theme.bad }
            }
            UIStoreTileRibbon {
                objectName: "discountContainers"; tint: Theme.bad; visible: false
                Figure { objectName: "discountLabels"; size: 14; color: Theme.bad }
            }
        }
        UIPack { objectName: "packData"; anchors.horizontalCenter: parent.horizontalCenter; width: 140; height: 196 }
        Paragraph { objectName: "descriptionLabel"; width: parent.width; height: 40; size: 14; color: Theme.quiet; maximumLineCount: 2; elide: Text.ElideRight; horizontalAlignment: Text.AlignHCenter }
    }

    Column {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        spacing: 6

        Row {
            objectName: "squadFullContainers"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Icon { name: "warning"; size: 18; color: Theme.bad }
            Label { textId: "KVO_Store_83"; size: 14; color: Theme.bad }
        }
        UIFinancesButton { objectName: "financesButton"; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
