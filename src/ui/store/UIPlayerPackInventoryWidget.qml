import QtQuick

// The player's unopened packs, a tile for each kind.
Widget {
    implicitWidth: list.implicitWidth
    implicitHeight: 380

    Row {
        id: list

        objectName: "m_PackList"
        height: parent.height
        spacing: Theme.gap

        Template { UIPlayerClaimablePackEntry { height: list.height } }
    }
}
