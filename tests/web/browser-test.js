#!/usr/bin/env node
// The browser game on a phone: Debian's chromium, headless, with a phone's viewport and touch,
// driven over its DevTools pipe. Serves the built folder, then plays as a player would: types a
// name with a phone keyboard's composition, taps for tokens, buys and opens a box, goes back with
// the back gesture, reloads and finds the progress kept, scrolls the store with the wheel, moves
// the caret with Home; a damaged save is set aside, not overwritten; a save the storage refuses is
// told and kept until it can be written; a browser killed outright keeps the last save it
// confirmed; the rows follow the safe area as the screen turns or changes; a damaged save comes
// back from its whole other copy, else from its newest good backup. Screenshots go to the output
// folder.
//
//   node tests/web/browser-test.js --site build/web --out build/web-test [--chromium PATH] [--kills N]
//                                  [--fray PATH (the desktop game, for carrying the save across)]
'use strict';
const {spawn, execFileSync} = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const args = {site: 'build/web', out: 'build/web-test', chromium: '/usr/bin/chromium', kills: '1',
              fray: 'build/test/src/app/fray'};
for (let i = 2; i + 1 < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];

const PHONE = {width: 393, height: 851, deviceScaleFactor: 2, mobile: true};
const NOTCH = {top: 47, bottom: 34};  // the phone's safe area: a notch above, a home bar below
const SAVE_KEY = 'fray-boxes/save';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
let failures = 0;
const started = Date.now();
const log = (line) => console.log(`[${((Date.now() - started) / 1000).toFixed(1)}s] ${line}`);
function check(ok, what) {
  log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures++;
  return ok;
}

// The folder on a local port, with the types a browser insists on.
function serve(folder) {
  const root = path.resolve(folder);
  const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                 '.json': 'application/json', '.png': 'image/png', '.ttf': 'font/ttf',
                 '.webmanifest': 'application/manifest+json'};
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(path.resolve(root)) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// DevTools protocol over --remote-debugging-pipe: JSON messages ended by NUL, in on fd 3, out on fd 4.
class Browser {
  constructor(profile) {
    const flags = ['--headless=new', '--remote-debugging-pipe', `--user-data-dir=${profile}`, '--no-first-run',
                   '--no-default-browser-check', '--mute-audio', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                   '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
                   '--disable-backgrounding-occluded-windows', '--lang=en-US', 'about:blank'];
    // The sandbox cannot start as root (a CI container); everywhere else it stays on.
    if (process.getuid && process.getuid() === 0) flags.unshift('--no-sandbox');
    this.proc = spawn(args.chromium, flags, {stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe']});
    this.proc.stderr.on('data', (d) => { this.stderr = ((this.stderr || '') + d).slice(-4000); });
    this.next = 1;
    this.waiting = new Map();
    this.handlers = [];
    let pending = '';
    this.proc.stdio[4].on('data', (chunk) => {
      pending += chunk.toString('utf8');
      let end;
      while ((end = pending.indexOf('\0')) >= 0) {
        const message = JSON.parse(pending.slice(0, end));
        pending = pending.slice(end + 1);
        if (message.id && this.waiting.has(message.id)) {
          const {resolve, reject} = this.waiting.get(message.id);
          this.waiting.delete(message.id);
          if (message.error) reject(new Error(JSON.stringify(message.error)));
          else resolve(message.result);
        } else if (message.method) {
          for (const h of this.handlers) h(message);
        }
      }
    });
  }
  send(method, params = {}, sessionId = undefined) {
    const id = this.next++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    this.proc.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, {resolve, reject}));
  }
  close() {
    this.proc.kill();
  }
  // As a phone's system ends a browser: at once, with no chance to write anything out.
  kill() {
    const gone = new Promise((r) => this.proc.once('exit', r));
    this.proc.kill('SIGKILL');
    return gone;
  }
}

