import assert from 'node:assert/strict';
import test from 'node:test';
import { landscape, portrait, withPhone as withAnyPhone } from './phone.js';
import { Player } from './player.js';

// How long the page lets a download receive nothing, and its pauses before trying again: shorter than a
// phone's, so that a test of a network that fails does not wait for long, but past what a busy machine
// delays a download by.
const quickNetwork = { silence: 3000, pause: 100, longestPause: 400 };

const withPhone = (play, options = {}) =>
  withAnyPhone(play, { ...options, times: { ...quickNetwork, ...options.times } });

const emptySky = [0, 400];

// Lets a test see whether the game draws and how loud it is.
function spy() {
  const { clear } = WebGLRenderingContext.prototype;
  window.framesDrawn = 0;
  WebGLRenderingContext.prototype.clear = function (mask) {
    window.framesDrawn++;
    clear.call(this, mask);
  };
  const { connect } = AudioNode.prototype;
  AudioNode.prototype.connect = function (destination) {
    window.speaker = connect.call(this, this.context.createAnalyser());
    window.speakerKind = this.constructor.name;
    window.speakerFrames = this.bufferSize;
    return connect.call(this, destination);
  };
}

// As a browser gives a page served over plain HTTP from another machine: no audio worklets.
function withoutWorklets() {
  delete BaseAudioContext.prototype.audioWorklet;
}

async function isDrawing(phone) {
  await phone.waitFrames(5);
  await phone.page.evaluate(() => (window.framesDrawn = 0));
  await phone.waitFrames(10);
  return phone.page.evaluate(() => framesDrawn > 0);
}

function waitForSound(phone) {
  return phone.page.waitForFunction(() => {
    const samples = new Float32Array(speaker.fftSize);
    speaker.getFloatTimeDomainData(samples);
    return speaker.context.state === 'running' && samples.some((sample) => Math.abs(sample) > 0.01);
  });
}

const canvasSize = (phone) => phone.page.evaluate(() => [canvas.width, canvas.height]);

// Keeps the colour in the middle of the frame that the page's cover gave way to, as `firstSeen`.
function watchCover() {
  const request = requestAnimationFrame;
  const isCovered = () => document.documentElement.dataset.state === 'loading';
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      const wasCovered = isCovered();
      callback(time);
      if (!wasCovered || isCovered() || window.firstSeen) return;
      const gl = canvas.getContext('webgl2') ?? canvas.getContext('webgl');
      const target = gl.getParameter(gl.FRAMEBUFFER_BINDING);
      gl.bindFramebuffer(gl.FRAMEBUFFER, null);
      const pixel = new Uint8Array(4);
      gl.readPixels(canvas.width / 2, canvas.height / 2, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      gl.bindFramebuffer(gl.FRAMEBUFFER, target);
      window.firstSeen = [...pixel.slice(0, 3)];
    });
}

test('the game fills the screen sharply, waits while upright and asks the network for nothing more', () =>
  withPhone(async (phone) => {
    await phone.page.addInitScript(spy);
    await phone.startGame();
    // What comes after the title, pack after pack.
    await phone.page.waitForFunction(() => {
      const packs = JSON.parse(document.querySelector('script[data-packs]').dataset.packs);
      const isIn = (pack) => performance.getEntriesByType('resource').some((entry) => entry.name.endsWith(`/${pack}`));
      return packs.every(isIn);
    });
    const requestCount = phone.requests.length;
    assert.deepEqual(await canvasSize(phone), [landscape.width * 2, landscape.height * 2]);

    await phone.page.setViewportSize(portrait);
    await phone.page.getByText('Vire o celular').waitFor();
    assert.equal(await isDrawing(phone), false);

    await phone.page.setViewportSize({ width: 640, height: 360 });
    assert.equal(await isDrawing(phone), true);
    assert.deepEqual(await canvasSize(phone), [1280, 720]);

    await phone.tap(emptySky);
    await phone.goBack();
    await phone.goBack();
    assert.equal(await isDrawing(phone), true);
    assert.deepEqual(phone.requests.slice(requestCount), []);
  }, { pixelRatio: 2 }));

