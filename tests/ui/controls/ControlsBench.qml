import QtQuick

Widget {
    anchors.fill: parent

    Panel { anchors { fill: parent; margins: Theme.margin } }

    Column {
        objectName: "rows"
        property bool clearCacheOnExit: true
        x: 48; y: 100
        Template { Label { height: 24 } }
    }
    Item { objectName: "scattered"; x: 200; y: 100; width: 100; height: 100; Template { UIPips {} } }

    UIPipsPager { objectName: "pager"; x: 48; y: 240 }
    UIArrowSelectWidget { objectName: "selector"; x: 48; y: 304 }
    UICooldownButton { objectName: "cooldown"; x: 48; y: 368; cooldownSeconds: 3 }
    Figure { objectName: "score"; x: 130; y: 380 }
    Slider { objectName: "slider"; x: 48; y: 440 }
    Motion { objectName: "motion"; durations: ({ Four: 0.5, Six: 0.5 }) }

    Widget {
        objectName: "sorting"
        x: 48; y: 500

        Row {
            spacing: 8
            ToggleGroup { id: sortGroup }
            ToggleSortContainer { objectName: "sortToggle"; property string sortMode: "OVR"; group: sortGroup; textId: "KVO_C_Loc_89" }
            ToggleSortContainer { objectName: "sortToggle"; property string sortMode: "Name"; group: sortGroup; text: "Name" }
        }
    }

    Row {
        x: 48; y: 564; spacing: 8
        UIChangeScreenButton { tag: "toSquad"; screenName: "SquadScreen"; icon: "group" }
        UIInfoPopoutButton { tag: "info"; info: "KVO_C_Loc_3064" }
        UITextLinkOpener { property string tag: "legal"; value: "<link=\"1\">Privacy policy</link>" }
        ActivateForGameState { tag: "inMatch"; gameState: "QuickMatchState" }
        ActivateForGameState { tag: "inFrontend" }
    }
    ActivateGameObjects {
        mode: "OnEnterScreen"; showOnceOnly: true; playerPrefKey: "SquadScreen"
        Item { objectName: "target" }
    }

    Widget {
        objectName: "tabs"
        x: 440; y: 100

        Row {
            Repeater { model: 3; Button { objectName: "tab"; width: 66; height: 48; text: index + 1 } }
        }
        ScrollView {
            objectName: "scroll"
            y: 56; width: 200; height: 200

            Column {
                Repeater { model: 3; Panel { objectName: "section"; width: 190; height: 300 } }
            }
        }
    }

    InfiniteScrollKVO {
        objectName: "endless"
        x: 680; y: 100; width: 200; height: 400
        Figure { height: 100 }
    }

    TextHelpInfo { objectName: "help"; x: 1180; y: 100; opensLeft: true; panelWidth: 300; textId: "KVO_C_Loc_3063" }

    ImageKVO { objectName: "mirrored"; x: 920; y: 300; width: 128; height: 128; sprite: "Icons/Sprite0"; mirrorHorizontally: true; mirrorVertically: true }
    PortraitResizer { x: 1080; y: 300; sprite: "Icons/Sprite1"; referenceHeight: 200; artSize: Qt.size(100, 200) }
    UIPips { id: from; x: 920; y: 480 }
    UIPips { id: to; x: 1040; y: 540 }
    UILineAnchored { startingAnchor: from; targetAnchor: to }
    UISliderImageResizer { x: 920; y: 580; width: 200; first: 0.3; second: 0.7 }
    UIElementKVO { objectName: "fading"; Motion { objectName: "animator"; defaultState: "Intro"; durations: ({ Intro: 1 }) } }
}