class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.session = sessionId;
    this.target = targetId;
    this.console = [];
    browser.handlers.push((m) => {
      if (m.sessionId !== sessionId) return;
      if (m.method === 'Runtime.consoleAPICalled')
        this.console.push(m.params.args.map((a) => a.value !== undefined ? a.value : a.description).join(' '));
      if (m.method === 'Runtime.exceptionThrown') this.console.push('exception: ' + JSON.stringify(m.params.exceptionDetails));
    });
  }
  static async open(browser, language) {
    const {targetId} = await browser.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await browser.send('Target.attachToTarget', {targetId, flatten: true});
    const page = new Page(browser, sessionId, targetId);
    await page.send('Runtime.enable');
    await page.send('Page.enable');
    await page.send('Emulation.setDeviceMetricsOverride', PHONE);
    await page.send('Emulation.setSafeAreaInsetsOverride', {insets: NOTCH});
    await page.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    await page.send('Emulation.setUserAgentOverride', {
      userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120 Mobile Safari/537.36',
      acceptLanguage: language, platform: 'Android'});
    // The phone's buzzer, counted.
    await page.send('Page.addScriptToEvaluateOnNewDocument', {source:
      'window.frayBuzzes = 0; navigator.vibrate = () => { window.frayBuzzes++; return true; };'});
    return page;
  }
  send(method, params) {
    return this.browser.send(method, params, this.session);
  }
  close() {
    return this.browser.send('Target.closeTarget', {targetId: this.target});
  }
  async eval(expression) {
    const r = await this.send('Runtime.evaluate', {expression, awaitPromise: true, returnByValue: true});
    if (r.exceptionDetails) throw new Error(expression.slice(0, 80) + ': ' + JSON.stringify(r.exceptionDetails));
    return r.result.value;
  }
  async until(what, expression, seconds = 30) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      if (await this.eval(expression).catch(() => false)) return true;
      await sleep(100);
    }
    throw new Error('timed out waiting for ' + what + '\n' + this.console.slice(-20).join('\n'));
  }
  async load(url) {
    await this.send('Page.navigate', {url});
    await this.started();
  }
  frames(n = 2) {
    return this.eval(`new Promise((r) => { let k = ${n}; const f = () => (--k > 0 ? requestAnimationFrame(f) : r(true)); requestAnimationFrame(f); })`);
  }
  // A node by path: shown, and its centre in CSS pixels.
  probe(nodePath) {
    return this.eval(`(() => {
      const g = window.frayGame, c = g.page.canvas;
      const n = g.lengthBytesUTF8(${JSON.stringify(nodePath)}) + 1, p = g._malloc(n), o = g._malloc(20);
      g.stringToUTF8(${JSON.stringify(nodePath)}, p, n);
      const found = g._fray_probe(p, o);
      const v = Array.from(g.HEAPF32.subarray(o >> 2, (o >> 2) + 5));
      g._free(p); g._free(o);
      if (!found) return null;
      const r = c.getBoundingClientRect(), k = c.width / c.clientWidth;
      return {shown: v[0] > 0, x: r.left + (v[1] + v[3] / 2) / k, y: r.top + (v[2] + v[4] / 2) / k,
              left: r.left + v[1] / k, top: r.top + v[2] / k, width: v[3] / k, height: v[4] / k};
    })()`);
  }
  text(nodePath) {
    return this.eval(`(() => {
      const g = window.frayGame, n = g.lengthBytesUTF8(${JSON.stringify(nodePath)}) + 1, p = g._malloc(n);
      g.stringToUTF8(${JSON.stringify(nodePath)}, p, n);
      const t = g._fray_probe_text(p), s = g.UTF8ToString(t);
      g._free(p); g._free(t);
      return s;
    })()`);
  }
  async shown(nodePath) {
    const p = await this.probe(nodePath);
    return !!(p && p.shown);
  }
  async waitShown(nodePath, seconds = 15, shown = true) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      if ((await this.shown(nodePath)) === shown) return true;
      await sleep(100);
    }
    throw new Error(`timed out waiting for ${nodePath} to ${shown ? 'show' : 'hide'}`);
  }
  // The logo plays over every screen (all shown beneath it) until the game has started.
  async started(seconds = 90) {
    await this.until('the game to start', 'typeof window.frayGame === "object"', seconds);
    await this.frames(2);
    await this.waitShown(LOGO, seconds, false);
  }
  // A finger drawn up the screen from y0 to y1 (CSS pixels), a frame a step.
  async drag(x, y0, y1) {
    await this.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y: y0, id: 1}]});
    for (let y = y0; y >= y1; y -= 50) {
      await this.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [{x, y, id: 1}]});
      await this.frames(1);
    }
    await this.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  }
  async tapAt(x, y) {
    await this.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: Math.round(x), y: Math.round(y), id: 1}]});
    await this.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await this.frames(1);
  }
  // A quick finger on the screen, then a frame. (The game spreads a touch that begins and ends
  // between two frames over two frames, as it does for a fast finger.)
  // Quick taps on one spot may share a frame (`wait` false), as a fast player's do at a low frame rate.
  async tap(nodePath, wait = true) {
    const p = await this.probe(nodePath);
    if (!p || !p.shown) throw new Error('cannot tap ' + nodePath + ': not shown');
    const point = [{x: Math.round(p.x), y: Math.round(p.y), id: 1}];
    await this.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: point});
    await this.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    if (wait) await this.frames(1);
  }
  async shot(name) {
    const {data} = await this.send('Page.captureScreenshot', {format: 'png'});
    fs.writeFileSync(path.join(args.out, name), Buffer.from(data, 'base64'));
    log('shot ' + name);
  }
  // An entry of the save's storage as the game reads it.
  stored(key) {
    return this.eval(`window.frayStorage.read(${JSON.stringify(key)})`);
  }
  save() {
    return this.stored(SAVE_KEY);
  }
  // Until the save after the latest change is on disk: the game's clock past the save's delay,
  // then every write the page handed to the database confirmed.
  async saved(seconds = 30) {
    const t = await this.eval('window.frayGame._fray_probe_time()');
    await this.until('the game\'s clock to pass the save\'s delay', `window.frayGame._fray_probe_time() > ${t + 1.2}`, seconds);
    await this.until('the save to be confirmed', 'window.frayStorage.written === window.frayStorage.issued', seconds);
  }
  // Clears the site's storage from another page of it, where no game runs to write it back.
  async clearStorage(url, setup = '') {
    await this.send('Page.navigate', {url: new URL('manifest.webmanifest', url).href});
    await this.until('the site to open', 'document.readyState === "complete"');
    await this.eval(`new Promise((resolve, reject) => {
      localStorage.clear();
      const r = indexedDB.deleteDatabase('fray-boxes');
      r.onsuccess = () => resolve(true);
      r.onerror = () => reject(r.error);
      r.onblocked = () => reject(new Error('the save database is still open'));
    }).then(() => { ${setup}; return true; })`);
  }
  async typeKey(key, code, keyCode) {
    for (const type of ['rawKeyDown', 'keyUp'])
      await this.send('Input.dispatchKeyEvent', {type, key, code, windowsVirtualKeyCode: keyCode});
  }
}

// The saved value of a key, read back from the stored text as the game wrote it.
function saved(text, key) {
  for (const line of (text || '').split('\n')) {
    const [type, k, v] = line.split('\t');
    if (k !== key) continue;
    if (type === 'i') return parseInt(v, 10);
    if (type === 'f') return new Float32Array(new Uint32Array([parseInt(v, 16)]).buffer)[0];
    return v;
  }
  return undefined;
}

const LOGO = '/Canvas/LogoLoad';
const SAVE_ALERT = '/Canvas/SaveAlert/SaveAlertPanel';
const MENU = '/Canvas/Shell/НачальноеМеню';
const EDITOR = '/Canvas/Shell/EditorName';
const FIELD = EDITOR + '/Панель/InFid';
const CONFIRM = EDITOR + '/Панель/But';
const TAP_AREA = MENU + '/Сцена';
const STORE_BUTTON = MENU + '/КнопкаМагазин';
const FRAYERS_BUTTON = MENU + '/КнопкаБойцы';
const LIST = '/Canvas/Shell/ScrollFrayers';
const BACK = '/Canvas/Shell/КнопкаНазад';
const STORE = '/Canvas/Shell/Магазин';
const BOX_TILE = STORE + '/Витрина/Content/Ящик';
const BOX_PRICE_PILL = BOX_TILE + '/Цена';  // only the price buys
const OPENING = '/Canvas/Overlays/ОткрытиеЯщика';
// What a player taps while a box opens, the most specific first.
const OPENING_TAPS = [OPENING + '/LnewFray/Activ', OPENING + '/Lpoint/Карта/SkipBotton',
                      '/Canvas/Overlays/ObjectMani/Карта/But', OPENING + '/But'];
