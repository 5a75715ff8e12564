import QtQuick

// A widget swells while a gain lands in it, and dips while it is spent from.
Motion {
    readonly property real pulse: Math.sin(Math.PI * progress)
    readonly property real swell: state === "BulgeStart" ? 1 + 0.05 * progress
        : state === "OnParticleHit" ? 1.05 + 0.05 * pulse
        : state === "BulgeEnd" ? 1.05 - 0.05 * progress
        : state === "OnMoneySpent" ? 1 - 0.04 * pulse : 1

    durations: ({ BulgeStart: 0.15, OnParticleHit: 0.12, BulgeEnd: 0.2, OnMoneySpent: 0.25 })
}
