// The page side of the game's platform: storage, WebGL drawing, pictures, text, sound, language,
// links and the keyboard. The C++ side (Browser.h) calls these from inside a frame; the page
// (boot.js) fills Module.page before the game starts: the canvas, the decoded pictures, the font.
mergeInto(LibraryManager.library, {
  $fray__postset: 'fray.init(Module);',
  $fray: {
    gl: null,
    textures: [null],
    white: null,
    program: null,
    buffer: null,
    indexBuffer: null,
    page: null,
    measure: null,
    heights: {},
    audio: null,
    clips: {},
    voices: {},
    pending: {},
    init: function (module) {
      fray.module = module;
      module.frayUnlock = function () { fray.unlock(); };
      module.frayAudio = function () { return fray.audio; };
      module.frayGl = function () { return fray.gl; };
    },
    page_: function () {
      if (!fray.page) fray.page = fray.module.page;
      return fray.page;
    },
    addTexture: function (source) {
      var gl = fray.gl;
      var texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, source);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      return fray.slot(texture);
    },
    // The first free slot above 0 (0 means no texture), or a new one.
    slot: function (texture) {
      for (var i = 1; i < fray.textures.length; i++) {
        if (!fray.textures[i]) {
          fray.textures[i] = texture;
          return i;
        }
      }
      fray.textures.push(texture);
      return fray.textures.length - 1;
    },
    setup: function () {
      var canvas = fray.page_().canvas;
      var gl = canvas.getContext('webgl', {alpha: false, antialias: false, premultipliedAlpha: true,
                                           preserveDrawingBuffer: false});
      if (!gl) throw new Error('no WebGL');
      fray.gl = gl;
      var vs = 'attribute vec2 p; attribute vec2 t; attribute vec4 c; uniform vec2 size;' +
               'varying vec2 vt; varying vec4 vc;' +
               'void main() { vt = t; vc = c;' +
               ' gl_Position = vec4(p.x / size.x * 2.0 - 1.0, 1.0 - p.y / size.y * 2.0, 0.0, 1.0); }';
      // Textures hold premultiplied colour; the tint is not premultiplied.
      var fs = 'precision mediump float; uniform sampler2D tex; varying vec2 vt; varying vec4 vc;' +
               'void main() { vec4 s = texture2D(tex, vt);' +
               ' gl_FragColor = vec4(s.rgb * vc.rgb * vc.a, s.a * vc.a); }';
      function shader(type, text) {
        var s = gl.createShader(type);
        gl.shaderSource(s, text);
        gl.compileShader(s);
        if (!gl.getShaderParameter(s, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(s));
        return s;
      }
      var program = gl.createProgram();
      gl.attachShader(program, shader(gl.VERTEX_SHADER, vs));
      gl.attachShader(program, shader(gl.FRAGMENT_SHADER, fs));
      gl.linkProgram(program);
      gl.useProgram(program);
      fray.program = program;
      fray.sizeUniform = gl.getUniformLocation(program, 'size');
      fray.buffer = gl.createBuffer();
      fray.indexBuffer = gl.createBuffer();
      gl.bindBuffer(gl.ARRAY_BUFFER, fray.buffer);
      gl.bindBuffer(gl.ELEMENT_ARRAY_BUFFER, fray.indexBuffer);
      var stride = 32;
      var attributes = [['p', 2, 0], ['t', 2, 8], ['c', 4, 16]];
      for (var i = 0; i < attributes.length; i++) {
        var at = gl.getAttribLocation(program, attributes[i][0]);
        gl.enableVertexAttribArray(at);
        gl.vertexAttribPointer(at, attributes[i][1], gl.FLOAT, false, stride, attributes[i][2]);
      }
      gl.enable(gl.BLEND);
      gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
      var white = document.createElement('canvas');
      white.width = white.height = 1;
      var w = white.getContext('2d');
      w.fillStyle = '#fff';
      w.fillRect(0, 0, 1, 1);
      fray.white = fray.textures[fray.addTexture(white)];
      fray.textures.pop();
      // A phone may take the GPU from a page in the background; every texture is gone with it, so
      // the page starts again (the save was written when it was hidden, and again on leaving).
      canvas.addEventListener('webglcontextlost', function (e) { e.preventDefault(); });
      canvas.addEventListener('webglcontextrestored', function () { window.location.reload(); });
    },
    font: function (sizePx) {
      return 'bold ' + sizePx + 'px ' + fray.page_().font;
    },
    // The page's own drawings (pictures, text) are made once and handed to WebGL: drawn on the
    // CPU, they skip a round trip through the GPU for every one (and a software GPU's slow raster).
    canvas2d: function (c) {
      return c.getContext('2d', {willReadFrequently: true});
    },
    context2d: function () {
      if (!fray.measure) fray.measure = document.createElement('canvas').getContext('2d');
      return fray.measure;
    },
    context: function () {
      if (fray.audio) return fray.audio;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      try {
        fray.audio = new Context();
      } catch (e) {
        return null;
      }
      fray.master = fray.audio.createGain();
      fray.master.connect(fray.audio.destination);
      return fray.audio;
    },
    // Browsers start sound only from a tap; the page calls this from its first ones.
    unlock: function () {
      var ctx = fray.context();
      if (!ctx || ctx.state === 'running') return;
      ctx.resume().then(function () {
        for (var voice in fray.pending) {
          var p = fray.pending[voice];
          delete fray.pending[voice];
          fray.start(voice, p.clip, p.loop, p.volume);
        }
      });
    },
    start: function (voice, clip, loop, volume) {
      var ctx = fray.context();
      var buffer = fray.clips[clip] || fray.clips[''];
      if (!ctx || !buffer) return;
      fray.stopVoice(voice);
      var source = ctx.createBufferSource();
      source.buffer = buffer;
      source.loop = !!loop;
      var gain = ctx.createGain();
      gain.gain.value = volume;
      source.connect(gain);
      gain.connect(fray.master);
      source.start();
      var entry = {source: source, gain: gain};
      fray.voices[voice] = entry;
      source.onended = function () {
        if (fray.voices[voice] === entry) delete fray.voices[voice];
      };
    },
    stopVoice: function (voice) {
      var v = fray.voices[voice];
      if (!v) return;
      delete fray.voices[voice];
      try { v.source.stop(); } catch (e) {}
    },
    cString: function (text) {
      var size = lengthBytesUTF8(text) + 1;
      var ptr = _malloc(size);
      stringToUTF8(text, ptr, size);
      return ptr;
    },
    // Bytes of the game's memory as text, NULs and all (UTF8ToString stops at the first).
    text: function (ptr, length) {
      if (!fray.decoder) fray.decoder = new TextDecoder('utf-8');
      return fray.decoder.decode(HEAPU8.slice(ptr, ptr + length));
    },
  },

  // The page's storage (boot.js): a durable database, with older localStorage entries readable.
  fray_storage_read__deps: ['fray_storage_copy'],
  fray_storage_read: function (key, failed, length) {
    return _fray_storage_copy(key, failed, length, 0);
  },
  // The page's other, older copy of an entry, where it differs.
  fray_storage_read_other__deps: ['fray_storage_copy'],
  fray_storage_read_other: function (key, failed, length) {
    return _fray_storage_copy(key, failed, length, 1);
  },
  fray_storage_copy__deps: ['$fray'],
  fray_storage_copy: function (key, failed, length, other) {
    HEAP32[failed >> 2] = 0;
    HEAP32[length >> 2] = 0;
    var value = null;
    try {
      var storage = fray.page_().storage;
      value = other ? storage.readOther(UTF8ToString(key)) : storage.read(UTF8ToString(key));
    } catch (e) {
      HEAP32[failed >> 2] = 1;
      return 0;
    }
    if (value === null) return 0;
    var size = lengthBytesUTF8(value);
    var ptr = _malloc(size + 1);
    stringToUTF8(value, ptr, size + 1);
    HEAP32[length >> 2] = size;
    return ptr;
  },
  fray_storage_write__deps: ['$fray'],
  fray_storage_write: function (key, value, length) {
    try {
      return fray.page_().storage.write(UTF8ToString(key), fray.text(value, length)) ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },
  fray_storage_remove__deps: ['$fray'],
  fray_storage_remove: function (key) {
    try {
      return fray.page_().storage.remove(UTF8ToString(key)) ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  fray_gl_size__deps: ['$fray'],
  fray_gl_size: function (width, height) {
    if (!fray.gl) fray.setup();
    var canvas = fray.page_().canvas;
    var ratio = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(canvas.clientWidth * ratio));
    var h = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;  // which clears it: the size is part of what decides to draw again
      canvas.height = h;
    }
    HEAP32[width >> 2] = w;
    HEAP32[height >> 2] = h;
  },
  fray_safe_area__deps: ['$fray'],
  fray_safe_area: function (top, bottom) {
    var inset = fray.page_().safeArea();
    var ratio = window.devicePixelRatio || 1;
    HEAP32[top >> 2] = Math.round(inset.top * ratio);
    HEAP32[bottom >> 2] = Math.round(inset.bottom * ratio);
  },
  fray_layout_serial__deps: ['$fray'],
  fray_layout_serial: function () {
    return fray.page_().layoutSerial | 0;
  },
  fray_gl_begin__deps: ['$fray'],
  fray_gl_begin: function (w, h, r, g, b) {
    var gl = fray.gl;
    gl.viewport(0, 0, w, h);
    gl.uniform2f(fray.sizeUniform, w, h);
    gl.disable(gl.SCISSOR_TEST);
    gl.clearColor(r, g, b, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
  },
  fray_gl_clip__deps: ['$fray'],
  fray_gl_clip: function (on, x, y, w, h) {
    var gl = fray.gl;
    if (!on) {
      gl.disable(gl.SCISSOR_TEST);
      return;
    }
    gl.enable(gl.SCISSOR_TEST);
    gl.scissor(x, fray.page_().canvas.height - y - h, w, h);  // GL counts rows from the bottom
  },
  fray_gl_draw__deps: ['$fray'],
  fray_gl_draw: function (texture, vertices, vertexCount, indices, indexCount) {
    var gl = fray.gl;
    gl.bindTexture(gl.TEXTURE_2D, (texture && fray.textures[texture]) || fray.white);
    gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(vertices >> 2, (vertices >> 2) + vertexCount * 8), gl.STREAM_DRAW);
    gl.bufferData(gl.ELEMENT_ARRAY_BUFFER, HEAPU16.subarray(indices >> 1, (indices >> 1) + indexCount), gl.STREAM_DRAW);
    gl.drawElements(gl.TRIANGLES, indexCount, gl.UNSIGNED_SHORT, 0);
  },
  // Layers: framebuffers with a texture as large as the canvas, drawn into with the same
  // premultiplied blending, so what they hold is laid over the canvas as it was drawn. Their
  // textures sit among the pictures' numbers; a lost context loses them with the rest (and the
  // page starts again).
  fray_gl_layer_begin__deps: ['$fray', 'fray_gl_layer_free'],
  fray_gl_layer_begin: function (index, w, h) {
    var gl = fray.gl;
    if (!gl || gl.isContextLost()) return 0;
    if (!fray.layers) fray.layers = [];
    var layer = fray.layers[index];
    if (layer && (layer.w !== w || layer.h !== h)) {
      _fray_gl_layer_free(index);
      layer = null;
    }
    if (!layer) {
      var texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, w, h, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
      // Laid over pixel for pixel: nothing to filter.
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.NEAREST);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.NEAREST);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
      var framebuffer = gl.createFramebuffer();
      gl.bindFramebuffer(gl.FRAMEBUFFER, framebuffer);
      gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, texture, 0);
      if (gl.checkFramebufferStatus(gl.FRAMEBUFFER) !== gl.FRAMEBUFFER_COMPLETE) {
        gl.bindFramebuffer(gl.FRAMEBUFFER, null);
        gl.deleteFramebuffer(framebuffer);
        gl.deleteTexture(texture);
        return 0;
      }
      layer = fray.layers[index] = {framebuffer: framebuffer, slot: fray.slot(texture), w: w, h: h};
    }
    gl.bindFramebuffer(gl.FRAMEBUFFER, layer.framebuffer);
    gl.viewport(0, 0, w, h);
    gl.disable(gl.SCISSOR_TEST);
    gl.clearColor(0, 0, 0, 0);
    gl.clear(gl.COLOR_BUFFER_BIT);
    return layer.slot;
  },
  fray_gl_layer_end__deps: ['$fray'],
  fray_gl_layer_end: function () {
    var gl = fray.gl;
    gl.bindFramebuffer(gl.FRAMEBUFFER, null);
    gl.viewport(0, 0, fray.page_().canvas.width, fray.page_().canvas.height);
  },
  fray_gl_layer_free__deps: ['$fray', 'fray_gl_free'],
  fray_gl_layer_free: function (index) {
    var layer = fray.layers && fray.layers[index];
    if (!layer) return;
    fray.layers[index] = null;
    fray.gl.deleteFramebuffer(layer.framebuffer);
    _fray_gl_free(layer.slot);
  },
  fray_gl_free__deps: ['$fray'],
  fray_gl_free: function (texture) {
    if (texture > 0 && fray.textures[texture]) {
      fray.gl.deleteTexture(fray.textures[texture]);
      fray.textures[texture] = null;
    }
  },

  fray_sprite_known__deps: ['$fray'],
  fray_sprite_known: function (name) {
    return fray.page_().sprites.has(UTF8ToString(name)) ? 1 : 0;
  },
  fray_sprite_size__deps: ['$fray'],
  fray_sprite_size: function (name, width, height) {
    var page = fray.page_();
    var s = page.sprites.get(UTF8ToString(name));
    if (!s || s.failed) return 0;
    if (!(s.width > 0 && s.height > 0)) {
      if (!s.image) {  // the bundle does not say: the picture itself will
        s.wanted = true;
        page.decode(s);
        return -1;
      }
      return 0;
    }
    HEAP32[width >> 2] = s.width;
    HEAP32[height >> 2] = s.height;
    return 1;
  },
  fray_sprite_raster__deps: ['$fray'],
  fray_sprite_raster: function (name, width, height) {
    var page = fray.page_();
    var s = page.sprites.get(UTF8ToString(name));
    if (!s || s.failed) return 0;
    if (!s.image) {
      s.wanted = true;
      page.decode(s);
      return -1;
    }
    // Drawing an SVG is slow in software: a frame draws pictures for a few milliseconds at most
    // and the rest in the frames after (the first screen's pictures at once). Under the logo every
    // screen is drawn, and all their pictures in one frame would hold the page for seconds.
    if (page.rasterMs >= page.rasterBudgetMs && !page.urgent.has(s.name)) {
      page.arrived = true;  // the frame is drawn again with them
      return -1;
    }
    var started = performance.now();
    var c = document.createElement('canvas');
    c.width = Math.max(1, width);
    c.height = Math.max(1, height);
    try {
      fray.canvas2d(c).drawImage(s.image, 0, 0, c.width, c.height);
    } catch (e) {
      return 0;
    }
    var texture = fray.addTexture(c);  // the upload draws the canvas: the time is all counted here
    c.width = c.height = 0;  // the texture has it; the canvas's pixels can go
    page.rasterMs += performance.now() - started;
    return texture;
  },
  // Whether a decoded picture has no see-through pixel (a picture still decoding: not yet known,
  // so no). Drawn once at its own size, at most 1024 pixels a side, then remembered.
  fray_sprite_opaque__deps: ['$fray'],
  fray_sprite_opaque: function (name) {
    var s = fray.page_().sprites.get(UTF8ToString(name));
    if (!s || !s.image) return 0;
    if (s.opaque === undefined) {
      var k = Math.min(1, 1024 / Math.max(s.width, s.height, 1));
      var c = document.createElement('canvas');
      c.width = Math.max(1, Math.round(s.width * k));
      c.height = Math.max(1, Math.round(s.height * k));
      var x = fray.canvas2d(c);
      s.opaque = false;
      try {
        x.drawImage(s.image, 0, 0, c.width, c.height);
        var pixels = x.getImageData(0, 0, c.width, c.height).data;
        var i = 3;
        while (i < pixels.length && pixels[i] === 255) i += 4;
        s.opaque = i >= pixels.length;
      } catch (e) {}
      c.width = c.height = 0;
    }
    return s.opaque ? 1 : 0;
  },
  fray_sprites_arrived__deps: ['$fray'],
  fray_sprites_arrived: function () {
    var page = fray.page_();
    var arrived = page.arrived;
    page.arrived = false;
    return arrived ? 1 : 0;
  },
  fray_sprite_placeholder__deps: ['$fray'],
  fray_sprite_placeholder: function () {
    if (fray.placeholder) return fray.placeholder;
    var c = document.createElement('canvas');
    c.width = c.height = 16;
    var x = fray.canvas2d(c);
    for (var i = 0; i < 4; i++) {
      for (var j = 0; j < 4; j++) {
        x.fillStyle = (i + j) % 2 ? '#000' : '#f0f';
        x.fillRect(i * 4, j * 4, 4, 4);
      }
    }
    fray.placeholder = fray.addTexture(c);
    return fray.placeholder;
  },

  fray_text_width__deps: ['$fray'],
  fray_text_width: function (text, length, sizePx) {
    var ctx = fray.context2d();
    ctx.font = fray.font(sizePx);
    return Math.ceil(ctx.measureText(UTF8ToString(text, length)).width);
  },
  fray_text_height__deps: ['$fray'],
  fray_text_height: function (sizePx) {
    if (fray.heights[sizePx]) return fray.heights[sizePx];
    var ctx = fray.context2d();
    ctx.font = fray.font(sizePx);
    var m = ctx.measureText('Hg');
    var h = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent + m.fontBoundingBoxDescent
                                                  : sizePx * 1.17;
    return (fray.heights[sizePx] = Math.max(1, Math.ceil(h)));
  },
  fray_text_block__deps: ['$fray'],
  fray_text_block: function (width, height, sizePx, pieces, count) {
    var c = document.createElement('canvas');
    c.width = Math.max(1, width);
    c.height = Math.max(1, height);
    var ctx = fray.canvas2d(c);
    ctx.font = fray.font(sizePx);
    ctx.textBaseline = 'alphabetic';
    var m = ctx.measureText('Hg');
    var ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : sizePx * 0.93;
    for (var i = 0; i < count; i++) {
      var at = (pieces >> 2) + i * 5;
      var text = UTF8ToString(HEAP32[at], HEAP32[at + 1]);
      var rgb = HEAP32[at + 4] >>> 0;
      ctx.fillStyle = '#' + ('00000' + rgb.toString(16)).slice(-6);
      ctx.fillText(text, HEAP32[at + 2], HEAP32[at + 3] + ascent);
    }
    return fray.addTexture(c);
  },

  fray_audio_rate__deps: ['$fray'],
  fray_audio_rate: function () {
    var ctx = fray.context();
    return ctx ? ctx.sampleRate : 0;
  },
  fray_audio_has__deps: ['$fray'],
  fray_audio_has: function (clip) {
    return fray.clips[UTF8ToString(clip)] ? 1 : 0;
  },
  fray_audio_clip__deps: ['$fray'],
  fray_audio_clip: function (clip, samples, count, rate) {
    var ctx = fray.context();
    if (!ctx || count <= 0) return;
    var buffer = ctx.createBuffer(1, count, rate);
    buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
    fray.clips[UTF8ToString(clip)] = buffer;
  },
  fray_audio_play__deps: ['$fray'],
  fray_audio_play: function (voice, clip, loop, volume) {
    var ctx = fray.context();
    var name = UTF8ToString(clip);
    if (!ctx) return;
    if (ctx.state !== 'running') {
      // A loop asked for before the first tap starts with it; a short sound would come late.
      fray.stopVoice(voice);
      if (loop) fray.pending[voice] = {clip: name, loop: loop, volume: volume};
      return;
    }
    delete fray.pending[voice];
    fray.start(voice, name, loop, volume);
  },
  fray_audio_stop__deps: ['$fray'],
  fray_audio_stop: function (voice) {
    delete fray.pending[voice];
    fray.stopVoice(voice);
  },
  fray_audio_volume__deps: ['$fray'],
  fray_audio_volume: function (voice, volume) {
    if (fray.pending[voice]) fray.pending[voice].volume = volume;
    var v = fray.voices[voice];
    if (v) v.gain.gain.value = volume;
  },
  fray_audio_oneshot__deps: ['$fray'],
  fray_audio_oneshot: function (clip, volume) {
    var ctx = fray.context();
    if (!ctx || ctx.state !== 'running') return;
    var buffer = fray.clips[UTF8ToString(clip)] || fray.clips[''];
    if (!buffer) return;
    var source = ctx.createBufferSource();
    source.buffer = buffer;
    var gain = ctx.createGain();
    gain.gain.value = volume;
    source.connect(gain);
    gain.connect(fray.master);
    source.start();
  },

  fray_language__deps: ['$fray'],
  fray_language: function () {
    var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ''];
    return fray.cString(list[0] || '');
  },
  fray_open_url: function (url) {
    // The game's own pages are relative to its folder. Only web addresses open, each in a tab of
    // its own that cannot reach back.
    var address;
    try {
      address = new URL(UTF8ToString(url), document.baseURI);
    } catch (e) {
      return;
    }
    if (address.protocol !== 'https:' && address.protocol !== 'http:') return;
    window.open(address.href, '_blank', 'noopener,noreferrer');
  },
  fray_log__deps: ['$fray'],
  fray_log: function (line, length, diagnostic) {
    var text = fray.text(line, length);
    var page = fray.page_();
    if (page.log) {
      page.log.push(text);
      if (page.log.length > 500) page.log.splice(0, page.log.length - 500);
    }
    if (!diagnostic || page.verbose) console.log('fray: ' + text);
  },
  fray_save_download__deps: ['$fray'],
  fray_save_download: function (json, length) {
    var page = fray.page_();
    if (page.saveDownload) page.saveDownload(fray.text(json, length));
  },
  fray_save_pick__deps: ['$fray'],
  fray_save_pick: function () {
    var page = fray.page_();
    if (page.savePick) page.savePick();
  },
  fray_vibrate: function (ms) {
    try {
      if (navigator.vibrate) navigator.vibrate(ms);
    } catch (e) {}
  },
  fray_keyboard__deps: ['$fray'],
  fray_keyboard: function (show, x, y, w, h) {
    var page = fray.page_();
    if (page.keyboard) page.keyboard(!!show, x, y, w, h);
  },
  fray_now_ms: function () {
    return performance.now();
  },
  fray_wall_ms: function () {
    return Date.now();
  },
  fray_random32: function () {
    if (window.crypto && window.crypto.getRandomValues) {
      var one = new Uint32Array(1);
      window.crypto.getRandomValues(one);
      return one[0] | 0;
    }
    return (Math.random() * 4294967296) | 0;
  },
});
