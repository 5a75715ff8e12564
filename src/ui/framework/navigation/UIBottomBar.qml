import QtQuick
import QtQuick.Layouts

Widget {
    component SectionTab: Tab {
        property string section

        objectName: "navigationToggle"
        tag: "tab" + section
        lineAtTop: true
        // All alike wide, whatever their labels.
        Layout.preferredWidth: 1
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    anchors.fill: parent

    Item {
        objectName: "bar"
        anchors.fill: parent

        Pressable {
            objectName: "fullScreenHitArea"
            anchors.fill: parent
            interactable: proceed.interactable && !blocker.visible
            pressedScale: 1
        }

        Item {
            id: strip

            // What the buttons take at each end. The menu stays in the middle while they leave it room.
            readonly property real leadingEnd: leading.width + Theme.margin + Theme.gap
            readonly property real trailingEnd: trailing.width + Theme.margin + Theme.gap

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Theme.barHeight

            BarBacking { objectName: "buttonBacking" }

            Item {
                objectName: "menuContainer"
                anchors.fill: parent

                BarBacking {}
                ToggleGroup { id: tabs }

                RowLayout {
                    width: Math.min(950, strip.width - strip.leadingEnd - strip.trailingEnd)
                    x: Math.max(strip.leadingEnd, Math.min((strip.width - width) / 2, strip.width - strip.trailingEnd - width))
                    height: parent.height
                    spacing: 0

                    SectionTab { group: tabs; section: "Home"; icon: "home"; textId: "KVO_C_Loc_1879" }
                    SectionTab { group: tabs; section: "Team"; icon: "people"; textId: "KVO_Navigation_4" }
                    SectionTab { group: tabs; section: "Training"; icon: "fitness_center"; textId: "KVO_Navigation_5" }
                    SectionTab { group: tabs; section: "Market"; icon: "swap_horiz"; textId: "KVO_Navigation_6" }
                    SectionTab { group: tabs; section: "Ranking"; icon: "equalizer"; textId: "KVO_Navigation_7" }
                }
            }

            Row {
                id: leading

                anchors { left: parent.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                spacing: 8

                Row {
                    objectName: "backButtonContainer"

                    Button {
                        id: back

                        objectName: "backButton"
                        width: backContent.width + 2 * Theme.gap

                        Row {
                            id: backContent

                            anchors.centerIn: parent
                            spacing: 8

                            Icon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_back"; size: 26; color: back.contentColor }
                            Heading { objectName: "backButtonText"; textId: "KVO_Navigation_3"; size: 22; color: back.contentColor }
                        }
                    }
                }

                Button { objectName: "refreshButton"; icon: "refresh" }
            }

            Row {
                id: trailing

                anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                spacing: 8

                UIFinancesButton { objectName: "buyButton"; anchors.verticalCenter: parent.verticalCenter; visible: false }

                Button {
                    id: proceed

                    objectName: "continueButton"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 220
                    kind: "primary"

                    ProgressBar {
                        objectName: "timerFill"
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8; bottomMargin: 4 }
                        height: 4
                        visible: fillAmount > 0
                        color: Theme.text
                    }

                    RowLayout {
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, proceed.width - Theme.gap)
                        spacing: 8

                        Rectangle { objectName: "liveGameContainer"; implicitWidth: 12; implicitHeight: 12; radius: 6; color: Theme.bad }

                        Icon {
                            id: spinner

                            objectName: "loadingIndicator"
                            name: "autorenew"
                            color: proceed.contentColor
                            RotationAnimation on rotation { running: spinner.visible; from: 0; to: 360; duration: 1000; loops: Animation.Infinite }
                        }

                        Heading { objectName: "continueLabel"; size: 22; color: proceed.contentColor; Layout.fillWidth: true }
                    }
                }
            }

            Blocker { id: blocker; objectName: "inputBlocker"; visible: false }
        }
    }
}
