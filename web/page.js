// Loads the game and tells it what only the page can know. The other side is src/Engine/Host/Web.

const find = (selector) => document.querySelector(selector);
const messages = {
  // The page holds this one itself, for when page.js cannot be downloaded.
  download: find('#failure p').textContent,
  browser: 'Este navegador não consegue mostrar o jogo. Atualize-o ou experimente outro.',
  crash: 'Ops! Algo deu errado e o jogo parou.',
};

const root = document.documentElement;
const canvas = find('#canvas');
const build = find('script[data-bytes]').dataset;
// The page's own files that the game has too, by the path that the game knows them by. The page has
// asked for its logo already, and is given its font from the same download as the game.
const shared = JSON.parse(build.shared);
// What the title does not need, in the order that a player meets it (tools/build_site.py packs it).
const packs = JSON.parse(build.packs);

let audioContext;
// The game's files, once it runs.
let fileSystem;
let wakeLock;
let isAskingForWakeLock = false;
let wantsWakeLock = false;
let isUpright = false;
let isGraphicsLost = false;
let isBringingTheRest = false;
let graphicsTimeout;
const pending = { backGesture: false, graphicsReset: false };

function take(flag) {
  const value = pending[flag];
  pending[flag] = false;
  return value;
}

const page = {
  // Left, top, right and bottom.
  safeInsets: [0, 0, 0, 0],
  // Of each pack that comes while the title plays, how many of its files are written, from the first,
  // and how much of it is in, from 0 to 1.
  filesArrived: packs.map(() => 0),
  progress: packs.map(() => 0),
  isHeld: () => document.hidden || isUpright || isGraphicsLost || root.dataset.state === 'failed',
  takeBackGesture: () => take('backGesture'),
  takeGraphicsReset: () => take('graphicsReset'),
  hurry,
  onFailure: () => fail(messages.crash),

  // The cover stays up over the first frames, which build the game's first screens and set the first of
  // them up under its curtain, and gives way to the first that shows some of the game. Its own animation
  // goes on meanwhile, however long those frames take.
  onFrame(neverSleep, showsTheGame) {
    if (!isBringingTheRest) {
      isBringingTheRest = true;
      bringTheRest();
    }
    if (root.dataset.state === 'loading' && showsTheGame) {
      root.dataset.state = 'playing';
      measure();
    }
    if (wantsWakeLock === Boolean(neverSleep)) return;
    wantsWakeLock = Boolean(neverSleep);
    updateWakeLock();
  },

  callStorage(method, item, ...texts) {
    try {
      if (method !== 'getItem' && isStale()) {
        location.reload();
        return { refusal: 'another copy of the game has changed them since they were read' };
      }
      const value = localStorage[method](item, ...texts);
      seen.set(item, localStorage.getItem(item));
      return { value };
    } catch (error) {
      return { refusal: String(error) };
    }
  },
};

// What this copy last read or wrote of each stored item. Another tab may have saved since, and this
// one must not write its older copy over that: it starts again, from the newer one.
const seen = new Map();

function isStale() {
  try {
    return [...seen].some(([item, text]) => localStorage.getItem(item) !== text);
  } catch {
    return false;
  }
}

function reloadIfStale() {
  if (!document.hidden && isStale()) location.reload();
}

function fail(message) {
  if (root.dataset.state === 'failed') return;
  root.dataset.state = 'failed';
  find('#failure p').textContent = message;
  updateSound();
}

// A browser gives a lost context back within moments, if at all, and perhaps only to a page in view.
function awaitGraphics() {
  clearTimeout(graphicsTimeout);
  if (isGraphicsLost && !document.hidden) graphicsTimeout = setTimeout(() => fail(messages.crash), 10_000);
}

function measure() {
  const { paddingLeft, paddingTop, paddingRight, paddingBottom } = getComputedStyle(find('#safe-area'));
  page.safeInsets = [paddingLeft, paddingTop, paddingRight, paddingBottom].map(parseFloat);
  isUpright = getComputedStyle(find('#upright')).display !== 'none';
}

// A browser refuses sound until a touch, and a phone takes it away again for a call or another app.
function updateSound() {
  const isSilent = document.hidden || root.dataset.state === 'failed';
  (isSilent ? audioContext?.suspend() : audioContext?.resume())?.catch(() => {});
}

// The system lets go of the lock when the page is hidden, and may refuse it or take it back at other
// times, to save the battery: then the next touch asks again.
async function updateWakeLock() {
  const wants = () => wantsWakeLock && !document.hidden;
  if (wants() && !isAskingForWakeLock && (!wakeLock || wakeLock.released) && navigator.wakeLock) {
    isAskingForWakeLock = true;
    wakeLock = await navigator.wakeLock.request('screen').catch(() => wakeLock);
    isAskingForWakeLock = false;
  }
  if (!wants()) wakeLock?.release().catch(() => {});
}

