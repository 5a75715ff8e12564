"""The symbols from which emblems, crests and icons are made. Each fills a box of 100, in an ink and a detail colour."""

from .svg import *

INK, CUT = "{ink}", "{cut}"


def _whole(half):
    return fill(symmetric(half, 50), INK)


def _arrow_head(x, y, size, turn):
    return place(fill("M50,5 95,80 5,80Z", INK, edge=INK, width=10), x, y, size, turn)


def _person(x, y, size):
    return place(fill("M14,92 C14,44 86,44 86,92Z", INK, edge=CUT, width=4) + disc(50, 30, 19, INK), x, y, size)


_BAT = (box(46, -6, 8, 40, INK, 3) + line("M46,4 54,6 M46,12 54,14 M46,20 54,22", CUT, 1.6)
        + fill(symmetric("M50,28 C55,30 61,33 61,39 L61,99 Q61,106 50,106", 50), INK) + line("M46,38 50,54 54,38", CUT, 1.8))
_BALL = (disc(50, 50, 40, INK) + line("M25,20 C46,32 66,54 76,79 M18,28 C38,40 57,61 67,85", CUT, 3)
         + line("M60,21 Q73,27 79,41", CUT, 3, 0.45))
_STUMPS = "".join(box(x, 22, 12, 72, INK, 4) for x in (20, 44, 68)) + box(23, 10, 25, 8, INK, 4) + box(52, 10, 25, 8, INK, 4)
_GLOVE = (fill("M28,72 L10,46 C6,38 16,32 22,40 L28,48 L28,20 C28,11 41,11 41,19 L41,13 C41,4 55,4 55,13 L55,16 "
               "C55,8 68,8 68,17 L68,26 C68,18 81,18 81,27 L81,56 Q81,66 75,72Z", INK)
          + box(27, 76, 49, 18, INK, 4) + line("M41.5,20 41.5,42 M55,17 55,42 M68,26 68,44", CUT, 2.5))
_SUN_RAY = fill("M50,1 57,20 43,20Z", INK)
_THUMB = box(8, 44, 18, 44, INK, 4) + fill("M32,46 C44,36 48,24 50,10 C64,8 68,22 62,40 L84,40 C92,40 94,46 92,52 L84,80 Q82,88 74,88 L32,88Z", INK)
_LEFT = line("M88,50 36,50", INK, 17) + _arrow_head(27, 50, 52, -90)

