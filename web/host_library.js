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

  // The data folder lives in memory and is copied to the browser's storage (IndexedDB) by a sync.
  // One sync at a time: a write acknowledged while one runs asks for another after it, so the
  // last write always arrives and two syncs never overlap. Under Node the folder is the real one.
  tollip_host_persist_data: function () {
    if (typeof Module.tollipPersist === 'function') {
      Module.tollipPersist();
    }
  },
});
