import QtQuick

// Two pages as large as the pager, and a third that the player scrolls through.
SectionPager {
    id: pager

    x: 100; y: 100; width: 600; height: 400

    Column {
        SectionPage { view: pager; section: "Home" }
        SectionPage { view: pager; section: "Team" }
        SectionPage { view: pager; section: "Training"; height: 1000 }
    }
}
