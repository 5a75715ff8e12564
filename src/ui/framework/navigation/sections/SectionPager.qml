import QtQuick

// The layout of a UINavSectionController. Its one child holds the pages:
//
//     SectionPager { id: pager; Column { SectionPage { view: pager; section: "Home" } ... } }
//
// An element named "scrollElement" is transparent while it is off the screen.
ScrollView {}
