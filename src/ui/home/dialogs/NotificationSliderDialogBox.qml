import QtQuick
import QtQuick.Layouts

// A banner over the right of the top bar that slides in from the right and out again. It covers no part of the screen
// below the bar, which stays usable.
DialogBox {
    id: root

    childIndex: 80
    readonly property real slideIn: Theme.easeOut(motion.at("Intro", 1))
    readonly property real slideOut: motion.at("NotificationSliderOutro", 0)

    component Notice: RowLayout {
        objectName: "notificationContainers"
        property alias titleId: title.textId
        property alias icon: mark.name

        visible: false
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        Icon { id: mark; size: 28; color: Theme.gold }
        Heading { id: title; size: 18; Layout.fillWidth: true }
    }

    Motion {
        id: motion

        objectName: "animator"
        defaultState: "Intro"
        durations: ({ Intro: 0.25, NotificationSliderOutro: 0.2 })
    }

    Panel {
        id: banner

        property string tag: "banner"
        width: Math.min(560, root.width - 2 * Theme.margin)
        height: Theme.barHeight - 8
        y: 4
        x: root.width - Theme.margin - width + (1 - root.slideIn + root.slideOut) * (width + Theme.margin)
        opacity: 1 - root.slideOut

        PointerArea { objectName: "swipeArea"; anchors.fill: parent }

        Notice {
            titleId: "KVO_Home_66"
            icon: "how_to_reg"
            UIPlayerData { objectName: "signPlayerData"; Layout.preferredWidth: 40; Layout.preferredHeight: 56 }
        }
        Notice {
            titleId: "KVO_Home_67"
            icon: "task_alt"
            UIMissionsScreenWidget { objectName: "missionEntry"; compact: true; Layout.preferredWidth: 300; Layout.preferredHeight: banner.height - 8 }
        }
        Notice {
            titleId: "KVO_Home_68"
            icon: "sell"
            UIPlayerData { objectName: "playerOnMarketData"; Layout.preferredWidth: 40; Layout.preferredHeight: 56 }
        }
        Notice {
            titleId: "KVO_Home_69"
            icon: "fact_check"
            UIMatchPreparationItemEntry { objectName: "matchPrepData"; compact: true; Layout.preferredWidth: 320; Layout.preferredHeight: banner.height - 8 }
        }
        Notice {
            titleId: "KVO_Home_70"
            icon: "emoji_events"
            UISeasonEndMissionWidget { objectName: "eosMissionEntry"; compact: true; Layout.preferredWidth: 300; Layout.preferredHeight: banner.height - 8 }
        }
    }
}
