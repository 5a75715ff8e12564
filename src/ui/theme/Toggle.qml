import QtQuick

// An on-off control without a look of its own. See Tab, Chip, Switch and CheckBox.
Pressable {
    id: toggle

    property bool isOn: false
    property ToggleGroup group
    property bool onlyTrueWhileHeld: false
    // Tapped while its group keeps it on.
    signal reselected()

    // The one that was on is switched off, and its listeners told, before this one's are.
    function joinGroup() {
        if (!group || isOn === (group.current === toggle))
            return
        const former = group.current
        group.current = isOn ? toggle : null
        if (isOn && former)
            former.isOn = false
    }

    onIsOnChanged: joinGroup()
    onGroupChanged: joinGroup()
    onIsHeldChanged: if (onlyTrueWhileHeld && Scene.isInteractable(toggle)) isOn = isHeld
    onClicked: {
        if (isOn && group && !group.allowSwitchOff)
            reselected()
        else if (!onlyTrueWhileHeld)
            isOn = !isOn
    }
}
