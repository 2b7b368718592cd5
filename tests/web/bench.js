// Prints the script time of the game's frames in Chromium: on the way to the boss, and fighting her on
// hard with the processor slowed four times.

import { withPhone } from './phone.js';
import { Player } from './player.js';

const fightFrames = 1500;

// Only the game's own callbacks draw.
function timeFrames() {
  window.frameTimes = [];
  let hasDrawn;
  const { clear } = WebGLRenderingContext.prototype;
  WebGLRenderingContext.prototype.clear = function (mask) {
    hasDrawn = true;
    clear.call(this, mask);
  };
  const request = requestAnimationFrame;
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      hasDrawn = false;
      const start = performance.now();
      callback(time);
      if (hasDrawn) frameTimes.push(performance.now() - start);
    });
}

function openHardBoss(text) {
  const save = JSON.parse(text);
  const player = JSON.parse(save['playercache.player']);
  player.stageMap[6] = { ...player.stageMap[2], stageId: 6 };
  return JSON.stringify({ ...save, 'playercache.player': JSON.stringify(player) });
}

function report(title, times) {
  times.sort((a, b) => a - b);
  const at = (fraction) => times[Math.floor((times.length - 1) * fraction)].toFixed(1);
  console.log(`${title}: ${times.length} frames, median ${at(0.5)} ms, 99% ${at(0.99)} ms, worst ${at(1)} ms`);
}

await withPhone(async (phone) => {
  const player = new Player(phone);
  const takeTimes = () => phone.page.evaluate(() => frameTimes.splice(0));
  await phone.page.addInitScript(timeFrames);
  await player.startFrom('late.json', openHardBoss);
  await player.find('JOGAR');
  await takeTimes();
  await player.play(`
    tap JOGAR
    tap stage6
    tap Difícil
    run steps/pass-dialogue.txt
    tap CellView - 0
    tap CellView - 1
    tap CellView - 3
    tap Confirmar
    tap Voar!
  `);
  await player.grabStick();
  await phone.press(await player.find('shootButton'), 2);
  report('Screens and popups', await takeTimes());

  await phone.devTools.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await takeTimes();
  const times = [];
  for (let turn = 0; times.length < fightFrames && (await player.stage()); ++turn) {
    times.push(...(await takeTimes()));
    await player.steer(0, turn % 2 ? 0.6 : -0.6);
    await phone.waitFrames(30);
  }
  report('The boss, slowed four times', times);
}, { probed: true });
