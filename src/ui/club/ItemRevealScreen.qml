import QtQuick
import QtQuick.Layouts

// One new kit or badge: a wrapped box that opens on a tap, then the item with the ways to wear it at once or to go
// on to the career road.
GameScreen {
    id: screen

    NightSky {}

    // The page of one kind of item: its heading, the box to open and what was inside.
    component RevealPage: Item {
        id: page

        property alias headingId: heading.textId
        property alias buttonName: opener.objectName
        property alias animatorName: motion.objectName
        default property alias item: holder.data
        readonly property real opened: motion.at("OpenPack", motion.state === "OpenPack" ? 1 : 0)

        anchors.fill: screen.content

        Motion { id: motion; durations: ({ OpenPack: 0.8 }) }

        Heading {
            id: heading

            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.margin }
            width: parent.width - 2 * Theme.margin
            size: 36
            horizontalAlignment: Text.AlignHCenter
        }

        Item {
            id: stage

            anchors { horizontalCenter: parent.horizontalCenter; top: heading.bottom; topMargin: Theme.gap; bottom: actions.top; bottomMargin: Theme.gap }
            width: Math.min(parent.width, height)

            // The light that the item comes out of.
            Rectangle {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) * (0.6 + 0.3 * page.opened); height: width
                radius: width / 2
                color: Theme.gold
                opacity: 0.25 * page.opened
            }
            Item {
                id: holder

                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) * 0.7; height: width
                opacity: page.opened
                scale: 0.6 + 0.4 * page.opened
            }
            // The wrapped box: it fades as the item comes out.
            Pressable {
                id: opener

                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) * 0.55; height: width
                visible: page.opened < 1
                opacity: 1 - page.opened

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.corner
                    color: Theme.raised
                    border { color: Theme.gold; width: 3 }
                }
                Icon { anchors.centerIn: parent; anchors.verticalCenterOffset: -20; name: "redeem"; size: parent.width * 0.4; color: Theme.gold }
                Caption {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                    width: parent.width - 24
                    horizontalAlignment: Text.AlignHCenter
                    textId: "KVO_ItemReveal_3"
                    wrapMode: Text.Wrap
                }
            }
        }

        Item { id: actions; anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: Theme.touch + Theme.margin }
    }

    RevealPage {
        objectName: "kitRevealContainer"
        headingId: "KVO_ItemReveal_1"
        buttonName: "kitRevealButton"
        animatorName: "kitRevealAnimator"
        visible: false

        UIKitMakerWidget { objectName: "kitWidget"; anchors.fill: parent }
    }
    RevealPage {
        objectName: "badgeRevealContainer"
        headingId: "KVO_ItemReveal_2"
        buttonName: "badgeRevealButton"
        animatorName: "badgeRevealAnimator"
        visible: false

        UITeamEmblemWidget { objectName: "emblemWidget"; anchors.fill: parent }
    }
    // A playstyle's page, which no item opens yet.
    Item {
        objectName: "playstyleRevealContainer"
        anchors.fill: screen.content
        visible: false

        Pressable { objectName: "playstyleRevealButton"; anchors.fill: parent }
        Motion { objectName: "playstyleRevealAnimator"; durations: ({ OpenPack: 0.8 }) }
        Column {
            objectName: "playstyleContainers"
            anchors.centerIn: parent
            Label { objectName: "playstyleLabel"; size: 28 }
        }
    }

    RowLayout {
        anchors { right: screen.content.right; bottom: screen.content.bottom; rightMargin: Theme.margin }
        spacing: Theme.gap

        Button { objectName: "equipButton"; icon: "checkroom"; textId: "KVO_ItemReveal_4"; Layout.preferredWidth: 240; Layout.preferredHeight: Theme.touch }
        Button { objectName: "completeButton"; kind: "primary"; textId: "KVO_C_Loc_78"; Layout.preferredWidth: 240; Layout.preferredHeight: Theme.touch; visible: false }
    }
}
