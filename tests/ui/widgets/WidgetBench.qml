import QtQuick

// The shared widgets side by side, as a player meets them.
Widget {
    anchors.fill: parent

    Panel { anchors { fill: parent; margins: Theme.margin } }

    Row {
        x: 40; y: 86
        spacing: 14
        Repeater { model: 6; UIPlayerData { objectName: "cards"; width: 120; showsInfo: index === 5 } }
    }
    Column {
        x: 40; y: 264
        spacing: 8
        Repeater { model: 3; UIPlayerDataRow { objectName: "rows"; width: 600 } }
    }
    Row {
        x: 660; y: 264
        spacing: 8
        Repeater { model: 4; UIKitMakerWidget { objectName: "kits"; width: 120; height: 120 } }
    }
    Row {
        x: 660; y: 396
        spacing: 8
        Repeater { model: 5; UIRewardItem { objectName: "rewards"; width: 100; height: 140; setupCurrencyViaText: index === 4 } }
    }
    Column {
        x: 40; y: 516
        spacing: 8
        UITraitEntry { objectName: "trait"; width: 560 }
        Row {
            spacing: 16
            Repeater { model: 3; UIPlayerStatEntry { objectName: "stats"; width: 180 } }
        }
    }
    Row {
        x: 660; y: 548
        spacing: 8
        UIFinancesButton { objectName: "price"; isRewardVideoAllowed: true }
        UIToggleOptions { objectName: "options"; textId: "KVO_C_Loc_7313"; icon: "bolt"; isOn: true }
    }
}
