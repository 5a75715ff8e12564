import QtQuick

// A tired card in the fitness list: his card, how fit he is, and the tea break or the advert that restores him.
Widget {
    implicitWidth: 1100
    implicitHeight: 76

    UIPlayerListRow {
        objectName: "playerData"
        anchors { left: parent.left; right: fitness.left; rightMargin: Theme.gap; top: parent.top; bottom: parent.bottom }
    }
    UIPlayerFitnessEntry {
        id: fitness

        objectName: "fitnessEntry"
        anchors { right: info.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: 170
    }
    Button {
        id: info

        objectName: "infoButton"
        anchors { right: tea.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: Theme.touch; height: Theme.touch
        kind: "flat"
        icon: "info"
    }
    Button {
        id: tea

        objectName: "useButton"
        anchors { right: advertAmount.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 132; height: 60
        kind: "primary"
        icon: "local_cafe"
    }
    Figure {
        id: advertAmount

        objectName: "advertAmount"
        anchors { right: advert.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: 44
        horizontalAlignment: Text.AlignRight
        size: 22
        color: Theme.good
    }
    UIFinancesButton {
        id: advert

        objectName: "m_AdButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        skipHasFundsCheck: true
    }
}
