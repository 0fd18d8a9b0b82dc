// The browser's own <video> element as the game's video player (platform/web/web_video_player.cpp).
// Linked with --js-library next to browser_glue.js; the C side is platform/web/video_element.h.
//
// The element sits exactly over the video's rectangle but beneath the canvas in the page's stacking:
// the game leaves that rectangle of the canvas transparent, so the captions and buttons it draws on
// top stay visible and every touch still reaches the game. The file is fetched only when a video is
// first opened (it is not part of the content package), as a whole, so that the service worker can
// keep it for offline play. The videos carry no sound (the game's music plays on), so they play
// muted, which browsers allow without a gesture; where a browser still refuses (a phone saving
// power), the next tap on the page starts it.
mergeInto(LibraryManager.library, {
  $BinwhirlVideo: {
    // The C side's State: Unloaded, Ready, Playing, Paused, AtEnd.
    UNLOADED: 0, READY: 1, PLAYING: 2, PAUSED: 3, AT_END: 4,
    players: {},
    nextId: 1,
    hooked: false,

    player: function(id) {
      return BinwhirlVideo.players[id] || null;
    },

    hook: function() {
      if (BinwhirlVideo.hooked) return;
      BinwhirlVideo.hooked = true;
      // The game's layout follows the drawing surface; the canvas' place on the page moves also
      // when only the window around the upright column changes.
      window.addEventListener('resize', BinwhirlVideo.placeAll);
      // A hidden page plays nothing: the game's clock stands still meanwhile, so must the video's.
      document.addEventListener('visibilitychange', function() {
        Object.keys(BinwhirlVideo.players).forEach(function(id) {
          var p = BinwhirlVideo.players[id];
          if (document.hidden) {
            if (!p.element.paused) p.element.pause();
          } else if (p.wantPlay) {
            BinwhirlVideo.start(p);
          }
        });
      });
    },

    placeAll: function() {
      Object.keys(BinwhirlVideo.players).forEach(function(id) { BinwhirlVideo.place(BinwhirlVideo.players[id]); });
    },

    // The rectangle comes in pixels of the drawing surface; the page lays out in CSS pixels.
    place: function(p) {
      var canvas = Module['canvas'];
      var style = p.element.style;
      if (!p.visible || !canvas || !canvas.width || !canvas.height || p.rect[2] <= 0 || p.rect[3] <= 0) {
        style.display = 'none';
        return;
      }
      var box = canvas.getBoundingClientRect();
      var sx = box.width / canvas.width;
      var sy = box.height / canvas.height;
      var place = [box.left + p.rect[0] * sx, box.top + p.rect[1] * sy, p.rect[2] * sx, p.rect[3] * sy].join(',');
      // Unchanged most frames: leave the style alone then, or every frame restyles the page.
      if (place === p.placed && style.display === 'block') return;
      p.placed = place;
      style.left = (box.left + p.rect[0] * sx) + 'px';
      style.top = (box.top + p.rect[1] * sy) + 'px';
      style.width = (p.rect[2] * sx) + 'px';
      style.height = (p.rect[3] * sy) + 'px';
      style.display = 'block';
    },

    fail: function(p, why) {
      if (p.failed) return;
      p.failed = true;
      p.state = BinwhirlVideo.AT_END;
      p.wantPlay = false;
      err('binwhirl: video ' + p.url + ': ' + why);
    },

    start: function(p) {
      if (!p.element.src || p.failed || document.hidden) return;
      var playing = p.element.play();
      if (!playing || !playing.catch) return;
      playing.catch(function(error) {
        if (error && error.name === 'NotAllowedError') {
          BinwhirlVideo.waitForGesture(p);
        } else if (error && error.name !== 'AbortError') {
          // AbortError: a pause or an unload came first, which is no fault.
          BinwhirlVideo.fail(p, 'cannot play (' + error.message + ')');
        }
      });
    },

    // Gestures that count as one for the browser's media rules: a touch ending, a click, a key.
    waitForGesture: function(p) {
      if (p.gestureHook) return;
      var types = ['touchend', 'pointerup', 'click', 'keydown'];
      p.gestureHook = function() {
        types.forEach(function(type) { window.removeEventListener(type, p.gestureHook, true); });
        p.gestureHook = null;
        if (p.wantPlay && BinwhirlVideo.players[p.id] === p) BinwhirlVideo.start(p);
      };
      types.forEach(function(type) { window.addEventListener(type, p.gestureHook, true); });
    },

    release: function(p) {
      if (p.gestureHook) p.gestureHook();
      p.aborted = true;
      p.element.pause();
      p.element.removeAttribute('src');
      p.element.load();
      if (p.element.parentNode) p.element.parentNode.removeChild(p.element);
      if (p.objectUrl) URL.revokeObjectURL(p.objectUrl);
      p.objectUrl = null;
    },
  },

  binwhirl_video_create__deps: ['$BinwhirlVideo'],
  binwhirl_video_create: function() {
    BinwhirlVideo.hook();
    var id = BinwhirlVideo.nextId++;
    BinwhirlVideo.players[id] = null;
    return id;
  },

  binwhirl_video_open__deps: ['$BinwhirlVideo'],
  binwhirl_video_open: function(id, urlPointer) {
    var old = BinwhirlVideo.player(id);
    if (old) BinwhirlVideo.release(old);
    var url = UTF8ToString(urlPointer);
    var element = document.createElement('video');
    element.className = 'binwhirl-video';
    element.muted = true;
    element.defaultMuted = true;
    element.setAttribute('muted', '');
    element.playsInline = true;
    element.setAttribute('playsinline', '');
    element.disablePictureInPicture = true;
    element.controls = false;
    element.preload = 'auto';
    var p = {
      id: id, url: url, element: element, objectUrl: null, state: BinwhirlVideo.READY, failed: false,
      wantPlay: false, aborted: false, gestureHook: null, visible: false, rect: [0, 0, 0, 0], placed: '',
    };
    BinwhirlVideo.players[id] = p;
    // Never a target of touches: they belong to the game's canvas above it.
    element.style.cssText = 'position:fixed;display:none;margin:0;padding:0;border:0;object-fit:contain;' +
      'background:#141a36;pointer-events:none;';
    var canvas = Module['canvas'];
    // Before the canvas: the page paints it first, the canvas over it.
    if (canvas && canvas.parentNode) canvas.parentNode.insertBefore(element, canvas);
    else document.body.appendChild(element);

    element.addEventListener('playing', function() { if (!p.failed) p.state = BinwhirlVideo.PLAYING; });
    element.addEventListener('pause', function() {
      if (!p.failed && p.state === BinwhirlVideo.PLAYING) p.state = BinwhirlVideo.PAUSED;
    });
    element.addEventListener('ended', function() {
      if (!p.failed) p.state = BinwhirlVideo.AT_END;
      p.wantPlay = false;
    });
    element.addEventListener('error', function() {
      if (p.aborted) return;
      var code = element.error ? element.error.code : 0;
      BinwhirlVideo.fail(p, code === 4 ? 'this browser cannot play it' : 'cannot be read (media error ' + code + ')');
    });

    fetch(url).then(function(response) {
      if (!response.ok) throw new Error('the server answers ' + response.status);
      return response.blob();
    }).then(function(blob) {
      if (p.aborted) return;
      p.objectUrl = URL.createObjectURL(blob);
      element.src = p.objectUrl;
      if (p.wantPlay) BinwhirlVideo.start(p);
    }).catch(function(error) {
      if (!p.aborted) BinwhirlVideo.fail(p, 'cannot be downloaded (' + (error && error.message || error) + ')');
    });
  },

  binwhirl_video_play__deps: ['$BinwhirlVideo'],
  binwhirl_video_play: function(id) {
    var p = BinwhirlVideo.player(id);
    if (!p || p.failed || p.state === BinwhirlVideo.AT_END) return;
    p.wantPlay = true;
    BinwhirlVideo.start(p);
  },

  binwhirl_video_pause__deps: ['$BinwhirlVideo'],
  binwhirl_video_pause: function(id) {
    var p = BinwhirlVideo.player(id);
    if (!p) return;
    p.wantPlay = false;
    if (!p.element.paused) p.element.pause();
  },

  binwhirl_video_stop__deps: ['$BinwhirlVideo'],
  binwhirl_video_stop: function(id) {
    var p = BinwhirlVideo.player(id);
    if (!p || p.failed) return;
    p.wantPlay = false;
    p.element.pause();
    if (p.element.src) p.element.currentTime = 0;
    p.state = BinwhirlVideo.READY;
  },

  binwhirl_video_unload__deps: ['$BinwhirlVideo'],
  binwhirl_video_unload: function(id) {
    var p = BinwhirlVideo.player(id);
    if (p) BinwhirlVideo.release(p);
    delete BinwhirlVideo.players[id];
  },

  binwhirl_video_set_rect__deps: ['$BinwhirlVideo'],
  binwhirl_video_set_rect: function(id, x, y, width, height, visible) {
    var p = BinwhirlVideo.player(id);
    if (!p) return;
    p.rect = [x, y, width, height];
    p.visible = !!visible;
    BinwhirlVideo.place(p);
  },

  // state, position and length in ms, failed, picture width and height, into six doubles.
  binwhirl_video_read__deps: ['$BinwhirlVideo'],
  binwhirl_video_read: function(id, out) {
    var p = BinwhirlVideo.player(id);
    var e = p && p.element;
    var duration = e && isFinite(e.duration) ? e.duration * 1000 : 0;
    var values = p ? [p.state, e.currentTime * 1000, duration, p.failed ? 1 : 0, e.videoWidth || 0, e.videoHeight || 0]
                   : [BinwhirlVideo.UNLOADED, 0, 0, 0, 0, 0];
    for (var i = 0; i < 6; i++) HEAPF64[(out >> 3) + i] = values[i];
    // Placed again each frame: the canvas can move on the page without the game's size changing.
    if (p) BinwhirlVideo.place(p);
  },
});
