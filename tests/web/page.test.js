import assert from 'node:assert/strict';
import test from 'node:test';
import { landscape, portrait, withPhone } from './phone.js';
import { Player } from './player.js';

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
    await packs.release('later-3.data');
    await player.play('tap CellView - 0');
    await player.play('expect text PÓLEN');
  }, { probed: true }));

test('a pack that cannot be downloaded turns the wait into the page\'s message', () =>
  withPhone(async (phone) => {
    const packs = await holdPacks(phone.page);
    await phone.startGame();
    const player = new Player(phone);
    await player.play('run steps/welcome.txt');
    await phone.page.waitForFunction(() => probe.showsNode('waitingForFiles'));
    for (let attempt = 0; attempt < 3; attempt++) await packs.abort('later-0.data');
    await phone.page.waitForFunction(() => document.documentElement.dataset.state === 'failed', null, {
      timeout: 30_000,
    });
    assert.match(await phone.page.getByRole('alert').innerText(), /Não foi possível baixar/);
    phone.takeErrors();
  }, { probed: true }));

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
