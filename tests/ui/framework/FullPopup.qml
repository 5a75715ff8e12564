import QtQuick

PanelDialog { visible: false }
