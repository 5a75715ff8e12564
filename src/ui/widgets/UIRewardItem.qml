import QtQuick

// One reward on a tile: a pile of a currency with its amount, a pack, or a card, each on its edition's scenery.
Widget {
    id: reward

    property bool setupCurrencyViaText: false

    implicitWidth: 132
    implicitHeight: 176

    Rectangle {
        anchors.fill: parent
        radius: Theme.controlCorner
        color: Theme.sunken
        border.color: Theme.edge
        clip: true

        Picture {
            objectName: "m_RewardBackground"
            anchors.fill: parent
            preserveAspect: false
            visible: !currency.visible && !currencyText.visible
        }
    }

    Item {
        id: currency

        objectName: "m_CurrencyContainers"
        anchors.fill: parent
        visible: false

        Picture { objectName: "m_RewardIcons"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 } width: 96; height: 96 }
        Figure {
            objectName: "m_RewardTexts"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
            width: parent.width - 16
            horizontalAlignment: Text.AlignHCenter
            size: 28
        }
    }
    Item {
        id: currencyText

        objectName: "m_CurrencyTextContainers"
        anchors.fill: parent
        visible: false

        Figure {
            objectName: "m_RewardTexts"
            anchors.centerIn: parent
            width: parent.width - 16
            horizontalAlignment: Text.AlignHCenter
            size: 26
        }
    }
    Item {
        id: packs

        objectName: "m_PackContainers"
        anchors.fill: parent
        visible: false

        Picture { objectName: "m_PackReward"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } width: 100; height: 140 }
        Caption {
            objectName: "packName"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 + 140 * 0.7 }
            width: 96; height: 20
            horizontalAlignment: Text.AlignHCenter
            size: 13
            color: Theme.text
        }
    }
    Item {
        objectName: "m_PlayerContainers"
        anchors.fill: parent
        visible: false

        UIPlayerData {
            objectName: "m_PlayerReward"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
            width: 104
            showFocus: false
        }
    }
    // The count of packs stands in a corner; a currency's amount is written under its pile.
    Rectangle {
        anchors { right: parent.right; top: parent.top; margins: 4 }
        width: 40; height: 26; radius: 8
        visible: packs.visible
        color: Theme.night
        border.color: Theme.edge

        Figure { objectName: "m_RewardTexts"; anchors.centerIn: parent; size: 18 }
    }
}