// The game stands on a history entry of its own, and steps onto it again after each back gesture.
// Browsers honour such an entry only when it is made in answer to a touch.
function catchBackGesture() {
  if (root.dataset.state === 'playing' && history.state !== 'game') history.pushState('game', '');
}

function onHistoryStep() {
  if (root.dataset.state !== 'playing' || history.state === 'game') return;
  pending.backGesture = true;
  history.forward();
}

function listen() {
  for (const gesture of ['touchend', 'mouseup', 'keyup']) {
    addEventListener(gesture, updateSound, true);
    addEventListener(gesture, updateWakeLock, true);
    addEventListener(gesture, catchBackGesture, true);
  }
  addEventListener('popstate', onHistoryStep);
  // What failed is tried again at once when the network is back.
  addEventListener('online', () => Download.wakeAll());
  document.addEventListener('visibilitychange', () => {
    reloadIfStale();
    awaitGraphics();
    updateSound();
    updateWakeLock();
  });
  // Only another tab's changes are heard.
  addEventListener('storage', reloadIfStale);

  addEventListener('resize', measure);
  // After turning, a phone may settle its size and insets later than it announces them.
  new ResizeObserver(() => dispatchEvent(new Event('resize'))).observe(find('#safe-area'));
  // Turned upside down, it keeps its size while the notch changes sides.
  screen.orientation?.addEventListener('change', () => setTimeout(measure, 300));

  for (const accident of ['contextmenu', 'gesturestart', 'dragstart']) {
    addEventListener(accident, (event) => event.preventDefault());
  }
  // SDL tries to prevent what cannot be prevented, and the browser logs that as an error.
  addEventListener('touchcancel', (event) => (event.preventDefault = () => {}), true);
  // SDL would swallow the browser's own shortcuts.
  addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.metaKey || event.altKey || /^(F\d+|Tab)$/.test(event.key)) {
      event.stopImmediatePropagation();
    }
  }, true);

  canvas.addEventListener('webglcontextlost', (event) => {
    // Asks for it back.
    event.preventDefault();
    isGraphicsLost = true;
    awaitGraphics();
  });
  canvas.addEventListener('webglcontextrestored', () => {
    isGraphicsLost = false;
    pending.graphicsReset = true;
    awaitGraphics();
  });

  addEventListener('error', (event) => isOwnFailure(event) && page.onFailure());
}

// Another script, such as an extension's, may fail on its own without harm to the game. What fails in
// the game's own code is reported from the page, from the copy of the glue script that it imports
// (importGlue), or from the WebAssembly beneath it.
const ownScripts = [import.meta.url];

function isOwnFailure({ filename }) {
  return filename.startsWith('wasm:') || ownScripts.includes(filename);
}

// SDL checks a render target each time it draws into one, and in a browser the check waits until the
// graphics process has done all the work asked of it before: most of the time that a popup's blur
// takes. A texture that made a framebuffer whole stays so until it is given other pixels, so each
// answer is kept for as long as its texture keeps its own.
function keepTargetChecks() {
  const graphics = WebGLRenderingContext.prototype;
  const { framebufferTexture2D, checkFramebufferStatus, texImage2D } = graphics;
  const attached = new WeakMap();
  const wholeWith = new WeakMap();
  graphics.framebufferTexture2D = function (target, attachment, textureTarget, texture, level) {
    const framebuffer = this.getParameter(this.FRAMEBUFFER_BINDING);
    if (framebuffer) attached.set(framebuffer, texture);
    framebufferTexture2D.call(this, target, attachment, textureTarget, texture, level);
  };
  graphics.checkFramebufferStatus = function (target) {
    const framebuffer = this.getParameter(this.FRAMEBUFFER_BINDING);
    const texture = framebuffer && attached.get(framebuffer);
    if (texture && wholeWith.get(texture)?.has(framebuffer)) return this.FRAMEBUFFER_COMPLETE;
    const status = checkFramebufferStatus.call(this, target);
    if (texture && status === this.FRAMEBUFFER_COMPLETE) {
      if (!wholeWith.has(texture)) wholeWith.set(texture, new WeakSet());
      wholeWith.get(texture).add(framebuffer);
    }
    return status;
  };
  graphics.texImage2D = function (...args) {
    wholeWith.delete(this.getParameter(this.TEXTURE_BINDING_2D));
    texImage2D.apply(this, args);
  };
}

