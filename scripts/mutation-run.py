#!/usr/bin/env python3
"""Plants faults one at a time in the game's own layers and tells which ones the suite catches.

    scripts/mutation-run.py plan [--seed N] [--count 90] [--out mutants.json]
    scripts/mutation-run.py run mutants.json [IDS...] [--with-wm]
    scripts/mutation-run.py show mutants.json [IDS...]

`plan` draws the sites: a file of game/, records/ or results/ by its lines of code, an operator
among those that have a site in it, a site of that operator at random. Without --seed it takes one
from /dev/urandom and prints it. `run` plants each fault in turn, builds build-dev incrementally,
runs ctest, records caught / survived / build-failed in the plan file and puts the source back
(git checkout, so it refuses to start while those layers have changes). It skips the slow
window-manager test unless told --with-wm. `show` prints each fault as a diff with its result.
A fault that builds and passes is then read by hand: equivalent (nothing a player or a file could
tell apart) or a gap in the suite.
"""
import argparse
import difflib
import json
import os
import random
import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LAYERS = ("game", "records", "results")
KEYWORDS = {"if", "for", "while", "switch", "return", "sizeof", "delete", "new", "throw", "case",
            "static_assert", "catch", "do", "else"}


def mask(text):
    """The text with comments and the insides of literals blanked, so that offsets still match."""
    out = list(text)
    i, n = 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out[i:j] = " " * (j - i)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i) + 2
            out[i:j] = [c if c == "\n" else " " for c in text[i:j]]
            i = j
        elif text[i] == '"' or (text[i] == "'" and not text[i - 1].isdigit()):
            j = literal_end(text, i)
            out[i + 1:j - 1] = " " * (j - i - 2)
            i = j
        elif text[i] == "#" and (i == 0 or text[i - 1] == "\n"):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out[i:j] = " " * (j - i)
            i = j
        else:
            i += 1
    return "".join(out)


def literal_end(text, i):
    quote, j = text[i], i + 1
    while text[j] != quote:
        j += 2 if text[j] == "\\" else 1
    return j + 1


def closing(masked, i):
    """The offset just past the parenthesis that closes the one at i."""
    depth = 0
    for j in range(i, len(masked)):
        if masked[j] == "(":
            depth += 1
        elif masked[j] == ")":
            depth -= 1
            if depth == 0:
                return j + 1
    raise ValueError("unbalanced")


def opening(masked, j):
    depth = 0
    for i in range(j, -1, -1):
        if masked[i] == ")":
            depth += 1
        elif masked[i] == "(":
            depth -= 1
            if depth == 0:
                return i
    raise ValueError("unbalanced")


def prev_token_end(masked, i):
    i -= 1
    while i >= 0 and masked[i].isspace():
        i -= 1
    return i


def starts_statement(masked, i):
    """Whether a statement may begin at i: after ; { } else, or after an if/for/while head."""
    k = prev_token_end(masked, i)
    if k < 0 or masked[k] in ";{}":
        return True
    if masked[k - 3:k + 1] == "else":
        return True
    if masked[k] == ")":
        o = opening(masked, k)
        head = re.search(r"(\w+)\s*$", masked[:o])
        return bool(head) and head.group(1) in ("if", "for", "while")
    return False


def sites(text):
    """Every fault the operators can plant in one source: (operator, start, end, replacement)."""
    m = mask(text)
    found = []
    for g in re.finditer(r"\b(if|while) \(", m):
        o = g.end() - 1
        c = closing(m, o)
        found.append(("negate", o, c, "(!" + text[o:c] + ")"))
    for g in re.finditer(r"(?<=\S) (<=|<|>=|>) (?=\S)", m):
        if re.search(r"template\s*$", m[:g.start()]):
            continue
        swap = {"<": "<=", "<=": "<", ">": ">=", ">=": ">"}[g.group(1)]
        found.append(("relational", g.start(1), g.end(1), swap))
    for g in re.finditer(r"(?<![\w.'])\d+(?![\w.'])", m):
        # A literal with a leading zero is octal (file modes): it stays octal, one off.
        octal = len(g.group()) > 1 and g.group().startswith("0")
        if octal and not set(g.group()) <= set("01234567"):
            continue
        value = int(g.group(), 8 if octal else 10)
        for delta in (1, -1):
            if value + delta >= 0:
                written = "0%o" % (value + delta) if octal else str(value + delta)
                found.append(("literal%+d" % delta, g.start(), g.end(), written))
    for g in re.finditer(r" (&&|\|\|) ", m):
        found.append(("logical", g.start(1), g.end(1), "||" if g.group(1) == "&&" else "&&"))
    for g in re.finditer(r"\breturn ([^;]+);", m):
        expr = text[g.start(1):g.end(1)].strip()
        constant = {"true": "false", "false": "true"}.get(expr, "{}")
        if expr not in ("{}", "0", "nullptr"):
            found.append(("return", g.start(1), g.end(1), constant))
    found += string_sites(text, m)
    found += call_sites(text, m)
    return found


def string_sites(text, m):
    found, past = [], 0
    for g in re.finditer(r'"', m):
        i = g.start()
        if i < past:
            continue
        j = past = literal_end(text, i)
        body = text[i + 1:j - 1]
        if not body:
            continue
        last = 2 if len(body) > 1 and body[-2] == "\\" else 1
        head = body[:-last]
        other = "X" if body[-1] != "X" else "Y"
        found.append(("string-drop", i, j, '"' + head + '"'))
        found.append(("string-replace", i, j, '"' + head + other + '"'))
    return found


