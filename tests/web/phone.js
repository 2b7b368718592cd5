// The built site on a phone, as far as Chromium can pretend to be one.

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createInterface } from 'node:readline';
import { chromium } from 'playwright-core';
import { Network } from './network.js';

const build = new URL('../../build/web/', import.meta.url);
const server = new URL('../../tools/serve.py', import.meta.url).pathname;
const storageItem = 'dizerod.preferences';

// 20:9, so the game's screen is 1920 x 864.
export const landscape = { width: 800, height: 360 };
export const portrait = { width: 360, height: 800 };

// As `make serve` does, with the compressed copies and the headers that a phone's browser is sent.
async function serveSite(probed) {
  const site = new URL(probed ? 'probed/site' : 'site', build).pathname;
  const child = spawn(server, [site, '127.0.0.1', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const [line] = await once(createInterface({ input: child.stdout }), 'line');
  return { child, port: Number(line.split(' ').at(-1)) };
}

// Hands a new phone to `play`, and fails on any console error that `play` did not take. With
// `probed`, the game is the copy that has Probe.cpp in it; with `throughNetwork`, the phone reaches the
// server through a Network, as `phone.network`; with `times`, the page takes those of its downloads'
// times (`window.networkTimes`) in place of its own.
export async function withPhone(play, { pixelRatio = 1, probed = false, throughNetwork = false, times } = {}) {
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: [
      '--use-angle=swiftshader',
      '--enable-unsafe-swiftshader',
      '--disable-background-networking',
      // Such as --no-wasm-lazy-compilation, to see what compiling the game as it first runs costs.
      ...(process.env.CHROMIUM_JS_FLAGS ? [`--js-flags=${process.env.CHROMIUM_JS_FLAGS}`] : []),
    ],
  });
  const served = await serveSite(probed);
  let network;
  try {
    const context = await browser.newContext({
      viewport: landscape,
      deviceScaleFactor: pixelRatio,
      isMobile: true,
      hasTouch: true,
    });
    if (times) await context.addInitScript((given) => (window.networkTimes = given), times);
    network = throughNetwork ? await Network.open(served.port) : undefined;
    const phone = await Phone.open(await context.newPage(), network?.port ?? served.port);
    phone.network = network;
    await play(phone);
    for (const tab of phone.tabs) assert.deepEqual(tab.takeErrors(), []);
  } finally {
    await browser.close();
    network?.close();
    served.child.kill();
  }
}

// Points are the game's own: [x, y] in logical pixels from the middle of the screen, y up.
export class Phone {
  messages = [];
  requests = [];
  #errors = [];
  #fingers = new Map();

  static async open(page, port, tabs = []) {
    page.setDefaultTimeout(60_000);
    const devTools = await page.context().newCDPSession(page);
    await devTools.send('Network.enable');
    const phone = new Phone(page, devTools, port, tabs);
    tabs.push(phone);
    return phone;
  }

