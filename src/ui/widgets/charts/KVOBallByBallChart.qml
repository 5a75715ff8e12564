import QtQuick

// The balls of an innings as a row of bars, grouped by over, that scrolls under a tracker in the middle.
Widget {
    id: chart

    property real valuePaddingTopPerc: 0.1

    // Ordinary balls, wickets, fours and sixes. A wicket bar reads "W" and each bar's runs stand under it, so the
    // colour is never alone. The bar under the tracker takes the tracker's gold.
    Item {
        visible: false
        ChartEventType { objectName: "eventTypes"; typeId: 0; displayName: "Ball"; color: Theme.quiet; hoverColor: Theme.gold }
        ChartEventType { objectName: "eventTypes"; typeId: 1; displayName: "Wicket"; color: Theme.bad; hoverColor: Theme.gold }
        ChartEventType { objectName: "eventTypes"; typeId: 2; displayName: "Four"; color: Theme.four; hoverColor: Theme.gold }
        ChartEventType { objectName: "eventTypes"; typeId: 3; displayName: "Six"; color: Theme.six; hoverColor: Theme.gold }
    }

    // What the bar under the tracker was.
    Item {
        id: details
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        Figure { objectName: "eventHeaderPositionLabel"; width: 60; height: 30; size: 24; color: Theme.gold }
        Figure { objectName: "trackerScoreLabel"; x: 64; width: 90; height: 30; size: 24 }
        Label { objectName: "eventHeaderLabel"; x: 156; width: 40; height: 30; size: 16; color: Theme.quiet }
        Label {
            objectName: "eventTextLabel"
            anchors { left: parent.left; right: parent.right }
            y: 30; height: 24
            size: 15
            color: Theme.quiet
        }
    }

    Item {
        id: area
        objectName: "chartArea"
        anchors { left: parent.left; right: parent.right; top: details.bottom; bottom: parent.bottom; topMargin: 8 }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: grid.labelHeight }
            height: 1
            color: Theme.edge
        }

        ScrollView {
            objectName: "scrollRect"
            anchors.fill: parent
            horizontal: true

            Row {
                id: grid
                objectName: "grid"
                readonly property real labelHeight: 24
                height: area.height
                spacing: 6

                Template {
                    objectName: "entryTemplate"
                    Widget {
                        width: 26; height: grid.height
                        Fill {
                            objectName: "graph"
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: grid.labelHeight }
                            width: 20
                            radius: 4
                        }
                        Figure {
                            objectName: "label"
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                            height: grid.labelHeight
                            horizontalAlignment: Text.AlignHCenter
                            size: 16
                        }
                        Pressable { objectName: "tapArea"; anchors.fill: parent }
                    }
                }
                Template {
                    objectName: "spacerTemplate"
                    Widget {
                        width: 34; height: grid.height
                        Rectangle {
                            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom; bottomMargin: grid.labelHeight }
                            width: 1
                            color: Theme.edge
                        }
                        Label {
                            objectName: "label"
                            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                            height: grid.labelHeight
                            horizontalAlignment: Text.AlignHCenter
                            size: 14
                            color: Theme.quiet
                        }
                    }
                }
            }
        }

        // The tracker: the bar under it is the one told above.
        Group {
            objectName: "handleContainer"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom; bottomMargin: grid.labelHeight }
            width: 2
            Rectangle { anchors.fill: parent; color: Theme.gold }
            Rectangle {
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
                width: 44; height: 22; radius: 11
                color: Theme.gold
                Label {
                    objectName: "handleLabel"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    size: 14
                    color: Theme.ink
                    font.bold: true
                }
            }
        }
    }
}
