import sys, os, importlib
sys.path.insert(0, os.path.dirname(__file__))
from lib import Svg

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets", "ui")
mods = ["icons", "chrome", "leagues", "boxes", "frames", "backs"]
SPR = {}
for m in mods:
    try:
        mod = importlib.import_module(m)
    except ModuleNotFoundError as e:
        if e.name == m:
            continue
        raise
    SPR.update(mod.SPR)

only = sys.argv[1:]
os.makedirs(OUT, exist_ok=True)
for name, (fname, w, h, fn) in SPR.items():
    if only and name not in only and fname not in only:
        continue
    s = Svg(w, h)
    fn(s)
    with open(os.path.join(OUT, fname), "w") as fh:
        fh.write(s.text())

order = []
for m in mods:
    try:
        order += list(importlib.import_module(m).SPR.keys())
    except ModuleNotFoundError:
        pass
# A picture the manifest lists that no module draws would vanish from the game with a rewrite:
# keep it, and say so, so that it gets its generator.
manifest = os.path.join(OUT, "manifest.txt")
kept = []
if os.path.exists(manifest):
    with open(manifest, encoding="utf-8") as fh:
        for line in fh:
            name, eq, fname = line.partition("=")
            name, fname = name.strip(), fname.strip()
            if eq and not name.startswith("#") and name not in SPR and os.path.exists(os.path.join(OUT, fname)):
                kept.append((name, fname))
                print("kept %s = %s: no generator draws it" % (name, fname), file=sys.stderr)
with open(manifest, "w", encoding="utf-8") as fh:
    fh.write("# Interface pictures: <sprite name> = <file relative to this folder>\n")
    for name in order:
        fh.write("%s = %s\n" % (name, SPR[name][0]))
    for name, fname in kept:
        fh.write("%s = %s\n" % (name, fname))
print(len(SPR), "sprites")