const BOX_PRICE = 150;

const SAVE_ROW = '/Canvas/Overlays/Setings/Слайд/Окно/Сохранение';

// Opens the settings and presses a button of the save's row once the panel has come to rest.
async function pressSaveButton(page, button) {
  await page.tap(MENU + '/НастройкиКнопка');
  await page.waitShown(SAVE_ROW);
  let last = null;
  for (const end = Date.now() + 20000; Date.now() < end;) {
    const now = await page.probe(SAVE_ROW);
    if (last && now.top === last.top && now.top > 0) break;
    last = now;
    await sleep(200);
  }
  await page.tap(SAVE_ROW + '/' + button);
}

// The save carried from the phone to the desktop and back: the browser's export is what the
// desktop's `fray save import` takes and `fray save export` gives back unchanged; a damaged file
// is refused with the save untouched; the desktop's export replaces the browser's save, which is
// kept aside, and the game starts again on it.
async function carrySave(browser, page, url) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'fray-carry-'));
  await browser.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: folder});
  const exported = path.join(folder, 'fray-boxes-save.json');
  await page.saved();
  const tokens = saved(await page.save(), 'RealJeton');
  await pressSaveButton(page, 'Экспорт');
  for (const end = Date.now() + 20000; Date.now() < end && !fs.existsSync(exported);) await sleep(200);
  check(fs.existsSync(exported), 'the settings export the save as a file');
  const json = fs.readFileSync(exported, 'utf8');
  const entries = JSON.parse(json).entries;
  check(entries.some((e) => e.key === 'PlayerName' && e.string === 'Ёжик'), 'the export holds the save');
  const desktop = path.join(folder, 'desktop.db'), back = path.join(folder, 'back.json');
  execFileSync(args.fray, ['save', 'import', exported, '--save', desktop], {stdio: 'pipe'});
  execFileSync(args.fray, ['save', 'export', back, '--save', desktop], {stdio: 'pipe'});
  check(fs.readFileSync(back, 'utf8') === json, 'the desktop takes the export and gives back the same JSON');

  // The settings close with one tap on their cross (clear of the notch): the backdrop goes once
  // they have slid away.
  const CROSS = '/Canvas/Overlays/Setings/Слайд/Окно/Закрыть';
  const cross = await page.probe(CROSS);
  check(cross.top >= NOTCH.top - 1, `the settings' cross is clear of the notch (${cross.top.toFixed(0)} of ${NOTCH.top})`);
  await page.tap(CROSS);
  await page.waitShown('/Canvas/Overlays/Setings/Bloc', 15, false);
  await page.waitShown(MENU);
  // Taps while the settings still slide away are the panel's, not the menu's: tap until they count.
  // (The income adds a fraction of a token every second: the taps make the difference.)
  let newer = tokens;
  for (let round = 0; round < 10 && newer < tokens + 4; round++) {
    for (let i = 0; i < 5; i++) await page.tap(TAP_AREA);
    await page.saved();
    newer = saved(await page.save(), 'RealJeton');
  }
  check(newer >= tokens + 4, `taps on the menu count once the settings close (${tokens} -> ${newer})`);

  await page.send('Page.setInterceptFileChooserDialog', {enabled: true});
  const choose = (file) => new Promise((resolve) => {
    const handler = (m) => {
      if (m.sessionId !== page.session || m.method !== 'Page.fileChooserOpened') return;
      browser.handlers.splice(browser.handlers.indexOf(handler), 1);
      page.send('DOM.setFileInputFiles', {files: [file], backendNodeId: m.params.backendNodeId}).then(resolve);
    };
    browser.handlers.push(handler);
  });
  const damaged = path.join(folder, 'damaged.json');
  fs.writeFileSync(damaged, json.slice(0, json.length / 2));
  let picked = choose(damaged);
  await pressSaveButton(page, 'Импорт');
  await picked;
  await page.until('the refusal', 'document.getElementById("toast").style.display === "block"', 10);
  check(saved(await page.save(), 'RealJeton') >= newer && (await page.stored(SAVE_KEY + '.before-import-1')) === null &&
        (await page.eval('document.getElementById("toast").textContent.includes("сохранение")')),
        'a damaged file is refused, said so, and the save is as it was');
  // The desktop's save, told apart by its name: the income moves the tokens on while the page restarts.
  const desktopJson = path.join(folder, 'desktop.json');
  const named = (name) => `{"key": "PlayerName", "string": ${JSON.stringify(name)}}`;
  check(json.includes(named('Ёжик')), 'the export writes the name as the desktop does');
  fs.writeFileSync(desktopJson, fs.readFileSync(back, 'utf8').replace(named('Ёжик'), named('Десктоп')));
  picked = choose(desktopJson);
  await page.tap(SAVE_ROW + '/Импорт').catch(() => {});  // the page may start again under the tap
  await picked;
  await page.until('the game to start again', 'typeof window.frayGame !== "object"', 20).catch(() => {});
  await page.started();
  const now = await page.save(), aside = await page.stored(SAVE_KEY + '.before-import-1');
  check(saved(now, 'PlayerName') === 'Десктоп' && saved(now, 'RealJeton') >= tokens - 0.01,
        `the desktop's export replaces the browser's save (${saved(now, 'PlayerName')}, ${saved(now, 'RealJeton')})`);
  check(saved(aside, 'PlayerName') === 'Ёжик' && saved(aside, 'RealJeton') >= newer - 0.01,
        `the browser's save is kept aside (${saved(aside, 'PlayerName')}, ${saved(aside, 'RealJeton')} of ${newer})`);
  await page.send('Page.setInterceptFileChooserDialog', {enabled: false});
  fs.rmSync(folder, {recursive: true, force: true});
}

// Milliseconds the page takes to fetch its own files again, uncached.
function fetchingMs(page) {
  return page.eval(`(async () => {
    const t = performance.now();
    await Promise.all(['fray.js', 'fray.wasm', 'sprites.json', 'font.ttf'].map((f) =>
      fetch(f + '?' + Math.random(), {cache: 'no-store'}).then((r) => r.arrayBuffer())));
    return performance.now() - t;
  })()`);
}

