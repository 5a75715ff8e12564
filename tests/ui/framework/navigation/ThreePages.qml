import QtQuick

SectionPager {
    id: pager

    x: 100; y: 100; width: 600; height: 400

    Column {
        SectionPage { view: pager; section: "Home" }
        SectionPage { view: pager; section: "Team" }
        SectionPage { view: pager; section: "Training" }
    }
}