function canRunGame() {
  const probe = document.createElement('canvas').getContext('webgl');
  probe?.getExtension('WEBGL_lose_context')?.loseContext();
  return Boolean(probe && window.WebAssembly);
}

// How long a download may receive nothing before it is given up and tried again: a phone's network may
// stop sending without an error, in a lift or at a change of cell. A new connection over a slow 3G
// network takes several round trips of up to 2 s before its first byte; a child watching the bar gives
// up not much later. What the game waits for has `tries` tries, with a pause after each failure of
// `pause` times the failures so far; what nobody waits for yet is tried for as long as the page is open,
// with pauses that double from `pause` up to `longestPause`. The page's tests shorten them, through
// `window.networkTimes` given before the page loads.
const times = {
  silence: 10_000,
  tries: 3,
  pause: 3000,
  longestPause: 30_000,
  ...window.networkTimes,
};

// Gives a try up when nothing has come for `times.silence`.
class Silence {
  #controller = new AbortController();
  #timer;
  signal = this.#controller.signal;

  constructor(file) {
    this.file = file;
    this.heard();
  }

  heard() {
    clearTimeout(this.#timer);
    this.#timer = setTimeout(
      () => this.#controller.abort(new Error(`${this.file}: nothing came for ${times.silence} ms`)),
      times.silence,
    );
  }

  end() {
    clearTimeout(this.#timer);
  }
}

// A file that the page brings, with the tries above. `attempt` is given a Silence to fetch with and
// to tell of each piece that comes.
class Download {
  // Those pausing between tries, which a network that is back cuts short.
  static #pausing = new Set();
  #failures = 0;
  #failuresWaited = 0;
  #tellFailedOnce;
  #wake;

