import QtQuick

Fill {
    color: Theme.panelTop
    endColor: Theme.panelBottom
    radius: Theme.corner
    border.color: Theme.edge
}
