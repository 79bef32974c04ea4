// The search page of a Tavorin site. A visitor types the beginning of any word of a name
// (surname or given name, in any order, accents and letter case ignored) and gets the matching
// people, each with a link to the entry.
//
// The names live in shard scripts next to this one. Each shard is a plain script that hands
// its entries to tavorinSearch.shard(); the manifest (index.js) lists the shards with the
// first letters of the words they hold. Scripts rather than fetched data files, so that the
// search works when the site is opened from disk (file://) as well as from a web server.
// A search loads only the shards whose letters fit the most selective word of the query.
(function () {
  'use strict';

  // The combining marks that the site's initial letters drop; the exporter folds names with
  // the same rule, so a query and the shard letters always agree.
  var MARKS = /[\u0300-\u036E\uFE20-\uFE2E]/g;
  var SEPARATORS = /[ \t\n\r\v\f,.\-\/()"]+/;
  var SHOWN = 200;

  function fold(text) {
    var plain = text.normalize('NFKD').replace(MARKS, '').normalize('NFKC');
    var folded = '';
    for (var ch of plain) {
      folded += ch.toLowerCase();
    }
    return folded;
  }

  function words(text) {
    return fold(text).split(SEPARATORS).filter(function (w) { return w !== ''; });
  }

  var manifest = null;   // {base, shards: [[file, prefix, ...], ...]}
  var loaded = {};       // file -> array of entries, once its script has run
  var waiting = {};      // file -> callbacks waiting for it

  // An entry is [sort position, name, birth year, death year, link]; an unknown year is left
  // out of the array. Its words are worked out once, when first searched.
  function entryWords(entry) {
    if (!entry.words) {
      entry.words = words(entry[1]);
    }
    return entry.words;
  }

  // A shard prefix that ends with a blank holds exactly that word; any other holds every word
  // that begins with it.
  function shardFits(prefix, word) {
    if (prefix.charAt(prefix.length - 1) === ' ') {
      return prefix.slice(0, -1).indexOf(word) === 0;
    }
    return prefix.indexOf(word) === 0 || word.indexOf(prefix) === 0;
  }

  function shardsFor(word) {
    return manifest.shards.filter(function (shard) {
      for (var i = 1; i < shard.length; i++) {
        if (shardFits(shard[i], word)) {
          return true;
        }
      }
      return false;
    }).map(function (shard) { return shard[0]; });
  }

  function load(file, done, failed) {
    if (loaded[file]) {
      done();
      return;
    }
    if (waiting[file]) {
      waiting[file].push([done, failed]);
      return;
    }
    waiting[file] = [[done, failed]];
    var script = document.createElement('script');
    script.charset = 'UTF-8';
    script.src = manifest.base + file + '.js';
    script.onload = function () {
      var callbacks = waiting[file];
      delete waiting[file];
      callbacks.forEach(function (c) { (loaded[file] ? c[0] : c[1])(); });
    };
    script.onerror = function () {
      var callbacks = waiting[file];
      delete waiting[file];
      callbacks.forEach(function (c) { c[1](); });
    };
    document.head.appendChild(script);
  }

  function matches(entry, queryWords) {
    var own = entryWords(entry);
    return queryWords.every(function (q) {
      return own.some(function (w) { return w.indexOf(q) === 0; });
    });
  }

  // Calls back with the matching entries in the order of the index of people, or with null
  // when a shard could not be loaded.
  function search(query, callback) {
    var queryWords = words(query);
    if (queryWords.length === 0) {
      callback([]);
      return;
    }
    var probe = queryWords.reduce(function (a, b) { return b.length > a.length ? b : a; });
    var files = shardsFor(probe);
    var pending = files.length;
    var broken = false;
    function finish() {
      if (broken) {
        callback(null);
        return;
      }
      var seen = {};
      var found = [];
      files.forEach(function (file) {
        loaded[file].forEach(function (entry) {
          if (!seen[entry[0]] && matches(entry, queryWords)) {
            seen[entry[0]] = true;
            found.push(entry);
          }
        });
      });
      found.sort(function (a, b) { return a[0] - b[0]; });
      callback(found);
    }
    if (pending === 0) {
      finish();
      return;
    }
    files.forEach(function (file) {
      load(file, function () {
        if (--pending === 0) finish();
      }, function () {
        broken = true;
        if (--pending === 0) finish();
      });
    });
  }

  function years(entry) {
    var born = entry[2];
    var died = entry[3];
    if (born === undefined && died === undefined) return '';
    if (died === undefined) return ' (born ' + born + ')';
    if (born === undefined) return ' (died ' + died + ')';
    return ' (' + born + '\u2013' + died + ')';
  }

  function show(query, found) {
    var status = document.getElementById('search-status');
    var results = document.getElementById('search-results');
    while (results.firstChild) results.removeChild(results.firstChild);
    if (found === null) {
      status.textContent = 'The name index of this site could not be loaded.';
      return;
    }
    if (found.length === 0) {
      status.textContent = 'Nobody found for \u201C' + query + '\u201D.';
      return;
    }
    status.textContent = (found.length === 1 ? '1 person' : found.length + ' people') +
        ' found for \u201C' + query + '\u201D' +
        (found.length > SHOWN ? '; the first ' + SHOWN + ' are shown.' : '.');
    var list = document.createElement('ol');
    found.slice(0, SHOWN).forEach(function (entry) {
      var item = document.createElement('li');
      var link = document.createElement('a');
      link.href = entry[4];
      // Names are shown as text: markup in a stored name never runs here.
      link.textContent = entry[1];
      item.appendChild(link);
      item.appendChild(document.createTextNode(years(entry)));
      list.appendChild(item);
    });
    results.appendChild(list);
  }

  function run(query) {
    document.getElementById('search-status').textContent = 'Searching\u2026';
    search(query, function (found) { show(query, found); });
  }

  function start() {
    var form = document.getElementById('search-form');
    var input = document.getElementById('q');
    form.style.display = '';
    form.addEventListener('submit', function (event) {
      event.preventDefault();
      var query = input.value;
      try {
        history.replaceState(null, '', '?q=' + encodeURIComponent(query));
      } catch (e) {
        // Some browsers refuse to change the address of a page opened from disk.
      }
      run(query);
    });
    var query = new URLSearchParams(location.search).get('q');
    if (query) {
      input.value = query;
      run(query);
    } else {
      document.getElementById('search-status').textContent = '';
    }
  }

  window.tavorinSearch = {
    fold: fold,
    words: words,
    search: search,
    manifest: function (m) { manifest = m; },
    shard: function (file, entries) { loaded[file] = entries; },
    start: start
  };
})();
