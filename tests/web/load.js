// A new player's first visit, from an empty cache through a phone's network: prints the seconds to the
// title's first frame, to the first tap that the title takes and to the stage map, with the bytes that
// came before each, and then the title of a second visit with what the first left in the cache. Then, for
// a new player and for one with a save, each from an empty cache, the wait after each tap from JOGAR to the
// first stage flying, at a child's pace: a few seconds on each screen before the next tap. Each visit also
// counts the downloads that the page gave up and tried again. Fails when the title comes later than a
// profile allows.
//
// usage: node load.js [PROFILE...] [--address URL]
// The profiles are those below, all by default. Without --address it serves the probed game's site
// as `make serve` does.

import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';
import { Phone } from './phone.js';
import { Player } from './player.js';

// What DevTools offers under these names; the first frame of the title must come within `limit`.
const profiles = {
  '4g': { title: '4G', kbits: 9000, latency: 170, limit: 4 },
  'slow-3g': { title: 'Slow 3G', kbits: 400, latency: 400, limit: 60 },
};
const phone = {
  viewport: { width: 915, height: 412 },
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
  userAgent:
    'Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) ' +
    'Chrome/120.0.0.0 Mobile Safari/537.36',
};
const site = new URL('../../build/web/probed/site', import.meta.url).pathname;
const server = new URL('../../tools/serve.py', import.meta.url).pathname;

function options() {
  const words = process.argv.slice(2);
  const at = words.indexOf('--address');
  const address = at >= 0 ? words.splice(at, 2)[1] : undefined;
  const names = words.length ? words : Object.keys(profiles);
  for (const name of names) if (!profiles[name]) throw new Error(`There is no profile '${name}'`);
  return { address, names };
}

async function serveSite() {
  const child = spawn(server, [site, '127.0.0.1', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const [line] = await once(createInterface({ input: child.stdout }), 'line');
  return { child, address: `http://127.0.0.1:${line.split(' ').at(-1)}/` };
}

// Calls `reached('title')` in the first frame that the game draws with its title on top, and
// `reached('sight')` in the first of them that the page's cover has given way to: for one who has played,
// the cover stays up while the title is set up under its curtain, and a new player's welcome is in sight
// from the start.
function watchTitle() {
  const request = requestAnimationFrame;
  let hasTitle = false;
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      callback(time);
      if (window.probe?.topScreen() !== 'LogoScreen') return;
      if (!hasTitle) window.reached('title', performance.now());
      hasTitle = true;
      if (document.documentElement.dataset.state === 'loading') return;
      window.requestAnimationFrame = request;
      window.reached('sight', performance.now());
    });
}

// From JOGAR to the first stage flying: each tap, and what the next one taps, which the wait lasts until.
const ways = {
  'a new player': {
    start: (player) => player.play(`
      expect text Antes da gente continuar a sua jornada
      tap continueButton
      expect text Clique no botão JOGAR.
    `),
    taps: ['JOGAR', 'continueButton', 'stage1', 'Fácil', 'option2', 'confirmButton', 'talkContinueButton',
      'continueButton', 'Voar!'],
  },
  'one with a save': {
    start: (player) => player.startFrom('late.json'),
    // The stage asks for a slingshot, the second of the equipment.
    taps: ['JOGAR', 'stage6', 'Fácil', 'option1', 'option1', 'talkContinueButton', 'continueButton', 'CellView - 1',
      'Confirmar', 'Voar!'],
  },
};
const childsPause = 3000;

const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const seconds = (milliseconds) => `${(milliseconds / 1000).toFixed(1)} s`;

class Visit {
  bytes = 0;
  moments = {};
  // The downloads that the page gave up and tried again, which a network that is only slow must not cause.
  triedAgain = 0;
  #title;

  static async open(context, profile) {
    const page = await context.newPage();
    page.setDefaultTimeout(300_000);
    const devTools = await context.newCDPSession(page);
    await devTools.send('Network.enable');
    await devTools.send('Network.emulateNetworkConditions', {
      offline: false,
      latency: profile.latency,
      downloadThroughput: (profile.kbits * 1000) / 8,
      uploadThroughput: (profile.kbits * 1000) / 8,
    });
    const visit = new Visit(page);
    devTools.on('Network.dataReceived', ({ encodedDataLength }) => (visit.bytes += encodedDataLength));
    await page.exposeBinding('reached', (source, name, time) => visit.note(name, time));
    await page.addInitScript(watchTitle);
    return visit;
  }

