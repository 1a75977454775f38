"""Runs a content script and gives what it declares."""

import random
import runpy
import sys
import traceback
from pathlib import Path

from .pictures import declared

CONTENT = Path(__file__).resolve().parents[2]


def run(script):
    """The declarations of `script`. A mistake in it ends the program with "file:line: message"."""
    script = Path(script).resolve()
    sys.path[:0] = [str(script.parent), str(CONTENT / "skeletons")]
    declared.clear()
    random.seed(0)
    try:
        runpy.run_path(str(script), run_name="__main__")
    except SyntaxError as error:
        sys.exit(f"{error.filename}:{error.lineno}: {error.msg}")
    except Exception as error:
        frames = [frame for frame in traceback.extract_tb(error.__traceback__) if frame.filename.startswith(str(CONTENT))]
        frame = ([frame for frame in frames if Path(frame.filename).parent.name != "lib"] or frames)[-1]
        sys.exit(f"{frame.filename}:{frame.lineno}: {type(error).__name__}: {error}")
    return list(declared)
