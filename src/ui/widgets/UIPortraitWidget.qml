import QtQuick
import Scene

// A head over a shirt whose body, collar and shoulders take their own colours. Its pictures take their art from code
// without a binding, and a hidden layer paints nothing, so that a list filling its cards as it scrolls runs no script.
Widget {
    id: portrait

    // "TeamEmblemColours", "NationalColours" or "RandomTeamEmblemColours".
    property string mode: "TeamEmblemColours"
    property bool flatten: false
    // The head and shirt are painted away from the frame and shown when ready.
    property bool asynchronous: false

    implicitWidth: 152
    implicitHeight: 152

    Art { objectName: "m_ShirtPrimary"; anchors.fill: parent; asynchronous: portrait.asynchronous }
    // In the order of the shirt's details: collar, short shoulders, long shoulders.
    Art { objectName: "m_ShirtSecondary"; anchors.fill: parent; visible: false; asynchronous: portrait.asynchronous }
    Art { objectName: "m_ShirtSecondary"; anchors.fill: parent; visible: false; asynchronous: portrait.asynchronous }
    Art { objectName: "m_ShirtSecondary"; anchors.fill: parent; visible: false; asynchronous: portrait.asynchronous }
    Art { objectName: "m_RawImage"; anchors.fill: parent; visible: false; asynchronous: portrait.asynchronous }
    Art { objectName: "m_PortraitHead"; anchors.fill: parent; asynchronous: portrait.asynchronous }
}