SYMBOLS = {
    "Anchor": ring(50, 15, 8, INK, 7) + line("M50,24 50,88 M32,36 68,36", INK, 9) + line("M16,62 C22,96 78,96 84,62", INK, 9)
              + paired(_arrow_head(15, 59, 22, -15), 50),
    "Ball": _BALL,
    "Bat": place(_BAT, 50, 50, 105, 40),
    "BatAndBall": place(_BAT, 44, 48, 100, 36) + place(_BALL, 76, 76, 44),
    "Bats": paired(place(box(37, 26, 26, 50, CUT, 6) + _BAT, 50, 46, 104, 222), 50) + disc(50, 86, 10, INK),
    "Bolt": fill("M62,2 18,56 44,56 36,98 82,40 55,40Z", INK),
    "Book": paired(fill("M47,24 C36,15 20,14 6,18 L6,78 C20,74 36,76 47,85Z", INK)
                   + line("M15,34 Q27,32 38,37 M15,48 Q27,46 38,51", CUT, 3), 50),
    "Cards": place(box(24, 12, 52, 76, INK, 7), 36, 50, 90, -16)
             + place(box(20, 8, 60, 84, CUT, 10) + box(24, 12, 52, 76, INK, 7) + fill(star(50, 51, 19), CUT), 61, 52, 95, 10),
    "Cash": box(4, 24, 92, 52, INK, 6) + disc(50, 50, 14, CUT) + disc(19, 50, 4, CUT) + disc(81, 50, 4, CUT),
    "Castle": _whole("M50,26 L56,26 L56,36 L64,36 L64,12 L72,12 L72,20 L80,20 L80,12 L88,12 L88,34 L84,40 L86,88 L50,88")
              + fill("M39,89 L39,68 C39,52 61,52 61,68 L61,89Z", CUT) + paired(box(72, 42, 5, 13, CUT, 2), 50),
    "Clipboard": box(16, 13, 68, 82, INK, 8) + box(31, 9, 38, 16, CUT, 5) + box(35, 4, 30, 16, INK, 5)
                 + line("M30,42 42,54 M42,42 30,54 M38,76 Q66,78 66,46 M58,52 66,44 73,53", CUT, 4.5),
    "Clock": ring(50, 55, 35, INK, 9) + line("M50,36 50,56 64,64 M40,7 60,7", INK, 8),
    "Crown": _whole("M50,18 L66,50 L90,30 L81,72 L50,72") + box(19, 77, 62, 10, INK, 3) + disc(50, 15, 7, INK)
             + paired(disc(90, 28, 6, INK), 50) + fill(polygon(50, 57, 7, 4), CUT),
    "Dice": place(box(12, 12, 76, 76, INK, 14)
                  + "".join(disc(x, y, 7, CUT) for x, y in ((31, 31), (69, 31), (50, 50), (31, 69), (69, 69))), 50, 50, 100, 12),
    "Duck": disc(66, 28, 18, INK) + fill("M80,23 98,30 80,37Z", INK) + disc(70, 25, 3.2, CUT)
            + fill("M6,42 C18,56 38,52 54,42 L74,42 C92,60 84,88 52,88 C22,88 6,70 6,42Z", INK) + line("M30,64 Q46,80 62,62", CUT, 3.5),
    "Dumbbell": place(box(20, 45, 60, 10, INK) + paired(box(17, 22, 15, 56, INK, 5) + box(3, 33, 11, 34, INK, 4), 50), 50, 50, 100, -25),
    "Eye": fill("M3,50 C26,12 74,12 97,50 C74,88 26,88 3,50Z", INK) + disc(50, 50, 20, CUT) + disc(50, 50, 10, INK),
    "Field": ring(50, 50, 43, INK, 6) + box(44, 35, 12, 30, INK, 2)
             + "".join(disc(*polar(50, 50, 28, turn), 5, INK) for turn in (35, 90, 145, 215, 270, 325)),
    "Flag": line("M20,8 20,94", INK, 8) + fill("M26,14 C46,2 62,26 88,12 L88,56 C62,70 46,46 26,58Z", INK),
    "Flame": fill("M52,2 C56,24 84,36 84,64 C84,84 68,96 50,96 C30,96 16,82 16,64 C16,50 24,40 31,32 C32,42 36,46 40,47 C36,30 42,14 52,2Z", INK)
             + fill("M52,54 C54,64 65,68 65,78 C65,94 36,94 36,78 C36,68 48,64 52,54Z", CUT),
    "Gem": fill("M26,14 74,14 96,40 50,92 4,40Z", INK) + line("M6,40 94,40 M38,15 30,40 50,88 70,40 62,15", CUT, 3),
    "Ghost": _whole("M50,6 C72,6 82,24 82,46 L88,92 L72,82 L61,94 L50,83") + paired(oval(62, 40, 6, 9, CUT), 50) + oval(50, 63, 6, 8, CUT),
    "Globe": disc(50, 50, 44, INK) + line("M7,50 93,50 M50,7 C22,30 22,70 50,93 C78,70 78,30 50,7 M18,23 Q50,36 82,23 M18,77 Q50,64 82,77", CUT, 3.5),
    "Gloves": _GLOVE,
    "Heart": _whole("M50,28 C60,4 94,10 94,38 C94,60 66,76 50,92") + line("M16,50 36,50 44,36 55,64 63,50 84,50", CUT, 4.5),
    "Helmet": fill("M10,58 C4,2 80,-2 82,44 L97,49 L95,54 L46,54 L38,72 L20,72Z", INK) + disc(30, 57, 4, CUT)
              + line("M44,66 90,66 Q88,84 74,90 Q50,88 36,72 M44,78 86,78 M68,66 66,88", INK, 4),
    "Hourglass": line("M22,9 78,9 M22,91 78,91", INK, 8) + line(symmetric("M50,10 L71,10 C71,38 55,42 55,50 C55,58 71,62 71,90 L50,90", 50), INK, 6)
                 + fill("M37,30 63,30 50,48Z M50,66 68,88 32,88Z", INK),
    "House": _whole("M50,10 L96,50 L82,50 L82,88 L50,88") + box(41, 60, 18, 29, CUT, 2) + disc(50, 40, 7, CUT),
    "Left": _LEFT,
    "Link": place(line("M44,34 22,34 C0,34 0,66 22,66 L44,66 M56,34 78,34 C100,34 100,66 78,66 L56,66 M32,50 68,50", INK, 10), 50, 50, 100, -35),
    "Magnifier": ring(41, 41, 28, INK, 10) + line("M64,64 88,88", INK, 14),
    "Moon": fill("M48,6 C-8,14 -4,96 54,94 C72,93 86,82 92,66 C52,80 24,40 48,6Z", INK),
    "Mortarboard": fill("M50,16 98,38 50,60 2,38Z M22,55 L50,68 L78,55 L78,74 Q50,94 22,74Z", INK) + line("M90,42 90,72", INK, 5),
    "Mountain": fill("M2,84 40,14 60,50 70,36 98,84Z", INK) + line("M27,41 35,50 42,41 50,49 55,43 M60,50 72,74", CUT, 3.5),
    "Pad": fill(symmetric("M50,4 C66,4 73,12 73,26 L70,86 Q62,96 50,96", 50), INK)
           + line("M29,30 71,30 M29,42 71,42 M43,43 44,90 M57,43 56,90 M43,10 43,29 M57,10 57,29", CUT, 3) + paired(line("M72,56 81,56 M72,76 80,76", INK, 6), 50),
    "Paw": _whole("M50,46 C64,46 68,60 76,68 C86,80 76,94 62,90 Q56,87 50,87")
           + paired(place(oval(50, 50, 10, 15, INK), 63, 24, 100, 10) + place(oval(50, 50, 9, 13, INK), 85, 46, 100, 28), 50),
    "People": _person(22, 44, 56) + _person(78, 44, 56) + _person(50, 56, 76),
    "Pair": _person(68, 46, 72) + _person(35, 54, 80),
    "Play": ring(50, 50, 41, INK, 8) + fill("M40,31 71,50 40,69Z", INK, edge=INK, width=4),
    "Right": flipped(_LEFT, 50),
    "Rocket": place(_whole("M50,-4 C68,12 70,40 64,62 L78,80 L60,74 L50,74") + disc(50, 32, 8, CUT) + fill("M42,80 58,80 50,104Z", INK), 50, 50, 105, 45),
    "Scales": line("M50,10 50,88 M30,90 70,90 M18,24 82,24", INK, 7) + paired(line("M5,58 19,25 33,58", INK, 3) + fill("M2,58 L36,58 C34,76 4,76 2,58Z", INK), 50),
    "Shield": _whole("M50,5 Q68,17 86,18 C88,56 78,80 50,96") + fill("M50,17 Q63,25 76,27 C76,54 69,71 50,84Z", CUT, 0.45),
    "Shoe": fill("M8,28 C18,38 30,36 36,24 L46,26 C54,46 70,50 86,55 Q96,58 96,68 L6,68Z", INK) + box(5, 72, 92, 8, INK, 3)
            + line("M18,80 18,86 M34,80 34,86 M68,80 68,86 M84,80 84,86", INK, 5) + line("M50,39 42,47 M59,46 52,54", CUT, 3),
    "Snowflake": around(line("M50,50 50,6 M38,14 50,26 62,14", INK, 6.5), 6) + fill(polygon(50, 50, 13, 6), INK),
    "Spin": place(_BALL, 50, 50, 58) + around(line("M11,42 C16,12 50,2 70,16", INK, 7) + _arrow_head(76, 21, 20, 130), 2),
    "Spring": line("M22,10 78,10 24,30 78,38 24,60 78,68 22,90 78,90", INK, 8),
    "Sprout": line("M50,90 50,50 M30,91 70,91", INK, 8) + fill("M48,60 C18,62 6,46 6,26 C34,24 48,38 48,60Z M52,48 C50,20 68,8 94,10 C94,36 80,50 52,48Z", INK),
    "Star": place(fill(star(50, 50, 50), INK) + around(fill([(50, 50), (50, 0), polar(50, 50, 22.5, 36)], CUT, 0.22), 5), 50, 54),
    "Steps": box(8, 62, 23, 28, INK, 4) + box(38, 40, 23, 50, INK, 4) + box(68, 12, 23, 78, INK, 4),
    "Stumps": _STUMPS,
    "Sun": disc(50, 50, 24, INK) + around(_SUN_RAY, 12),
    "Sunrise": fill("M24,70 C24,34 76,34 76,70Z", INK) + line("M6,80 94,80", INK, 8)
               + "".join(line([polar(50, 68, 36, turn), polar(50, 68, 46, turn)], INK, 7) for turn in (-72, -36, 0, 36, 72)),
    "Swap": around(line("M14,30 68,30", INK, 11) + _arrow_head(76, 30, 34, 90), 2),
    "Swing": place(_BALL, 66, 50, 72) + line("M12,32 32,32 M3,50 27,50 M12,68 32,68", INK, 7),
    "Target": ring(50, 50, 39, INK, 9) + ring(50, 50, 22, INK, 9) + disc(50, 50, 9, INK),
    "Tea": fill("M12,40 L72,40 L72,56 C72,88 12,88 12,56Z", INK) + line("M72,46 C96,42 94,68 68,68 M10,89 78,89", INK, 7)
           + line("M32,30 C24,22 40,18 32,9 M52,30 C44,22 60,18 52,9", INK, 5),
    "ThumbDown": place(_THUMB, 50, 50, 100, 180),
    "ThumbUp": _THUMB,
    "Tick": line("M14,54 39,78 87,24", INK, 16),
    "Tree": _whole("M50,2 L70,30 L61,30 L80,55 L68,55 L90,81 L56,81 L56,97 L50,97"),
    "Trend": line("M8,78 36,46 54,62 78,32", INK, 11) + _arrow_head(81, 28, 34, 40),
    "Trophy": _whole("M50,8 L75,8 C77,42 68,56 55,61 L55,76 L70,82 L70,92 L50,92") + paired(line("M75,18 91,18 C91,38 82,46 68,48", INK, 6), 50)
              + fill(star(50, 31, 13), CUT),
    "Wave": fill("M4,66 C20,64 22,16 58,14 C74,14 84,24 84,36 C74,28 58,32 58,46 C58,60 78,68 96,62 L96,70 C72,82 62,66 48,72 C30,80 16,70 4,74Z", INK)
            + line("M8,87 C22,80 32,94 50,87 C66,80 76,94 92,85", INK, 7),
    "Wicket": place(box(44, 14, 12, 76, INK, 4), 22, 60, 95, -14) + box(44, 30, 12, 66, INK, 4) + place(box(44, 14, 12, 76, INK, 4), 80, 60, 95, 20)
              + line("M20,14 36,6 M58,7 72,17", INK, 7),
}

