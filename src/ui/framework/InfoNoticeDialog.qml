import QtQuick

NoticeDialog {
    childIndex: 60
    hasCloseButton: false
}