// A process and all its descendants, by pid.
function descendants(pid) {
  let out = [pid];
  try {
    for (const c of fs.readFileSync(`/proc/${pid}/task/${pid}/children`, 'utf8').trim().split(/\s+/).filter(Boolean))
      out = out.concat(descendants(Number(c)));
  } catch (e) {}
  return out;
}

// How long the first frame takes against fetching the same files (a figure, not a check: the
// machine's load decides it).
async function timeStart(page) {
  const first = await page.eval('window.frayTimes.firstFrame');
  const ready = await page.eval('performance.now()');
  const fetching = await fetchingMs(page);
  log(`figure: first frame ${first.toFixed(0)} ms after navigation, playable at ${ready.toFixed(0)} ms; ` +
      `fetching the same files takes ${fetching.toFixed(0)} ms`);
}

// A busy phone draws a few frames a second: the game's clock (its animations, the settings' slide,
// the logo, the income) still keeps real time, as the window's does. The page is held 300 ms in
// each frame; each frame gap counts up to the second a frame may catch up, and the game's clock is
// read in the same frames.
async function clockKeepsTime(page) {
  const r = await page.eval(`new Promise((resolve) => {
    const g = window.frayGame;
    let first = null, last = null, expected = 0, longest = 0, frames = 0;
    const f = (now) => {
      const game = g._fray_probe_time();
      if (last !== null) {
        const gap = Math.min((now - last.now) / 1000, 1);
        expected += gap;
        longest = Math.max(longest, gap);
      } else {
        first = {now, game};
      }
      last = {now, game};
      if (++frames === 12) return resolve({game: last.game - first.game, expected, longest});
      for (const until = performance.now() + 300; performance.now() < until;) {}
      requestAnimationFrame(f);
    };
    requestAnimationFrame(f);
  })`);
  check(r.longest >= 0.3 && Math.abs(r.game - r.expected) <= r.longest + 0.05,
        `slow frames keep the game's clock (${r.game.toFixed(2)} s of game time over ${r.expected.toFixed(2)} s, ` +
        `frames up to ${r.longest.toFixed(2)} s apart)`);
}

// The screen drawn at once with its still parts laid over from layers and without them: the
// same picture. A layer holds translucent parts already blended in 8 bits, so a dark pixel under
// them may round a step or two apart (out of 255), never more.
async function layersMatch(page, what) {
  const r = await page.eval(`(() => {
    const g = window.frayGame, gl = g.frayGl(), w = gl.drawingBufferWidth, h = gl.drawingBufferHeight;
    const read = () => {
      const a = new Uint8Array(w * h * 4);
      gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, a);
      return a;
    };
    g._fray_redraw();
    const kept = g._fray_probe_layers() >> 4, a = read();
    g._fray_layers(0);
    g._fray_redraw();
    const b = read();
    g._fray_layers(1);
    let rounded = 0, differ = 0, most = 0;
    for (let i = 0; i < a.length; i += 4) {
      const d = Math.max(Math.abs(a[i] - b[i]), Math.abs(a[i + 1] - b[i + 1]), Math.abs(a[i + 2] - b[i + 2]));
      if (d > 2) differ++;
      else if (d > 0) rounded++;
      most = Math.max(most, d);
    }
    return {kept, rounded, differ, most, pixels: w * h};
  })()`);
  check(r.kept > 0 && r.differ === 0, `${what}: laid over from ${r.kept} layer(s), the same as drawn whole ` +
        `(${r.differ} pixels apart; ${r.rounded} of ${r.pixels} rounded, by up to ${r.most})`);
}

// Untouched, the page rests: a moving background is shown a few frames a second, and the first
// touch is drawn in the next frame or the one after. (Draws are told apart by the animation frame
// they fall in.)
async function restsUntilTouched(page, button) {
  await page.eval(`(() => {
    const gl = window.frayGame.frayGl(), draw = gl.drawElements.bind(gl), f = window.frayRest = {tick: 0, drawn: []};
    gl.drawElements = (...a) => {
      // At the frame's own time, as the game counts it: a callback run late on a busy machine
      // does not make two draws look closer than they are.
      const at = document.timeline.currentTime;
      if (f.drawn[f.drawn.length - 1]?.tick !== f.tick) f.drawn.push({tick: f.tick, at});
      return draw(...a);
    };
    const tick = () => { f.tick++; requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
    return true;
  })()`);
  await sleep(6000);  // past the rest's start, then two seconds of it
  const gaps = await page.eval(`(() => {
    const d = window.frayRest.drawn.filter((x) => x.at > performance.now() - 2500);
    return d.slice(1).map((x, i) => (x.at - d[i].at) / 1000);
  })()`);
  check(gaps.length >= 2 && Math.min(...gaps) >= 0.2,
        `at rest the moving background is drawn a few frames a second (${gaps.length} gaps, the shortest ` +
        `${Math.min(...gaps).toFixed(2)} s)`);
  const p = await page.probe(button);
  const touched = await page.eval('window.frayRest.tick');
  await page.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: Math.round(p.x), y: Math.round(p.y), id: 1}]});
  await page.frames(4);
  const first = await page.eval(`window.frayRest.drawn.find((x) => x.tick > ${touched})?.tick`);
  check(first !== undefined && first - touched <= 2, `the first touch is drawn at once (${first - touched} frames after it)`);
  await page.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await page.frames(1);
}

// The character list from the main menu, once its still parts are kept in a layer.
async function openList(page) {
  await page.tap(FRAYERS_BUTTON);
  await page.waitShown(LIST);
  await page.until('the list to be kept in a layer', 'window.frayGame._fray_probe_layers() >= 16', 40);
}

// A phone may take the GPU from the page: the page starts again, and its layers are made anew.
async function losesTheGpu(page) {
  await page.eval(`(() => {
    const lose = window.frayGame.frayGl().getExtension('WEBGL_lose_context');
    lose.loseContext();
    setTimeout(() => lose.restoreContext(), 300);
    return true;
  })()`);
  await page.until('the page to start again', 'typeof window.frayGame !== "object"', 20);
  await page.started();
  await page.waitShown(MENU, 20);
  check(true, 'a lost GPU context starts the page again');
  await openList(page);
  await layersMatch(page, 'after a lost GPU context, the character list');
  await page.eval('history.back(); true');
  await page.waitShown(MENU);
}

