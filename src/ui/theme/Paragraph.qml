import QtQuick

// Sentences that wrap.
Label {
    wrapMode: Text.Wrap
    lineHeight: 1.15
    verticalAlignment: Text.AlignTop
}
