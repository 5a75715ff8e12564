import QtQuick
import QtQuick.Layouts

// The ratings of a search: a lowest and a highest on two handles, or one of five bands.
PanelDialog {
    childIndex: 46
    panelWidth: 860
    titleId: "KVO_Market_34"

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Caption { textId: "KVO_Market_31"; size: 16; Layout.preferredWidth: 130 }
        Slider { objectName: "m_MinSlider"; wholeNumbers: true; tag: "ratingMin"; Layout.fillWidth: true }
        Figure { objectName: "m_MinText"; size: 28; color: Theme.gold; Layout.preferredWidth: 56; horizontalAlignment: Text.AlignRight }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Caption { textId: "KVO_Market_32"; size: 16; Layout.preferredWidth: 130 }
        Slider { objectName: "m_MaxSlider"; wholeNumbers: true; tag: "ratingMax"; Layout.fillWidth: true }
        Figure { objectName: "m_MaxText"; size: 28; color: Theme.gold; Layout.preferredWidth: 56; horizontalAlignment: Text.AlignRight }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        Repeater {
            model: 5
            UIMarketFilterRatingCardButton { objectName: "m_CardButtons"; tag: "band" + index; Layout.fillWidth: true }
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap
        Button { objectName: "m_ClearButton"; icon: "backspace"; textId: "KVO_Market_28"; Layout.preferredWidth: 200 }
        Button { objectName: "m_ApplyButton"; kind: "primary"; textId: "KVO_Market_35"; Layout.preferredWidth: 260 }
    }
}
