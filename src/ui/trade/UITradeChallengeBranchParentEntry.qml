import QtQuick

// The parent of branched challenges, which is claimed once every branch is.
TradeChallengeCard {
    entryKind: "branchParent"

    Button { objectName: "m_ClaimButton"; kind: "primary"; icon: "redeem"; textId: "KVO_TradeSel_12"; height: 30; width: 120 }
}
