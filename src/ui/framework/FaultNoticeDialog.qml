import QtQuick

NoticeDialog {
    childIndex: 90
    hasCloseButton: false
}