test("the page's cover gives way to the title, and not to the bare window or the title's curtain", () =>
  withPhone(async (phone) => {
    await phone.page.addInitScript(watchCover);
    // A new player's welcome is drawn over the curtain, and in sight from the start.
    await new Player(phone).startFrom('late.json');
    await phone.page.waitForFunction(() => window.firstSeen);
    const seen = await phone.page.evaluate(() => firstSeen);
    // The window's own colour, which the game draws over, and the curtain's, which the title lifts.
    const [bare, curtain] = [[0x2b, 0x18, 0x0a], [0xff, 0xf4, 0xd6]];
    assert.notDeepEqual(seen, bare);
    assert.notDeepEqual(seen, curtain);
  }));

test('music starts with a touch, and a hidden game is still and silent', () =>
  withPhone(async (phone) => {
    await phone.page.addInitScript(spy);
    await phone.startGame();
    await phone.tap(emptySky);
    await waitForSound(phone);
    assert.equal(await phone.page.evaluate(() => speakerKind), 'AudioWorkletNode');

    await phone.setHidden(true);
    await phone.page.waitForFunction(() => speaker.context.state === 'suspended');
    assert.equal(await isDrawing(phone), false);

    await phone.setHidden(false);
    await waitForSound(phone);
    assert.equal(await isDrawing(phone), true);
  }));

test('a browser without audio worklets plays the music through the main thread', () =>
  withPhone(async (phone) => {
    await phone.page.addInitScript(withoutWorklets);
    await phone.page.addInitScript(spy);
    await phone.startGame();
    await phone.tap(emptySky);
    await waitForSound(phone);
    assert.equal(await phone.page.evaluate(() => speakerKind), 'ScriptProcessorNode');
    // With a buffer that outlasts a slow frame, not the blocks that the worklet is given.
    assert.equal(await phone.page.evaluate(() => speakerFrames), 2048);
  }));

// Chromium grants the real one only to a page in a window.
function fakeWakeLock() {
  window.wakeLocks = [];
  const request = async () => {
    const lock = Object.assign(new EventTarget(), { released: false });
    lock.release = async () => {
      lock.released = true;
      lock.dispatchEvent(new Event('release'));
    };
    wakeLocks.push(lock);
    return lock;
  };
  Object.defineProperty(navigator, 'wakeLock', { value: { request } });
}

const heldWakeLocks = (phone) => phone.page.evaluate(() => wakeLocks.filter((lock) => !lock.released).length);

test('the screen stays awake, and a touch asks again when the system has let go', () =>
  withPhone(async (phone) => {
    await phone.page.addInitScript(fakeWakeLock);
    await phone.startGame();
    assert.equal(await heldWakeLocks(phone), 1);
    await phone.setHidden(true);
    assert.equal(await heldWakeLocks(phone), 0);
    await phone.setHidden(false);
    assert.equal(await heldWakeLocks(phone), 1);

    // As a phone does to save its battery.
    await phone.page.evaluate(() => wakeLocks.at(-1).release());
    await phone.tap(emptySky);
    assert.equal(await heldWakeLocks(phone), 1);
  }));

test('a damaged save is set aside', () =>
  withPhone(async (phone) => {
    await phone.prepareSave('{"half');
    await phone.startGame();
    assert.match(phone.takeErrors().join(), /damaged/);
    assert.equal(await phone.storedText('.damaged'), '{"half');
  }));

