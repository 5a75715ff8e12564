import QtQuick

// The field of this match: the layout of the overs being bowled, and who stands where.
Widget {
    UIFieldingWidget { objectName: "fieldingWidget"; anchors.fill: parent }
}
