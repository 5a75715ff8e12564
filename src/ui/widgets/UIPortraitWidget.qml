import QtQuick

// A head over a shirt whose body, collar and shoulders take their own colours.
Widget {
    id: portrait

    // "TeamEmblemColours", "NationalColours" or "RandomTeamEmblemColours".
    property string mode: "TeamEmblemColours"
    property bool flatten: false
    // The head and shirt are painted away from the frame and shown when ready.
    property bool asynchronous: false

    implicitWidth: 152
    implicitHeight: 152

    Picture { objectName: "m_ShirtPrimary"; anchors.fill: parent; asynchronous: portrait.asynchronous }
    // In the order of the shirt's details: collar, short shoulders, long shoulders.
    Picture { objectName: "m_ShirtSecondary"; anchors.fill: parent; visible: false; asynchronous: portrait.asynchronous }
    Picture { objectName: "m_ShirtSecondary"; anchors.fill: parent; visible: false; asynchronous: portrait.asynchronous }
    Picture { objectName: "m_ShirtSecondary"; anchors.fill: parent; visible: false; asynchronous: portrait.asynchronous }
    Picture { objectName: "m_RawImage"; anchors.fill: parent; visible: false; asynchronous: portrait.asynchronous }
    Picture { objectName: "m_PortraitHead"; anchors.fill: parent; asynchronous: portrait.asynchronous }
}