test('the game plays on when storage is refused', () =>
  withPhone(async (phone) => {
    await phone.page.addInitScript(() => {
      Object.defineProperty(window, 'localStorage', {
        get() {
          throw new DOMException('Access is denied', 'SecurityError');
        },
      });
    });
    await phone.startGame();
    assert.match(phone.takeErrors().join(), /Can't read the preferences: SecurityError/);
  }));

// Such as an extension's, or an advert's.
const strangers = [
  ['from the page itself', () => ({ content: 'setTimeout(() => { throw new Error("a stranger") })' })],
  ['from elsewhere', () => ({ url: 'http://elsewhere.test/stranger.js' })],
];
for (const [origin, script] of strangers) {
  test(`the game plays on through the failure of another script ${origin}`, () =>
    withPhone(async (phone) => {
      await phone.page.route('http://elsewhere.test/*', (it) => it.fulfill({ body: 'throw new Error("a stranger")' }));
      await phone.startGame();
      await phone.page.addScriptTag(script());
      await phone.waitFrames(10);
      assert.equal(await phone.page.evaluate(() => document.documentElement.dataset.state), 'playing');
      assert.match(phone.takeErrors().join(), /Script error|a stranger/);
    }));
}

// Holds back each pack of what comes after the title, to let it through or fail it when the test says.
async function holdPacks(page) {
  const routes = new Map();
  const asked = [];
  const arrived = new Map();
  await page.route('**/later-*.data', (route) => {
    const pack = new URL(route.request().url()).pathname.split('/').at(-1);
    asked.push(pack);
    routes.set(pack, route);
    arrived.get(pack)?.();
  });
  const held = (pack) =>
    routes.has(pack) ? Promise.resolve() : new Promise((resolve) => arrived.set(pack, resolve));
  return {
    asked,
    release: async (pack) => {
      await held(pack);
      await routes.get(pack).continue();
    },
    abort: async (pack) => {
      await held(pack);
      const route = routes.get(pack);
      routes.delete(pack);
      await route.abort();
    },
  };
}

// Counts refreshes from the touch that ends a tap to the first one that shows the wait, as `waitShownAfter`:
// the game takes the tap in the first, and builds what it opens, and shows the wait, in the next. The page
// asks for more than one callback a refresh, which share its time.
function watchWait() {
  let refreshes;
  let last;
  addEventListener('touchend', () => (refreshes = 0), { capture: true, once: true });
  const request = requestAnimationFrame;
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      callback(time);
      if (refreshes === undefined || window.waitShownAfter !== undefined) return;
      if (time !== last) refreshes++;
      last = time;
      if (probe.showsNode('waitingForFiles')) window.waitShownAfter = refreshes;
    });
}

test('a tap that waits for files shows it at once, takes no second tap, and waits only for its own pack', () =>
  withPhone(async (phone) => {
    const packs = await holdPacks(phone.page);
    const player = new Player(phone);
    await player.startFrom('late.json');
    const play = await player.find('JOGAR');
    const sound = await player.find('soundButton');
    await phone.page.evaluate(watchWait);
    await phone.tap(play);
    await phone.page.waitForFunction(() => window.waitShownAfter !== undefined);
    assert.ok((await phone.page.evaluate(() => window.waitShownAfter)) <= 2);
    // Again, and on the sound button beside it.
    await phone.tap(play);
    await phone.tap(sound);
    await phone.waitFrames(30);
    assert.equal(await phone.page.evaluate(() => probe.topScreen()), 'LogoScreen');
    assert.deepEqual(packs.asked, ['later-0.data']);

    await packs.release('later-0.data');
    await player.play('expect screen SelectStageScreen');
    assert.equal(await phone.page.evaluate(() => probe.showsNode('waitingForFiles')), false);
    assert.notEqual((await phone.preferences())['audio-muted'], 1);
    // Only one map came.
    await player.play(`
      back
      expect screen LogoScreen
      tap JOGAR
      expect screen SelectStageScreen
      tap stage6
      tap Fácil
    `);
    await phone.page.waitForFunction(() => probe.showsNode('waitingForFiles'));
    await phone.waitFrames(10);
    assert.equal(await phone.page.evaluate(() => probe.topScreen()), 'SelectStageScreen');
    await packs.release('later-1.data');
    await player.play('expect screen SituationScreen');
  }, { probed: true }));

// How much of two pictures of the same place differs, from 0 to 1.
function difference(before, after) {
  let differing = 0;
  for (let at = 0; at < before.length; at += 4) {
    const channels = [0, 1, 2].map((channel) => Math.abs(before[at + channel] - after[at + channel]));
    if (Math.max(...channels) > 48) differing++;
  }
  return differing / (before.length / 4);
}

// The inventory waits for the equipment's pack; the pollen comes with the stage's.
test('a picture that its screen does not wait for shows once its pack is in', () =>
  withPhone(async (phone) => {
    const packs = await holdPacks(phone.page);
    const player = new Player(phone);
    await player.startFrom('late.json');
    await packs.release('later-0.data');
    await player.play('tap JOGAR');
    await packs.release('later-1.data');
    await packs.release('later-2.data');
    await player.play(`
      tap inventoryButton
      expect screen PlayerItemListPopup
    `);
    await phone.waitFrames(30);
    // The pollen's icon, above its amount.
    const [x, y] = await player.find('CellView - 0');
    const icon = [x, y + 20];
    const without = await phone.colours(icon, 80);
    await phone.waitFrames(10);
    assert.ok(difference(without, await phone.colours(icon, 80)) < 0.05, 'the cell changes by itself');
    await packs.release('later-3.data');
    await phone.page.waitForFunction(() => probe.page.progress[3] === 1);
    await phone.waitFrames(10);
    const drawn = difference(without, await phone.colours(icon, 80));
    assert.ok(drawn > 0.3, `only ${drawn} of the icon's place changed`);
    await player.play(`
      tap CellView - 0
      expect text PÓLEN
    `);
  }, { probed: true }));

