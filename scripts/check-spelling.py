#!/usr/bin/env python3
"""Fails if a text that the player reads has a word that is not Portuguese.

The texts are those of the configuration and the Portuguese ones written in the code. The names of the
game's characters, and the texts that it keeps exactly as they were written, are in kept-spelling.txt.
"""

import json
import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
TEXT_FIELDS = {
    "action", "beeMessage", "description", "feedback", "helpSadBeeMessage", "loseStageMessage", "name",
    "namePlural", "nameSingular", "speech", "thought", "tierName", "winMessage",
}
# A word, with the hyphens and apostrophes inside it.
WORD = re.compile(r"[^\W\d_]+(?:[-'][^\W\d_]+)*")
ESCAPES = {"n": "\n", "t": "\t", '"': '"', "'": "'", "\\": "\\"}


def texts_in_json(value):
    children = value.items() if isinstance(value, dict) else enumerate(value)
    for field, child in children:
        if isinstance(child, (dict, list)):
            yield from texts_in_json(child)
        elif field in TEXT_FIELDS:
            yield child


def literals_in_cpp(code):
    """Each string literal of the code, with the literals that stand side by side joined into one."""
    literals, joined = [], None
    token = re.compile(r'//[^\n]*|/\*.*?\*/|^\s*#\s*include[^\n]*|\'(?:[^\'\\\n]|\\.)*\'|'
                       r'R"([^(\s]*)\((.*?)\)\1"|"((?:[^"\\\n]|\\.)*)"|\S', re.DOTALL | re.MULTILINE)
    for match in token.finditer(code):
        if match.group(2) is not None:
            text = match.group(2)
        elif match.group(3) is not None:
            text = re.sub(r"\\(.)", lambda escape: ESCAPES.get(escape.group(1), ""), match.group(3))
        else:
            if joined is not None and not match.group(0).startswith(("//", "/*")):
                literals.append(joined)
                joined = None
            continue
        joined = text if joined is None else joined + text
    if joined is not None:
        literals.append(joined)
    return literals


def words_of(text):
    # Markup, the places of formatted values and names in the code's own case are no words.
    return [word for word in WORD.findall(re.sub(r"<[^>]*>|\{[^}]*\}", " ", text))
            if not re.search(r"[a-z][A-Z]", word)]


def unknown_to(dictionary, words):
    hunspell = subprocess.run(["hunspell", "-l", "-i", "utf-8", "-d", dictionary], input="\n".join(words),
                              stdout=subprocess.PIPE, encoding="utf-8", env={"LC_ALL": "C.UTF-8"},
                              check=True)
    return set(hunspell.stdout.split())


def portuguese_in_code(literals):
    """The literals that are Portuguese: those with a letter beyond ASCII, or with more words that only
    Portuguese has than words that only English has, or as many and a word of Portuguese. The code's own
    messages are in English; keys, paths and names of nodes (no capital letter, no space) are no texts."""
    literals = [text for text in literals if not re.fullmatch(r"[^A-Z\s]*", text) and words_of(text)]
    words = sorted({word for text in literals for word in words_of(text)})
    not_portuguese, not_english = unknown_to("pt_BR", words), unknown_to("en_US", words)
    for text in literals:
        if not text.isascii():
            yield text
            continue
        words = words_of(text)
        only_portuguese = sum(word in not_english and word not in not_portuguese for word in words)
        only_english = sum(word in not_portuguese and word not in not_english for word in words)
        is_portuguese = any(word not in not_portuguese for word in words)
        if only_portuguese > only_english or only_portuguese == only_english and is_portuguese:
            yield text


def read_kept(path):
    """The names, one a line, and the texts kept as they were written, one a line between quotes."""
    names, texts = set(), set()
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith('"'):
            texts.add(json.loads(line))
        elif line.strip() and not line.startswith("#"):
            names.add(line.strip())
    return names, texts


def mistakes_under(root):
    """Each text under the folder `root` with a word that is not Portuguese, and each kept text that is
    gone, as lines that name their file."""
    names, kept = read_kept(root / "scripts/kept-spelling.txt")
    sources = {}
    for file in sorted((root / "assets/config").glob("*.json")):
        for text in texts_in_json(json.loads(file.read_bytes())):
            sources.setdefault(text, file.relative_to(root))
    code = [*root.glob("src/**/*.cpp"), *root.glob("src/**/*.h"), *root.glob("apps/**/*.cpp")]
    literals = {}
    for file in sorted(code):
        for text in literals_in_cpp(file.read_text(encoding="utf-8")):
            literals.setdefault(text, file.relative_to(root))
    for text in portuguese_in_code(list(literals)):
        sources.setdefault(text, literals[text])

    checked = [text for text in sources if text not in kept]
    unknown = unknown_to("pt_BR", sorted({word for text in checked for word in words_of(text)})) - names
    mistakes = [f"{sources[text]}: {', '.join(sorted(set(words_of(text)) & unknown))} in \"{text}\""
                for text in checked if set(words_of(text)) & unknown]
    unused = sorted(kept - sources.keys())
    mistakes += [f"scripts/kept-spelling.txt keeps a text that the game no longer has: {json.dumps(text, ensure_ascii=False)}"
                 for text in unused]
    return mistakes


if __name__ == "__main__":
    sys.exit("\n".join(mistakes_under(ROOT)) or None)
