#!/usr/bin/env python3
"""Runs scripts/check-layers on small trees made to pass or fail it.

Each case is a tree of files (path -> the includes it writes), whether the check must pass, and
the texts its complaint must name.
"""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts",
                     "check-layers")

CASES = [
    ("downward and same-folder includes pass",
     {"platform/engine/Scene.h": [], "platform/engine/Tween.h": ["Scene.h"],
      "state/Data.h": ["platform/engine/Scene.h"], "board/Axe.cpp": ["state/Data.h", "Axe.h"],
      "board/Axe.h": [], "app/web/Main.cpp": ["board/Axe.h", "platform/engine/Tween.h"]},
     True, []),
    ("the data layer including the HUD fails, naming file, line and include",
     {"state/Data.cpp": ["platform/engine/Scene.h", "screens/Hud.h"], "screens/Hud.h": [],
      "platform/engine/Scene.h": []},
     False, ["src/state/Data.cpp:2:", '"screens/Hud.h" is in screens/, above state/']),
    ("an upward include names the cycle it closes",
     {"board/Axe.cpp": ["screens/Hud.h"], "screens/Hud.h": [], "screens/Hud.cpp": ["board/Axe.h"],
      "board/Axe.h": []},
     False, ["closing the cycle board -> screens -> board"]),
    ("a relative include that climbs out of the folder counts too",
     {"shell/Sound.cpp": ["../retention/Guide.h"], "retention/Guide.h": []},
     False, ['src/shell/Sound.cpp:1: "../retention/Guide.h" is in retention/, above shell/']),
    ("the engine including the store runs upward",
     {"platform/engine/Device.cpp": ["platform/store/Prefs.h"], "platform/store/Prefs.h": []},
     False, ["above platform/engine/"]),
    ("a folder without a place in the order fails",
     {"extras/Thing.h": []}, False, ['folder "extras" has no place in the order']),
    ("an include of a file outside the tree is not the check's business",
     {"state/Data.h": ["gtest/gtest.h", "vector"]}, True, []),
]


def run(files):
    with tempfile.TemporaryDirectory() as top:
        root = os.path.join(top, "src")
        for path, included in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w") as f:
                f.write("".join(f'#include "{i}"\n' for i in included))
        done = subprocess.run([sys.executable, CHECK, "--root", root],
                              cwd=top, capture_output=True, text=True)
        return done.returncode, done.stderr


def main():
    failures = 0
    for name, files, passes, texts in CASES:
        code, said = run(files)
        wrong = []
        if (code == 0) != passes:
            wrong.append(f"exit {code}, expected {'0' if passes else 'a failure'}")
        wrong += [f"does not say {t!r}" for t in texts if t not in said]
        if wrong:
            failures += 1
            print(f"FAIL {name}: {'; '.join(wrong)}\n{said}")
        else:
            print(f"ok   {name}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
