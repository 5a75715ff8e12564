import QtQuick
import QtQuick.Layouts

// The assistant's tasks and suggestions.
PanelDialog {
    titleId: "KVO_Home_74"
    panelWidth: 600
    childIndex: 30

    Column {
        objectName: "suggestionEntriesGrid"
        spacing: 8
        Layout.fillWidth: true
        Template { UIAssistantNotificationEntry { width: 552 } }
    }

    Paragraph { objectName: "emptyState"; textId: "KVO_Home_75"; color: Theme.quiet
                horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }
}
