import QtQuick

// One page of a SectionPager, which is as large as the pager unless it says otherwise.
Group {
    required property Item view
    // A member of UINavSectionType.
    required property string section

    objectName: "section"
    width: view.width
    height: view.height
}
