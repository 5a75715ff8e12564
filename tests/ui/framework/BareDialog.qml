import QtQuick

DialogBox {
    childIndex: 1
    hideBackgroundOnShow: true
}
