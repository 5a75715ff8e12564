import QtQuick

// A badge that can pulse, wave or glow.
Widget {
    anchors.fill: parent

    EffectPicture { objectName: "badge"; x: 40; y: 40; width: 128; height: 128; sprite: "Effects/Shine"; color: Theme.gold }
}
