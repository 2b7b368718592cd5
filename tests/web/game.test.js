import assert from 'node:assert/strict';
import test from 'node:test';
import { withPhone } from './phone.js';
import { Player } from './player.js';

function playTest(name, play) {
  const limits = { timeout: 900_000 };
  test(name, limits, () => withPhone((phone) => play(new Player(phone), phone), { probed: true }));
}

playTest('the tutorial leads through the first stage, and a reload keeps the progress', async (player, phone) => {
  await phone.startGame();
  await player.play(`
    run steps/welcome.txt
    run steps/first-stage-dialogue.txt
    run steps/pass-dialogue.txt
    tap Voar!
    fly
    run steps/collect-prize.txt
    relaunch
    tap JOGAR
    tap inventoryButton
    tap CellView - 0
    expect text PÓLEN
  `);
  assert.equal(JSON.parse((await phone.preferences())['playercache.player']).stageId, 2);
});

playTest('two fingers steer and fire at once, and let go when cancelled', async (player, phone) => {
  await player.startFrom('late.json');
  await player.play(`
    tap JOGAR
    tap stage6
    tap Fácil
    run steps/pass-dialogue.txt
    tap CellView - 0
    tap CellView - 1
    tap CellView - 3
    tap Confirmar
    tap Voar!
  `);
  await player.grabStick();
  const start = await player.stage();
  assert.equal(start.shots, 0);

  await phone.press(await player.find('shootButton'), 2);
  await player.steer(0, 1);
  await phone.page.waitForFunction((y) => probe.stage().bee[1] > y + 100 && probe.stage().shots > 0, start.bee[1]);

  // So gently that she would still be on her way long after.
  await player.steer(0.3, 0);
  await phone.cancelTouches();
  await phone.page.waitForFunction(() => probe.stage().shots === 0);
  const { bee } = await player.stage();
  await phone.waitFrames(30);
  assert.ok((await player.stage()).bee[0] <= bee[0] + 1);
});

playTest('the back gesture is the back key, and a cancelled touch is no tap', async (player, phone) => {
  await player.startFrom('late.json');
  await phone.press(await player.find('JOGAR'));
  await phone.cancelTouches();
  await phone.waitFrames(60);
  await player.play(`
    expect screen LogoScreen
    tap JOGAR
    tap stage1
    expect screen SelectDifficultyPopup
    back
    expect screen SelectStageScreen
    back
    expect screen LogoScreen
  `);
});

playTest('two fingers on two buttons of the map open one popup', async (player, phone) => {
  await player.startFrom('late.json');
  await player.play(`
    tap JOGAR
    expect screen SelectStageScreen
  `);
  await phone.press(await player.find('inventoryButton'), 0);
  await phone.press(await player.find('craftingButton'), 1);
  await phone.releaseAll();
  await player.play('expect screen PlayerItemListPopup');
  await phone.waitFrames(60);
  assert.equal(await phone.page.evaluate(() => probe.topScreen()), 'PlayerItemListPopup');
});

// As a browser does when its storage is full, or in a private window.
function refuseStorage() {
  Storage.prototype.setItem = () => {
    throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
  };
}

playTest('a page whose storage refuses a save plays on and says so', async (player, phone) => {
  await phone.page.addInitScript(refuseStorage);
  await phone.startGame();
  await player.play(`
    expect screen LogoScreen
    expect text Não foi possível salvar o seu progresso.
  `);
  assert.match(phone.takeErrors().join(), /QuotaExceededError/);
});

playTest('a notch moves the buttons, and the game outlives its graphics context', async (player, phone) => {
  await player.startFrom('late.json');
  const [edge] = await player.find('soundButton');
  await phone.devTools.send('Emulation.setSafeAreaInsetsOverride', { insets: { right: 50 } });
  await phone.page.waitForFunction((x) => probe.placeToTap('soundButton')[0] < x - 100, edge);

  await phone.loseGraphics();
  await player.play(`
    tap soundButton
    expect node muteIcon
  `);
});

// Keeps `window.corner` at the colour that the game last drew at the bottom left.
function watchCorner() {
  const request = requestAnimationFrame;
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      callback(time);
      const graphics = canvas.getContext('webgl');
      if (graphics.isContextLost()) return;
      const pixel = new Uint8Array(4);
      graphics.readPixels(20, 20, 1, 1, graphics.RGBA, graphics.UNSIGNED_BYTE, pixel);
      window.corner = [...pixel.slice(0, 3)];
    });
}

playTest('a popup keeps its backdrop when the graphics context comes back', async (player, phone) => {
  await phone.page.addInitScript(watchCorner);
  await player.startFrom('late.json');
  await player.play(`
    tap JOGAR
    tap stage1
    expect screen SelectDifficultyPopup
  `);
  await phone.waitFrames(30);
  const backdrop = await phone.page.evaluate(() => corner);
  await phone.loseGraphics();
  await phone.waitFrames(30);
  const after = await phone.page.evaluate(() => corner);
  assert.ok(after.every((value, channel) => Math.abs(value - backdrop[channel]) < 8), `${after} after ${backdrop}`);
});

