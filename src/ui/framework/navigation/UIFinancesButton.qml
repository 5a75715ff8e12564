import QtQuick

// A price on a button: what it does above, what it costs below, and an advert to watch instead beside it.
Widget {
    property bool skipHasFundsCheck: false
    property bool isRewardVideoAllowed: false
    property bool overrideVideoRewardText: false
    property string animationName: "Paid"

    implicitWidth: row.implicitWidth
    implicitHeight: 64

    Motion { objectName: "onCompleteAnimation"; durations: ({ Paid: 0.25 }) }

    Row {
        id: row

        spacing: Theme.gap / 2

        Item {
            objectName: "m_FinancesButtonContainer"
            width: 200; height: 64

            Pressable {
                id: button

                objectName: "button"
                anchors.fill: parent

                Fill {
                    anchors.fill: parent
                    radius: Theme.controlCorner
                    color: parent.looksEnabled ? Theme.gold : Theme.panelTop
                    endColor: parent.looksEnabled ? Theme.deepGold : Theme.panelTop
                    border.color: Theme.edge
                }
                // A price without a word above it sits in the middle of the button; on an unavailable one the
                // words go pale so that they stay legible on its dark face.
                Column {
                    anchors.centerIn: parent
                    width: parent.width - Theme.gap

                    Heading { objectName: "actionLabel"; width: parent.width; height: 26; size: 18; horizontalAlignment: Text.AlignHCenter; color: button.looksEnabled ? Theme.ink : Theme.quiet; visible: value !== "" }
                    Figure { objectName: "currencyLabel"; width: parent.width; height: 28; size: 22; horizontalAlignment: Text.AlignHCenter; color: button.looksEnabled ? Theme.ink : Theme.quiet }
                }
            }
        }
        Item {
            objectName: "videoRewardContainer"
            width: 150; height: 64
            visible: false

            Button {
                objectName: "videoRewardButton"
                anchors.fill: parent
                kind: "good"
                icon: "smart_display"

                Label { objectName: "videoSkipButtonLabel"; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 } height: 18; size: 14; horizontalAlignment: Text.AlignHCenter; color: Theme.night }
            }
        }
    }
}
