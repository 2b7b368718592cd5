#!/usr/bin/env python3
"""What list-references.py finds in small sources: each way of declaring a reference, and which class an
assignment at run time exempts."""
import runpy
import tempfile
import unittest
from pathlib import Path

references_under = runpy.run_path(str(Path(__file__).with_name("list-references.py")))["references_under"]

# Two screens, each with a reference named `target`, and what the sources below do with them.
SCREENS = """
class Effects {
 public:
  Node* spark = nullptr;
};
class Hive : public Script {
 public:
  Node* target = nullptr;
  Effects effects;
  void Start();
};
class Meadow : public Script {
 public:
  Node* target = nullptr;
};
"""


class References(unittest.TestCase):
    # The files under src, and the references that the layouts must fill, by class.
    CASES = [
        ({"Game/UI/Screen.h": """
class Screen : public Script {
 public:
  Node* plain = nullptr;
  Node* braced{};
  Node* bracedEmpty{nullptr};
  Node *first = nullptr, *second{};
  Node* bare;
  Node* pointer = nullptr, notPointer;
  const Sprite* constant = nullptr;
  Node* filled = &shared;
  Node* optional = nullptr;
  static Node* shared;
  Node node;
  std::vector<Node*> nodes;
  void Draw() {
    Node* local = nullptr;
    if (optional != nullptr) Use(local);
  }

 private:
  Node* hidden = nullptr;
};
"""}, {"Screen": ["plain", "braced", "bracedEmpty", "first", "second", "bare", "pointer", "constant"]}),
        ({"Game/UI/Screens.h": SCREENS},
         {"Effects": ["spark"], "Hive": ["target", "effects.spark"], "Meadow": ["target"]}),
        ({"Game/UI/Screens.h": SCREENS, "Game/UI/Hive.cpp": "void Hive::Start() { target = &Find(); }"},
         {"Effects": ["spark"], "Hive": ["effects.spark"], "Meadow": ["target"]}),
        ({"Game/UI/Screens.h": SCREENS, "Game/UI/Fly.cpp": "void Fly(Meadow& meadow) { meadow.target = nullptr; }"},
         {"Effects": ["spark"], "Hive": ["target", "effects.spark"]}),
        ({"Game/UI/Screens.h": SCREENS,
          "Game/UI/Fly.cpp": "void Fly(Hive* hive) {\n  auto& meadow = hive->Add<Meadow>();\n  meadow.target = nullptr;\n"
                             "  hive->effects.spark = nullptr;\n}"},
         {"Hive": ["target"]}),
        ({"Game/UI/Screens.h": SCREENS, "Game/UI/Fly.cpp": "void Fly(Meadow& meadow) { meadow.target = nullptr; }",
          "Game/Layouts/Meadow.cpp": "void Build(Meadow& meadow) { meadow.target = &Add(); }"},
         {"Effects": ["spark"], "Hive": ["target", "effects.spark"], "Meadow": ["target"]}),
        ({"Game/UI/Screens.h": SCREENS, "Game/UI/Fly.cpp": "void Fly(Meadow& meadow) { meadow.target = nullptr; }",
          "Game/Layouts/Meadow.cpp": "void Build() { Find()->target = &Add(); }"},
         {"Effects": ["spark"], "Hive": ["target", "effects.spark"], "Meadow": ["target"]}),
        ({"Game/UI/Screens.h": SCREENS, "Game/UI/Fly.cpp": "void Fly() { Find()->target = nullptr; }"},
         {"Effects": ["spark"], "Hive": ["target", "effects.spark"], "Meadow": ["target"]}),
    ]

    def test_every_reference_is_found_and_only_its_own_class_fills_it_at_run_time(self):
        for files, expected in self.CASES:
            with self.subTest(files=list(files)), tempfile.TemporaryDirectory() as folder:
                for name, text in files.items():
                    (Path(folder) / name).parent.mkdir(parents=True, exist_ok=True)
                    (Path(folder) / name).write_text(text, encoding="utf-8")
                found = {name: paths for name, _, paths in references_under(Path(folder))}
                self.assertEqual(found, expected)


if __name__ == "__main__":
    unittest.main()
