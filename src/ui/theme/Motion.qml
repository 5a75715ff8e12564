import QtQuick
import Scene

// What code knows as an Animator: a timeline on the game clock, which the layout draws from:
//
//     Motion { id: motion; objectName: "animator"; defaultState: "Intro"; durations: ({ Intro: 0.2, Outro: 0.15 }) }
//     Panel { opacity: motion.at("Intro", 1) * (1 - motion.at("Outro", 0)) }
Timeline {
    // The progress of a state from 0 to 1 while it is the current one, and otherwise the given value.
    function at(name, otherwise) { return state === name ? progress : otherwise }
}
