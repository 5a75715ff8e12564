import QtQuick

// The front door under the floodlights: the name, and below it either the ways in or the loading bar.
GameScreen {
    id: screen

    NightSky {}

    Column {
        id: brand

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: Theme.gap }
        spacing: Theme.gap

        Heading { value: "Zembrolt"; size: 84; anchors.horizontalCenter: parent.horizontalCenter }
        Rectangle { width: 120; height: 4; radius: 2; color: Theme.gold; anchors.horizontalCenter: parent.horizontalCenter }
    }

    // Logged out: the ways in.
    Column {
        objectName: "modeContainers"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: Theme.margin }
        width: Math.min(screen.width - 2 * Theme.margin, 420)
        spacing: Theme.gap
        visible: false

        Button { objectName: "m_PlayAsGuestButton"; width: parent.width; kind: "primary"; textId: "KVO_C_Loc_7465"; icon: "sports_cricket" }
        Button { objectName: "m_LoginWithGoogleButton"; width: parent.width; textId: "KVO_C_Loc_7466"; icon: "account_circle" }
        Button { objectName: "m_LoginWithAppleButton"; width: parent.width; textId: "KVO_C_Loc_7467"; icon: "account_circle"; visible: false }
        Button { objectName: "m_LoginWithFacebookButton"; width: parent.width; textId: "KVO_C_Loc_7468"; icon: "account_circle"; visible: false }
    }

    // Loading: the bar and its rolling text.
    Column {
        objectName: "modeContainers"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter; topMargin: Theme.margin }
        width: Math.min(screen.width - 2 * Theme.margin, 520)
        spacing: Theme.gap

        Slider { objectName: "loadingSlider"; width: parent.width; interactable: false; color: Theme.gold }
        Label { objectName: "loadingLabel"; width: parent.width; size: 20; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter }
    }

    Paragraph {
        objectName: "legalLabel"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin + 28 }
        width: Math.min(screen.width - 2 * Theme.margin, 720)
        textId: "KVO_C_Loc_7469"
        size: 14
        color: Theme.quiet
        horizontalAlignment: Text.AlignHCenter
    }

    Label {
        objectName: "playfabID"
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        color: Theme.quiet
        size: 14
    }
}