  constructor(page) {
    this.page = page;
    this.#title = new Promise((resolve) => (this.titleShown = resolve));
    page.on('console', (line) => /trying again/.test(line.text()) && this.triedAgain++);
  }

  note(name, time) {
    this.moments[name] = { time, bytes: this.bytes };
    if (name === 'sight') this.titleShown();
  }

  async noteNow(name) {
    this.note(name, await this.page.evaluate(() => performance.now()));
  }

  async go(address) {
    this.bytes = 0;
    await this.page.goto(address, { waitUntil: 'commit' });
    await this.#title;
  }

  describe(name, title) {
    const { time, bytes } = this.moments[name];
    return `${title} ${seconds(time)} after ${megabytes(bytes)}`;
  }
}

// Hands `visit` a browser of its own, whose cache starts empty and is thrown away after.
async function withEmptyCache(visit) {
  const folder = await mkdtemp(join(tmpdir(), 'dizerod-load-'));
  const context = await chromium.launchPersistentContext(folder, {
    ...phone,
    executablePath: '/usr/bin/chromium',
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking'],
  });
  try {
    return await visit(context);
  } finally {
    await context.close();
    await rm(folder, { recursive: true, force: true });
  }
}

async function measure(name, address) {
  const profile = profiles[name];
  return withEmptyCache(async (context) => {
    const first = await Visit.open(context, profile);
    await first.go(address);
    const player = new Player(await Phone.open(first.page, new URL(address).port));
    await player.find('continueButton');
    await first.noteNow('tap');
    await player.play(`
      run steps/welcome.txt
      expect screen SelectStageScreen
    `);
    await first.noteNow('map');
    // Whatever was still coming has come once the network has been quiet for a while.
    for (let before = -1; before !== first.bytes; await first.page.waitForTimeout(2000)) before = first.bytes;

    await first.page.close();
    const again = await Visit.open(context, profile);
    await again.go(address);
    console.log(
      `${profile.title} (${profile.kbits / 1000} Mbit/s, ${profile.latency} ms): ` +
        `${first.describe('title', 'the title')}; ${first.describe('tap', 'a first tap')}; ` +
        `${first.describe('map', 'the map')}; ${megabytes(first.bytes)} in all; ` +
        `${first.triedAgain} downloads tried again\n` +
        `  in sight ${seconds(first.moments.sight.time)}; again, with the cache: ` +
        `${again.describe('title', 'the title')}, in sight ${seconds(again.moments.sight.time)}`,
    );
    return first.moments.title.time <= profile.limit * 1000;
  });
}

// The seconds from each tap until the next can be made, or the stage flies.
async function walk(name, address, who) {
  const profile = profiles[name];
  const way = ways[who];
  return withEmptyCache(async (context) => {
    const visit = await Visit.open(context, profile);
    const player = new Player(await Phone.open(visit.page, new URL(address).port));
    if (who === 'a new player') await visit.go(address);
    await way.start(player);
    const waits = [];
    for (const [at, target] of way.taps.entries()) {
      const place = await player.find(target);
      await visit.page.waitForTimeout(childsPause);
      await player.phone.tap(place);
      const tapped = await visit.page.evaluate(() => performance.now());
      const next = way.taps[at + 1];
      if (next) await player.find(next);
      else await visit.page.waitForFunction(() => probe.stage());
      waits.push(`${target} ${seconds((await visit.page.evaluate(() => performance.now())) - tapped)}`);
    }
    console.log(`  ${who}: ${waits.join(', ')}; ${visit.triedAgain} downloads tried again`);
  });
}

const { address, names } = options();
const served = address ? undefined : await serveSite();
try {
  for (const name of names) {
    if (!(await measure(name, address ?? served.address))) {
      console.error(`The title came later than ${profiles[name].limit} s`);
      process.exitCode = 1;
    }
    console.log('  the wait after each tap, with a pause of ' + seconds(childsPause) + ' before it:');
    for (const who of Object.keys(ways)) await walk(name, address ?? served.address, who);
  }
} finally {
  served?.child.kill();
}
