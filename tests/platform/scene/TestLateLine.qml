import QtQuick
import Scene

// A line made after its holder's colour was given, which follows the holder that it is made in, where that has one.
Lettering {
    width: 40; height: 20; value: "9"
    inks: parent && parent.textColor !== undefined ? parent : null
    ink: "textColor"
}
