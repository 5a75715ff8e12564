import QtQuick
import QtQuick.Layouts

PanelDialog {
    childIndex: 45
    titleId: "KVO_Dialog_37"

    Icon { Layout.alignment: Qt.AlignHCenter; name: "backup"; size: 60; color: Theme.sky }
    Paragraph { Layout.fillWidth: true; size: 17; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_38" }

    Button { objectName: "googleButton"; kind: "primary"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 360; icon: "link"; textId: "KVO_Dialog_39" }
    Button { objectName: "appleButton"; kind: "primary"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 360; icon: "link"; textId: "KVO_Dialog_40" }
    Button { objectName: "facebookButton"; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 360; icon: "link"; textId: "KVO_Dialog_41" }

    LinkedMark { objectName: "googleLinked"; textId: "KVO_Dialog_42" }
    LinkedMark { objectName: "appleLinked"; textId: "KVO_Dialog_43" }
    LinkedMark { objectName: "facebookLinked"; textId: "KVO_Dialog_44" }

    Paragraph { objectName: "nothingToLink"; Layout.fillWidth: true; size: 16; color: Theme.quiet; horizontalAlignment: Text.AlignHCenter; textId: "KVO_Dialog_45" }
}
