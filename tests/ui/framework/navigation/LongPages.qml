import QtQuick

// Pages as long as what they hold, whatever the pager's size, as the store's are: the player scrolls through them.
SectionPager {
    id: pager

    x: 100; y: 100; width: 600; height: 400

    Column {
        SectionPage { view: pager; section: "Home"; height: 1000 }
        SectionPage { view: pager; section: "Team"; height: 1000 }
        SectionPage { view: pager; section: "Training"; height: 1000 }
    }
}
