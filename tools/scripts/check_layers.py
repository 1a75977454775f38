"""Fails when a layer includes from one above it, or a platform library is used outside the platform layer.

usage: check_layers.py FOLDER...    (lowest layer first)
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'\s*#include [<"]([^>"]+)')
PLATFORM_ONLY = re.compile(r"SDL|GLES|EGL/|ft2build|freetype|curl/")


def violations(layers):
    for rank, layer in enumerate(layers):
        above = tuple(f"{folder}/" for folder in layers[rank + 1:] + ["tools", "tests"])
        for path in sorted(path for path in Path(layer).rglob("*") if path.suffix in (".h", ".cpp")):
            for number, line in enumerate(path.read_text().splitlines(), 1):
                include = INCLUDE.match(line)
                if include and (include[1].startswith(above) or (rank > 0 and PLATFORM_ONLY.match(include[1]))):
                    yield f"{path}:{number}: error: {layer} may not include {include[1]}"


sys.exit("\n".join(violations(sys.argv[1:])) or 0)
