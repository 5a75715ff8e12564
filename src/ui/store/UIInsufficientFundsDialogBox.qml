import QtQuick
import QtQuick.Layouts

// A cost that the club cannot pay, and the way to the part of the store that sells what it lacks.
PanelDialog {
    childIndex: 50
    titleId: "KVO_Dialog_1210"
    panelWidth: 560

    Section {
        objectName: "influenceStoreContainer"
        icon: "diamond"; tint: Theme.six
        textId: "KVO_Dialog_1211"
        buttonName: "goToStoreInfluenceButton"
    }
    Section {
        objectName: "moneyStoreContainer"
        icon: "payments"; tint: Theme.good
        textId: "KVO_Dialog_1212"
        buttonName: "goToStoreMoneyButton"
    }
    Section {
        objectName: "energyStoreContainer"
        icon: "bolt"; tint: Theme.gold
        textId: "KVO_Dialog_1213"
        buttonName: "goToStoreEnergyButton"
    }

    component Section: ColumnLayout {
        property alias icon: glyph.name
        property alias tint: glyph.color
        property alias textId: body.textId
        property alias buttonName: go.objectName

        Layout.fillWidth: true
        visible: false
        spacing: Theme.gap

        Icon { id: glyph; Layout.alignment: Qt.AlignHCenter; size: 64 }
        Paragraph { id: body; Layout.fillWidth: true; size: 17; horizontalAlignment: Text.AlignHCenter }
        Button { id: go; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 300; kind: "primary"; icon: "shopping_cart"
                 textId: "KVO_Dialog_1214" }
    }
}
