import QtQuick
import QtQuick.Layouts

// The news, newest first, with more to load below, and an article opened over the list.
GameScreen {
    id: screen

    NightSky {}

    Panel {
        anchors.fill: screen.content

        ColumnLayout {
            anchors { fill: parent; margins: Theme.margin }
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gap
                Layout.fillWidth: true

                Icon { name: "newspaper"; size: 30; color: Theme.gold }
                Heading { textId: "KVO_News_1"; size: 30; Layout.fillWidth: true }
                Button { objectName: "facebookButton"; icon: "thumb_up" }
                Button { objectName: "twitterButton"; icon: "alternate_email" }
                Button { objectName: "discordButton"; icon: "forum" }
            }

            ScrollView {
                id: scroll
                Layout.fillWidth: true
                Layout.fillHeight: true

                Column {
                    width: scroll.width - 12
                    spacing: 12

                    Column {
                        objectName: "newsHeaderList"
                        width: parent.width
                        spacing: 12
                        Template { UINewsScreenArticleHeader { width: parent ? parent.width : 0 } }
                    }
                    Button {
                        objectName: "loadMoreButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        textId: "KVO_News_4"
                        icon: "expand_more"
                        visible: false
                    }
                }
            }
        }

        Column {
            objectName: "noNewsContainer"
            anchors.centerIn: parent
            spacing: 10
            visible: false
            Icon { name: "newspaper"; size: 56; color: Theme.quiet; anchors.horizontalCenter: parent.horizontalCenter }
            Label { textId: "KVO_News_5"; size: 18; color: Theme.quiet; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }

    UINewsScreenArticleDetails { objectName: "articleDetails"; anchors.fill: screen.content }
}
