#!/usr/bin/env node
// How often the browser build draws while nobody touches it, and what that costs: serves the built
// folder, opens the game in headless chromium with a phone's viewport (as the browser test does),
// and on each screen waits `settle` seconds untouched, then for `seconds` counts the animation
// frames in which the game drew on its canvas, the GL calls they made and the CPU time of
// chromium's GPU process (SwiftShader: the GPU's work done on the CPU) and of the page's process.
// The first line is the first launch's page (the name editor); tools/bench reads it.
//
//   node tools/web-idle.js --site build/web [--screens name,menu,list,store,pass] [--lang en|ru]
//        [--settle 15] [--seconds 15] [--layers on|off] [--strip DIR (8 shots 0.25 s apart a screen)]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {Browser, Page, serve, sleep, args, descendants, MENU, FIELD, CONFIRM} = require('../tests/web/browser-test.js');

const opts = Object.assign({screens: 'name', lang: 'en', settle: '15', seconds: '15', layers: 'on', strip: ''}, args);

const SCREENS = {
  name: {title: 'name editor', shows: FIELD},
  menu: {title: 'main menu', shows: MENU},
  list: {title: 'character list', tap: MENU + '/КнопкаБойцы', shows: '/Canvas/Shell/ScrollFrayers'},
  store: {title: 'store', tap: MENU + '/КнопкаМагазин', shows: '/Canvas/Shell/Магазин'},
  pass: {title: 'season pass', tap: MENU + '/PassBut', shows: '/Canvas/Shell/FrayPass'},
};

// Marks every draw call on any canvas context, and counts the animation frames that had one.
const COUNTER = `(() => {
  window.__fray = {drew: false, frames: 0, counting: false, calls: 0, ticks: 0};
  const mark = (proto, names) => {
    for (const n of names) {
      const f = proto && proto[n];
      if (typeof f !== 'function') continue;
      proto[n] = function (...a) { const s = window.__fray; s.drew = true; if (s.counting) s.calls++; return f.apply(this, a); };
    }
  };
  const gl = ['drawArrays', 'drawElements', 'clear', 'texSubImage2D', 'texImage2D'];
  if (window.WebGLRenderingContext) mark(WebGLRenderingContext.prototype, gl);
  if (window.WebGL2RenderingContext) mark(WebGL2RenderingContext.prototype, gl.concat(['drawArraysInstanced', 'drawElementsInstanced']));
  if (window.CanvasRenderingContext2D) mark(CanvasRenderingContext2D.prototype, ['putImageData', 'drawImage', 'fillRect', 'clearRect']);
  const tick = () => {
    const f = window.__fray;
    f.ticks++;
    if (f.drew && f.counting) f.frames++;
    f.drew = false;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
})();`;

// CPU seconds so far of the browser's processes of a type (gpu-process, renderer).
function cpuSeconds(root, type) {
  const tick = 100;  // USER_HZ
  let total = 0;
  for (const pid of descendants(root)) {
    try {
      if (!fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').includes(`--type=${type}`)) continue;
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      total += (Number(fields[11]) + Number(fields[12])) / tick;  // utime, stime
    } catch (e) {}
  }
  return total;
}

async function measure(browser, page, key) {
  const screen = SCREENS[key];
  await page.waitShown(screen.shows, 30);
  await sleep(Number(opts.settle) * 1000);
  const pid = browser.proc.pid;
  const gpu0 = cpuSeconds(pid, 'gpu-process'), page0 = cpuSeconds(pid, 'renderer');
  await page.eval('window.__fray.frames = 0, window.__fray.calls = 0, window.__fray.counting = true');
  const t0 = Date.now();
  await sleep(Number(opts.seconds) * 1000);
  const f = await page.eval('(window.__fray.counting = false, {frames: window.__fray.frames, calls: window.__fray.calls})');
  const seconds = (Date.now() - t0) / 1000;
  const gpu = (cpuSeconds(pid, 'gpu-process') - gpu0) / seconds, renderer = (cpuSeconds(pid, 'renderer') - page0) / seconds;
  const layers = await page.eval('window.frayGame._fray_probe_layers?.() ?? 0');
  const line = `${screen.title}: ${(f.frames / seconds).toFixed(2)} frames a second drawn (${f.frames} in ` +
               `${seconds.toFixed(1)} s), ${f.frames ? Math.round(f.calls / f.frames) : 0} GL calls a frame, ` +
               `GPU process ${gpu.toFixed(3)} cores, page ${renderer.toFixed(3)} cores, ` +
               `layers kept ${layers >> 4} drawn ${layers & 15} in the last frame`;
  if (key === 'name') console.log(`frames a second: ${(f.frames / seconds).toFixed(2)} (${f.frames} in ${seconds.toFixed(1)} s)`);
  console.log(line);
  if (opts.strip) {
    fs.mkdirSync(opts.strip, {recursive: true});
    for (let i = 0; i < 8; i++) {
      const {data} = await page.send('Page.captureScreenshot', {format: 'png'});
      fs.writeFileSync(path.join(opts.strip, `${opts.lang}-${key}-${i}.png`), Buffer.from(data, 'base64'));
      await sleep(250);
    }
  }
}

(async () => {
  const server = await serve(opts.site);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fray-idle-'));
  const browser = new Browser(profile);
  try {
    await browser.send('Browser.getVersion');
    const page = await Page.open(browser, opts.lang === 'ru' ? 'ru-RU,ru' : 'en-US,en');
    await page.send('Page.addScriptToEvaluateOnNewDocument', {source: COUNTER});
    // (A build from before the layers has neither switch nor probe.)
    const layers = () => page.eval(`window.frayGame._fray_layers?.(${opts.layers === 'off' ? 0 : 1}), true`);
    await page.send('Page.navigate', {url});
    await page.until('the game to start', 'typeof window.frayGame === "object"', 90);
    await layers();
    const wanted = opts.screens.split(',');
    for (const key of wanted) {
      if (!SCREENS[key]) throw new Error('no such screen: ' + key);
      if (key === 'name') {
        await measure(browser, page, key);
        continue;
      }
      if (await page.shown(FIELD)) {
        // Named, and at the level that opens the season pass, from the legacy entry of a reload.
        await page.tap(FIELD);
        await page.send('Input.insertText', {text: 'Bench'});
        await page.frames(3);
        await page.waitShown(CONFIRM);
        await page.tap(CONFIRM);
        await page.waitShown(MENU);
        await page.saved();
        // (The stored text ends with the count of its entries.)
        const text = (await page.save()).split('\n').filter((l) => l && l.split('\t')[1] !== 'Lvl' && !l.startsWith('end\t'));
        text.push('f\tLvl\t40a00000', `end\t${text.length}`);  // 5.0; the header is not an entry
        await page.clearStorage(url, `localStorage.setItem('fray-boxes/save', ${JSON.stringify(text.join('\n') + '\n')})`);
        await page.load(url);
        await layers();
      }
      if (!(await page.shown(MENU))) {
        await page.eval('history.back(); true');
        await page.waitShown(MENU);
      }
      if (SCREENS[key].tap) await page.tap(SCREENS[key].tap);
      await measure(browser, page, key);
    }
  } finally {
    browser.close();
    server.close();
    await sleep(300);
    try {
      fs.rmSync(profile, {recursive: true, force: true});
    } catch (e) {
      // chromium may still be writing its profile as it goes
    }
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