// Reads back each backdrop's texture once all its rows are in: `backdrops` holds each one's hash and
// whether the browser gave its rows, rather than the game's own decoder. `partlyDrawn` counts draws from
// a texture that holds some of a picture from the browser and not all of it. With `loseMidway`, the
// graphics context is lost once the first strip of a picture from the browser is in.
function watchBackdrops() {
  window.backdrops = [];
  window.partlyDrawn = 0;
  const gl = WebGLRenderingContext.prototype;
  const { bindTexture, texSubImage2D, drawArrays, drawElements } = gl;
  const rowsIn = new Map();
  let bound;
  gl.bindTexture = function (target, texture) {
    if (target === this.TEXTURE_2D) bound = texture;
    bindTexture.call(this, target, texture);
  };
  const readBack = (context, texture) => {
    const framebuffer = context.createFramebuffer();
    const before = context.getParameter(context.FRAMEBUFFER_BINDING);
    context.bindFramebuffer(context.FRAMEBUFFER, framebuffer);
    context.framebufferTexture2D(context.FRAMEBUFFER, context.COLOR_ATTACHMENT0, context.TEXTURE_2D, texture, 0);
    const pixels = new Uint8Array(1920 * 1080 * 4);
    context.readPixels(0, 0, 1920, 1080, context.RGBA, context.UNSIGNED_BYTE, pixels);
    context.bindFramebuffer(context.FRAMEBUFFER, before);
    context.deleteFramebuffer(framebuffer);
    return pixels.reduce((hash, byte) => Math.imul(hash ^ byte, 16777619) >>> 0, 2166136261);
  };
  gl.texSubImage2D = function (...args) {
    texSubImage2D.apply(this, args);
    const [, , x, y, width, height, , , pixels] = args;
    if (x !== 0 || width !== 1920 || !ArrayBuffer.isView(pixels) || this.isContextLost()) return;
    const fromBrowser = pixels.buffer !== probe.HEAP8.buffer;
    const texture = rowsIn.get(bound) ?? { rows: 0, fromBrowser };
    rowsIn.set(bound, texture);
    texture.rows += height;
    if (texture.rows === 1080) {
      texture.rows = 0;
      texture.fromBrowser = false;
      backdrops.push({ hash: readBack(this, bound), fromBrowser });
    } else if (fromBrowser && window.loseMidway) {
      window.loseMidway = false;
      const lose = this.getExtension('WEBGL_lose_context');
      lose.loseContext();
      setTimeout(() => lose.restoreContext(), 100);
    }
  };
  const isPart = () => (rowsIn.get(bound)?.rows ?? 0) > 0 && rowsIn.get(bound).fromBrowser;
  gl.drawArrays = function (...args) {
    if (isPart()) partlyDrawn += 1;
    drawArrays.apply(this, args);
  };
  gl.drawElements = function (...args) {
    if (isPart()) partlyDrawn += 1;
    drawElements.apply(this, args);
  };
}

playTest('a backdrop from the browser shows only whole, as the game decodes it, and whole after a loss of the graphics context as it comes in', async (player, phone) => {
  await phone.page.addInitScript(watchBackdrops);
  await player.startFrom('late.json');
  await player.play(`
    tap JOGAR
    expect screen SelectStageScreen
  `);
  await phone.waitFrames(10);
  // The title's own backdrop came in before the map's.
  const map = await phone.page.evaluate(() => backdrops.filter((it) => it.fromBrowser).at(-1));
  assert.ok(map, 'the map came in from the browser');
  await phone.loseGraphics();
  await phone.waitFrames(10);
  const again = await phone.page.evaluate(() => backdrops.filter((it) => !it.fromBrowser).map((it) => it.hash));
  assert.ok(again.includes(map.hash), 'the game decodes the map as the browser did');

  await phone.page.evaluate(() => {
    backdrops.length = 0;
    window.loseMidway = true;
  });
  await player.play(`
    tap stage1
    tap Fácil
    expect screen SituationScreen
  `);
  await phone.waitFrames(30);
  const { lost, whole } = await phone.page.evaluate(() => ({ lost: !window.loseMidway, whole: backdrops.length }));
  assert.ok(lost && whole > 0, 'the dialogue came in whole after the context was lost');
  assert.equal(await phone.page.evaluate(() => partlyDrawn), 0);
});

playTest('a tab left on the title keeps a win made in another', async (player, phone) => {
  await player.startFrom('late.json');
  await player.find('soundButton');
  await phone.setHidden(true);

  const other = await phone.openTab();
  await other.startGame();
  await new Player(other).play(`
    tap JOGAR
    tap stage1
    tap Fácil
    run steps/pass-dialogue.txt
    tap CellView - 0
    tap CellView - 6
    tap Confirmar
    tap Voar!
    fly
    run steps/collect-prize.txt
  `);
  const won = await other.preferences();

  assert.equal(await phone.reloadBy(() => phone.setHidden(false)), 'playing');
  await player.play(`
    tap soundButton
    expect node muteIcon
  `);
  const after = await phone.preferences();
  assert.equal(after['audio-muted'], 1);
  assert.deepEqual({ ...after, 'audio-muted': won['audio-muted'] }, won);
});

playTest('a tab in view reloads when another saves, and overwrites nothing unread', async (player, phone) => {
  await player.startFrom('late.json');
  await player.find('soundButton');
  const other = await phone.openTab();
  await other.startGame();
  assert.equal(await phone.reloadBy(() => new Player(other).play('tap soundButton')), 'playing');
  await player.play('expect node muteIcon');
  await other.page.close();

  // Another tab's save, as if the news of it were lost.
  const saved = await phone.preferences();
  saved['materialscache.player'] = '[{"key":"polen","amount":999}]';
  await phone.page.evaluate((text) => localStorage.setItem('dizerod.preferences', text), JSON.stringify(saved));
  const soundButton = await player.find('soundButton');
  assert.equal(await phone.reloadBy(() => phone.tap(soundButton)), 'playing');
  assert.match(phone.takeErrors().join(), /another copy of the game/);
  assert.deepEqual(await phone.preferences(), saved);
});
