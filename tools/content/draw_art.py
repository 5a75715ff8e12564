#!/usr/bin/env python3
"""Draws every picture of content/Art, and writes the cards' colours to content/Databases/CardStyleDatabase.json.

The output is committed, and every run gives the same files. docs/art.md says what each family is for.
"""

from pathlib import Path

from art import badges, cards, clubs, flags, icons, portraits, rewards

CONTENT = Path(__file__).resolve().parents[2] / "content"


def main():
    for family in (badges, cards, clubs, flags, icons, portraits, rewards):
        for key, text in family.pictures():
            file = CONTENT / "Art" / f"{key}.svg"
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_text(text)
    (CONTENT / "Databases" / "CardStyleDatabase.json").write_text(cards.style_table())


if __name__ == "__main__":
    main()
