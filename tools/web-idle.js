#!/usr/bin/env node
// How often the browser build draws while nobody touches it: serves the built folder, opens the
// game in headless chromium with a phone's viewport, waits 15 s, then counts for 15 s the
// animation frames in which the game drew anything on its canvas. Used by tools/bench.
//
//   node tools/web-idle.js --site build/web [--chromium PATH]
'use strict';
const {spawn} = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const args = {site: 'build/web', chromium: '/usr/bin/chromium', settle: '15', seconds: '15'};
for (let i = 2; i + 1 < process.argv.length; i += 2) args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function serve(folder) {
  const root = path.resolve(folder);
  const types = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                 '.json': 'application/json', '.png': 'image/png', '.ttf': 'font/ttf'};
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Marks every draw call on any canvas context, and counts the animation frames that had one.
const COUNTER = `(() => {
  window.__fray = {drew: false, frames: 0, counting: false, calls: 0, ticks: 0};
  const mark = (proto, names) => {
    for (const n of names) {
      const f = proto && proto[n];
      if (typeof f !== 'function') continue;
      proto[n] = function (...a) { window.__fray.drew = true; window.__fray.calls++; return f.apply(this, a); };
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

(async () => {
  const server = await serve(args.site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fray-idle-'));
  const flags = ['--headless=new', '--remote-debugging-pipe', `--user-data-dir=${profile}`, '--no-first-run',
                 '--no-default-browser-check', '--mute-audio', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                 '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
                 '--disable-backgrounding-occluded-windows', '--lang=en-US', 'about:blank'];
  if (process.getuid && process.getuid() === 0) flags.unshift('--no-sandbox');
  const proc = spawn(args.chromium, flags, {stdio: ['ignore', 'ignore', 'ignore', 'pipe', 'pipe']});
  let next = 1;
  const waiting = new Map();
  let pending = '';
  proc.stdio[4].on('data', (chunk) => {
    pending += chunk.toString('utf8');
    let end;
    while ((end = pending.indexOf('\0')) >= 0) {
      const m = JSON.parse(pending.slice(0, end));
      pending = pending.slice(end + 1);
      if (m.id && waiting.has(m.id)) {
        const {resolve, reject} = waiting.get(m.id);
        waiting.delete(m.id);
        if (m.error) reject(new Error(JSON.stringify(m.error)));
        else resolve(m.result);
      }
    }
  });
  const send = (method, params = {}, sessionId = undefined) => {
    const id = next++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    proc.stdio[3].write(JSON.stringify(message) + '\0');
    return new Promise((resolve, reject) => waiting.set(id, {resolve, reject}));
  };
  try {
    const {targetId} = await send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await send('Target.attachToTarget', {targetId, flatten: true});
    const page = (method, params) => send(method, params, sessionId);
    const evaluate = async (expression) =>
      (await page('Runtime.evaluate', {expression, returnByValue: true})).result.value;
    await page('Page.enable');
    await page('Emulation.setDeviceMetricsOverride', {width: 393, height: 851, deviceScaleFactor: 2, mobile: true});
    await page('Page.addScriptToEvaluateOnNewDocument', {source: COUNTER});
    await page('Page.navigate', {url: `http://127.0.0.1:${server.address().port}/index.html`});
    await sleep(Number(args.settle) * 1000);
    await evaluate('window.__fray.frames = 0, window.__fray.counting = true');
    const t0 = Date.now();
    await sleep(Number(args.seconds) * 1000);
    const frames = await evaluate('window.__fray.frames');
    if (process.env.FRAY_IDLE_DEBUG) console.log(await evaluate('JSON.stringify([window.__fray, [...document.querySelectorAll("canvas")].map(c => c.width + "x" + c.height)])'));
    const seconds = (Date.now() - t0) / 1000;
    console.log(`frames a second: ${(frames / seconds).toFixed(2)} (${frames} in ${seconds.toFixed(1)} s)`);
  } finally {
    proc.kill();
    server.close();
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
