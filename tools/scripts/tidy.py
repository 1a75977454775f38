#!/usr/bin/env python3
"""usage: tidy.py BUILD [FILE...]

Runs clang-tidy, with the checks in .clang-tidy, over every source of the project that the build in BUILD compiles
(or over the FILEs given), and exits non-zero when it finds anything. A source is read again only when it, a header
that it includes, its command or the checks have changed since it last passed.

The build's commands are those of g++: they are rewritten for clang into BUILD/tidy/compile_commands.json, with g++'s
precompiled headers read as the plain headers they were made from and the warning options that only g++ knows dropped.
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TIDY = "clang-tidy-16"
FOLDERS = ("vorna-", "tools/", "tests/", "bench/")
GCC_ONLY = {"-Winvalid-pch", "-Wno-restrict", "-Wno-maybe-uninitialized", "-Wno-stringop-overflow",
            "-Wno-stringop-overread"}
FINDING = re.compile(r"^(\S+:\d+:\d+: (warning|error): .*)$", re.M)


def own_source(path):
    relative = os.path.relpath(path, ROOT)
    return relative.endswith(".cpp") and relative.startswith(FOLDERS)


def for_clang(command, folder, headers):
    """The command as clang-tidy should read it, and the precompiled header it used, if any."""
    words = command.split()
    kept = []
    pch = None
    index = 0
    while index < len(words):
        word = words[index]
        if word == "-include" and words[index + 1].endswith("cmake_pch.hxx"):
            # A copy beside no .gch file, so that clang reads the text and not g++'s binary form.
            pch = words[index + 1]
            copy = headers.setdefault(pch, os.path.join(folder, f"pch{len(headers)}.hxx"))
            kept += ["-include", copy]
            index += 2
            continue
        if word not in GCC_ONLY:
            kept.append(word)
        index += 1
    return " ".join(kept), pch


def header_deps(build):
    """Each object's project files (its source first, then what it includes), as ninja recorded them."""
    listing = subprocess.run(["ninja", "-C", build, "-t", "deps"], stdout=subprocess.PIPE, text=True, check=True)
    deps = {}
    current = None
    for line in listing.stdout.splitlines():
        if not line.startswith(" "):
            current = deps.setdefault(line.split(":")[0], []) if line else None
        elif current is not None and not line.strip().startswith("/usr/"):
            current.append(os.path.normpath(os.path.join(build, line.strip())))
    return deps


class Fingerprints:
    """What a source's findings depend on, in one hash."""

    def __init__(self, build, checks):
        self.build = build
        self.checks = checks
        self.files = {}
        self.headers = None
        self.by_source = {}
        deps = header_deps(build)
        for obj, files in deps.items():
            if files:
                self.by_source.setdefault(files[0], []).extend(files)
        self.pch_deps = {obj: files for obj, files in deps.items() if obj.endswith("cmake_pch.hxx.gch")}

    def all_headers(self):
        if self.headers is None:
            self.headers = [os.path.join(folder, name) for top in os.listdir(ROOT) if (top + "/").startswith(FOLDERS)
                            for folder, _, names in os.walk(os.path.join(ROOT, top)) for name in names
                            if name.endswith(".h")]
        return self.headers

    def file(self, path):
        if path not in self.files:
            try:
                with open(path, "rb") as source:
                    self.files[path] = hashlib.sha1(source.read()).hexdigest()
            except OSError:
                self.files[path] = "gone"
        return self.files[path]

    def of(self, source, command, pch):
        files = list(self.by_source.get(source, []))
        if not files:
            # Not built (the benchmarks are built only on demand), so its headers are unknown: take them all.
            files = [source] + self.all_headers()
        if pch:
            files += self.pch_deps.get(os.path.relpath(pch, self.build) + ".gch", [])
        digest = hashlib.sha1((self.checks + command).encode())
        for path in sorted(set(files)):
            digest.update(f"{path}={self.file(path)}".encode())
        return digest.hexdigest()


def tidy(folder, source):
    result = subprocess.run([TIDY, "--quiet", "-p", folder, source], cwd=ROOT, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True)
    return result.returncode, result.stdout


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    folder = os.path.join(build, "tidy")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(build, "compile_commands.json")) as source:
        entries = json.load(source)

    headers = {}
    chosen = {}
    for entry in entries:
        if own_source(entry["file"]) and entry["file"] not in chosen:
            command, pch = for_clang(entry["command"], folder, headers)
            chosen[entry["file"]] = (dict(entry, command=command), pch)
    for pch, copy in headers.items():
        shutil.copyfile(pch, copy)
    with open(os.path.join(folder, "compile_commands.json"), "w") as target:
        json.dump([entry for entry, _ in chosen.values()], target, indent=1)

    with open(os.path.join(ROOT, ".clang-tidy")) as config:
        checks = config.read() + subprocess.run([TIDY, "--version"], stdout=subprocess.PIPE, text=True).stdout
    fingerprints = Fingerprints(build, checks)
    passed_file = os.path.join(folder, "passed.json")
    try:
        with open(passed_file) as cache:
            passed = json.load(cache)
    except (OSError, ValueError):
        passed = {}

    files = [os.path.abspath(name) for name in sys.argv[2:]] or sorted(chosen)
    unknown = [name for name in files if name not in chosen]
    if unknown:
        sys.exit(f"tidy.py: not compiled by {build}: {' '.join(unknown)}")
    keys = {name: fingerprints.of(name, chosen[name][0]["command"], chosen[name][1]) for name in files}
    changed = [name for name in files if passed.get(name) != keys[name]]

    findings = []
    failed = 0
    jobs = int(os.environ.get("VORNA_JOBS") or os.cpu_count())
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for name, (code, output) in zip(changed, pool.map(lambda name: tidy(folder, name), changed)):
            found = FINDING.findall(output)
            if code == 0 and not found:
                passed[name] = keys[name]
                continue
            passed.pop(name, None)
            failed += 1
            print(output.strip())
            findings += [line for line, _ in found]
    with open(passed_file, "w") as cache:
        json.dump(passed, cache, indent=0, sort_keys=True)

    read = f"{len(changed)} of {len(files)} sources read"
    if failed:
        sys.exit(f"clang-tidy: {len(set(findings))} findings in {failed} sources ({read})")
    print(f"clang-tidy: no findings ({read})")


if __name__ == "__main__":
    main()
