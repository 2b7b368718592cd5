#!/usr/bin/env python3
"""The lint's own cases: for each rule of check-layers.py, check-coroutines.py and check-spelling.py, a
small source that keeps it and one that breaks it."""
import json
import runpy
import tempfile
import types
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent


def load(name):
    """The functions of a check, without running it."""
    return types.SimpleNamespace(**runpy.run_path(str(HERE / f"{name}.py")))


layers, coroutines, spelling = load("check-layers"), load("check-coroutines"), load("check-spelling")


def write_tree(root, files):
    for name, text in files.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text(text, encoding="utf-8")


class Layers(unittest.TestCase):
    # The files under src, and what the check says of them.
    CASES = [
        ({"Engine/Window.cpp": "#include <SDL.h>\n"}, []),
        ({"KivUI/Button.h": "#include <SDL.h>\n"}, ["src/KivUI/Button.h may not use SDL.h"]),
        ({"KivUI/Button.h": '#include "Engine/Node.h"\n', "Engine/Node.h": ""}, []),
        ({"Engine/Node.h": '#include "KivUI/Button.h"\n', "KivUI/Button.h": ""},
         ["src/Engine/Node.h may not use KivUI/Button.h"]),
        ({"Game/Gameplay/Bee.cpp": '#include "Game/Constants/Limits.h"\n', "Game/Constants/Limits.h": ""}, []),
        ({"Game/Gameplay/Bee.cpp": '#include "KivUI/Button.h"\n', "KivUI/Button.h": ""},
         ["src/Game/Gameplay/Bee.cpp may not use KivUI/Button.h"]),
        ({"Game/Layouts/Kit.cpp": '#include "Game/UI/Menu.h"\n', "Game/UI/Menu.h": '#include "KivUI/Button.h"\n',
          "KivUI/Button.h": ""}, []),
        ({"Game/UI/Menu.cpp": '#include "Menu.h"\n', "Game/UI/Menu.h": '#include "Game/Layouts/Kit.h"\n',
          "Game/Layouts/Kit.h": ""},
         ["src/Game/UI/Menu.cpp may not use Game/Layouts/Kit.h, through Game/UI/Menu.h",
          "src/Game/UI/Menu.h may not use Game/Layouts/Kit.h"]),
    ]

    def test_each_layer_reaches_only_what_it_may(self):
        for files, expected in self.CASES:
            with self.subTest(files=files), tempfile.TemporaryDirectory() as folder:
                write_tree(Path(folder), files)
                self.assertEqual(layers.mistakes_under(Path(folder)), expected)


class Coroutines(unittest.TestCase):
    # A piece of code, and what the check says of it: a piece of its message, or None.
    CASES = [
        ("Task<> Load(std::string name) { co_await Wait(); }", None),
        ("Task<> Load(const std::string& name) { co_await Wait(); }", "takes 'const std::string& name' by reference"),
        ("Task<> Bee::Fly(Path&& path) const { co_return; }", "Bee::Fly is a coroutine and takes 'Path&& path'"),
        ("Task<> Run(std::function<void(const Item&)> done) { co_await Wait(); }", None),
        ("void Draw(const Item& item) { Print(item); }", None),
        ("void Note(const Item& item) { /* co_await */ Print(\"co_return\"); }", None),
        ("Task<> Say(std::string_view text) { co_await Show(text); }", "takes 'std::string_view text' as a view"),
        ("void Say(std::string_view text) { Print(text); }", None),
        ("Task<> Fill(std::span<const int> values) { co_return; }", "as a view"),
        ("Task<> Fill(const std::span<int>) { co_return; }", "as a view"),
        ("Task<> Count(int span) { co_await Wait(span); }", None),
        ("void Start() { Run([](int step) -> Task<> { co_await Wait(step); }); }", None),
        ("void Start() { Run([this]() -> Task<> { co_await Wait(); }); }", "a lambda that captures [this]"),
        ("void Start() { Run([](Item& item) -> Task<> { co_await Wait(); }); }", "a lambda is a coroutine and takes"),
        ("Task<> Start(const Item& item) { Run([] { co_return; }); }", None),
    ]

    def test_a_coroutine_holds_nothing_of_its_caller(self):
        for code, expected in self.CASES:
            with self.subTest(code=code):
                found = coroutines.mistakes_in(code, "Bee.cpp")
                if expected is None:
                    self.assertEqual(found, [])
                else:
                    self.assertEqual(len(found), 1, found)
                    self.assertIn(expected, found[0])


class Spelling(unittest.TestCase):
    # A text of the configuration, a piece of code, the kept names and texts, and the words found wrong.
    CASES = [
        ({"name": "Abelha feliz"}, "", "", []),
        ({"name": "Abelah feliz"}, "", "", ["Abelah"]),
        ({"key": "abelah"}, "", "", []),
        ({}, 'Say("Você não pode voar");', "", []),
        ({}, 'Say("Você não pode voaar");', "", ["voaar"]),
        ({}, 'Say("Você " "voaar");', "", ["voaar"]),
        ({}, 'throw Error("There is no wnidow");', "", []),
        ({"speech": "Trovask chegou"}, "", "Trovask\n", []),
        ({"speech": "Trovask chegou"}, "", "", ["Trovask"]),
        ({"speech": "Bzzz bzzz"}, "", '"Bzzz bzzz"\n', []),
        ({}, "", '"Bzzz bzzz"\n', ["keeps a text that the game no longer has"]),
    ]

    def test_every_text_that_the_player_reads_is_portuguese(self):
        for config, code, kept, expected in self.CASES:
            with self.subTest(config=config, code=code, kept=kept), tempfile.TemporaryDirectory() as folder:
                write_tree(Path(folder), {"assets/config/texts.json": json.dumps(config),
                                          "src/Game/Texts.cpp": code, "scripts/kept-spelling.txt": kept})
                found = spelling.mistakes_under(Path(folder))
                self.assertEqual(len(found), len(expected), found)
                for line, word in zip(found, expected):
                    self.assertIn(word, line)


if __name__ == "__main__":
    unittest.main()
