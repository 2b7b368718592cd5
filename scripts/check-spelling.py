#!/usr/bin/env python3
"""Fails if a text of the configuration has a word that is neither Portuguese nor a character's name."""

import json
import pathlib
import subprocess
import sys

NAMES = {"Dizerod", "Trovask", "Zunira"}
TEXT_FIELDS = {
    "action", "beeMessage", "description", "feedback", "helpSadBeeMessage", "loseStageMessage", "name",
    "namePlural", "nameSingular", "speech", "thought", "tierName", "winMessage",
}


def texts_in(value):
    children = value.items() if isinstance(value, dict) else enumerate(value)
    for field, child in children:
        if isinstance(child, (dict, list)):
            yield from texts_in(child)
        elif field in TEXT_FIELDS:
            yield child


config = pathlib.Path(__file__).parent.parent / "assets/config"
texts = [text for file in config.glob("*.json") for text in texts_in(json.loads(file.read_bytes()))]
hunspell = subprocess.run(["hunspell", "-l", "-i", "utf-8", "-d", "pt_BR"], input="\n".join(texts),
                          stdout=subprocess.PIPE, encoding="utf-8", env={"LC_ALL": "C.UTF-8"}, check=True)
if unknown := set(hunspell.stdout.split()) - NAMES:
    sys.exit("Not in the dictionary: " + ", ".join(sorted(unknown)))