  constructor(page, devTools, port, tabs) {
    Object.assign(this, { page, devTools, port, tabs, address: `http://127.0.0.1:${port}/` });
    page.on('console', (line) => (line.type() === 'error' ? this.#errors : this.messages).push(line.text()));
    page.on('pageerror', (error) => this.#errors.push(String(error)));
    // What it asks of the network, once answered or failed: what the browser's cache gives back goes nowhere,
    // and a script that the page makes itself, such as its decoder's, comes from no server.
    const asked = new Map();
    const went = (id) => asked.has(id) && this.requests.push(asked.get(id));
    devTools.on('Network.requestWillBeSent', ({ requestId, request }) => {
      if (!/^(blob|data):/.test(request.url)) asked.set(requestId, request.url);
    });
    devTools.on('Network.requestServedFromCache', ({ requestId }) => asked.delete(requestId));
    devTools.on('Network.responseReceived', ({ requestId, response }) => response.fromDiskCache || went(requestId));
    devTools.on('Network.loadingFailed', ({ requestId }) => went(requestId));
  }

  // Another tab of the same browser, which shares the stored texts.
  async openTab() {
    return Phone.open(await this.page.context().newPage(), this.port, this.tabs);
  }

  takeErrors() {
    return this.#errors.splice(0);
  }

  // Loads or reloads the page, and says how that ended: "playing" or "failed".
  async load() {
    await this.page.goto(this.address);
    await this.page.waitForFunction(() => document.documentElement.dataset.state !== 'loading');
    return this.page.evaluate(() => document.documentElement.dataset.state);
  }

  // Does what should make the page load again, and says how that ended, as `load` does.
  async reloadBy(action) {
    await this.page.evaluate(() => (window.isBeforeReload = true));
    // Whatever waited for the old page ends with it.
    await action().catch((error) => assert.match(error.message, /context was destroyed/));
    await this.page.waitForFunction(
      () => !window.isBeforeReload && document.documentElement.dataset.state !== 'loading',
    );
    return this.page.evaluate(() => document.documentElement.dataset.state);
  }

  async startGame() {
    assert.equal(await this.load(), 'playing', this.#errors.join('\n'));
  }

  // The stored text that the next start finds.
  async prepareSave(text) {
    const blank = { contentType: 'text/html', body: '<link rel="icon" href="data:,">' };
    await this.page.route(this.address, (route) => route.fulfill(blank), { times: 1 });
    await this.page.goto(this.address);
    await this.page.evaluate(([item, value]) => localStorage.setItem(item, value), [storageItem, text]);
  }

  storedText(suffix = '') {
    return this.page.evaluate((item) => localStorage.getItem(item), storageItem + suffix);
  }

  // Without a window Chromium never hides a page by itself.
  setHidden(value) {
    return this.page.evaluate((hidden) => {
      Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, value);
  }

  async preferences() {
    return JSON.parse(await this.storedText());
  }

  // Counts frames and not seconds, so that a busy machine only makes a test slower.
  // As a phone's browser does when it reclaims the graphics memory of a page, and gives it back.
  loseGraphics() {
    return this.page.evaluate(async () => {
      const context = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
      const next = (event) => new Promise((done) => canvas.addEventListener(event, () => setTimeout(done)));
      context.loseContext();
      await next('webglcontextlost');
      context.restoreContext();
      await next('webglcontextrestored');
    });
  }

  waitFrames(count) {
    return this.page.evaluate(async (left) => {
      while (left-- > 0) await new Promise(requestAnimationFrame);
    }, count);
  }

  async press(point, finger = 0) {
    this.#place(finger, point);
    await this.#send('touchStart', [...this.#fingers.values()]);
  }

  async moveTo(point, finger = 0) {
    this.#place(finger, point);
    await this.#send('touchMove', [...this.#fingers.values()]);
  }

  async release(finger = 0) {
    const lifted = this.#fingers.get(finger);
    this.#fingers.delete(finger);
    await this.#send('touchEnd', [lifted]);
  }

  // Every finger together, in one event.
  async releaseAll() {
    const lifted = [...this.#fingers.values()];
    this.#fingers.clear();
    await this.#send('touchEnd', lifted);
  }

  // As when the system takes the fingers for a gesture of its own.
  async cancelTouches() {
    this.#fingers.clear();
    await this.#send('touchCancel', []);
  }

  async tap(point) {
    await this.press(point);
    await this.release();
  }

  async goBack() {
    await this.page.evaluate(() => history.back());
    await this.waitFrames(10);
  }

  // Where the point is on the page, in CSS pixels from its top left.
  toPage([x, y]) {
    const { width, height } = this.page.viewportSize();
    const scale = width / 1920;
    return { x: width / 2 + x * scale, y: height / 2 - y * scale };
  }

  // The colours of the screen as the phone shows it in a square of `size` logical pixels around the
  // point, in rows of [red, green, blue, alpha] from 0 to 255.
  async colours(point, size) {
    const { x, y } = this.toPage(point);
    const side = (size * this.page.viewportSize().width) / 1920;
    const shot = await this.page.screenshot({ clip: { x: x - side / 2, y: y - side / 2, width: side, height: side } });
    return this.page.evaluate(async (png) => {
      const picture = new Image();
      picture.src = `data:image/png;base64,${png}`;
      await picture.decode();
      const drawing = new OffscreenCanvas(picture.width, picture.height).getContext('2d');
      drawing.drawImage(picture, 0, 0);
      return [...drawing.getImageData(0, 0, picture.width, picture.height).data];
    }, shot.toString('base64'));
  }

  #place(id, point) {
    this.#fingers.set(id, { id, ...this.toPage(point) });
  }

  async #send(type, touchPoints) {
    await this.devTools.send('Input.dispatchTouchEvent', { type, touchPoints });
    await this.waitFrames(3);
  }
}
