import QtQuick
import QtQuick.Layouts

// Another club: its card.
PanelDialog {
    childIndex: 20
    titleId: "KVO_Profile_4"
    panelWidth: 720

    ProfileBody { Layout.fillWidth: true }
}