  static wakeAll() {
    for (const download of Download.#pausing) download.#wake();
  }

  constructor(file, attempt, isWaitedFor) {
    Object.assign(this, { file, attempt, isWaitedFor });
    // For the packs that come in turn, which do not wait behind one that fails.
    this.failedOnce = new Promise((resolve) => (this.#tellFailedOnce = resolve));
  }

  // Ends with what the attempt gave, or fails once the game has waited for it through all its tries, or
  // when the page has failed.
  async bring() {
    for (;;) {
      const silence = new Silence(this.file);
      try {
        return await this.attempt(silence);
      } catch (error) {
        this.#failures++;
        if (this.isWaitedFor) this.#failuresWaited++;
        if (this.#failuresWaited === times.tries || root.dataset.state === 'failed') throw error;
        console.warn(`${error}; trying again`);
        this.#tellFailedOnce();
        await this.#pause();
      } finally {
        silence.end();
      }
    }
  }

  // The game waits for it: a pause ends at once.
  hurry() {
    if (this.isWaitedFor) return;
    this.isWaitedFor = true;
    this.#wake?.();
  }

  #pause() {
    const length = this.isWaitedFor
      ? times.pause * this.#failuresWaited
      : Math.min(times.pause * 2 ** (this.#failures - 1), times.longestPause);
    return new Promise((resume) => {
      const timer = setTimeout(() => this.#wake(), length);
      this.#wake = () => {
        clearTimeout(timer);
        Download.#pausing.delete(this);
        this.#wake = undefined;
        resume();
      };
      Download.#pausing.add(this);
    });
  }
}

// What the title needs, which a child waits for from the start.
function bring(file, attempt) {
  return new Download(file, attempt, true).bring();
}

async function fetchOwn(file, silence) {
  const response = await fetch(new URL(file, import.meta.url), { signal: silence.signal });
  if (!response.ok) throw new Error(`${file}: status ${response.status}`);
  silence.heard();
  return response;
}

// Hands `take` each piece of a body as it comes, telling `silence` of it.
async function readPieces(body, silence, take) {
  const reader = body.getReader();
  for (let read = await reader.read(); !read.done; read = await reader.read()) {
    silence.heard();
    take(read.value);
  }
}

async function readAll(response, silence) {
  const pieces = [];
  await readPieces(response.body, silence, (piece) => pieces.push(piece));
  return new Blob(pieces).arrayBuffer();
}

// Of each file on the loading bar, the most that one of its tries has had.
const barBytes = new Map();

// Counts what arrives of the body of `response` on the loading bar, from a copy of it.
async function count(file, response, silence) {
  let received = 0;
  await readPieces(response.clone().body, silence, (piece) => {
    received += piece.length;
    barBytes.set(file, Math.max(barBytes.get(file) ?? 0, received));
    const total = [...barBytes.values()].reduce((sum, bytes) => sum + bytes, 0);
    find('#bar').style.setProperty('--progress', Math.min(total / build.bytes, 1));
  });
}

function download(file) {
  return bring(file, async (silence) => readAll(await fetchOwn(file, silence), silence));
}

function downloadOnBar(file) {
  return bring(file, async (silence) => {
    const response = await fetchOwn(file, silence);
    const counted = count(file, response, silence);
    const [bytes] = await Promise.all([response.arrayBuffer(), counted]);
    return bytes;
  });
}

// Compiled as it arrives, which also lets the browser keep the compiled code for the next visit. It
// can only do that with a file sent as WebAssembly. A file that does not compile is the game's own
// failure, not the network's, and shows when the game starts.
function compile(file) {
  return bring(file, async (silence) => {
    const response = await fetchOwn(file, silence);
    const counted = count(file, response, silence);
    const isWebAssembly = response.headers.get('Content-Type')?.startsWith('application/wasm');
    const game = isWebAssembly
      ? WebAssembly.compileStreaming(response)
      : response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
    game.catch(() => {});
    await counted;
    return { game };
  });
}

// The game's glue, imported from a copy that the page has downloaded as it does the other files, where
// the browser's own import would wait for ever for an answer that stalls.
async function importGlue(file) {
  const address = URL.createObjectURL(new Blob([await download(file)], { type: 'text/javascript' }));
  ownScripts.push(address);
  try {
    return await import(address);
  } finally {
    URL.revokeObjectURL(address);
  }
}

// Where the game reads its assets.
function write(path, data) {
  fileSystem.createPath('/', `assets/${path}`.replace(/\/[^/]*$/, ''), true, true);
  fileSystem.writeFile(`/assets/${path}`, data);
}

// Reads a stream in pieces of the sizes asked for, counting what has come.
class Pieces {
  #chunks = [];
  #length = 0;
  received = 0;

  constructor(stream, onReceived) {
    this.reader = stream.getReader();
    this.onReceived = onReceived;
  }

  async take(size) {
    while (this.#length < size) {
      const { done, value } = await this.reader.read();
      if (done) throw new Error('A file of the game was cut short');
      this.#chunks.push(value);
      this.#length += value.length;
      this.received += value.length;
      this.onReceived();
    }
    const piece = new Uint8Array(size);
    for (let filled = 0; filled < size; ) {
      const chunk = this.#chunks[0];
      const length = Math.min(size - filled, chunk.length);
      piece.set(chunk.subarray(0, length), filled);
      filled += length;
      if (length === chunk.length) this.#chunks.shift();
      else this.#chunks[0] = chunk.subarray(length);
    }
    this.#length -= size;
    return piece;
  }
}

// Each file of a pack is written where the game looks for it as soon as it is in, in the order that the
// game has them in.
async function bringOnePack(pack, silence) {
  let size = Infinity;
  const showProgress = () => {
    page.progress[pack] = Math.max(page.progress[pack], Math.min(pieces.received / size, 1));
  };
  const pieces = new Pieces((await fetchOwn(packs[pack], silence)).body, () => {
    silence.heard();
    showProgress();
  });
  const indexLength = new DataView((await pieces.take(4)).buffer).getUint32(0, true);
  const index = JSON.parse(new TextDecoder().decode(await pieces.take(indexLength)));
  size = 4 + indexLength + index.reduce((sum, [, length]) => sum + length, 0);
  // What came with the index, which may be all that comes for a while.
  showProgress();
  for (const [i, [path, length]] of index.entries()) {
    write(path, await pieces.take(length));
    // A second attempt writes the first files again.
    page.filesArrived[pack] = Math.max(page.filesArrived[pack], i + 1);
  }
  page.progress[pack] = 1;
}

// A pack that nobody waits for never fails the page: it is tried again until it comes, and the game
// plays on without it. Only one that the game has waited for through all its tries does.
const packDownloads = packs.map(
  (file, pack) => new Download(file, (silence) => bringOnePack(pack, silence), false),
);
const packsBegun = new Map();

function bringPack(pack) {
  if (!packsBegun.has(pack)) {
    const failed = (error) => {
      if (root.dataset.state === 'failed') return;
      console.error(error);
      fail(messages.download);
    };
    packsBegun.set(pack, packDownloads[pack].bring().catch(failed));
  }
  return packsBegun.get(pack);
}

// The game waits for the pack: it comes now, beside the one coming in turn, and is tried again at once
// if it was pausing after a failure.
function hurry(pack) {
  packDownloads[pack].hurry();
  bringPack(pack);
}

// One pack after the other, so that the one that the next tap needs has the whole network; one that the
// game waits for comes at once. A pack that fails holds up none of those behind it.
async function bringTheRest() {
  for (const pack of packs.keys()) {
    await Promise.race([bringPack(pack), packDownloads[pack].failedOnce]);
    if (root.dataset.state === 'failed') return;
  }
}

// At the rate of the game's sounds, which leaves resampling to the browser.
function openAudioContext() {
  try {
    return new AudioContext({ sampleRate: 44100 });
  } catch {
    return undefined;
  }
}

// The game mixes its sound ahead in blocks of so many frames, and keeps so many frames mixed ahead of
// what the speakers play: a main thread that falls behind by less than that is not heard. The lead is
// also how long a tap's sound takes to be heard.
const speakerBlock = 512;
const speakerLead = 3072;

// Where the browser has audio worklets, which it gives only to a page served over HTTPS or from the same
// machine, the game's sound reaches the speakers from one (speaker.js) that plays what the game has mixed
// ahead, so that nothing on the main thread is ever in the way of the browser's audio thread. SDL mixes
// into the script processor that it asks the context for, which here is the page's own: the page calls it
// for another block whenever the worklet's queue runs below the lead, and hands the block over. Elsewhere
// SDL's own script processor plays the sound, called on the main thread whenever the browser needs more,
// with a buffer that outlasts a slow frame.
async function openSpeaker(context) {
  if (!context?.audioWorklet || !window.AudioWorkletNode) return;
  await context.audioWorklet.addModule(new URL('speaker.js', import.meta.url));
  const speaker = new AudioWorkletNode(context, 'speaker', {
    numberOfInputs: 0,
    outputChannelCount: [2],
    processorOptions: { lead: speakerLead },
  });
  let mixer;
  let sent = 0;
  let played = 0;
  const pull = () => {
    while (mixer?.onaudioprocess && sent - played < speakerLead) {
      const { frames } = mixer;
      const block = new Float32Array(2 * frames);
      const side = (channel) => block.subarray(channel * frames, (channel + 1) * frames);
      mixer.onaudioprocess({ outputBuffer: { numberOfChannels: 2, length: frames, getChannelData: side } });
      speaker.port.postMessage(block, [block.buffer]);
      sent += frames;
    }
  };
  speaker.port.onmessage = ({ data }) => {
    played = data;
    pull();
  };
  // A busy main thread takes its refreshes before such messages, for long enough that the queue ran dry
  // with the page slowed four times: so it tops the queue up at every refresh as well.
  const refresh = () => {
    pull();
    requestAnimationFrame(refresh);
  };
  requestAnimationFrame(refresh);
  context.createScriptProcessor = (frames) => {
    mixer = {
      frames,
      onaudioprocess: undefined,
      // SDL connects it before it has finished opening the sound card, which it mixes into only after.
      connect: () => {
        speaker.connect(context.destination);
        queueMicrotask(pull);
      },
      disconnect: () => speaker.disconnect(),
    };
    return mixer;
  };
  page.soundBlockFrames = speakerBlock;
}

async function start() {
  if (!canRunGame()) return fail(messages.browser);
  audioContext = openAudioContext();
  const speaker = openSpeaker(audioContext).catch((error) => {
    console.warn(`Playing the sound through the main thread: ${error}`);
  });

  const [runtime, compiled, assets, ...files] = await Promise.all([
    importGlue('dizerod.js'),
    compile('dizerod.wasm'),
    downloadOnBar('dizerod.data'),
    ...copies,
  ]).catch((error) => {
    fail(messages.download);
    throw error;
  });

  await speaker;
  keepTargetChecks();
  await runtime.default({
    page,
    canvas,
    instantiateWasm(imports, receive) {
      compiled.game
        .then(async (game) => receive(await WebAssembly.instantiate(game, imports), game))
        .catch(page.onFailure);
      return {};
    },
    getPreloadedPackage: () => assets,
    preRun: [
      ({ FS }) => {
        fileSystem = FS;
        Object.values(shared).forEach((path, at) => write(path, new Uint8Array(files[at])));
      },
    ],
    // Its own address is that of the copy.
    locateFile: (file) => new URL(file, import.meta.url).href,
    SDL2: { audioContext },
    onAbort: page.onFailure,
    printErr: (line) => (line.startsWith('warning') ? console.warn(line) : console.error(line)),
  });
}

// The page shows its messages in the bold font too.
const copies = Object.keys(shared).map(download);
copies[Object.keys(shared).indexOf('Quicksand-Bold.ttf')]
  .then((font) => document.fonts.add(new FontFace('Quicksand', font, { weight: 'bold' })))
  .catch(() => {});

listen();
start().catch((error) => {
  console.error(error);
  page.onFailure();
});
