import QtQuick
import Scene

// Coloured triangles that code supplies.
Triangles {}