// The rows at the edges of the safe area of the screen as it is, and taps landing on them.
async function rowsAtSafeEdges(page, metrics, notch, what) {
  const bottom = await page.probe(STORE_BUTTON), top = await page.probe(MENU + '/НастройкиКнопка');
  const safeBottom = metrics.height - notch.bottom, near = 0.04 * metrics.height;
  check(bottom.top + bottom.height <= safeBottom + 1 && safeBottom - (bottom.top + bottom.height) < near &&
        top.top >= notch.top - 1 && top.top - notch.top < near,
        `${what}: the bottom and top rows sit at the safe area's edges (${(bottom.top + bottom.height).toFixed(0)} of ` +
        `${safeBottom}, ${top.top.toFixed(0)} of ${notch.top})`);
  await page.tap(STORE_BUTTON);
  await page.waitShown(BOX_TILE);
  await page.tap(BACK);
  await page.waitShown(MENU);
  check(!(await page.shown(STORE)), `${what}: taps land on the store's button and on the back arrow`);
}

// The settings slide in as one piece, their cross clear of the notch as the screen is now.
async function settingsClearOfTheNotch(page, notch, what) {
  const CROSS = '/Canvas/Overlays/Setings/Слайд/Окно/Закрыть';
  await page.tap(MENU + '/НастройкиКнопка');
  let last = null, now = null;
  for (const end = Date.now() + 20000; Date.now() < end; last = now) {
    now = await page.probe(CROSS);
    if (last && now.top === last.top && now.top > 0) break;
    await sleep(200);
  }
  check(now.top >= notch.top - 1 && now.top - notch.top < 40,
        `${what}: the settings' cross is clear of the notch (${now.top.toFixed(0)} of ${notch.top})`);
  await page.tap(CROSS);
  await page.waitShown('/Canvas/Overlays/Setings/Bloc', 15, false);
}

// The screen changes under the game (another phone's shape and notch, a browser bar shown, the
// phone on its side and upright again): the game reads the safe area again and places its rows
// anew each time.
async function placesAgain(page) {
  const upright = {type: 'portraitPrimary', angle: 0};
  const screens = [
    [{...PHONE, width: 412, height: 915, deviceScaleFactor: 2.625, screenOrientation: upright}, {top: 24, bottom: 16},
     'another phone', 'r1-another-phone.png'],
    [{...PHONE, height: 780, screenOrientation: upright}, NOTCH, 'a browser bar shown', null],
    [{...PHONE, width: PHONE.height, height: PHONE.width, screenOrientation: {type: 'landscapePrimary', angle: 90}},
     {top: 0, bottom: 21, left: 47, right: 47}, null, 'r2-on-its-side.png'],
    [{...PHONE, screenOrientation: upright}, NOTCH, 'upright again', 'r3-upright-again.png'],
  ];
  for (const [metrics, insets, what, shot] of screens) {
    await page.send('Emulation.setDeviceMetricsOverride', metrics);
    await page.send('Emulation.setSafeAreaInsetsOverride', {insets});
    await sleep(300);
    await page.frames(4);
    if (shot) await page.shot(shot);
    if (what) await rowsAtSafeEdges(page, metrics, insets, what);
    if (what === 'another phone') await settingsClearOfTheNotch(page, insets, what);
  }
}

// Damages the save from another page of the site, newer than what the game wrote, as a page
// killed halfway through a write would leave it: the localStorage copy, and with `database` text
// the database's copy too.
async function damageSave(page, url, local, database = null) {
  await page.send('Page.navigate', {url: new URL('manifest.webmanifest', url).href});
  await page.until('the site to open', 'document.readyState === "complete"');
  await page.eval(`(async () => {
    const key = ${JSON.stringify(SAVE_KEY)}, seq = Date.now() * 1000 + 1e9, database = ${JSON.stringify(database)};
    localStorage.setItem(key, '\u0001' + seq + '\u0001' + ${JSON.stringify(local)});
    if (database !== null) {
      await new Promise((resolve, reject) => {
        const open = indexedDB.open('fray-boxes', 1);
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const tx = open.result.transaction('entries', 'readwrite');
          tx.objectStore('entries').put({seq: seq - 1, text: database}, key);
          tx.oncomplete = () => { open.result.close(); resolve(); };
          tx.onerror = tx.onabort = () => reject(tx.error);
        };
      });
    }
    return true;
  })()`);
}

// Where a damaged copy was kept aside (null: nowhere).
async function keptAside(page, text) {
  for (let n = 1; n < 10; n++) {
    if ((await page.stored(SAVE_KEY + '.damaged-' + n)) === text) return n;
  }
  return null;
}

