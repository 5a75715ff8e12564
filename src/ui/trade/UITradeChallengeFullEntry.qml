import QtQuick

// A trade challenge with its reward.
TradeChallengeCard {
    entryKind: "full"
}