// Polls what the test has seen of the network, while the page may still be loading, for as long as
// Playwright waits for a page.
async function until(condition) {
  for (let polls = 0; !condition(); polls++) {
    if (polls === 3000) throw new Error(`Still not so: ${condition}`);
    await new Promise((wake) => setTimeout(wake, 20));
  }
}

// A player with a save, on the map.
async function onTheMap(phone) {
  const player = new Player(phone);
  await player.startFrom('late.json');
  await player.play(`
    tap JOGAR
    expect screen SelectStageScreen
  `);
  return player;
}

// The errors on the console but for what the browser says of each download that was refused.
const otherErrors = (phone) => phone.takeErrors().filter((line) => !/^Failed to load resource/.test(line));

test('a pack whose answer stalls after its first bytes is asked again, and the screen that waited for it opens', () =>
  withPhone(async (phone) => {
    const { network } = phone;
    network.stall('later-0.data', 64 * 1024);
    const player = new Player(phone);
    await player.startFrom('late.json');
    await player.play(`
      tap JOGAR
      expect node waitingForFiles
    `);
    const asked = network.askCount('later-0.data');
    await until(() => network.askCount('later-0.data') > asked);
    // The wait goes on showing, with what had come on its bar.
    assert.equal(await phone.page.evaluate(() => probe.showsNode('waitingForFiles')), true);
    assert.ok((await phone.page.evaluate(() => probe.page.progress[0])) > 0);
    network.letThrough('later-0.data');
    await player.play('expect screen SelectStageScreen');
    assert.equal(await phone.page.evaluate(() => probe.page.progress[0]), 1);
  }, { probed: true, throughNetwork: true }));

test('the packs of the music and of the rest fail for longer than all their tries, the game plays on, and both come once let through', () =>
  withPhone(async (phone) => {
    const refusals = 5;
    const asked = new Map();
    await phone.page.route(/later-[56][.]data$/, (route) => {
      const pack = route.request().url().split('/').at(-1);
      asked.set(pack, (asked.get(pack) ?? 0) + 1);
      return asked.get(pack) <= refusals ? route.abort() : route.continue();
    });
    await phone.page.addInitScript(spy);
    await onTheMap(phone);
    await phone.page.waitForFunction(() => [5, 6].every((pack) => probe.page.progress[pack] === 1));
    assert.deepEqual(Object.fromEntries(asked), { 'later-5.data': refusals + 1, 'later-6.data': refusals + 1 });
    assert.equal(await phone.page.evaluate(() => document.documentElement.dataset.state), 'playing');
    // The map's theme, now that it is in, and no click: the last tap was long before.
    await phone.waitFrames(60);
    await waitForSound(phone);
    assert.deepEqual(otherErrors(phone), []);
  }, { probed: true }));

test('what failed while nobody waited for it is asked again as soon as the browser is online', () =>
  withPhone(async (phone) => {
    let isOffline = true;
    let asked = 0;
    await phone.page.route('**/later-5.data', (route) => (++asked, isOffline ? route.abort() : route.continue()));
    await phone.startGame();
    // 10 s at 60 Hz: a page that gave such a pack three tries, 3 and 6 s apart, would have failed.
    await phone.waitFrames(600);
    assert.equal(asked, 1);
    isOffline = false;
    await phone.page.context().setOffline(true);
    await phone.page.context().setOffline(false);
    await phone.page.waitForFunction(() => probe.page.progress[5] === 1);
    assert.equal(asked, 2);
    assert.equal(await phone.page.evaluate(() => document.documentElement.dataset.state), 'playing');
    assert.deepEqual(otherErrors(phone), []);
  }, { probed: true, times: { pause: 3_600_000, longestPause: 3_600_000 } }));

test('a pack that failed while nobody waited for it is asked again at once when a screen waits for it', () =>
  withPhone(async (phone) => {
    let asked = 0;
    await phone.page.route('**/later-1.data', (route) => (++asked === 1 ? route.abort() : route.continue()));
    const player = await onTheMap(phone);
    await until(() => asked === 1);
    await player.play(`
      tap stage6
      tap Fácil
      expect screen SituationScreen
    `);
    assert.equal(asked, 2);
    assert.deepEqual(otherErrors(phone), []);
  }, { probed: true, times: { pause: 3_600_000, longestPause: 3_600_000 } }));

