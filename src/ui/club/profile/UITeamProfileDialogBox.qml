import QtQuick
import QtQuick.Layouts

// Another club: its card and its record.
PanelDialog {
    childIndex: 20
    titleId: "KVO_Profile_4"
    panelWidth: 720

    ScrollView {
        id: scroll
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(body.implicitHeight, 520)

        ProfileBody { id: body; width: scroll.width }
    }
}
