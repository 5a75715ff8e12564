import QtQuick
import QtQuick.Layouts

Widget {
    component Detail: Figure { size: 14; color: Theme.quiet }
    component BarButton: Button { kind: "flat"; implicitHeight: Theme.touch; iconSize: 28 }

    width: parent.width
    height: Theme.barHeight

    Item {
        objectName: "bar"
        anchors.fill: parent

        BarBacking {}

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.gap }
            spacing: 8

            // The club's emblem and name open its profile.
            Item {
                objectName: "profileContainer"
                implicitWidth: profile.implicitWidth
                implicitHeight: Theme.touch
                Layout.maximumWidth: implicitWidth

                Pressable {
                    objectName: "profileButton"
                    anchors.fill: parent

                    RowLayout {
                        id: profile
                        anchors.fill: parent
                        spacing: 8

                        Picture { objectName: "teamEmblem"; implicitWidth: Theme.touch; implicitHeight: Theme.touch }

                        ColumnLayout {
                            spacing: -2
                            Layout.fillHeight: false

                            Heading { objectName: "teamName"; size: 20; Layout.fillWidth: true }
                            Label { objectName: "seasonLabel"; size: 14; color: Theme.quiet; Layout.fillWidth: true }
                        }
                    }
                }
            }

            Pressable {
                objectName: "xpButton"
                implicitWidth: 132
                implicitHeight: Theme.touch

                UIXPWidget { objectName: "xpWidget"; anchors.fill: parent }
            }

            Item { Layout.fillWidth: true }

            RowLayout {
                property bool interactable: true

                objectName: "financeWidgets"
                spacing: 6
                Layout.maximumWidth: implicitWidth

                UICurrencyWidget {
                    id: event

                    // Once tapped, the event's name gives way to the store it opened until the pointer leaves.
                    property bool isTapped: false

                    objectName: "eventStoreWidget"
                    onTapped: isTapped = true
                    onIsHoveredChanged: if (!isHovered) isTapped = false
                    backing: Panel {
                        y: Theme.barHeight - 8
                        width: 4 * height
                        height: 64
                        visible: event.isHovered && !event.isTapped

                        Picture { objectName: "eventBacking"; anchors { fill: parent; margins: 4 } preserveAspect: false; opacity: 0.5 }

                        Column {
                            anchors { left: parent.left; right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }

                            Heading { objectName: "eventName"; width: parent.width; size: 18 }
                            Label { objectName: "tokenName"; width: parent.width; size: 14 }
                        }
                    }

                    Detail { objectName: "remainingTime" }
                }

                UICurrencyWidget {
                    objectName: "seasonEndWidget"

                    Detail { objectName: "seasonIterationText" }
                }

                UICurrencyWidget { objectName: "fansWidget"; isTappable: false }

                UICurrencyWidget {
                    objectName: "financesWidget"
                    isTappable: false

                    Row {
                        spacing: 3
                        Detail { textId: "KVO_Navigation_2" }
                        Detail { objectName: "maxCashLabel" }
                    }
                }

                UICurrencyWidget { objectName: "influenceWidget"; isForSale: true }
                UICurrencyWidget { objectName: "teabreakWidget"; isForSale: true }

                UICurrencyWidget {
                    objectName: "energyWidget"
                    isForSale: true
                    backing: ProgressBar {
                        objectName: "barSlider"
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        anchors { leftMargin: Theme.gap; rightMargin: Theme.gap }
                        height: 3
                        color: Theme.gold
                    }

                    Row {
                        objectName: "rechargeContainer"
                        visible: false

                        Detail { objectName: "rechargeTime" }
                    }
                }
            }

            Row {
                Row {
                    objectName: "optionsContainer"

                    BarButton { objectName: "achievementsButton"; icon: "emoji_events" }
                    BarButton { objectName: "communityButton"; icon: "forum" }
                    BarButton { objectName: "creditsButton"; icon: "info" }
                }

                BarButton { objectName: "debugMenu"; icon: "bug_report" }
                BarButton { objectName: "missionButton"; icon: "assignment" }
                BarButton { objectName: "storeButton"; icon: "shopping_cart" }

                BarButton {
                    objectName: "menuButton"
                    icon: "settings"

                    Icon {
                        objectName: "tutorialArrow"
                        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
                        name: "arrow_upward"; size: 40; color: Theme.gold
                    }
                }
            }

            Row {
                objectName: "confirmContainer"

                BarButton { objectName: "confirmButton"; kind: "primary"; icon: "check"; width: 72 }
            }
        }
    }
}
