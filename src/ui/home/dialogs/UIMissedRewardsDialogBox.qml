import QtQuick
import QtQuick.Layouts

// The packs that wait unopened, and the way to them.
PanelDialog {
    titleId: "KVO_Home_71"
    panelWidth: 720
    childIndex: 40

    Paragraph { textId: "KVO_Home_72"; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter; Layout.fillWidth: true }

    Flow {
        objectName: "mGridList"
        spacing: Theme.gap
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: 640

        Template { UIRewardItem {} }
    }

    Button {
        objectName: "mConfirmButton"
        kind: "primary"
        textId: "KVO_Home_73"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 280
    }
}
