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
        objectName: "m_PackContainers"
        anchors.fill: parent
        visible: false

        UIPack {
            objectName: "m_PackReward"
            anchors.centerIn: parent
            width: Math.min(parent.width - 16, (parent.height - 16) / 1.4)
            height: width * 1.4
        }
    }
    Item {
        objectName: "m_PlayerContainers"
        anchors.fill: parent
        visible: false

        UIPlayerData {
            objectName: "m_PlayerReward"
            anchors.centerIn: parent
            width: Math.min(parent.width - 12, (parent.height - 12) / 1.4)
            showFocus: false
        }
    }
}
