import QtQuick

// A head over a shirt whose body, collar and shoulders take their own colours.
Widget {
    // "TeamEmblemColours", "NationalColours" or "RandomTeamEmblemColours".
    property string mode: "TeamEmblemColours"
    property bool flatten: false

    implicitWidth: 152
    implicitHeight: 152

    Picture { objectName: "m_ShirtPrimary"; anchors.fill: parent }
    // In the order of the shirt's details: collar, short shoulders, long shoulders.
    Picture { objectName: "m_ShirtSecondary"; anchors.fill: parent; visible: false }
    Picture { objectName: "m_ShirtSecondary"; anchors.fill: parent; visible: false }
    Picture { objectName: "m_ShirtSecondary"; anchors.fill: parent; visible: false }
    Picture { objectName: "m_RawImage"; anchors.fill: parent; visible: false }
    Picture { objectName: "m_PortraitHead"; anchors.fill: parent }
}
