// Starts the browser game: one tab at a time; the game's code fetched and compiled while the
// pictures, the font and the save load; only the logo's pictures decoded before the first frame,
// the rest when the game first asks for them or in the background. Then the frame loop on
// requestAnimationFrame and the page's input handed to the game.
(function () {
  'use strict';
  const canvas = document.getElementById('game');
  const keys = document.getElementById('keys');
  const keysForm = document.getElementById('keys-form');
  const note = document.getElementById('note');
  const noteText = document.getElementById('note-text');
  const noteFill = document.getElementById('note-fill');
  const russian = /^(ru|uk|be)\b/i.test((navigator.languages && navigator.languages[0]) || navigator.language || '');
  const say = (en, ru) => { noteText.textContent = russian ? ru : en; };
  const params = new URLSearchParams(window.location.search);
  // What the first frame shows: the logo over its backdrop.
  const FIRST_PICTURES = ['BgMain', 'Logo'];
  // Milliseconds a frame may spend drawing pictures from their SVG; the rest wait for later frames.
  const RASTER_BUDGET_MS = 20;
  // The pictures nobody asked for are decoded once the logo is over: decoding an SVG holds the
  // page, and the logo's frames come first.
  const REST_AFTER_MS = 3000;
  const SAVE_LOCK = 'fray-boxes-save';
  window.frayTimes = {};

  function fail(en, ru, error) {
    if (error) console.error(error);
    note.style.display = 'flex';
    note.querySelector('.bar').style.display = 'none';
    say(en, ru);
  }

  document.getElementById('turn-text').textContent = russian ? 'Поверните телефон вертикально' : 'Turn your phone upright';

  // Two tabs playing one save would each write over the other's progress: the second one waits
  // and starts by itself once the first one has closed.
  function withSaveLock(start) {
    if (!navigator.locks || !navigator.locks.request) return start();
    const hold = () => start().then(() => new Promise(() => {}));  // held for the page's life
    return navigator.locks.request(SAVE_LOCK, {ifAvailable: true}, (lock) => {
      if (lock) return hold();
      fail('Fray Boxes is already open in another tab. It starts here by itself once that tab is closed.',
           'Fray Boxes уже открыта в другой вкладке. Игра начнётся здесь сама, когда та вкладка закроется.');
      navigator.locks.request(SAVE_LOCK, () => {
        note.querySelector('.bar').style.display = '';
        say('Loading…', 'Загрузка…');
        return hold();
      }).catch((e) => fail('The game cannot start in this browser.', 'Игра не может запуститься в этом браузере.', e));
      return undefined;
    });
  }

  // The save's storage. Each write goes to IndexedDB with strict durability, which is on disk
  // when its transaction completes (a phone may kill the browser at any moment), and to
  // localStorage, which the browser writes out lazily but keeps through a reload. Each copy
  // carries a rising number; reading takes the newest, and a localStorage entry without one (a
  // save from before) counts as the oldest; the other copy is there to read too, for when the
  // newest is damaged. The save's backups go to the database alone while it is open: localStorage
  // holds a few megabytes a site, and that room is the save's. The game's calls are synchronous
  // and the database's are not: a write counts as made once its transaction is issued (one that
  // fails shows in the writes after it), and reading an entry back gives the page's own copy of
  // the database, so the game's read-back check there finds a copy that was refused or mangled on
  // the way, not one the database loses; `written` against `issued` says what is on disk.
  const MARK = '\u0001';
  const BACKUP = /\.backup-\d+$/;
  async function openStorage() {
    const entries = new Map();
    let db = null, seq = 0;
    try {
      db = await new Promise((resolve, reject) => {
        const open = indexedDB.open('fray-boxes', 1);
        open.onupgradeneeded = () => open.result.createObjectStore('entries');
        open.onsuccess = () => resolve(open.result);
        open.onerror = () => reject(open.error);
        open.onblocked = () => reject(new Error('the save database is blocked'));
      });
      await new Promise((resolve, reject) => {
        const cursor = db.transaction('entries', 'readonly').objectStore('entries').openCursor();
        cursor.onsuccess = () => {
          const c = cursor.result;
          if (!c) return resolve();
          const v = c.value;
          if (v && typeof v.text === 'string' && Number.isFinite(v.seq)) {
            entries.set(String(c.key), v);
            seq = Math.max(seq, v.seq);
          }
          c.continue();
        };
        cursor.onerror = () => reject(cursor.error);
      });
    } catch (e) {
      console.warn('fray: the save database does not open (' + e + '); saving in localStorage only');
      db = null;
    }
    const parse = (raw) => {
      if (!raw.startsWith(MARK)) return {seq: 0, text: raw};
      const end = raw.indexOf(MARK, 1);
      const n = end > 0 ? Number(raw.slice(1, end)) : NaN;
      return Number.isFinite(n) ? {seq: n, text: raw.slice(end + 1)} : {seq: 0, text: raw};
    };
    for (let i = 0; i < localStorage.length; i++) {
      const p = parse(localStorage.getItem(localStorage.key(i)) || '');
      seq = Math.max(seq, p.seq);
    }
    const storage = {
      issued: 0,  // writes handed to the database
      written: 0,  // of those, the ones it has confirmed on disk
      failed: false,
      // The entry's copies, the newest first.
      copies(key) {
        let local = null, localFailed = false;
        try {
          local = window.localStorage.getItem(key);
        } catch (e) {
          localFailed = true;
        }
        if (localFailed && !db) throw new Error('no storage');
        const found = [];
        if (entries.has(key)) found.push(entries.get(key));
        if (local !== null) found.push(parse(local));
        return found.sort((a, b) => b.seq - a.seq);
      },
      read(key) {
        const found = storage.copies(key);
        return found.length ? found[0].text : null;
      },
      // The older copy, where it says something else: a localStorage entry cut short as the page
      // was killed must not hide the database's whole one.
      readOther(key) {
        const found = storage.copies(key);
        return found.length > 1 && found[1].text !== found[0].text ? found[1].text : null;
      },
      write(key, text) {
        // Numbered from the clock, so a copy left over from before the site's storage was
        // cleared never outranks a new one.
        seq = Math.max(seq + 1, Date.now() * 1000);
        const record = {seq: seq, text: text};
        let ok = false;
        const databaseOnly = db && BACKUP.test(key);
        if (databaseOnly && storage.failed) return false;
        if (db && !storage.failed) {
          entries.set(key, record);
          try {
            const tx = db.transaction('entries', 'readwrite', {durability: 'strict'});
            tx.objectStore('entries').put(record, key);
            storage.issued++;
            tx.oncomplete = () => { storage.written++; };
            tx.onabort = tx.onerror = () => { storage.failed = true; };
            ok = true;
          } catch (e) {
            storage.failed = true;
          }
        }
        if (!databaseOnly) {
          try {
            window.localStorage.setItem(key, MARK + record.seq + MARK + text);
            ok = true;
          } catch (e) {
            // The database took it: the local copy left behind is older and must never come back
            // as the other copy of a damaged save.
            if (ok) try { window.localStorage.removeItem(key); } catch (e2) {}
          }
        }
        if (ok && storage.failed && db) storage.failed = false;  // tried again with the next write
        return ok;
      },
      remove(key) {
        entries.delete(key);
        let ok = true;
        if (db) {
          try {
            const tx = db.transaction('entries', 'readwrite', {durability: 'strict'});
            tx.objectStore('entries').delete(key);
            storage.issued++;
            tx.oncomplete = () => { storage.written++; };
            // The room a backup leaves is the database's: the save goes there again next.
            if (BACKUP.test(key)) storage.failed = false;
          } catch (e) {
            ok = false;
          }
        }
        try {
          window.localStorage.removeItem(key);
        } catch (e) {
          if (!db) ok = false;
        }
        return ok;
      },
    };
    return storage;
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

  // The bundle's pictures by name, none decoded yet.
  async function loadSprites(page) {
    const response = await fetch('sprites.json');
    if (!response.ok) throw new Error('sprites.json: ' + response.status);
    const bundle = await response.json();
    for (const name of Object.keys(bundle)) {
      const [width, height, svg] = bundle[name];
      page.sprites.set(name, {name: name, width: width, height: height, svg: svg, image: null, failed: false,
                              wanted: false, loading: null});
    }
  }

  function decode(page, entry) {
    if (entry.loading) return entry.loading;
    entry.loading = (async () => {
      const url = URL.createObjectURL(new Blob([entry.svg], {type: 'image/svg+xml'}));
      const image = new Image();
      image.src = url;
      try {
        await image.decode();
        entry.image = image;
        if (!(entry.width > 0)) entry.width = image.naturalWidth;
        if (!(entry.height > 0)) entry.height = image.naturalHeight;
      } catch (e) {
        entry.failed = true;
        console.warn('fray: picture ' + entry.name + ' does not load');
      } finally {
        URL.revokeObjectURL(url);
        entry.svg = null;
      }
      if (entry.wanted) page.arrived = true;
    })();
    return entry.loading;
  }

  // The pictures nobody asked for yet, two at a time, so the screens a player opens next are ready.
  async function decodeTheRest(page) {
    const rest = Array.from(page.sprites.values());
    let next = 0;
    const worker = async () => {
      while (next < rest.length) {
        const entry = rest[next++];
        if (!entry.image && !entry.failed) await decode(page, entry);
      }
    };
    await Promise.all([worker(), worker()]);
  }

  // Moving the save: the export is downloaded as a file; a picked file replaces the save and the
  // game starts again on it (the old save is kept aside in the browser).
  function moveSaves(game) {
    const toast = document.getElementById('toast');
    const picker = document.getElementById('save-file');
    let hide = 0;
    const tell = (en, ru) => {
      toast.textContent = russian ? ru : en;
      toast.style.display = 'block';
      clearTimeout(hide);
      hide = setTimeout(() => { toast.style.display = 'none'; }, 6000);
    };
    game.page.saveDownload = (json) => {
      const url = URL.createObjectURL(new Blob([json], {type: 'application/json'}));
      const a = document.createElement('a');
      a.href = url;
      a.download = 'fray-boxes-save.json';
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(url), 10000);
    };
    game.page.savePick = () => {
      picker.value = '';
      picker.click();
    };
    picker.addEventListener('change', async () => {
      const file = picker.files && picker.files[0];
      if (!file) return;
      let text;
      try {
        text = await file.text();
      } catch (e) {
        tell('The file cannot be read.', 'Файл не читается.');
        return;
      }
      const size = game.lengthBytesUTF8(text) + 1;
      const at = game._malloc(size), why = game._malloc(4);
      game.stringToUTF8(text, at, size);
      game.HEAP32[why >> 2] = 0;
      const ok = game._fray_save_import(at, size - 1, why);
      const reason = game.HEAP32[why >> 2];
      const message = reason ? game.UTF8ToString(reason) : '';
      if (reason) game._free(reason);
      game._free(at);
      game._free(why);
      if (ok) {
        window.location.reload();
        return;
      }
      tell('This file is not a save of the game (' + message + '). Your save is as it was.',
           'Этот файл — не сохранение игры (' + message + '). Ваше сохранение не изменилось.');
    });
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

    // The hidden field holds one space, so deleting shows as a shorter value even when the
    // game's own field is already empty.
    const sentinel = ' ';
    const reset = () => { keys.value = sentinel; try { keys.setSelectionRange(1, 1); } catch (e) {} };
    const focusKeys = () => { reset(); keys.focus({preventScroll: true}); };
    const typed = () => (keys.value.startsWith(sentinel) ? keys.value.slice(1) : keys.value);
    // A phone's keyboard composes a word before it commits it: the game shows it as it grows
    // and keeps it if Confirm is tapped before the keyboard commits.
    let composing = false, dropped = false;
    const take = () => {
      const value = keys.value;
      if (value.length === 0) game._fray_backspace();
      else if (value !== sentinel) game.sendText(typed());
      reset();
    };
    keys.addEventListener('compositionstart', () => { composing = true; dropped = false; });
    keys.addEventListener('compositionend', (e) => {
      const was = composing && !dropped;
      composing = false;
      dropped = false;
      if (was) game.sendString(game._fray_commit, e.data !== undefined && e.data !== null ? e.data : typed());
      reset();
    });
    keys.addEventListener('input', (e) => {
      if (composing || e.isComposing) {
        if (!dropped) game.sendString(game._fray_compose, typed());
        return;
      }
      take();
    });
    // The arrows, Home and End move the game's caret, as in the window (the hidden field's own
    // caret stays where the sentinel needs it).
    const caretKeys = {ArrowLeft: 0, ArrowRight: 1, Home: 2, End: 3};
    keys.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' && !e.isComposing) {
        e.preventDefault();
        game._fray_enter();
      } else if (e.key in caretKeys && !e.isComposing) {
        e.preventDefault();
        game._fray_caret(caretKeys[e.key]);
      }
    });
    // Done on a phone's keyboard submits the field's form.
    keysForm.addEventListener('submit', (e) => {
      e.preventDefault();
      game._fray_enter();
    });

    canvas.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      if (e.button !== undefined && e.button > 0) return;
      if (composing) {
        // The word so far stays in the field (the game keeps it at this tap); the keyboard's
        // own copy of it is let go.
        dropped = true;
        keys.blur();
        reset();
      }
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

    game.page.keyboard = (show, x, y, w, h) => {
      if (!show) {
        keys.blur();
        keys.style.top = '-100px';
        return;
      }
      const k = ratio();
      const r = canvas.getBoundingClientRect();
      keys.style.left = (r.left + x / k) + 'px';
      keys.style.top = (r.top + y / k) + 'px';
      keys.style.width = Math.max(1, w / k) + 'px';
      keys.style.height = Math.max(1, h / k) + 'px';
      if (document.activeElement !== keys) focusKeys();
    };

    // The back gesture is the game's back arrow. While the game has somewhere to go back to, the
    // page keeps a history entry of its own for the gesture to take; on the main menu there is
    // none, and back leaves.
    let entry = false;
    game.keepBackEntry = () => {
      if (entry || !game._fray_can_go_back()) return;
      history.pushState({fray: true}, '');
      entry = true;
    };
    window.addEventListener('popstate', () => {
      entry = false;
      game._fray_back();
    });
    document.addEventListener('keydown', (e) => {
      if (e.key === 'Escape' && document.activeElement !== keys) game._fray_back();
    });

    // The save is written the moment the page may go away; time stands still while it is hidden.
    document.addEventListener('visibilitychange', () => game._fray_hidden(document.visibilityState === 'hidden' ? 1 : 0));
    window.addEventListener('pagehide', (e) => {
      game._fray_hidden(1);
      // A page that is not kept for coming back gives its drawing memory back at once, so
      // reloads do not pile up.
      if (!e.persisted) {
        const lose = game.page.gl && game.page.gl.getExtension('WEBGL_lose_context');
        if (lose) lose.loseContext();
      }
    });
    window.addEventListener('pageshow', () => game._fray_hidden(document.visibilityState === 'hidden' ? 1 : 0));
    window.addEventListener('blur', () => game._fray_pointer(3, -1, 0, 0));
  }

  async function start() {
    say('Loading…', 'Загрузка…');
    const page = {canvas: canvas, sprites: new Map(), font: 'sans-serif', keyboard: null, storage: null,
                  arrived: false, log: [], verbose: params.has('verbose'), gl: null,
                  urgent: new Set(FIRST_PICTURES), rasterMs: 0, rasterBudgetMs: RASTER_BUDGET_MS, layoutSerial: 0};
    page.decode = (entry) => decode(page, entry);
    // The screen's safe area, from the canvas's own edges (it covers the whole screen).
    page.safeArea = () => {
      const style = getComputedStyle(document.getElementById('safe'));
      const r = canvas.getBoundingClientRect();
      return {top: Math.max(0, parseFloat(style.paddingTop) - r.top) || 0,
              bottom: Math.max(0, parseFloat(style.paddingBottom) - (window.innerHeight - r.bottom)) || 0};
    };
    // A phone turned, a browser bar come or gone, a window resized, a notch's inset changed (which
    // resizes #safe's padding, or the canvas between the side insets): the game reads the safe
    // area again and places its rows anew.
    const relayout = () => { page.layoutSerial++; };
    window.addEventListener('resize', relayout);
    window.addEventListener('orientationchange', relayout);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', relayout);
    if (window.ResizeObserver) {
      const watch = new ResizeObserver(relayout);
      watch.observe(document.getElementById('safe'), {box: 'border-box'});
      watch.observe(canvas);
    }
    // The game's code is fetched and compiled while the rest loads.
    const compiled = FrayModule({page: page, noInitialRun: false});
    let loaded = 0;
    const step = (p) => p.then((v) => { noteFill.style.width = (100 * ++loaded / 4).toFixed(0) + '%'; return v; });
    const [font, storage] = await Promise.all([
      step(loadFont()), step(openStorage()),
      step(loadSprites(page).then(() => Promise.all(
          FIRST_PICTURES.filter((n) => page.sprites.has(n)).map((n) => decode(page, page.sprites.get(n)))))),
      step(compiled)]);
    const game = await compiled;
    page.font = font;
    page.storage = storage;
    window.frayStorage = storage;  // for the browser test and the curious
    game.page = page;
    game.sendString = (fn, text) => {
      const size = game.lengthBytesUTF8(text) + 1;
      const at = game._malloc(size);
      game.stringToUTF8(text, at, size);
      fn(at, size - 1);
      game._free(at);
    };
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
    page.gl = game.frayGl ? game.frayGl() : null;
    listen(game);
    moveSaves(game);
    note.style.display = 'none';
    window.frayGame = game;  // for the browser test and the curious
    let frames = 0;
    const frame = (now) => {
      page.rasterMs = 0;
      try {
        game._fray_frame(now);
      } catch (e) {
        fail('Something went wrong. Reload the page; your progress is saved.',
             'Что-то пошло не так. Обновите страницу; прогресс сохранён.', e);
        return;
      }
      if (++frames === 1) {
        window.frayTimes.firstFrame = performance.now();
        setTimeout(() => decodeTheRest(page), REST_AFTER_MS);
      }
      if (frames % 15 === 0) game.keepBackEntry();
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
