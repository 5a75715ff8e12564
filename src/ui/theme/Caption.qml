import QtQuick

// The quiet title of a panel.
Heading {
    size: 18
    color: Theme.quiet
}
