import sys, os, subprocess, importlib
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from lib import Art, write
OUTDIR = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'assets', 'portraits')
os.makedirs(OUTDIR, exist_ok=True)
mods = [m for m in ['t1', 't2', 't3', 't4', 't5', 't6', 't7'] if os.path.exists(os.path.join(os.path.dirname(os.path.abspath(__file__)), '%s.py' % m))]
allc = {}
for m in mods:
    allc.update(importlib.import_module(m).CHARS)
only = sys.argv[2:] 
for k, fn in allc.items():
    if only and k not in only: continue
    import lib
    lib.K[0] = 1.0; lib.BOUNDS[0] = None
    a = Art(); fn(a)
    x0, y0, x1, y1 = lib.BOUNDS[0]
    m = 10
    kk = 1.0
    if y0 < m: kk = min(kk, (540 - m) / (540 - y0))
    if x0 < m: kk = min(kk, (lib.CX - m) / (lib.CX - x0))
    if x1 > 512 - m: kk = min(kk, (512 - m - lib.CX) / (x1 - lib.CX))
    lib.K[0] = kk; lib.BOUNDS[0] = None
    a = Art(); fn(a); write(os.path.join(OUTDIR, k + '.svg'), a)
    if kk < 1: print('%s scaled %.3f' % (k, kk))
print(len(allc))