const lostPacks = [
  ['refused', (phone) => phone.page.route('**/later-0.data', (route) => route.abort())],
  ['never answered', (phone) => phone.network.stall('later-0.data')],
];
for (const [how, lose] of lostPacks) {
  test(`a pack that the game waits for and that is ${how} ends in the download message`, () =>
    withPhone(async (phone) => {
      await lose(phone);
      await phone.startGame();
      const player = new Player(phone);
      await player.play(`
        run steps/welcome.txt
        expect node waitingForFiles
      `);
      await phone.page.waitForFunction(() => document.documentElement.dataset.state === 'failed');
      assert.match(await phone.page.getByRole('alert').innerText(), /Não foi possível baixar/);
      phone.takeErrors();
    }, { probed: true, throughNetwork: true }));
}

for (const file of ['dizerod.js', 'dizerod.wasm', 'dizerod.data', 'Quicksand-Bold.ttf']) {
  test(`${file}, whose answer stalls before the title, is asked again and the game starts`, () =>
    withPhone(async (phone) => {
      const { network } = phone;
      network.stall(file, 16 * 1024);
      const loaded = phone.load();
      await until(() => network.askCount(file) > 0);
      network.letThrough(file);
      assert.equal(await loaded, 'playing');
      assert.ok(network.askCount(file) > 1);
    }, { throughNetwork: true }));
}

test('a failure of the game itself still ends it', () =>
  withPhone(async (phone) => {
    await phone.startGame();
    // The game reads them at every frame.
    await phone.page.evaluate(() => (probe.page.safeInsets = null));
    await phone.page.waitForFunction(() => document.documentElement.dataset.state === 'failed');
    assert.match(await phone.page.getByRole('alert').innerText(), /deu errado/);
    phone.takeErrors();
  }, { probed: true }));

test('a graphics context that never comes back is explained', () =>
  withPhone(async (phone) => {
    await phone.startGame();
    await phone.page.evaluate(() => canvas.getContext('webgl').getExtension('WEBGL_lose_context').loseContext());
    await phone.page.waitForFunction(() => document.documentElement.dataset.state === 'failed');
    assert.match(await phone.page.getByRole('alert').innerText(), /deu errado/);
  }));

// As a cache might keep it: a page that names the files of a build no longer there.
function servePageOfAnotherBuild(page) {
  return page.route('**/', async (route) => {
    const response = await route.fetch();
    const body = (await response.text()).replace(/"[0-9a-f]{10}\//g, '"0123456789/');
    await route.fulfill({ response, body });
  });
}

// The game's files, with a mistake in the configuration of the stages.
function serveMistakenStages(page) {
  return page.route('**/dizerod.data', async (route) => {
    const response = await route.fetch();
    const body = await response.body();
    const field = body.indexOf('"chapterNumber": 1');
    assert.ok(field >= 0);
    body.write('?', field + '"chapterNumber": '.length);
    await route.fulfill({ response, body });
  });
}

const failures = [
  ['a mistake in the configuration', /deu errado/, serveMistakenStages],
  ['a page script that cannot be had', /baixar o jogo/, (page) => page.route('**/page.js', (it) => it.abort())],
  ['a page of another build', /baixar o jogo/, servePageOfAnotherBuild],
  ['a missing file', /baixar o jogo/, (page) => page.route('**/dizerod.data', (it) => it.fulfill({ status: 404 }))],
  ['a lost connection', /baixar o jogo/, (page) => page.route('**/dizerod.js', (it) => it.abort())],
  ['a garbled download', /deu errado/, (page) => page.route('**/dizerod.wasm', (it) => it.fulfill({ body: '?' }))],
  ['a lack of WebGL', /Este navegador/, (page) => page.addInitScript('HTMLCanvasElement.prototype.getContext = () => null')],
];
for (const [cause, message, arrange] of failures) {
  test(`${cause} is explained`, () =>
    withPhone(async (phone) => {
      await arrange(phone.page);
      assert.equal(await phone.load(), 'failed');
      assert.match(await phone.page.getByRole('alert').innerText(), message);
      phone.takeErrors();
    }));
}
