// The browser's side of the web presenter (web_presenter.cpp, page.h): the
// page's canvas shows the screen, its input waits in a queue for the
// program, and the program's wait sleeps until that queue has something.
//
// The page names the canvas as Module.canvas and may give
// Module.vektraStatus(text) for its status line.

var VektraWebLibrary = {
  $VektraWeb: {
    // As in page.h.
    MOUSE_MOVE: 1,
    MOUSE_DOWN: 2,
    MOUSE_UP: 3,
    KEY_DOWN: 4,
    KEY_UP: 5,
    RESIZE: 6,
    MOD_SHIFT: 1,
    MOD_CTRL: 2,
    MOD_ALT: 4,
    MIN_SCREEN: 64,
    MAX_SCREEN: 8192,

    canvas: null,
    context: null,
    zoom: 1,
    queue: null,
    wake: null,
    screenWidth: 0,  // the size last asked of the program
    screenHeight: 0,
    held: null,  // key-down events by KeyboardEvent.code, released when the page loses the keyboard
    layout: null,  // the user's keyboard layout, when the browser tells it
    pendingPaste: null,
    clipboard: '',
    cursors: null,
    cursorShown: null,
    audio: null,
    beepEnds: 0,
    listening: null,
    resizeWatch: null,
    image: null,  // an ImageData over the program's RGBA copy of the screen
    imageBuffer: null,  // the memory it was made over
    imageAt: 0,  // and where in it

    status: function(text) {
      if (typeof Module['vektraStatus'] === 'function') {
        Module['vektraStatus'](text);
        return;
      }
      if (text) console.log(text);
    },

    push: function(event) {
      if (VektraWeb.pendingPaste && event !== VektraWeb.pendingPaste) VektraWeb.releasePaste();
      VektraWeb.queue.push(event);
      var wake = VektraWeb.wake;
      if (!wake) return;
      // The program goes on at once, inside this event's handler: what it
      // does then (the clipboard) counts as done at the user's request.
      VektraWeb.wake = null;
      wake();
    },

    modifiers: function(e) {
      // AltGr types: it is neither Ctrl nor Alt, though some systems report both.
      var altGraph = e.getModifierState && e.getModifierState('AltGraph');
      var m = 0;
      if (e.shiftKey) m |= VektraWeb.MOD_SHIFT;
      if (e.ctrlKey && !altGraph) m |= VektraWeb.MOD_CTRL;
      if (e.altKey && !altGraph) m |= VektraWeb.MOD_ALT;
      return m;
    },

    // Page coordinates to screen pixels, however large the canvas is shown.
    mouse: function(kind, e) {
      var c = VektraWeb.canvas;
      var r = c.getBoundingClientRect();
      if (r.width <= 0 || r.height <= 0) return null;
      return {
        kind: kind,
        x: Math.floor((e.clientX - r.left) * c.width / r.width),
        y: Math.floor((e.clientY - r.top) * c.height / r.height),
        button: e.button === 1 || e.button === 2 ? e.button : 0,
        modifiers: VektraWeb.modifiers(e),
      };
    },

    onPointerDown: function(e) {
      e.preventDefault();
      VektraWeb.canvas.focus();
      if (e.pointerId !== undefined) VektraWeb.canvas.setPointerCapture(e.pointerId);
      var down = VektraWeb.mouse(VektraWeb.MOUSE_DOWN, e);
      if (!down) return;
      // A touch has not moved the pointer there before it presses.
      VektraWeb.push(VektraWeb.mouse(VektraWeb.MOUSE_MOVE, e));
      VektraWeb.push(down);
    },

    onPointerMove: function(e) {
      var move = VektraWeb.mouse(VektraWeb.MOUSE_MOVE, e);
      if (move) VektraWeb.push(move);
    },

    onPointerUp: function(e) {
      e.preventDefault();
      var up = VektraWeb.mouse(VektraWeb.MOUSE_UP, e);
      if (up) VektraWeb.push(up);
    },

    // Keys the browser keeps for itself: reloading, full screen, its tools,
    // and its page zoom.
    browserKeeps: function(e) {
      var k = e.key;
      if (k === 'F5' || k === 'F11' || k === 'F12') return true;
      if (!e.ctrlKey || e.altKey) return false;
      return e.shiftKey || k === 'r' || k === 'R' || k === '+' || k === '-' || k === '=' || k === '0';
    },

    isPaste: function(e) {
      var ctrl = e.ctrlKey && !e.altKey;
      return (ctrl && (e.key === 'v' || e.key === 'V')) || (e.shiftKey && !ctrl && e.key === 'Insert');
    },

    keyEvent: function(kind, e) {
      var base = '';
      if (VektraWeb.layout && e.code) base = VektraWeb.layout.get(e.code) || '';
      return {kind: kind, modifiers: VektraWeb.modifiers(e), key: e.key || '', code: e.code || '', base: base};
    },

    onKeyDown: function(e) {
      if (VektraWeb.browserKeeps(e)) return;
      var down = VektraWeb.keyEvent(VektraWeb.KEY_DOWN, e);
      if (e.code) VektraWeb.held[e.code] = down;
      if (VektraWeb.isPaste(e)) {
        // The browser's paste follows this key press and brings the text
        // the program is about to ask for; the key waits for it a moment.
        VektraWeb.pendingPaste = down;
        setTimeout(VektraWeb.releasePaste, 100);
        return;
      }
      e.preventDefault();
      VektraWeb.push(down);
    },

    onKeyUp: function(e) {
      if (VektraWeb.browserKeeps(e)) return;
      e.preventDefault();
      if (e.code) delete VektraWeb.held[e.code];
      VektraWeb.push(VektraWeb.keyEvent(VektraWeb.KEY_UP, e));
    },

    onPaste: function(e) {
      var text = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
      if (text) VektraWeb.clipboard = text;
      e.preventDefault();
      VektraWeb.releasePaste();
    },

    releasePaste: function() {
      var key = VektraWeb.pendingPaste;
      if (!key) return;
      VektraWeb.pendingPaste = null;
      VektraWeb.push(key);
    },

    // Keys held when the page lost the keyboard will not be seen let go.
    onBlur: function() {
      var held = VektraWeb.held;
      VektraWeb.held = {};
      for (var code in held) {
        var up = Object.assign({}, held[code]);
        up.kind = VektraWeb.KEY_UP;
        VektraWeb.push(up);
      }
    },

    // The screen is as large as the canvas's place on the page allows.
    measure: function() {
      var area = VektraWeb.canvas.parentElement;
      if (!area) return;
      var clamp = function(v) {
        return Math.max(VektraWeb.MIN_SCREEN, Math.min(VektraWeb.MAX_SCREEN, Math.floor(v / VektraWeb.zoom)));
      };
      var width = clamp(area.clientWidth);
      var height = clamp(area.clientHeight);
      if (width === VektraWeb.screenWidth && height === VektraWeb.screenHeight) return;
      VektraWeb.screenWidth = width;
      VektraWeb.screenHeight = height;
      VektraWeb.push({kind: VektraWeb.RESIZE, width: width, height: height});
    },

    write: function(event, out) {
      var field = function(offset, value) {
        HEAP32[(out + offset) >> 2] = value | 0;
      };
      field(0, event.kind);
      field(4, event.x);
      field(8, event.y);
      field(12, event.button);
      field(16, event.modifiers);
      field(20, event.width);
      field(24, event.height);
      stringToUTF8(event.key || '', out + 28, 32);
      stringToUTF8(event.code || '', out + 60, 32);
      stringToUTF8(event.base || '', out + 92, 8);
    },

    // A PNG data URL of RGBA pixels, each shown scale times as large.
    picture: function(rgba, width, height, scale) {
      var one = document.createElement('canvas');
      one.width = width;
      one.height = height;
      var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
      one.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
      if (scale === 1) return one.toDataURL('image/png');
      var large = document.createElement('canvas');
      large.width = width * scale;
      large.height = height * scale;
      var c = large.getContext('2d');
      c.imageSmoothingEnabled = false;
      c.drawImage(one, 0, 0, large.width, large.height);
      return large.toDataURL('image/png');
    },

    // The canvas is shown at zoom CSS pixels a screen pixel.
    fit: function() {
      var c = VektraWeb.canvas;
      c.style.width = c.width * VektraWeb.zoom + 'px';
      c.style.height = c.height * VektraWeb.zoom + 'px';
    },
  },

  vektra_web_open__deps: ['$VektraWeb'],
  vektra_web_open: function(width, height, zoom) {
    var W = VektraWeb;
    var canvas = Module['canvas'];
    if (!canvas || !canvas.getContext) return 0;
    W.canvas = canvas;
    W.context = canvas.getContext('2d', {alpha: false});
    if (!W.context) return 0;
    W.zoom = zoom;
    W.queue = [];
    W.held = {};
    W.cursors = {};
    W.screenWidth = width;
    W.screenHeight = height;
    canvas.width = width;
    canvas.height = height;
    W.fit();
    canvas.tabIndex = 0;
    W.listening = new AbortController();
    var on = function(target, name, handler) {
      target.addEventListener(name, handler, {signal: W.listening.signal});
    };
    on(canvas, 'pointerdown', W.onPointerDown);
    on(canvas, 'pointermove', W.onPointerMove);
    on(canvas, 'pointerup', W.onPointerUp);
    on(canvas, 'contextmenu', function(e) {
      e.preventDefault();
    });
    on(canvas, 'keydown', W.onKeyDown);
    on(canvas, 'keyup', W.onKeyUp);
    on(canvas, 'blur', W.onBlur);
    on(document, 'paste', W.onPaste);
    if (typeof ResizeObserver === 'function' && canvas.parentElement) {
      W.resizeWatch = new ResizeObserver(W.measure);
      W.resizeWatch.observe(canvas.parentElement);
    }
    if (navigator.keyboard && navigator.keyboard.getLayoutMap) {
      navigator.keyboard.getLayoutMap().then(function(map) {
        W.layout = map;
      }, function() {});
    }
    canvas.focus();
    return 1;
  },

  vektra_web_close__deps: ['$VektraWeb'],
  vektra_web_close: function() {
    var W = VektraWeb;
    if (W.listening) W.listening.abort();
    if (W.resizeWatch) W.resizeWatch.disconnect();
    W.listening = null;
    W.resizeWatch = null;
    if (W.canvas) W.canvas.style.cursor = 'default';
    W.status('VEKTRA on päättynyt. Sivun lataaminen uudelleen aloittaa alusta.');
  },

  vektra_web_present__deps: ['$VektraWeb'],
  vektra_web_present: function(rgba, x, y, width, height, screenWidth, screenHeight) {
    var W = VektraWeb;
    var c = W.canvas;
    if (c.width !== screenWidth || c.height !== screenHeight) {
      c.width = screenWidth;
      c.height = screenHeight;
      W.fit();
    }
    // One picture over the program's copy of the screen, made again only
    // when the copy moved, changed size or the memory grew; each present
    // copies just its area of it.
    var image = W.image;
    if (!image || W.imageBuffer !== HEAPU8.buffer || W.imageAt !== rgba || image.width !== screenWidth ||
        image.height !== screenHeight) {
      var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, screenWidth * screenHeight * 4);
      image = W.image = new ImageData(pixels, screenWidth, screenHeight);
      W.imageBuffer = HEAPU8.buffer;
      W.imageAt = rgba;
    }
    W.context.putImageData(image, 0, 0, x, y, width, height);
    var now = performance.now();
    Module['vektraFrames'] = (Module['vektraFrames'] || 0) + 1;
    Module['vektraLastFrame'] = now;
    if (Module['vektraFirstFrame']) return;
    Module['vektraFirstFrame'] = now;
    W.status('');
  },

  vektra_web_take_event__deps: ['$VektraWeb'],
  vektra_web_take_event: function(out) {
    var W = VektraWeb;
    if (!W.queue || W.queue.length === 0) return 0;
    W.write(W.queue.shift(), out);
    return 1;
  },

  vektra_web_wait__deps: ['$VektraWeb', '$Asyncify'],
  vektra_web_wait: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      if (VektraWeb.queue.length > 0) {
        wakeUp();
        return;
      }
      VektraWeb.wake = wakeUp;
    });
  },

  vektra_web_set_cursor__deps: ['$VektraWeb'],
  vektra_web_set_cursor: function(serial, rgba, width, height, hotX, hotY) {
    var W = VektraWeb;
    var name = String(serial);
    if (W.cursorShown === name) return;
    var css = W.cursors[name];
    if (!css) {
      // Pointer shapes stay sharp: the nearest whole zoom.
      var z = Math.max(1, Math.round(W.zoom));
      css = 'url(' + W.picture(rgba, width, height, z) + ') ' + hotX * z + ' ' + hotY * z + ', default';
      W.cursors[name] = css;
    }
    W.cursorShown = name;
    W.canvas.style.cursor = css;
  },

  vektra_web_hide_cursor__deps: ['$VektraWeb'],
  vektra_web_hide_cursor: function() {
    VektraWeb.cursorShown = null;
    VektraWeb.canvas.style.cursor = 'none';
  },

  vektra_web_forget_cursor__deps: ['$VektraWeb'],
  vektra_web_forget_cursor: function(serial) {
    var name = String(serial);
    delete VektraWeb.cursors[name];
    if (VektraWeb.cursorShown === name) VektraWeb.cursorShown = null;
  },

  vektra_web_set_icon__deps: ['$VektraWeb'],
  vektra_web_set_icon: function(rgba, width, height) {
    var link = document.querySelector('link[rel~="icon"]');
    if (!link) {
      link = document.createElement('link');
      link.rel = 'icon';
      document.head.appendChild(link);
    }
    link.type = 'image/png';
    link.href = VektraWeb.picture(rgba, width, height, 1);
  },

  // MessageBeep's sound: a short tone, as the desktop build plays it. The
  // browser lets a page sound only after the user has done something on it.
  vektra_web_beep__deps: ['$VektraWeb'],
  vektra_web_beep: function() {
    var W = VektraWeb;
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      if (!W.audio) W.audio = new Context();
      var a = W.audio;
      if (a.state === 'suspended') a.resume();
      var t = a.currentTime;
      // A beep still sounding is not doubled.
      if (t < W.beepEnds) return;
      var length = 0.12;
      var fade = 0.005;
      var tone = a.createOscillator();
      var volume = a.createGain();
      tone.frequency.value = 880;
      volume.gain.setValueAtTime(0, t);
      volume.gain.linearRampToValueAtTime(0.2, t + fade);
      volume.gain.setValueAtTime(0.2, t + length - fade);
      volume.gain.linearRampToValueAtTime(0, t + length);
      tone.connect(volume);
      volume.connect(a.destination);
      tone.start(t);
      tone.stop(t + length);
      W.beepEnds = t + length;
    } catch (e) {
      // No sound to be had: the beep is silent.
    }
  },

  vektra_web_clipboard_size__deps: ['$VektraWeb'],
  vektra_web_clipboard_size: function() {
    return lengthBytesUTF8(VektraWeb.clipboard);
  },

  vektra_web_clipboard_copy__deps: ['$VektraWeb'],
  vektra_web_clipboard_copy: function(out, size) {
    stringToUTF8(VektraWeb.clipboard, out, size);
  },

  // The page keeps the text itself, and gives it to the system's clipboard
  // when the browser allows.
  vektra_web_set_clipboard__deps: ['$VektraWeb'],
  vektra_web_set_clipboard: function(text) {
    var t = UTF8ToString(text);
    VektraWeb.clipboard = t;
    if (!navigator.clipboard || !navigator.clipboard.writeText) return;
    navigator.clipboard.writeText(t).catch(function() {});
  },

  vektra_web_status__deps: ['$VektraWeb'],
  vektra_web_status: function(text) {
    VektraWeb.status(UTF8ToString(text));
  },
};

mergeInto(LibraryManager.library, VektraWebLibrary);