// A damaged save: kept aside whole, the player told; the database's copy comes back where only
// the localStorage copy is cut short, else the newest backup that reads whole.
async function damagedSaveComesBack(page, url) {
  // (The income moves the tokens on from the moment the game plays again; a save from before
  // the first token holds none.)
  const tokens = (text) => saved(text, 'RealJeton') || 0;
  const same = (was, is) => saved(is, 'PlayerName') === saved(was, 'PlayerName') &&
                            tokens(is) >= tokens(was) - 0.01 && tokens(is) < tokens(was) + 20;
  const told = async (what) => {
    await page.waitShown(SAVE_ALERT, 20);
    check((await page.text(SAVE_ALERT)).includes('вернули последнюю целую копию'),
          `the player is told, in Russian, the last good copy came back (${what})`);
  };
  const whole = await page.save();
  const cut = 'fray-boxes save 1\ni\tLvl\t3\n';
  await damageSave(page, url, cut);
  await page.load(url);
  await told('the database\'s copy');
  let now = await page.save();
  check(same(whole, now) && (await keptAside(page, cut)) !== null,
        `a localStorage copy cut short does not hide the database's whole one (${tokens(whole)} -> ` +
        `${tokens(now)} tokens), the cut one kept aside`);
  await page.tap(SAVE_ALERT);
  await page.waitShown(SAVE_ALERT, 10, false);

  const slots = [];
  for (let n = 1; n <= 3; n++) {
    const text = await page.stored(SAVE_KEY + '.backup-' + n);
    const m = text && /^fray-boxes backup (\d+) (\d+)\n/.exec(text);
    if (m) slots.push({n, seq: Number(m[2]), save: text.slice(m[0].length)});
  }
  const sizes = {save: (await page.save()).length, backups: slots.map((b) => b.save.length)};
  log(`figure: the save's entry ${sizes.save} characters, its backups ${sizes.backups.join(', ')}`);
  if (!check(slots.length > 0, `the browser keeps backups of the save (${slots.length})`)) return;
  const newest = slots.reduce((a, b) => (b.seq > a.seq ? b : a));  // numbered as they are made
  const cutToo = 'fray-boxes save 1\ni\tLvl\t4\n';
  await damageSave(page, url, cut, cutToo);
  await page.load(url);
  await told('a backup');
  await page.shot('11-backup-restored-ru.png');
  now = await page.save();
  check(same(newest.save, now) && (await keptAside(page, cutToo)) !== null,
        `with both copies damaged, the newest backup (${newest.n}) is the save again (${tokens(newest.save)} -> ` +
        `${tokens(now)} tokens), the database's damaged copy kept aside too`);
  await page.tap(SAVE_ALERT);
  await page.waitShown(SAVE_ALERT, 10, false);
  // (A backup made before the player was named goes on to naming.)
  const named = saved(newest.save, 'PlayerName') !== undefined;
  check(await page.shown(named ? MENU : EDITOR),
        `the game plays on the backup (${named ? saved(now, 'PlayerName') : 'not named yet'})`);
}

// The save's legacy entry, as a page before the durable storage wrote it: damaged, with a NUL.
const DAMAGED = 'not a save\u0000with a NUL inside';

