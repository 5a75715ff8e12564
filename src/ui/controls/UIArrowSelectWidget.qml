import QtQuick

// It looks as a pager does.
UIPipsPager {}
