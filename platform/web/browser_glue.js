// What the game needs of the browser beyond what SDL2 gives: stored files that outlive the tab, the
// audio unlock, the back button, the wake lock, the vibration motor and a word to the page when the
// first frame is up. Linked with --js-library; the C side is platform/web/browser_glue.h.
mergeInto(LibraryManager.library, {
  $BinwhirlGlue: {
    backPresses: 0,
    syncRunning: false,
    syncAgain: false,
    audioUnlocked: false,
    wantAwake: false,
    wakeLock: null,

    audioContext: function() {
      return Module['SDL2'] && Module['SDL2'].audioContext;
    },

    // One FS.syncfs at a time (IDBFS refuses overlapping ones); a change made while one runs
    // is written by a second run right after it.
    persist: function() {
      if (BinwhirlGlue.syncRunning) {
        BinwhirlGlue.syncAgain = true;
        return;
      }
      BinwhirlGlue.syncRunning = true;
      FS.syncfs(false, function(error) {
        BinwhirlGlue.syncRunning = false;
        if (error) err('binwhirl: saving to browser storage failed: ' + error);
        if (BinwhirlGlue.syncAgain) {
          BinwhirlGlue.syncAgain = false;
          BinwhirlGlue.persist();
        } else if (Module['onFilesPersisted']) {
          Module['onFilesPersisted']();
        }
      });
    },

    // Browsers let sound start only inside the handler of a gesture that counts as one: a touch
    // ending, a pointer coming up, a key. A touch starting does not count.
    unlockAudio: function() {
      var context = BinwhirlGlue.audioContext();
      if (!context || document.hidden) return;
      if (context.state === 'running') {
        BinwhirlGlue.audioUnlocked = true;
        return;
      }
      context.resume().then(function() { BinwhirlGlue.audioUnlocked = true; }, function() {});
    },

    onVisibility: function() {
      var context = BinwhirlGlue.audioContext();
      if (document.hidden) {
        if (context && context.state === 'running') context.suspend();
      } else {
        if (context && BinwhirlGlue.audioUnlocked) context.resume();
        // The page lets go of the lock whenever it is hidden.
        if (BinwhirlGlue.wantAwake) BinwhirlGlue.requestWakeLock();
      }
    },

    requestWakeLock: function() {
      if (!navigator.wakeLock || BinwhirlGlue.wakeLock || document.hidden) return;
      navigator.wakeLock.request('screen').then(function(lock) {
        if (!BinwhirlGlue.wantAwake) {
          lock.release();
          return;
        }
        BinwhirlGlue.wakeLock = lock;
        lock.addEventListener('release', function() {
          if (BinwhirlGlue.wakeLock === lock) BinwhirlGlue.wakeLock = null;
        });
      }, function() {});
    },

    // SDL resizes the canvas on the window's resize event; a phone turning round, a pinch of
    // the browser's zoom or a move to another screen does not always send one, so send it.
    nudgeResize: function() {
      requestAnimationFrame(function() { window.dispatchEvent(new Event('resize')); });
    },

    watchPixelRatio: function() {
      if (!window.matchMedia) return;
      var query = window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
      var changed = function() {
        query.removeEventListener('change', changed);
        BinwhirlGlue.nudgeResize();
        BinwhirlGlue.watchPixelRatio();
      };
      query.addEventListener('change', changed);
    },
  },

  binwhirl_glue_mount_persistent_folder__deps: ['$BinwhirlGlue', '$IDBFS', '$callUserCallback'],
  binwhirl_glue_mount_persistent_folder: function(pathPointer, done, context) {
    var path = UTF8ToString(pathPointer);
    var finish = function(ok) {
      callUserCallback(function() { {{{ makeDynCall('vii', 'done') }}}(ok ? 1 : 0, context); });
    };
    try {
      FS.mkdirTree(path);
      FS.mount(IDBFS, {}, path);
    } catch (e) {
      err('binwhirl: no browser storage: ' + e);
      finish(false);
      return;
    }
    // Without this the browser may clear the origin's storage when the device runs short.
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().catch(function() {});
    }
    FS.syncfs(true, function(error) {
      if (error) err('binwhirl: reading browser storage failed: ' + error);
      finish(!error);
    });
  },

  binwhirl_glue_persist_files__deps: ['$BinwhirlGlue'],
  binwhirl_glue_persist_files: function() {
    BinwhirlGlue.persist();
  },

  binwhirl_glue_install_page_hooks__deps: ['$BinwhirlGlue'],
  binwhirl_glue_install_page_hooks: function() {
    ['touchend', 'pointerup', 'keydown', 'click'].forEach(function(type) {
      window.addEventListener(type, BinwhirlGlue.unlockAudio, true);
    });
    document.addEventListener('visibilitychange', BinwhirlGlue.onVisibility);

    // The browser's back button is the game's back key: keep one entry of our own on the history
    // so that going back lands on this page again, and count the visit as a press.
    if (window.history && history.pushState) {
      if (!history.state || !history.state.binwhirl) history.pushState({ binwhirl: true }, '');
      window.addEventListener('popstate', function() {
        BinwhirlGlue.backPresses++;
        history.pushState({ binwhirl: true }, '');
      });
    }

    window.addEventListener('orientationchange', BinwhirlGlue.nudgeResize);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', BinwhirlGlue.nudgeResize);
    BinwhirlGlue.watchPixelRatio();
  },

  binwhirl_glue_take_back_presses__deps: ['$BinwhirlGlue'],
  binwhirl_glue_take_back_presses: function() {
    var presses = BinwhirlGlue.backPresses;
    BinwhirlGlue.backPresses = 0;
    return presses;
  },

  binwhirl_glue_vibrate: function(milliseconds) {
    // Not every browser has a motor to offer (iPhones have no navigator.vibrate at all).
    if (navigator.vibrate) navigator.vibrate(milliseconds);
  },

  binwhirl_glue_vibrate_pattern: function(onOffMilliseconds, count) {
    if (!navigator.vibrate) return;
    // Copied out of the heap now: the C side's array does not outlive the call.
    var pattern = [];
    for (var i = 0; i < count; i++) pattern.push(HEAP32[(onOffMilliseconds >> 2) + i]);
    navigator.vibrate(pattern);
  },

  binwhirl_glue_keep_awake__deps: ['$BinwhirlGlue'],
  binwhirl_glue_keep_awake: function(awake) {
    BinwhirlGlue.wantAwake = !!awake;
    if (awake) {
      BinwhirlGlue.requestWakeLock();
    } else if (BinwhirlGlue.wakeLock) {
      BinwhirlGlue.wakeLock.release();
      BinwhirlGlue.wakeLock = null;
    }
  },

  // Without a GPU every pixel drawn costs the CPU: a canvas that keeps its pixels between frames
  // lets the game draw again only what changed. Asked of the context SDL's EGL creates next.
  binwhirl_glue_keep_canvas_pixels__deps: ['$EGL'],
  binwhirl_glue_keep_canvas_pixels: function() {
    EGL.contextAttributes.preserveDrawingBuffer = true;
  },

  // SDL's renderer draws with WebGL 1 alone; turning every extension the browser offers on, one
  // round trip to its GPU process each, took a return visit about 60 ms before its first frame.
  binwhirl_glue_leave_gl_extensions_off__deps: ['$EGL'],
  binwhirl_glue_leave_gl_extensions_off: function() {
    EGL.contextAttributes.enableExtensionsByDefault = false;
  },

  binwhirl_glue_canvas_keeps_pixels: function() {
    var context = typeof GLctx !== 'undefined' ? GLctx : null;
    var attributes = context && context.getContextAttributes();
    return attributes && attributes.preserveDrawingBuffer ? 1 : 0;
  },

  binwhirl_glue_first_frame: function() {
    if (Module['onFirstFrame']) Module['onFirstFrame']();
  },

  binwhirl_glue_menu_ready: function() {
    if (Module['onMenuReady']) Module['onMenuReady']();
  },

  binwhirl_glue_report_failure: function(message) {
    var text = UTF8ToString(message);
    err('binwhirl: ' + text);
    if (Module['onGameFailed']) Module['onGameFailed'](text);
  },

  // GET for platform/web/fetch_http_client.cpp. Outcome codes: 0 answered, 1 network error, 2 timed
  // out, 3 too large. The body is read piece by piece and dropped once past maxBytes, so a huge
  // answer never sits in memory.
  binwhirl_glue_http_get__deps: ['$callUserCallback', 'malloc', 'free'],
  binwhirl_glue_http_get: function(urlPointer, timeoutMs, maxBytes, done, context) {
    var url = UTF8ToString(urlPointer);
    var controller = typeof AbortController !== 'undefined' ? new AbortController() : null;
    var timedOut = false;
    var finished = false;
    var timer = setTimeout(function() {
      timedOut = true;
      if (controller) controller.abort();
      finish(2, 0, '');
    }, timeoutMs);
    var finish = function(outcome, status, text) {
      if (finished) return;
      finished = true;
      clearTimeout(timer);
      var size = lengthBytesUTF8(text) + 1;
      var pointer = _malloc(size);
      stringToUTF8(text, pointer, size);
      callUserCallback(function() { {{{ makeDynCall('viiii', 'done') }}}(outcome, status, pointer, context); });
      _free(pointer);
    };
    var tooLarge = function() {
      if (controller) controller.abort();
      finish(3, 0, '');
    };
    fetch(url, {cache: 'no-store', redirect: 'error', signal: controller ? controller.signal : undefined})
      .then(function(response) {
        var announced = Number(response.headers.get('Content-Length'));
        if (announced > maxBytes) return tooLarge();
        if (!response.body || !response.body.getReader || typeof TextDecoder === 'undefined') {
          return response.text().then(function(text) {
            if (lengthBytesUTF8(text) > maxBytes) return tooLarge();
            finish(0, response.status, text);
          });
        }
        var reader = response.body.getReader();
        var decoder = new TextDecoder('utf-8');
        var text = '';
        var bytes = 0;
        var pump = function() {
          return reader.read().then(function(piece) {
            if (finished) return;
            if (piece.done) {
              text += decoder.decode();
              finish(0, response.status, text);
              return;
            }
            bytes += piece.value.byteLength;
            if (bytes > maxBytes) {
              reader.cancel().catch(function() {});
              return tooLarge();
            }
            text += decoder.decode(piece.value, {stream: true});
            return pump();
          });
        };
        return pump();
      })
      .catch(function(error) {
        finish(timedOut ? 2 : 1, 0, String(error && error.message || error));
      });
  },

  // The origin that served the page ("https://host:port"), written into the buffer.
  binwhirl_glue_page_origin: function(buffer, size) {
    stringToUTF8(String(location.origin || ''), buffer, size);
  },
});
