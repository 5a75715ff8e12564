import QtQuick

// A bundle of the store: its name and packs on the edition's scenery, what it holds, its marks and its price.
Widget {
    id: tile

    implicitWidth: 290
    implicitHeight: 490

    Panel { anchors.fill: parent }
    Picture {
        objectName: "variantBackings"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 1 }
        height: 190
        preserveAspect: false
        opacity: 0.45
    }

    Column {
        id: contents

        anchors { fill: parent; margins: Theme.gap }
        spacing: 8

        Heading { id: header; objectName: "headerLabel"; width: parent.width; size: 22; elide: Text.ElideRight }

        Flow {
            id: ribbons

            width: parent.width
            spacing: 6

            UIStoreTileRibbon { objectName: "newContainer"; textId: "KVO_Store_80"; tint: Theme.good; visible: false }
            UIStoreTileRibbon {
                objectName: "timeLimitedContainers"; icon: "schedule"; visible: false
                Figure { objectName: "timeLimitedLabels"; size: 14; color: Theme.gold }
            }
            UIStoreTileRibbon {
                objectName: "extraValueContainers"; tint: Theme.sky; visible: false
                Figure { objectName: "extraValueLabels"; size: 14; color: Theme.sky }
            }
            UIStoreTileRibbon { objectName: "bestValueContainers"; textId: "KVO_Store_81"; visible: false }
            UIStoreTileRibbon { objectName: "mostPopularContainers"; textId: "KVO_Store_82"; visible: false }
            UIStoreTileRibbon {
                objectName: "saleContainers"; icon: "local_offer"; tint: Theme.bad; visible: false
                Figure { objectName: "saleTimeLabels"; size: 14; color: Theme.bad }
            }
            UIStoreTileRibbon {
                objectName: "discountContainers"; tint: Theme.bad; visible: false
                Figure { objectName: "discountLabels"; size: 14; color: Theme.bad }
            }
        }

        // The packs give up some of their height when what the bundle holds would otherwise run under the price.
        Row {
            id: packs

            readonly property real room: footer.y - Theme.gap / 2 - contents.y - header.height - ribbons.height
                                         - description.height - holds.height - 4 * contents.spacing
            anchors.horizontalCenter: parent.horizontalCenter
            height: Math.max(64, Math.min(104, room))
            spacing: -20

            UIPack { objectName: "m_Packs"; width: packs.height * 74 / 104; height: packs.height; visible: false }
            UIPack { objectName: "m_Packs"; width: packs.height * 74 / 104; height: packs.height; visible: false }
            UIPack { objectName: "m_Packs"; width: packs.height * 74 / 104; height: packs.height; visible: false }
        }

        // A tile keeps its width in every window, so the description takes the lines it needs.
        Paragraph { id: description; objectName: "descriptionLabel"; width: parent.width; size: 14; color: Theme.quiet; maximumLineCount: 3; elide: Text.ElideRight }
        UIStoreBundleEntry { id: holds; objectName: "storeBundleEntry"; width: parent.width }
    }

    Column {
        id: footer

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        spacing: 6

        Row {
            objectName: "squadFullContainers"
            visible: false
            spacing: 6
            Icon { name: "warning"; size: 18; color: Theme.bad }
            Label { textId: "KVO_Store_83"; size: 14; color: Theme.bad }
        }
        Item {
            width: parent.width; height: 64

            Item {
                objectName: "containersToTurnOffWhenOwned"
                anchors.fill: parent
                UIFinancesButton { objectName: "financesButton"; anchors.horizontalCenter: parent.horizontalCenter }
            }
            Rectangle {
                objectName: "ownedContainer"
                visible: false
                anchors.fill: parent
                radius: Theme.controlCorner
                color: Qt.alpha(Theme.good, 0.15)
                border.color: Theme.good

                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    Icon { name: "check_circle"; size: 24; color: Theme.good }
                    Heading { textId: "KVO_Store_84"; size: 20; color: Theme.good }
                }
            }
        }
    }
}
