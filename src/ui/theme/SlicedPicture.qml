import QtQuick

// Art whose corners keep their size while its middle stretches. `slice` is in 96ths of the picture.
BorderImage {
    property string sprite
    property int slice: 24

    source: sprite ? "image://art/" + sprite : ""
    border { left: slice; top: slice; right: slice; bottom: slice }
}
