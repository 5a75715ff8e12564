import QtQuick
import QtQuick.Layouts

// The store: a tab for each section above one strip of pages, which the tabs and a drag move along.
GameScreen {
    id: screen

    readonly property real pageHeight: pager.height

    component Page: SectionPage {
        default property alias tiles: row.data
        property alias titleId: title.textId

        width: Math.max(view.width, row.implicitWidth)

        Caption { id: title; height: 24 }
        Row {
            id: row

            anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: parent.bottom; topMargin: 8 }
            spacing: Theme.gap
        }
    }
    component SectionTab: Tab {
        property string section

        objectName: "navigationToggles"
        tag: "tab" + section
        group: tabs
        Layout.fillHeight: true
        Layout.preferredWidth: 170
        Layout.minimumWidth: 56
    }
    component TileRow: Row {
        height: parent.height
        spacing: Theme.gap
    }
    component Note: Panel {
        property alias textId: words.textId
        property alias icon: glyph.name

        width: 360
        height: 160

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: 10
            Icon { id: glyph; anchors.horizontalCenter: parent.horizontalCenter; size: 40; color: Theme.quiet }
            Paragraph { id: words; width: parent.width; size: 16; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter }
        }
    }

    ToggleGroup { id: tabs }

    NightSky {}

    RowLayout {
        id: header

        anchors { left: screen.content.left; right: screen.content.right; top: screen.content.top }
        height: Theme.touch
        spacing: 4

        Heading { textId: "KVO_Store_70"; size: 30; Layout.rightMargin: Theme.gap }
        SectionTab { section: "Bundles"; icon: "card_giftcard"; textId: "KVO_Store_71" }
        SectionTab { section: "Inventory"; icon: "inventory_2"; textId: "KVO_Store_72" }
        SectionTab { section: "Packs"; icon: "style"; textId: "KVO_Store_73" }
        SectionTab { section: "Tokens"; icon: "diamond"; textId: "KVO_Store_74" }
        SectionTab { section: "Consumables"; icon: "bolt"; textId: "KVO_Store_75" }
        Item { Layout.fillWidth: true }
        Row {
            spacing: 6
            Icon { name: "schedule"; size: 18; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            Label { textId: "KVO_Store_76"; size: 14; color: Theme.quiet; anchors.verticalCenter: parent.verticalCenter }
            Figure { objectName: "timerLabels"; size: 16; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    SectionPager {
        id: pager

        objectName: "m_NavSectionController"
        anchors { left: screen.content.left; right: screen.content.right; top: header.bottom; bottom: screen.content.bottom; topMargin: 12 }
        horizontal: true

        Row {
            height: pager.height
            spacing: Theme.margin * 2

            Page {
                view: pager
                section: "Bundles"
                titleId: "KVO_Store_71"

                // The free rewards for adverts, beside the bundles.
                Panel {
                    width: 600
                    height: parent.height

                    Row {
                        id: freeTitle

                        anchors { left: parent.left; top: parent.top; margins: Theme.gap }
                        spacing: 6
                        Heading { id: freeHeading; textId: "KVO_Store_77"; size: 22 }
                        Label { textId: "KVO_Store_78"; size: 14; color: Theme.quiet; anchors.baseline: freeHeading.baseline }
                        Figure { objectName: "dailyRewardRefreshTime"; size: 15; anchors.baseline: freeHeading.baseline }
                    }
                    Row {
                        anchors { left: parent.left; right: parent.right; top: freeTitle.bottom; bottom: parent.bottom; margins: Theme.gap }
                        spacing: Theme.gap

                        Column {
                            width: 330
                            spacing: 12
                            UStoreAdPlayerRewardWidget { objectName: "freeRewardsPlayerWidget"; width: parent.width; height: 136 }
                            UIPlayerPackTutorialEntry { objectName: "tutorialPack"; width: parent.width; height: 136 }
                        }
                        UIStoreAdRewardsWidget { objectName: "m_AdWidget"; width: parent.width - 330 - Theme.gap }
                    }
                }
                TileRow {
                    objectName: "storeBundlesContainer"

                    TileRow {
                        id: bundles

                        objectName: "bundlesGrid"
                        Template { UIStoreScreenBundleShopEntry { height: bundles.height } }
                    }
                }
                Note { objectName: "noBundlesContainer"; visible: false; icon: "card_giftcard"; textId: "KVO_Store_79" }
            }

            Page {
                view: pager
                section: "Inventory"
                titleId: "KVO_Store_72"

                UIPlayerPackInventoryWidget { objectName: "m_PackInventory"; height: parent.height }
            }

            Page {
                view: pager
                section: "Packs"
                titleId: "KVO_Store_73"

                TileRow {
                    id: packs

                    objectName: "packGrid"
                    Template { UIPlayerPackShopEntry { height: packs.height } }
                }
                Button {
                    objectName: "viewPackURLButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 200; height: Theme.touch
                    kind: "flat"; icon: "open_in_new"; textId: "KVO_Store_95"
                }
            }

            Page {
                view: pager
                section: "Tokens"
                titleId: "KVO_Store_74"

                Column {
                    height: parent.height
                    spacing: 10

                    Row {
                        objectName: "regularTokenContainers"
                        height: 28
                        spacing: 6
                        Icon { name: "diamond"; size: 20; color: Theme.six }
                        Label { textId: "KVO_Store_96"; size: 15; color: Theme.quiet }
                    }
                    UIStoreTileRibbon {
                        objectName: "saleTokenContainers"
                        visible: false
                        icon: "local_offer"; tint: Theme.bad; textId: "KVO_Store_97"
                        Figure { objectName: "saleTokenTimers"; size: 14; color: Theme.bad }
                    }
                    Row {
                        id: influence

                        objectName: "influenceGrid"
                        spacing: Theme.gap
                        Template { UICurrencyShopEntry {} }
                    }
                }
            }

            Page {
                view: pager
                section: "Consumables"
                titleId: "KVO_Store_75"

                Grid {
                    height: parent.height
                    rows: 2
                    flow: Grid.TopToBottom
                    columnSpacing: Theme.gap
                    rowSpacing: 12

                    Row {
                        spacing: Theme.gap
                        Column {
                            width: 120
                            anchors.verticalCenter: parent.verticalCenter
                            Icon { name: "bolt"; size: 34; color: Theme.gold }
                            Heading { textId: "KVO_Store_98"; width: parent.width; size: 20; wrapMode: Text.Wrap }
                        }
                        Row {
                            objectName: "energyGrid"
                            spacing: Theme.gap
                            Template { UICurrencyShopEntry { height: (screen.pageHeight - 44) / 2 } }
                        }
                    }
                    Row {
                        spacing: Theme.gap
                        Column {
                            width: 120
                            anchors.verticalCenter: parent.verticalCenter
                            Icon { name: "local_cafe"; size: 34; color: Theme.good }
                            Heading { textId: "KVO_Store_99"; width: parent.width; size: 20; wrapMode: Text.Wrap }
                        }
                        Row {
                            objectName: "fitnessGrid"
                            spacing: Theme.gap
                            Template { UICurrencyShopEntry { height: (screen.pageHeight - 44) / 2 } }
                        }
                    }
                }
            }
        }
    }
}
