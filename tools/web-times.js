#!/usr/bin/env node
// How quickly the browser build starts, and whether its memory stays put from reload to reload.
// Serves the built folder and opens the game in headless chromium with a phone's viewport, as the
// browser test does.
//
//   node tools/web-times.js --site build/web [--runs 6]      the start, on a fresh profile each run:
//       the first frame and the moment the name editor takes taps (the logo gone), both from the
//       navigation, against fetching the same files; median and worst
//   node tools/web-times.js --site build/web --reloads 8     the page's memory after each reload
//       (JS heap, DOM counters, the browser's processes' resident memory)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {Browser, Page, serve, sleep, args, fetchingMs, descendants, LOGO, MENU, FIELD} = require('../tests/web/browser-test.js');

const median = (xs) => {
  const s = xs.slice().sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

// The resident memory of the browser and all its children, in MB.
function residentMB(pid) {
  let kb = 0;
  for (const p of descendants(pid)) {
    try {
      const m = /VmRSS:\s+(\d+)/.exec(fs.readFileSync(`/proc/${p}/status`, 'utf8'));
      if (m) kb += Number(m[1]);
    } catch (e) {}
  }
  return kb / 1024;
}

// Ends the browser and, once it has let go of it, its profile.
async function quit(browser, profile) {
  const gone = new Promise((resolve) => browser.proc.once('exit', resolve));
  browser.close();
  await Promise.race([gone, sleep(5000)]);
  try {
    fs.rmSync(profile, {recursive: true, force: true});
  } catch (e) {}
}

// Polls the page until the player can tap the first screen: the logo gone, the name editor or the
// menu shown. Returns the page's clock then.
async function playableAt(page) {
  const expr = `(() => {
    const g = window.frayGame;
    if (typeof g !== 'object') return 0;
    const shown = (p) => {
      const n = g.lengthBytesUTF8(p) + 1, s = g._malloc(n), o = g._malloc(20);
      g.stringToUTF8(p, s, n);
      const found = g._fray_probe(s, o), v = g.HEAPF32[o >> 2];
      g._free(s); g._free(o);
      return found && v > 0;
    };
    return !shown(${JSON.stringify(LOGO)}) && (shown(${JSON.stringify(FIELD)}) || shown(${JSON.stringify(MENU)}))
        ? performance.now() : 0;
  })()`;
  for (const end = Date.now() + 120000; Date.now() < end;) {
    const t = await page.eval(expr).catch(() => 0);
    if (t > 0) return t;
    await sleep(30);
  }
  throw new Error('the game did not become playable');
}

async function times(url, runs) {
  const first = [], playable = [], fetching = [];
  for (let run = 0; run < runs; run++) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fray-times-'));
    const browser = new Browser(profile);
    try {
      await browser.send('Browser.getVersion');
      const page = await Page.open(browser, 'en-US,en');
      await page.send('Page.navigate', {url});
      const ready = await playableAt(page);
      const ff = await page.eval('window.frayTimes.firstFrame');
      const fetched = await fetchingMs(page);
      first.push(ff);
      playable.push(ready);
      fetching.push(fetched);
      console.log(`run ${run + 1}: first frame ${ff.toFixed(0)} ms, playable ${ready.toFixed(0)} ms, ` +
                  `fetching the files ${fetched.toFixed(0)} ms`);
    } finally {
      await quit(browser, profile);
    }
  }
  const line = (name, xs) => `${name}: median ${median(xs).toFixed(0)} ms, worst ${Math.max(...xs).toFixed(0)} ms`;
  console.log(line('first frame', first));
  console.log(line('playable', playable));
  console.log(line('fetching the same files', fetching));
}

async function reloads(url, count) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fray-times-'));
  const browser = new Browser(profile);
  try {
    await browser.send('Browser.getVersion');
    const page = await Page.open(browser, 'en-US,en');
    await page.send('Performance.enable');
    await page.send('Page.navigate', {url});
    await playableAt(page);
    for (let i = 0; i <= count; i++) {
      if (i > 0) {
        await page.send('Page.reload', {});
        await playableAt(page);
      }
      await sleep(3000);  // the pictures decoded in the background, the page at rest
      await page.send('HeapProfiler.collectGarbage').catch(() => {});
      const metrics = Object.fromEntries((await page.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
      const dom = await page.send('Memory.getDOMCounters');
      console.log(`load ${i}: JS heap ${(metrics.JSHeapUsedSize / 1048576).toFixed(1)} MB, ` +
                  `documents ${dom.documents}, nodes ${dom.nodes}, listeners ${dom.jsEventListeners}, ` +
                  `browser RSS ${residentMB(browser.proc.pid).toFixed(0)} MB`);
    }
  } finally {
    await quit(browser, profile);
  }
}

async function main() {
  const server = await serve(args.site);
  const url = `http://127.0.0.1:${server.address().port}/`;
  try {
    if (args.reloads) await reloads(url, parseInt(args.reloads, 10));
    else await times(url, parseInt(args.runs || '6', 10));
  } finally {
    server.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