_LETTERS = {
    "0": "M50,16 C20,16 20,84 50,84 C80,84 80,16 50,16", "1": "M36,28 54,16 54,84",
    "2": "M30,32 C32,8 72,10 70,36 C68,52 44,64 30,84 L72,84", "3": "M31,24 C50,4 88,32 48,48 C92,56 58,102 29,76",
    "4": "M62,84 62,16 26,64 76,64", "5": "M68,16 36,16 33,46 C82,30 84,104 30,78",
    "6": "M62,16 C30,22 16,84 50,84 C80,84 78,32 32,54", "7": "M29,16 72,16 44,84",
    "8": "M50,47 C22,40 28,16 50,16 C72,16 78,40 50,47 C18,54 24,84 50,84 C76,84 82,54 50,47",
    "9": "M38,84 C70,78 84,16 50,16 C20,16 22,68 68,46", "+": "M30,50 70,50 M50,30 50,70", "-": "M28,50 72,50",
    "B": "M32,48 32,16 C78,10 76,48 44,48 C84,46 82,90 32,84 L32,48", "D": "M32,16 32,84 C86,90 86,10 32,16",
    "L": "M34,16 34,84 68,84", "N": "M30,84 30,16 70,84 70,16", "P": "M33,84 33,16 C84,10 84,60 33,55",
    "W": "M22,16 36,84 50,36 64,84 78,16", "X": "M29,16 71,84 M71,16 29,84",
    "?": "M31,30 C34,6 74,10 69,36 C66,48 50,48 50,62 M50,84 50,84.1",
}


def symbol(name, x, y, size, ink=WHITE, cut=NIGHT, turn=0):
    return place(SYMBOLS[name].format(ink=ink, cut=cut), x, y, size, turn)


def embossed(name, x, y, size, ink, cut, shadow=NIGHT):
    return symbol(name, x, y + size * 0.04, size, shadow, shadow) + symbol(name, x, y, size, ink, cut)


def lettering(text, x, y, size, ink):
    advance = size * 0.62
    return "".join(place(line(_LETTERS[letter], ink, 15), x + advance * (i - (len(text) - 1) / 2), y, size)
                   for i, letter in enumerate(text))
