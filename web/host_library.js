// The browser's side of engine/platform/Host.h, linked into the game with --js-library.
mergeInto(LibraryManager.library, {
  // A new tab that cannot reach back into the game's page (which is also why the browser does not
  // say whether it opened). A browser may block a tab that no tap asked for; the game's links all
  // come from a tap. Under Node there is no tab to open.
  tollip_host_open_url: function (url) {
    if (typeof window === 'undefined') {
      return 0;
    }
    window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
    return 1;
  },

  // The data folder lives in memory and is copied to the browser's storage (IndexedDB) by the
  // page's tollipPersist, one sync at a time. Under Node the folder is the real one.
  tollip_host_persist_data: function () {
    if (typeof Module.tollipPersist === 'function') {
      Module.tollipPersist();
    }
  },

  tollip_host_in_browser: function () {
    return typeof window !== 'undefined' && typeof document !== 'undefined' ? 1 : 0;
  },

  // SDL's audio calls these two helpers of the toolchain, which its own port would pull in;
  // the first also resumes the audio on the first gesture, as ours does below.
  tollip_host_watch_page__deps: ['$autoResumeAudioContext', '$dynCall'],

  // A hidden page gets no frames, so its pause is sent from the event itself. Browsers start
  // audio only after a gesture: the first touch, click or key resumes SDL's audio context.
  tollip_host_watch_page: function (changed) {
    if (typeof document === 'undefined') {
      return;
    }
    var callback = wasmTable.get(changed);
    document.addEventListener('visibilitychange', function () {
      callback(document.hidden ? 1 : 0);
    });
    var unlock = function () {
      var sdl = Module['SDL2'];
      if (sdl && sdl.audioContext && sdl.audioContext.state === 'suspended') {
        sdl.audioContext.resume();
      }
      if (!sdl || !sdl.audioContext || sdl.audioContext.state !== 'suspended') {
        ['touchend', 'mousedown', 'keydown'].forEach(function (name) {
          document.removeEventListener(name, unlock, true);
        });
      }
    };
    ['touchend', 'mousedown', 'keydown'].forEach(function (name) {
      document.addEventListener(name, unlock, true);
    });
  },
});
