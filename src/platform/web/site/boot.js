// Starts the browser game: one tab at a time, pictures and font loaded before the first frame,
// then the frame loop on requestAnimationFrame and the page's input handed to the game.
(function () {
  'use strict';
  const canvas = document.getElementById('game');
  const keys = document.getElementById('keys');
  const note = document.getElementById('note');
  const noteText = document.getElementById('note-text');
  const noteFill = document.getElementById('note-fill');
  const russian = /^(ru|uk|be)\b/i.test((navigator.languages && navigator.languages[0]) || navigator.language || '');
  const say = (en, ru) => { noteText.textContent = russian ? ru : en; };

  function fail(en, ru, error) {
    if (error) console.error(error);
    note.style.display = 'flex';
    note.querySelector('.bar').style.display = 'none';
    say(en, ru);
  }

  // Two tabs playing one save would each write over the other's progress: the second one waits.
  function withSaveLock(start) {
    if (!navigator.locks || !navigator.locks.request) return start();
    return navigator.locks.request('fray-boxes-save', {ifAvailable: true}, (lock) => {
      if (!lock) {
        fail('Fray Boxes is already open in another tab. Close it and reload this one.',
             'Fray Boxes уже открыта в другой вкладке. Закройте её и обновите эту страницу.');
        return undefined;
      }
      return start().then(() => new Promise(() => {}));  // held for the page's life
    });
  }

  async function loadFont() {
    if (!window.FontFace) return 'sans-serif';
    try {
      const face = new FontFace('FrayFont', 'url(font.ttf)', {weight: 'bold'});
      document.fonts.add(await face.load());
      return 'FrayFont, sans-serif';
    } catch (e) {
      return 'sans-serif';
    }
  }

  // Every picture decoded before the first frame, so the game can draw any of them at once.
  async function loadSprites() {
    const response = await fetch('sprites.json');
    if (!response.ok) throw new Error('sprites.json: ' + response.status);
    const bundle = await response.json();
    const sprites = new Map();
    const names = Object.keys(bundle);
    let done = 0;
    await Promise.all(names.map(async (name) => {
      const [width, height, svg] = bundle[name];
      const entry = {width: width, height: height, image: null};
      sprites.set(name, entry);
      const url = URL.createObjectURL(new Blob([svg], {type: 'image/svg+xml'}));
      const image = new Image();
      image.src = url;
      try {
        await image.decode();
        entry.image = image;
        if (!(entry.width > 0)) entry.width = image.naturalWidth;
        if (!(entry.height > 0)) entry.height = image.naturalHeight;
      } catch (e) {
        console.warn('fray: picture ' + name + ' does not load');
      }
      noteFill.style.width = (100 * ++done / names.length).toFixed(1) + '%';
    }));
    return sprites;
  }

  function listen(game) {
    const ratio = () => canvas.width / Math.max(1, canvas.clientWidth);
    const at = (e) => {
      const r = canvas.getBoundingClientRect();
      const k = ratio();
      return [(e.clientX - r.left) * k, (e.clientY - r.top) * k];
    };
    let audioUnlocked = false;
    const unlock = () => {
      if (audioUnlocked) return;
      game.unlockAudio();
      audioUnlocked = game.audioRunning();
    };
    canvas.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      if (e.button !== undefined && e.button > 0) return;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
      unlock();
      const [x, y] = at(e);
      game._fray_pointer(0, e.pointerId, x, y);
    });
    canvas.addEventListener('pointermove', (e) => {
      const [x, y] = at(e);
      game._fray_pointer(1, e.pointerId, x, y);
    });
    canvas.addEventListener('pointerup', (e) => {
      e.preventDefault();
      unlock();
      const [x, y] = at(e);
      // The keyboard comes up only from inside a tap, so a tap on a field focuses it here.
      if (game._fray_field_at(x, y)) focusKeys();
      game._fray_pointer(2, e.pointerId, x, y);
    });
    canvas.addEventListener('pointercancel', (e) => game._fray_pointer(3, e.pointerId, 0, 0));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    // The wheel and a touchpad's two-finger scroll, in notches as the window counts them (a
    // notch is 100 pixels or 3 lines in the browsers we know).
    canvas.addEventListener('wheel', (e) => {
      e.preventDefault();
      const per = e.deltaMode === 1 ? 3 : e.deltaMode === 2 ? 1 : 100;
      const [x, y] = at(e);
      game._fray_wheel(x, y, e.deltaX / per, e.deltaY / per);
    }, {passive: false});
    // No double-tap zoom, no pinch, no page scroll.
    document.addEventListener('touchmove', (e) => e.preventDefault(), {passive: false});
    document.addEventListener('dblclick', (e) => e.preventDefault());
    document.addEventListener('gesturestart', (e) => e.preventDefault());

    // The hidden field holds one space, so deleting shows as a shorter value even when the
    // game's own field is already empty.
    const sentinel = ' ';
    const reset = () => { keys.value = sentinel; try { keys.setSelectionRange(1, 1); } catch (e) {} };
    const focusKeys = () => { reset(); keys.focus({preventScroll: true}); };
    let composing = false;
    const take = () => {
      const value = keys.value;
      if (value.length === 0) game._fray_backspace();
      else if (value !== sentinel) game.sendText(value.startsWith(sentinel) ? value.slice(1) : value);
      reset();
    };
    keys.addEventListener('compositionstart', () => { composing = true; });
    keys.addEventListener('compositionend', () => { composing = false; take(); });
    keys.addEventListener('input', () => { if (!composing) take(); });
    keys.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') keys.blur();
    });
    game.page.keyboard = (show, x, y, w, h) => {
      if (!show) {
        keys.blur();
        keys.style.top = '-100px';
        return;
      }
      const k = ratio();
      keys.style.left = (x / k) + 'px';
      keys.style.top = (y / k) + 'px';
      keys.style.width = Math.max(1, w / k) + 'px';
      keys.style.height = Math.max(1, h / k) + 'px';
      if (document.activeElement !== keys) focusKeys();
    };

    // The save is written the moment the page may go away; time stands still while it is hidden.
    document.addEventListener('visibilitychange', () => game._fray_hidden(document.visibilityState === 'hidden' ? 1 : 0));
    window.addEventListener('pagehide', () => game._fray_hidden(1));
    window.addEventListener('pageshow', () => game._fray_hidden(document.visibilityState === 'hidden' ? 1 : 0));
    window.addEventListener('blur', () => game._fray_pointer(3, -1, 0, 0));
  }

  async function start() {
    say('Loading…', 'Загрузка…');
    const [font, sprites] = await Promise.all([loadFont(), loadSprites()]);
    const page = {canvas: canvas, sprites: sprites, font: font, keyboard: null};
    const game = await FrayModule({page: page, noInitialRun: false});
    game.page = page;
    game.sendText = (text) => {
      const size = game.lengthBytesUTF8(text) + 1;
      const at = game._malloc(size);
      game.stringToUTF8(text, at, size);
      game._fray_text(at);
      game._free(at);
    };
    game.unlockAudio = () => game.frayUnlock && game.frayUnlock();
    game.audioRunning = () => !!(game.frayAudio && game.frayAudio() && game.frayAudio().state === 'running');
    game._fray_start();
    listen(game);
    note.style.display = 'none';
    window.frayGame = game;  // for the browser test and the curious
    const frame = (now) => {
      try {
        game._fray_frame(now);
      } catch (e) {
        fail('Something went wrong. Reload the page; your progress is saved.',
             'Что-то пошло не так. Обновите страницу; прогресс сохранён.', e);
        return;
      }
      requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }

  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
  }
  withSaveLock(start).catch((e) => fail('The game cannot start in this browser.',
                                        'Игра не может запуститься в этом браузере.', e));
})();
