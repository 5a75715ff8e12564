import QtQuick

// A challenge's reward on its edition's backing: the pack, or the card.
Widget {
    implicitWidth: 150
    implicitHeight: 210

    Picture { objectName: "m_RewardBackground"; anchors.fill: parent; preserveAspect: false; opacity: 0.6 }
    UIPack { objectName: "m_PackReward"; anchors.centerIn: parent; width: 132; height: 185; visible: false }
    UIPlayerData { objectName: "m_PlayerReward"; anchors.centerIn: parent; width: 132; visible: false }
}
