import QtQuick
import QtQuick.Layouts
import Scene

// One of each of the theme's controls.
Widget {
    anchors.fill: parent

    Fill { anchors.fill: parent; color: Theme.night }
    Motion { id: motion; objectName: "animator"; defaultState: "Intro"; durations: ({ Intro: 0.2, Outro: 0.5 }) }
    ToggleGroup { id: tabs }

    // The same art three times, beside the panel: once painted aside, once found painted, once loaded by an image.
    Art { objectName: "markAside"; x: 880; y: 40; width: 64; height: 64; sprite: "iso/jp"; asynchronous: true; visible: false }
    Art { objectName: "markFound"; x: 1000; y: 40; width: 64; height: 64; sprite: "iso/jp"; visible: false }
    Picture { objectName: "markLoaded"; x: 1120; y: 40; width: 64; height: 64; visible: false }
    Art { objectName: "markAlso"; x: 1120; y: 200; width: 64; height: 64; asynchronous: true; visible: false }
    // The same figure twice: once drawn by a line that figures share, once laid out as its own.
    Lettering { objectName: "sharedFigure"; sharesLayouts: true; x: 880; y: 120; width: 72; height: 40; horizontalAlignment: Text.AlignHCenter; size: 30 }
    Lettering { objectName: "ownFigure"; x: 1000; y: 120; width: 72; height: 40; horizontalAlignment: Text.AlignHCenter; size: 30 }
    // Figures that share their layouts given their texts as they are made: shown, hidden, and by the sheet.
    Lettering { objectName: "madeFigure"; sharesLayouts: true; value: "87"; x: 880; y: 280; width: 72; height: 40; horizontalAlignment: Text.AlignHCenter; size: 30 }
    Lettering { objectName: "madeHiddenFigure"; sharesLayouts: true; value: "87"; visible: false; x: 1000; y: 280; width: 72; height: 40; horizontalAlignment: Text.AlignHCenter; size: 30 }
    Lettering { objectName: "sheetFigure"; sharesLayouts: true; textId: "Nine"; x: 1120; y: 280; width: 72; height: 40; horizontalAlignment: Text.AlignHCenter; size: 30 }

    Panel {
        x: Theme.margin; y: Theme.margin; width: 760; height: 672
        opacity: 1 - motion.at("Outro", 0)

        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap

            Caption { objectName: "title"; textId: "Title" }
            Paragraph { objectName: "sentence"; Layout.fillWidth: true }

            RowLayout {
                Button { objectName: "play"; kind: "primary"; text: "Play" }
                Group {
                    objectName: "group"
                    implicitWidth: 160; implicitHeight: 56
                    Button { objectName: "inner"; width: 160; text: "Mannschaftsaufstellung" }
                }
                Button { kind: "danger"; icon: "delete"; text: "Sell" }
                Button { interactable: false; icon: "lock" }
                Button { kind: "flat"; icon: "settings" }
            }

            RowLayout {
                Tab { objectName: "tab"; group: tabs; icon: "home"; text: "Home"; isOn: true }
                Tab { objectName: "tab"; group: tabs; icon: "groups"; text: "Team" }
                Chip { text: "Balanced"; isOn: true }
                Switch { isOn: true }
                CheckBox { text: "Only mine"; isOn: true }
            }

            RowLayout {
                InputField { objectName: "field"; placeholderId: "Name" }
                Dropdown { objectName: "dropdown" }
                Picture { objectName: "flag"; sprite: "iso/in"; Layout.preferredWidth: 64; Layout.preferredHeight: 48 }
                // A card's line and picture, which take their colours from a holder.
                Item {
                    id: inks

                    objectName: "inks"
                    property color textColor: "#ff0000"
                    Layout.preferredWidth: 96; Layout.preferredHeight: 48

                    Lettering { objectName: "figure"; anchors.fill: parent; value: "12"; inks: inks; ink: "textColor"; inkAlpha: 0.5 }
                    // Two names on cards, which keep the lines they lay out.
                    Lettering { objectName: "name"; keepsLayouts: true; width: 96; height: 48; inks: inks; ink: "textColor" }
                    Lettering { objectName: "otherName"; keepsLayouts: true; anchors.fill: parent; inks: inks; ink: "textColor" }
                    Art { objectName: "mark"; anchors.fill: parent; sprite: "iso/in"; visible: false }
                }
            }

            Slider { objectName: "slider"; Layout.preferredWidth: 400 }

            ScrollView {
                objectName: "scroll"
                Layout.fillWidth: true; Layout.fillHeight: true

                Column {
                    width: parent.width
                    Template {
                        objectName: "row"
                        Widget { width: 300; height: 50; Figure { objectName: "title" } }
                    }
                }
            }
        }
    }

    RecyclingGrid {
        objectName: "grid"
        x: 800; y: Theme.margin; width: 456; height: 480
        cellWidth: 152; cellHeight: 120

        Widget { Panel { anchors.fill: parent } Figure { objectName: "title"; anchors.centerIn: parent } }
    }

    PointerArea { objectName: "pointer"; x: 800; y: 520; width: 456; height: 176 }
    Mesh { objectName: "mesh"; x: 1180; y: 600; width: 80; height: 80 }
    Widget { objectName: "nested"; Label { objectName: "title" } Label { objectName: "misspelt" } }
}
