// The page around the game: it checks that the browser can run it, shows the download's progress,
// keeps the player's data folder in the browser's storage and starts the game full-viewport.
(function () {
  'use strict';
  var cover = document.getElementById('cover');
  var status = document.getElementById('status');
  var fill = document.getElementById('fill');
  var detail = document.getElementById('detail');

  function fail(title, text) {
    cover.classList.remove('gone');
    cover.classList.add('failed');
    status.textContent = title;
    detail.textContent = text;
  }

  function missingFeature() {
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
      return 'WebAssembly';
    }
    var probe = document.createElement('canvas');
    var gl = null;
    try {
      gl = probe.getContext('webgl2');
    } catch (error) {
      gl = null;
    }
    return gl ? null : 'WebGL 2';
  }

  var missing = missingFeature();
  if (missing) {
    fail('This browser cannot run Tollip',
         'Tollip needs WebGL 2 and WebAssembly, and this browser has no ' + missing + '. ' +
         'Open it in a current Chrome, Firefox, Safari or Edge, with hardware acceleration on.');
    return;
  }

  // The data folder is copied to IndexedDB after each acknowledged write; one copy at a time, and
  // a write made while one runs asks for one more after it.
  var syncing = false;
  var again = false;
  var stored = 0;  // copies finished, for scripts/web/browser_check.py
  function persist() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      stored += 1;
      if (error) {
        console.warn('tollip: the saved game could not be stored:', error);
      }
      if (again) {
        again = false;
        persist();
      }
    });
  }

  // A driver of the page (scripts/web/frame_rate.py, over DevTools before the page loads) may add
  // command-line options; a link cannot.
  var extra = Array.isArray(window.tollipArguments) ? window.tollipArguments.map(String) : [];

  var dataDir = '/data';
  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: ['--data-dir', dataDir].concat(extra),
    preRun: [function () {
      FS.mkdir(dataDir);
      FS.mount(IDBFS, {}, dataDir);
      Module.addRunDependency('saved game');
      FS.syncfs(true, function (error) {
        if (error) {
          console.warn('tollip: no saved game could be read:', error);
        }
        Module.removeRunDependency('saved game');
      });
    }],
    tollipPersist: persist,
    tollipCopiesStored: function () { return stored; },
    setStatus: function (text) {
      // The loader reports "Downloading data... (done/total)".
      var numbers = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
      if (numbers) {
        var share = Number(numbers[1]) / Math.max(1, Number(numbers[2]));
        fill.style.width = Math.round(share * 100) + '%';
        status.textContent = 'Loading ' + Math.round(share * 100) + '%';
      } else if (text) {
        status.textContent = text.replace(/\.\.\.$/, '…');
      }
    },
    onRuntimeInitialized: function () {
      fill.style.width = '100%';
      cover.classList.add('gone');
    },
    onAbort: function (what) {
      fail('Tollip stopped', 'Something went wrong while it ran (' + what + '). Reload the page to play on.');
    },
    onExit: function (code) {
      fail(code === 0 ? 'Tollip has closed' : 'Tollip stopped',
           'Reload the page to play again. Your progress is kept.');
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };

  var script = document.createElement('script');
  script.src = 'tollip.js';
  script.onerror = function () {
    fail('Tollip could not be loaded', 'The game\'s files did not arrive. Check the connection and reload.');
  };
  document.body.appendChild(script);
})();