def call_sites(text, m):
    found = []
    for g in re.finditer(r"(?<![\w.:>])([A-Za-z_À-ÿ][\w:.\->\[\]]*)\(", m):
        name = re.split(r"::|\.|->", g.group(1))[0]
        if name in KEYWORDS or g.group(1).isupper() or not starts_statement(m, g.start()):
            continue
        end = closing(m, g.end() - 1)
        while True:
            more = re.match(r"(\.|->)\w+\(", m[end:])
            if not more:
                break
            end = closing(m, end + more.end() - 1)
        after = re.match(r"\s*;", m[end:])
        if after:
            found.append(("delete-call", g.start(), end + after.end(), "{}"))
    return found


def loc(text):
    return sum(1 for line in mask(text).splitlines() if line.strip())


def sources():
    return sorted(p for layer in LAYERS for p in (ROOT / layer).glob("*.cpp"))


def plan(seed, count):
    rng = random.Random(seed)
    files = {p: p.read_text(encoding="utf-8") for p in sources()}
    weights = {p: loc(t) for p, t in files.items()}
    pool = {p: sites(t) for p, t in files.items()}
    chosen, taken = [], set()
    while len(chosen) < count:
        path = rng.choices(list(weights), weights=list(weights.values()))[0]
        by_op = {}
        for s in pool[path]:
            if (path, s[1]) not in taken:
                by_op.setdefault(re.sub(r"[-+].*", "", s[0]), []).append(s)
        if not by_op:
            continue
        op = rng.choice(sorted(by_op))
        site = rng.choice(by_op[op])
        taken.add((path, site[1]))
        text = files[path]
        chosen.append({
            "id": len(chosen) + 1,
            "file": str(path.relative_to(ROOT)),
            "line": text.count("\n", 0, site[1]) + 1,
            "op": site[0],
            "before": text[site[1]:site[2]],
            "after": site[3],
            "context": text[max(0, site[1] - 80):site[2] + 80],
            "at": site[1] - max(0, site[1] - 80),
            "result": None,
        })
    return chosen


def apply(mutant):
    path = ROOT / mutant["file"]
    text = path.read_text(encoding="utf-8")
    ctx = mutant["context"]
    assert ctx[mutant["at"]:].startswith(mutant["before"])
    at = text.find(ctx)
    if at < 0 or text.find(ctx, at + 1) >= 0:
        raise RuntimeError("site %d no longer found once in %s" % (mutant["id"], mutant["file"]))
    start = at + mutant["at"]
    path.write_text(text[:start] + mutant["after"] + text[start + len(mutant["before"]):],
                    encoding="utf-8")


def run_one(mutant, with_wm):
    build = ROOT / "build-dev"
    apply(mutant)
    try:
        made = subprocess.run(["cmake", "--build", str(build), "-j4"], capture_output=True,
                              text=True)
        if made.returncode != 0:
            errors = re.findall(r"error: .*", made.stdout)
            return "build-failed", errors[:1] or made.stdout.splitlines()[-3:]
        cmd = ["ctest", "-j4", "--timeout", "120"]
        if not with_wm:
            cmd += ["-E", "WindowManager"]
        tests = subprocess.run(cmd, cwd=build, capture_output=True, text=True)
        failed = re.findall(r"^\s*\d+ - (\S+) \(", tests.stdout, re.M)
        return ("caught" if tests.returncode != 0 else "survived"), failed
    finally:
        subprocess.run(["git", "checkout", "--", mutant["file"]], cwd=ROOT, check=True)


def diff(mutant):
    before, at = mutant["context"], mutant["at"]
    after = before[:at] + mutant["after"] + before[at + len(mutant["before"]):]
    return "".join(difflib.unified_diff(before.splitlines(True), after.splitlines(True), n=0))


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = parser.add_subparsers(dest="command", required=True)
    p = sub.add_parser("plan")
    p.add_argument("--seed", type=int)
    p.add_argument("--count", type=int, default=90)
    p.add_argument("--out", default="mutants.json")
    r = sub.add_parser("run")
    r.add_argument("plan")
    r.add_argument("ids", nargs="*", type=int)
    r.add_argument("--with-wm", action="store_true")
    s = sub.add_parser("show")
    s.add_argument("plan")
    s.add_argument("ids", nargs="*", type=int)
    args = parser.parse_args()

    if args.command == "plan":
        seed = args.seed
        if seed is None:
            seed = int.from_bytes(os.urandom(4), "little")
        print("seed", seed)
        Path(args.out).write_text(json.dumps({"seed": seed, "mutants": plan(seed, args.count)},
                                             ensure_ascii=False, indent=1), encoding="utf-8")
        return
    data = json.loads(Path(args.plan).read_text(encoding="utf-8"))
    picked = [m for m in data["mutants"] if not args.ids or m["id"] in args.ids]
    if args.command == "show":
        for m in picked:
            print("#%d %s:%d %s -> %s" % (m["id"], m["file"], m["line"], m["op"], m["result"]))
            print(diff(m))
        return
    changed = subprocess.run(["git", "status", "--porcelain", "--", *LAYERS], cwd=ROOT,
                             capture_output=True, text=True, check=True).stdout
    if changed:
        sys.exit("mutation-run: game/, records/ or results/ has changes of its own; each fault is "
                 "undone with git checkout, which would lose them")
    for m in picked:
        result, failed = run_one(m, args.with_wm)
        m["result"], m["failed"] = result, failed
        print("#%d %s:%d %s: %s %s" % (m["id"], m["file"], m["line"], m["op"], result,
                                        " ".join(failed[:3])), flush=True)
        Path(args.plan).write_text(json.dumps(data, ensure_ascii=False, indent=1),
                                   encoding="utf-8")
    tally = {}
    for m in data["mutants"]:
        tally[m["result"]] = tally.get(m["result"], 0) + 1
    print(tally)


if __name__ == "__main__":
    sys.exit(main())
