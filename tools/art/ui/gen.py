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
with open(os.path.join(OUT, "manifest.txt"), "w", encoding="utf-8") as fh:
    fh.write("# Interface pictures: <sprite name> = <file relative to this folder>\n")
    for name in order:
        fh.write("%s = %s\n" % (name, SPR[name][0]))
print(len(SPR), "sprites")
