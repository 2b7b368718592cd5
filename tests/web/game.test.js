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
