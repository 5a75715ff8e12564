import QtQuick
import QtQuick.Layouts

// The search for cards: nine criteria in tiles, each reading "any" until it is set and marked while it is, how many
// cards the market holds, and the reset and search buttons.
Widget {
    id: panel

    implicitWidth: 1100
    implicitHeight: 470

    // One criterion: its name over its control, a dot while it is set, and the lock of a search by name.
    component Tile: Rectangle {
        id: tile

        default property alias control: slot.data
        property alias titleId: title.textId
        property string marker
        property bool lockable: true

        radius: Theme.controlCorner
        color: Theme.sunken
        border.color: Theme.edge
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 300
        Layout.preferredHeight: 104

        Caption {
            id: title

            anchors { left: parent.left; right: dot.left; top: parent.top; margins: 12 }
            size: 14
            color: Theme.quiet
        }
        Rectangle {
            id: dot

            objectName: tile.marker
            anchors { right: parent.right; top: parent.top; margins: 14 }
            width: 10; height: 10; radius: 5
            color: Theme.gold
            visible: false
        }
        Item {
            id: slot

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; top: title.bottom; margins: 12; topMargin: 6 }
        }
        // A player searched by name stands for every criterion but the price.
        Rectangle {
            objectName: tile.lockable ? "m_LockedByNameSearchObjects" : ""
            anchors.fill: parent
            radius: Theme.controlCorner
            color: Qt.alpha(Theme.night, 0.72)
            visible: false

            Blocker {}
            Icon { anchors.centerIn: parent; name: "lock"; size: 28; color: Theme.quiet }
        }
    }

    // A criterion chosen in a dialog: its value, and the way to the dialog.
    component Opener: Button {
        property alias valueName: shown.objectName

        anchors.fill: parent
        kind: "secondary"

        Label {
            id: shown

            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 14; rightMargin: 40 }
            size: 18
        }
        Icon { anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter } name: "tune"; size: 22; color: Theme.quiet }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        GridLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            columns: 3
            rowSpacing: 12
            columnSpacing: 12

            Tile {
                titleId: "KVO_Market_3"
                marker: "m_PositionChangedObject"
                Dropdown { objectName: "m_PositionDropDown"; tag: "positionDropdown"; anchors.fill: parent }
            }
            Tile {
                titleId: "KVO_Market_4"
                marker: "m_FieldingZoneChangedObject"
                Dropdown { objectName: "m_FieldingZoneDropDown"; tag: "zoneDropdown"; anchors.fill: parent }
            }
            Tile {
                titleId: "KVO_Market_5"
                marker: "m_BowlTypeChangedObject"
                Dropdown { objectName: "m_BowlTypeDropDown"; tag: "bowlingDropdown"; anchors.fill: parent }
            }
            Tile {
                titleId: "KVO_Market_6"
                marker: "m_TraitRarityChangedObject"
                Dropdown { objectName: "m_TraitRarityDropDown"; tag: "traitDropdown"; anchors.fill: parent }
            }
            Tile {
                titleId: "KVO_Market_7"
                marker: "m_OVRChangedObject"
                Opener { objectName: "m_SelectOVRRangeButton"; valueName: "m_RatingRange" }
            }
            Tile {
                titleId: "KVO_Market_8"
                marker: "m_PriceChangedObject"
                lockable: false
                Opener { objectName: "m_EditPriceButton"; valueName: "m_MinPriceRange" }
            }
            Tile {
                titleId: "KVO_Market_9"
                marker: "m_PackSelectionChangedObject"
                Opener {
                    objectName: "m_PackSelectionButton"
                    valueName: "packSelectionText"

                    // The editions that a search may find, as small card backs along the bottom.
                    Row {
                        anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
                        spacing: -6
                        Repeater {
                            model: 1
                            Rectangle { objectName: "m_NormalPackContainers"; width: 14; height: 20; radius: 3; color: Theme.quiet; border.color: Theme.edge }
                        }
                        Repeater {
                            model: 17
                            Rectangle {
                                required property int index
                                objectName: "m_SpecialPackContainers"
                                width: index === 0 ? 0 : 14; height: 20; radius: 3
                                color: Qt.hsla((index * 0.13) % 1, 0.6, 0.55, 1)
                                border.color: Theme.edge
                                visible: false
                            }
                        }
                    }
                }
            }
            Tile {
                titleId: "KVO_Market_10"
                marker: "m_NameChangedObject"
                lockable: false
                Button {
                    objectName: "m_SearchNameButton"
                    anchors.fill: parent

                    Icon { objectName: "m_NameFieldEmptyPortrait"; anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter } name: "person_search"; size: 28; color: Theme.quiet }
                    UIPortraitWidget { objectName: "m_NameFieldPopulatedPortrait"; mode: "NationalColours"; visible: false
                                       anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter } width: 40; height: 40 }
                    Label { objectName: "m_PlayerFilterNameText"; size: 18
                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 58; rightMargin: 12 } }
                }
            }
            Tile {
                titleId: "KVO_Market_11"
                marker: "m_NationalityChangedObject"
                Opener { objectName: "m_SelectNationalityButton"; valueName: "m_SelectedNationalityText"; anchors.rightMargin: Theme.touch + 8 }
                // The quick pick of one cricketing nation.
                Button { objectName: "m_QuickNationalityButton"; anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                         width: Theme.touch; icon: "flag" }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Icon { name: "storefront"; size: 26; color: Theme.quiet }
            Figure { objectName: "m_AllPlayersText"; size: 26 }
            Label { textId: "KVO_Market_12"; color: Theme.quiet; Layout.fillWidth: true; elide: Text.ElideRight }
            Label { objectName: "m_FoundByNameText"; textId: "KVO_Market_13"; color: Theme.gold; visible: false
                    Layout.maximumWidth: 320; elide: Text.ElideRight }
            Button { objectName: "m_ResetFilterButtons"; icon: "restart_alt"; textId: "KVO_Market_14" }
            Button { objectName: "m_SearchButton"; kind: "primary"; icon: "search"; textId: "KVO_Market_15"; Layout.preferredWidth: 240 }
        }
    }
}