async function play(page, url) {
  // A damaged save is kept aside whole under a new name and the game starts afresh, saying so.
  // (Written from another page of the site: a running game would write its own save on leaving.)
  await page.clearStorage(url, `localStorage.setItem(${JSON.stringify(SAVE_KEY)}, ${JSON.stringify(DAMAGED)})`);
  await page.send('Page.navigate', {url});
  await page.until('the game to start', 'typeof window.frayGame === "object" && window.frayTimes.firstFrame > 0', 90);
  check((await page.stored(SAVE_KEY + '.damaged-1')) === DAMAGED, 'a damaged save is kept aside whole, NUL and all');
  await page.waitShown(SAVE_ALERT, 20);
  check((await page.text(SAVE_ALERT)).length > 0, 'the player is told the save was damaged');
  const audio = 'frayGame.frayAudio() ? frayGame.frayAudio().state : "none"';
  check((await page.eval(audio)) !== 'running', 'no sound before the first tap');
  await page.tap(SAVE_ALERT);
  await page.waitShown(SAVE_ALERT, 10, false);
  await page.waitShown(LOGO, 90, false);
  await timeStart(page);

  await page.waitShown(FIELD, 20);
  await page.shot('1-name-editor.png');
  await page.tap(FIELD);
  await page.until('sound to start', audio + ' === "running"', 5).catch(() => {});
  check((await page.eval(audio)) === 'running', 'the first tap starts the sound');
  check(await page.eval('document.activeElement && document.activeElement.id === "keys"'),
        'a tap on the name field brings up the keyboard');
  // A phone keyboard composes the word before it commits it: the field shows it as it grows,
  // the keyboard's commit leaves it once, and Confirm tapped mid-word keeps the word so far.
  await page.send('Input.imeSetComposition', {text: 'Ёж', selectionStart: 2, selectionEnd: 2});
  await page.frames(3);
  check((await page.text(FIELD)) === 'Ёж' && (await page.shown(CONFIRM)), 'a word being composed shows and counts for Confirm');
  await page.send('Input.insertText', {text: 'Ёжик'});
  await page.frames(3);
  check((await page.text(FIELD)) === 'Ёжик', `the committed word is in the field once (${await page.text(FIELD)})`);
  await page.send('Input.imeSetComposition', {text: 'Бо', selectionStart: 2, selectionEnd: 2});
  await page.frames(3);
  await page.waitShown(CONFIRM);
  await page.tap(CONFIRM);
  await page.waitShown(EDITOR, 10, false);
  check(await page.shown(MENU), 'the name editor leads to the main menu');
  // A phone taller than 9:16, with a notch: the game and its backgrounds reach every edge, its top
  // and bottom rows at the edges of the safe area.
  const whole = await page.probe('/Canvas'), bottom = await page.probe(STORE_BUTTON);
  const top = await page.probe(MENU + '/НастройкиКнопка');
  check(Math.abs(whole.top) < 1 && Math.abs(whole.height - PHONE.height) < 2 && Math.abs(whole.width - PHONE.width) < 2,
        `on a tall phone the game fills the screen (${whole.width.toFixed(0)}x${whole.height.toFixed(0)})`);
  const safeBottom = PHONE.height - NOTCH.bottom, near = 0.04 * PHONE.height;
  check(bottom.top + bottom.height <= safeBottom + 1 && safeBottom - (bottom.top + bottom.height) < near &&
        top.top >= NOTCH.top - 1 && top.top - NOTCH.top < near,
        `the bottom and top rows sit at the safe area's edges (${(bottom.top + bottom.height).toFixed(0)} of ` +
        `${safeBottom}, ${top.top.toFixed(0)} of ${NOTCH.top})`);

  await clockKeepsTime(page);

  for (let i = 0; i < BOX_PRICE + 10; i++) await page.tap(TAP_AREA, i % 4 === 3);
  await page.frames(3);
  check((await page.eval('window.frayBuzzes')) > 0, 'a tapped button buzzes the phone');
  check(!page.console.some((l) => l === 'fray: h'), 'the console keeps quiet about the income');
  const tokens = parseFloat(await page.text(MENU + '/Банк/JetonTxt2'));
  check(tokens >= BOX_PRICE, `taps pay tokens (${tokens})`);
  await page.shot('2-main-menu.png');

  await page.tap(STORE_BUTTON);
  await page.waitShown(BOX_TILE);
  await page.frames(10);
  await page.shot('3-store.png');
  await page.tap(BOX_PRICE_PILL);
  await page.waitShown(OPENING + '/But', 20);
  check(true, 'a tap on the box price starts the opening');
  let shots = 0, taps = 0;
  for (; taps < 80; taps++) {
    await sleep(350);
    // The store comes back once the last tap has ended the opening.
    if (await page.shown(STORE)) break;
    let target = null;
    for (const candidate of OPENING_TAPS) if (await page.shown(candidate)) { target = candidate; break; }
    if (!target) continue;
    if (shots < 2 && taps % 3 === 1) await page.shot(`4-opening-${++shots}.png`);
    await page.tap(target);
  }
  check(taps < 80, `the box opens to its end by taps (${taps})`);
  await page.saved();
  const before = await page.save();
  check(saved(before, 'PlayerName') === 'ЁжикБо', `the name is saved with the word Confirm was tapped in (${saved(before, 'PlayerName')})`);
  check(saved(before, 'Statistika_1') >= 1, 'the opened box is counted in the save');
  const left = saved(before, 'RealJeton');
  check(Math.abs(left - (tokens - BOX_PRICE)) < 3, `the box's price is paid (${left} left)`);

  await page.shot('5-store-after-opening.png');
  // The back gesture is the back arrow, and the page stays.
  await page.eval('history.back(); true');
  await page.waitShown(MENU);
  check(!(await page.shown(STORE)) && (await page.eval('typeof window.frayGame === "object"')),
        'the back gesture goes back one screen and stays in the game');
  // Taps just before the reload reach the save through pagehide, not the one-second batch.
  for (let i = 0; i < 7; i++) await page.tap(TAP_AREA);
  const shown = parseFloat(await page.text(MENU + '/Банк/JetonTxt2'));
  await page.send('Page.reload', {});
  await page.started();
  await page.waitShown(MENU, 20);
  check(!(await page.shown(EDITOR)), 'after a reload the name editor stays closed');
  await page.frames(5);
  const again = parseFloat(await page.text(MENU + '/Банк/JetonTxt2'));
  check(again === shown, `after a reload the tokens are kept (${again}, was ${shown})`);
  check(saved(await page.save(), 'Statistika_1') >= 1, 'after a reload the opened box is still counted');
  await page.shot('6-after-reload.png');
  await placesAgain(page);
  await openList(page);
  await layersMatch(page, 'the character list');
  await restsUntilTouched(page, BACK);
  await page.waitShown(MENU);
  await losesTheGpu(page);

  // The rewarded advertisements: the local countdown over the game; watched to the end it pays,
  // closed early it does not.
  await page.tap(STORE_BUTTON);
  await page.waitShown(BOX_TILE);
  // A mouse wheel or a touchpad scrolls the list, as in the window.
  await page.frames(10);
  const tileBefore = await page.probe(BOX_TILE);
  await page.send('Input.dispatchMouseEvent', {type: 'mouseWheel', x: PHONE.width / 2, y: PHONE.height * 0.6,
                                               deltaX: 0, deltaY: 240});
  await page.frames(30);
  const tileAfter = await page.probe(BOX_TILE);
  check(tileAfter.top < tileBefore.top - 20,
        `the wheel scrolls the store's list (${tileBefore.top.toFixed(0)} -> ${tileAfter.top.toFixed(0)})`);
  for (let i = 0; i < 2; i++) {
    await page.drag(PHONE.width / 2, PHONE.height * 0.8, PHONE.height * 0.25);
    await sleep(800);
  }
  const canvas = await page.probe('/Canvas');
  // The close button's centre (canvas pixels, 1080 across), below the notch.
  const k = canvas.width / 1080;
  const closeButton = {x: canvas.left + (1080 - 48 - 70) * k, y: canvas.top + NOTCH.top + (64 + 70) * k};
  const coins = () => page.save().then((t) => saved(t, 'RealMani') || 0);
  const gems = () => page.save().then((t) => saved(t, 'RealGems') || 0);
  const coinsBefore = await coins(), gemsBefore = await gems();
  // The countdown runs on the game's clock, which a slow page draws slowly: the test waits on the
  // game, not on the wall clock.
  const adLeft = 'window.frayGame._fray_probe_ad()';
  await page.tap(STORE + '/Витрина/Content/РекламаМонеты/Цена');
  await page.until('the advertisement to show', `${adLeft} > 0`, 20);
  await sleep(1000);
  await page.shot('7-advertisement.png');
  await page.until('the advertisement to run out', `${adLeft} === 0`, 90);
  await page.tapAt(closeButton.x, closeButton.y);
  await page.until('the advertisement to close', `${adLeft} < 0`, 20);
  // The save lands about a second after the payout.
  // (A frayer from the box may earn coins too, a fraction a second.)
  const pays = (c) => c >= coinsBefore + 250 && c < coinsBefore + 251;
  let paid = await coins();
  for (const end = Date.now() + 20000; Date.now() < end && !pays(paid); paid = await coins()) await sleep(200);
  check(pays(paid), `an advertisement watched to the end pays (${coinsBefore} -> ${paid})`);
  await page.tap(STORE + '/Витрина/Content/РекламаКристаллы/Цена');
  await page.until('the second advertisement to show', `${adLeft} > 0`, 20);
  await page.tapAt(closeButton.x, closeButton.y);
  await page.until('the second advertisement to close', `${adLeft} < 0`, 20);
  await page.saved();
  check((await gems()) < gemsBefore + 1, 'an advertisement closed early pays nothing');
  check(await page.shown(STORE), 'the store is back after the advertisement');

  // Once loaded it plays offline: the service worker has every file.
  await page.eval('navigator.serviceWorker.ready.then(() => true)');
  await page.until('the worker to take the page', '!!navigator.serviceWorker.controller');
  await page.send('Network.enable', {});
  await page.send('Network.emulateNetworkConditions', {offline: true, latency: 0, downloadThroughput: -1,
                                                       uploadThroughput: -1});
  await page.send('Page.reload', {});
  await page.started();
  check(await page.shown(MENU), 'offline, a reload still starts the game');
  await page.send('Network.emulateNetworkConditions', {offline: false, latency: 0, downloadThroughput: -1,
                                                       uploadThroughput: -1});
}

