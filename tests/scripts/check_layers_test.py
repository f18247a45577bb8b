"""The include check on small trees of its own, each with the table below."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check_layers.py")

TABLE = """
engine:
app: engine
puzzle: engine app
puzzle/process: ui
ui: engine app
sealed: app/registry
app/registry: engine app puzzle ui
tests/support: engine
tests/puzzle_board: @puzzle
main: *
"""



def fault(where, edge):
    return f"{where}: {edge} is not an edge of cmake/layers.txt"


# name, files of the tree, whether the check passes, what its report says.
CASES = [
    ("an upward include names the file, the line and the edge",
     {"engine/core/A.h": '#pragma once\n\n#include "puzzle/board/B.h"\n', "puzzle/board/B.h": ""},
     False, [fault("engine/core/A.h:3: includes puzzle/board/B.h", "engine -> puzzle")]),
    ("an include in angle brackets is checked the same",
     {"engine/core/A.h": "#include <puzzle/board/B.h>\n", "puzzle/board/B.h": ""},
     False, [fault("engine/core/A.h:1: includes puzzle/board/B.h", "engine -> puzzle")]),
    ("downward includes and headers not of ours pass",
     {"puzzle/board/B.cpp": '#include "engine/core/A.h"\n#include "app/Q.h"\n#include <vector>\n#include "SDL.h"\n',
      "engine/core/A.h": "", "app/Q.h": ""},
     True, []),
    ("a sub-folder's row adds to its folder's, and only for that sub-folder",
     {"puzzle/process/P.cpp": '#include "ui/W.h"\n#include "puzzle/board/B.h"\n',
      "puzzle/board/B.cpp": '#include "ui/W.h"\n', "ui/W.h": "", "puzzle/board/B.h": ""},
     False, [fault("puzzle/board/B.cpp:1: includes ui/W.h", "puzzle -> ui")]),
    ("a test may include what its subject may, its own helpers beside it and tests/support",
     {"tests/puzzle_board/T.cpp": '#include "Fixture.h"\n#include "tests/support/Temp.h"\n'
                                  '#include "puzzle/board/B.h"\n#include "app/Q.h"\n#include "ui/W.h"\n',
      "tests/puzzle_board/Fixture.h": "", "tests/support/Temp.h": "", "puzzle/board/B.h": "",
      "app/Q.h": "", "ui/W.h": ""},
     False, [fault("tests/puzzle_board/T.cpp:5: includes ui/W.h", "tests/puzzle_board -> ui")]),
    ("a sealed folder is reached only by a row that names it",
     {"app/scene/S.cpp": '#include "app/registry/R.h"\n', "main/main.cpp": '#include "app/registry/R.h"\n',
      "app/registry/R.h": '#include "ui/W.h"\n', "ui/W.h": ""},
     False, [fault("app/scene/S.cpp:1: includes app/registry/R.h", "app -> app/registry")]),
    ("a file that no row holds fails",
     {"tools/gen/main.cpp": ""},
     False, ["tools/gen/main.cpp: no row of cmake/layers.txt holds this file"]),
]


def run_check(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {"cmake/layers.txt": TABLE, **files}.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as out:
                out.write(text)
        return subprocess.run([sys.executable, CHECK, "--root", root], capture_output=True, text=True)


class CheckLayersTest(unittest.TestCase):
    def test_cases(self):
        for name, files, passes, reported in CASES:
            with self.subTest(name):
                result = run_check(files)
                self.assertEqual(result.returncode == 0, passes, result.stdout + result.stderr)
                lines = result.stdout.splitlines()
                self.assertEqual(lines, reported)

    def test_a_row_naming_a_subject_without_a_row_is_a_table_error(self):
        result = run_check({"cmake/layers.txt": "engine:\ntests/engine_core: @engin\n"})
        self.assertEqual(result.returncode, 2)
        self.assertIn("@engin, which has no row", result.stderr)


if __name__ == "__main__":
    unittest.main()