async function main() {
  fs.mkdirSync(args.out, {recursive: true});
  const server = await serve(args.site);
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fray-chromium-'));
  let browser = new Browser(profile);
  let page = null;
  try {
    await browser.send('Browser.getVersion');
    page = await Page.open(browser, 'en-US,en');
    await play(page, url);
    // A second tab waits while the first one plays the same save, and starts by itself once the
    // first one is closed.
    const ru = await Page.open(browser, 'ru-RU,ru');
    await ru.send('Page.navigate', {url});
    await ru.until('the second tab to answer', 'document.getElementById("note-text").textContent.includes("вкладке")');
    check(!(await ru.eval('typeof window.frayGame === "object"')), 'a second tab does not play the same save');
    await ru.shot('8-second-tab-ru.png');
    await page.close();
    page = ru;
    await ru.until('the second tab to start by itself', 'typeof window.frayGame === "object"', 60);
    await ru.started();
    check(await ru.shown(MENU), 'the second tab starts by itself once the first one is closed');
    // The same game in Russian from a fresh start, for the eye; Enter on the keyboard confirms.
    await ru.clearStorage(url);
    await ru.load(url);
    await ru.waitShown(FIELD, 20);
    check((await ru.text(EDITOR + '/Панель/Приветствие')) !== 'WHAT IS YOUR NAME?', 'a Russian browser gets Russian');
    await ru.shot('9-name-editor-ru.png');
    await ru.tap(FIELD);
    // The screen changes while the keyboard is up: its box follows the field.
    await ru.send('Emulation.setDeviceMetricsOverride', {...PHONE, width: 412, height: 915});
    await sleep(300);
    await ru.frames(4);
    const box = await ru.eval('(() => { const r = document.getElementById("keys").getBoundingClientRect(); ' +
                              'return {x: r.left + r.width / 2, y: r.top + r.height / 2}; })()');
    const field = await ru.probe(FIELD);
    check(Math.abs(box.x - field.x) < 2 && Math.abs(box.y - field.y) < 2,
          `the keyboard's box follows the field to its new place (${box.x.toFixed(0)},${box.y.toFixed(0)} on ` +
          `${field.x.toFixed(0)},${field.y.toFixed(0)})`);
    await ru.send('Emulation.setDeviceMetricsOverride', PHONE);
    await sleep(300);
    await ru.frames(4);
    await ru.send('Input.insertText', {text: 'Ёжик'});
    await ru.frames(2);
    // The caret keys move the caret as in the window: a letter typed after Home goes first.
    await ru.typeKey('Home', 'Home', 36);
    await ru.send('Input.insertText', {text: 'Д'});
    await ru.frames(2);
    check((await ru.text(FIELD)) === 'ДЁжик', `Home moves the caret to the front (${await ru.text(FIELD)})`);
    await ru.shot('9b-caret-ru.png');
    await ru.eval('frayGame._fray_backspace(); true');
    await ru.typeKey('End', 'End', 35);
    await ru.frames(2);
    await ru.typeKey('Enter', 'Enter', 13);
    await ru.waitShown(EDITOR, 10, false);
    check(await ru.shown(MENU), 'Enter on the keyboard confirms the name');
    await ru.shot('10-main-menu-ru.png');
    await openList(ru);
    await layersMatch(ru, 'in Russian, the character list');
    await ru.shot('10a-list-ru.png');
    await ru.eval('history.back(); true');
    await ru.waitShown(MENU);
    // Storage that refuses writes: the player is told, in Russian, once; the game keeps the
    // progress and saves it as soon as the storage takes writes again.
    await ru.eval('window.frayRealWrite = frayStorage.write; frayStorage.write = () => false; true');
    for (let i = 0; i < 5; i++) await ru.tap(TAP_AREA);
    await ru.waitShown(SAVE_ALERT, 20);
    check((await ru.text(SAVE_ALERT)).includes('не получается сохранить'), 'a save that cannot be written is told in Russian');
    await ru.shot('10b-cannot-save-ru.png');
    const keptTokens = parseFloat(await ru.text(MENU + '/Банк/JetonTxt2'));
    await ru.eval('frayStorage.write = window.frayRealWrite; true');
    await ru.tap(SAVE_ALERT);
    await ru.waitShown(SAVE_ALERT, 10, false);
    await ru.tap(TAP_AREA);
    await ru.saved();
    check(saved(await ru.save(), 'RealJeton') >= keptTokens,
          `what was kept is saved once the storage takes writes (${keptTokens})`);
    await carrySave(browser, ru, url);

    // A browser killed by the system keeps what the save had confirmed.
    const kills = Math.max(1, parseInt(args.kills, 10) || 1);
    let kept = 0;
    for (let k = 0; k < kills; k++) {
      for (let i = 0; i < 5 + k; i++) await page.tap(TAP_AREA);
      await page.saved();
      const want = saved(await page.save(), 'RealJeton');
      await browser.kill();
      browser = new Browser(profile);
      await browser.send('Browser.getVersion');
      page = await Page.open(browser, 'ru-RU,ru');
      await page.load(url);
      const got = saved(await page.save(), 'RealJeton');
      // (The income adds a fraction of a token a second; the taps before the kill add whole ones.)
      if (Math.abs(got - want) < 0.5 && (await page.shown(MENU))) kept++;
      else log(`kill ${k + 1}: ${got} tokens after the kill, ${want} confirmed before it`);
    }
    log(`figure: ${kept} of ${kills} kills kept the last confirmed save`);
    check(kept === kills, 'a browser killed outright keeps the last confirmed save');
    await damagedSaveComesBack(page, url);
  } catch (e) {
    failures++;
    log('FAIL ' + e.message);
    if (page) {
      log(page.console.filter((l) => l !== 'fray: h').slice(-30).join('\n'));
      await page.shot('failure.png').catch(() => {});
    }
    if (browser.stderr) log(browser.stderr);
  } finally {
    browser.close();
    server.close();
    await sleep(300);  // the browser lets go of its profile
    try { fs.rmSync(profile, {recursive: true, force: true}); } catch (e) {}
  }
  log(failures ? `${failures} failed` : 'all passed');
  process.exit(failures ? 1 : 0);
}

if (require.main === module) main();
module.exports = {Browser, Page, serve, sleep, args, fetchingMs, descendants, LOGO, MENU, EDITOR, FIELD, CONFIRM};
