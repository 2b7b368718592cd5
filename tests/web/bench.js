// Plays the page in Chromium as a phone's processor would run it, slowed four times from before the first
// frame: the longest frame while each screen and popup opens, memory over four rounds of a stage, and the
// script time of a refresh against the boss on hard, slowed four and six times, and four times at 30 Hz.
// Fails when a frame that opens something passes the budget of a 30 Hz display.

import { loadavg } from 'node:os';
import { withPhone } from './phone.js';
import { Player } from './player.js';

const slowdown = 4;
const frameBudget = 33;
const fightFrames = 1500;
const settlingFrames = 8;
// BENCH_ROUNDS=1 is quicker, for a look; BENCH_SHOTS=folder keeps a picture of the page after each opening.
const rounds = Number(process.env.BENCH_ROUNDS ?? 4);
// Bytes, as the script heap and the allocator's bookkeeping wander.
const allowedGrowth = 2 ** 20;

// Only the game's own callbacks draw. The frames that end under the page's cover are kept apart: the
// cover's own animation runs without the page's script, so they hold up nothing that the player sees.
// Also counts what the textures hold, four bytes a pixel.
function watchFrames() {
  window.frameTimes = [];
  window.coveredTimes = [];
  let hasDrawn;
  const gl = WebGLRenderingContext.prototype;
  const { clear, activeTexture, bindTexture, texImage2D, deleteTexture } = gl;
  gl.clear = function (mask) {
    hasDrawn = true;
    clear.call(this, mask);
  };
  // A display of half the rate, as a phone in low-power mode shows, passes over every other refresh.
  // The callbacks of one refresh share its time.
  window.refreshesShown = 1;
  let refresh = 0;
  let lastTime;
  const request = requestAnimationFrame;
  window.requestAnimationFrame = (callback) => {
    const onRefresh = (time) => {
      if (time !== lastTime) ++refresh;
      lastTime = time;
      if (refresh % refreshesShown) return request(onRefresh);
      hasDrawn = false;
      const start = performance.now();
      callback(time);
      const isCovered = document.documentElement.dataset.state === 'loading';
      if (hasDrawn) (isCovered ? coveredTimes : frameTimes).push(performance.now() - start);
    };
    return request(onRefresh);
  };

  const textures = new Map();
  const bound = new Map();
  let unit = 0;
  window.textureBytes = () => [...textures.values()].reduce((sum, bytes) => sum + bytes, 0);
  gl.activeTexture = function (which) {
    unit = which;
    activeTexture.call(this, which);
  };
  gl.bindTexture = function (target, texture) {
    if (target === this.TEXTURE_2D) bound.set(unit, texture);
    bindTexture.call(this, target, texture);
  };
  gl.texImage2D = function (...args) {
    const [width, height] = args.length > 6 ? args.slice(3, 5) : [args[5].width, args[5].height];
    const texture = bound.get(unit);
    if (texture) textures.set(texture, width * height * 4);
    texImage2D.apply(this, args);
  };
  gl.deleteTexture = function (texture) {
    textures.delete(texture);
    deleteTexture.call(this, texture);
  };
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

// With BENCH_PROFILE=1, where the script time of the longest frame of each opening goes, by function, on a
// build linked with --profiling-funcs: each function once a sample, however deep it recurs, and then the
// functions that the samples were in themselves.
const profiling = Boolean(process.env.BENCH_PROFILE);
const frameFunction = 'Browser_mainLoop_runner';

function printProfile(title, { nodes, samples, timeDeltas }) {
  const byId = new Map(nodes.map((node) => [node.id, node]));
  const parents = new Map();
  for (const node of nodes) for (const child of node.children ?? []) parents.set(child, node.id);
  const names = (id) => {
    const found = [];
    for (let at = id; at !== undefined; at = parents.get(at)) found.push(byId.get(at).callFrame.functionName);
    return found;
  };
  // The frames are the runs of samples in the game's own callback of the refresh.
  const frames = [];
  let frame;
  samples.forEach((id, i) => {
    const stack = names(id);
    if (!stack.includes(frameFunction)) {
      frame = undefined;
      return;
    }
    if (!frame) frames.push((frame = { samples: [], ms: 0 }));
    frame.samples.push([stack, timeDeltas[i + 1] / 1000 || 0]);
    frame.ms += timeDeltas[i + 1] / 1000 || 0;
  });
  if (!frames.length) return;
  // The two longest, as the work that a change moves out of one frame shows up in another.
  for (const [rank, frame] of [...frames].sort((a, b) => b.ms - a.ms).slice(0, 2).entries()) {
    const total = new Map();
    const own = new Map();
    for (const [stack, ms] of frame.samples) {
      for (const name of new Set(stack)) total.set(name, (total.get(name) ?? 0) + ms);
      own.set(stack[0], (own.get(stack[0]) ?? 0) + ms);
    }
    const top = (map, count) =>
      [...map]
        .filter(([name]) => name && !/^(\(|js-to-wasm|wasm-to-js|invoke_|_ZNSt|std::|void std::)/.test(name))
        .sort((a, b) => b[1] - a[1])
        .slice(0, count)
        .map(([name, ms]) => `${name.replace(/^dizerod::/, '').slice(0, 60)} ${ms.toFixed(1)}`)
        .join('; ');
    const which = rank ? 'its next longest frame' : 'its longest frame';
    console.log(`${title}, ${which}, ${frame.ms.toFixed(0)} ms: ${top(total, 45)}`);
    console.log(`  in themselves: ${top(own, 20)}`);
  }
}

const megabytes = (bytes) => (bytes / 2 ** 20).toFixed(1);

// The same game gives other figures on a slower or a busier machine: a fixed loop of script, timed in the
// page before it is slowed, and the machine's load, tell a run on a slow host from a slow game.
function timeFixedLoop() {
  const times = [];
  let hash = 0;
  for (let run = 0; run < 7; ++run) {
    const start = performance.now();
    for (let i = 0; i < 2e7; ++i) hash = (Math.imul(hash, 31) + i) | 0;
    times.push(performance.now() - start);
  }
  // The hash is handed back so that the loop cannot be left out.
  return [times.sort((a, b) => a - b)[3], hash];
}

// What each step opens, and the taps that open it.
const openings = [
  ['The map', 'tap JOGAR'],
  ['The inventory', 'tap inventoryButton'],
  ['An item', 'tap CellView - 0'],
  ['Back to the inventory', 'tap closeButton'],
  ['Back to the map', 'tap closeButton'],
  ['Crafting', 'tap craftingButton'],
  ['Back to the map, from crafting', 'tap closeButton'],
];
const round = [
  ['The difficulty popup', 'tap stage1'],
  ['The dialogue', 'tap Fácil'],
  // The right answer, so that the collectors help to win.
  ['The answers', 'tap option2'],
  ['The answer chosen', 'tap confirmButton'],
  ['The feedback', 'tap talkContinueButton'],
  ['The equipment', 'tap continueButton'],
  ['The stage', 'tap Confirmar\ntap Voar!'],
  ['The result', 'fly'],
  // The autopilot of a slowed page does not always win: then the map comes without the rewards.
  ['The rewards, or the map after a loss', 'tap continueButton\nexpect no continueButton'],
  ['Back to the map, after a win', (player) => player.leaveRewards()],
];
const toTheBoss = [
  ['The difficulty popup of the last stage', 'tap stage6'],
  ['Its dialogue', 'tap Difícil'],
  ['Its answers', 'run steps/pass-dialogue.txt'],
  ['Its stage', 'tap CellView - 0\ntap CellView - 1\ntap CellView - 3\ntap Confirmar\ntap Voar!'],
];

class BenchPlayer extends Player {
  async leaveRewards() {
    const isShown = (screen) => this.page.evaluate((it) => probe.topScreen() === it, screen);
    await this.page.waitForFunction(() => ['RewardsPopup', 'SelectStageScreen'].includes(probe.topScreen()));
    if (await isShown('RewardsPopup')) await this.play('tap okButton');
    await this.play('expect screen SelectStageScreen');
  }
}

await withPhone(async (phone) => {
  const player = new BenchPlayer(phone);
  const { devTools, page } = phone;
  const takeTimes = () => page.evaluate(() => frameTimes.splice(0));
  const slowBy = (rate) => devTools.send('Emulation.setCPUThrottlingRate', { rate });
  const worst = [];

  const open = async (name, script) => {
    await takeTimes();
    if (profiling) await devTools.send('Profiler.start');
    await (typeof script === 'function' ? script(player) : player.play(script));
    // An opening goes on for a few refreshes after its tap, setting up, painting and lifting its curtain:
    // those frames are its own and not the next opening's.
    await phone.waitFrames(settlingFrames);
    const times = await takeTimes();
    worst.push([name, Math.max(...times)]);
    if (profiling) printProfile(name, (await devTools.send('Profiler.stop')).profile);
    const shots = process.env.BENCH_SHOTS;
    if (shots) await page.screenshot({ path: `${shots}/${worst.length}.png` });
  };

  const memory = async () => {
    await devTools.send('HeapProfiler.collectGarbage');
    const { usedSize } = await devTools.send('Runtime.getHeapUsage');
    const [wasm, used, textures] = await page.evaluate(() => [
      probe.HEAP8.buffer.byteLength,
      probe.heapInUse(),
      textureBytes(),
    ]);
    return { script: usedSize, wasm, used, textures };
  };

  const [loopTime] = await page.evaluate(timeFixedLoop);
  const loadBefore = loadavg()[0];
  await page.addInitScript(watchFrames);
  if (profiling) await devTools.send('Profiler.enable');
  if (profiling) await devTools.send('Profiler.setSamplingInterval', { interval: 200 });
  await slowBy(slowdown);
  if (profiling) await devTools.send('Profiler.start');
  await player.startFrom('late.json', openHardBoss);
  await player.find('JOGAR');
  worst.push(['The title', Math.max(...(await takeTimes()))]);
  const covered = await page.evaluate(() => coveredTimes);
  if (profiling) printProfile('The title', (await devTools.send('Profiler.stop')).profile);
  for (const [name, script] of openings) await open(name, script);

  const memories = [await memory()];
  for (let turn = 1; turn <= rounds; ++turn) {
    for (const [name, script] of round) await open(turn === 1 ? name : `${name}, round ${turn}`, script);
    memories.push(await memory());
  }
  for (const [name, script] of toTheBoss) await open(name, script);

  console.log(
    `This machine: a fixed loop of script ${loopTime.toFixed(0)} ms unslowed, ` +
      `load ${loadBefore.toFixed(1)} before the bench and ${loadavg()[0].toFixed(1)} after its openings`,
  );
  console.log(`Slowed ${slowdown} times from the start, the longest frame while`);
  for (const [name, time] of worst) console.log(`  ${name}: ${time.toFixed(1)} ms`);
  const coveredTime = covered.reduce((sum, time) => sum + time, 0);
  console.log(
    `Under the page's cover, before the title: ${covered.length} frames, ${coveredTime.toFixed(0)} ms of ` +
      `script, the longest ${Math.max(0, ...covered).toFixed(1)} ms`,
  );
  console.log('Memory after GC, MB: script heap, WebAssembly memory (in use by malloc), textures');
  for (const [turn, { script, wasm, used, textures }] of memories.entries()) {
    const when = turn ? `after round ${turn}` : 'before the rounds';
    console.log(`  ${when}: ${megabytes(script)}, ${megabytes(wasm)} (${megabytes(used)}), ${megabytes(textures)}`);
  }

  // Each fight from its start, once the stage's first frames have passed; at 30 Hz a refresh steps two
  // frames of the game and draws one.
  for (const [rate, hertz] of [[4, 60], [6, 60], [4, 30]]) {
    if (rate !== slowdown || hertz !== 60) {
      await phone.startGame();
      await player.play(['tap JOGAR', ...toTheBoss.map(([, script]) => script)].join('\n'));
    }
    await page.evaluate((shown) => (refreshesShown = shown), 60 / hertz);
    await player.grabStick();
    await phone.press(await player.find('shootButton'), 2);
    await slowBy(rate);
    await phone.waitFrames(30);
    await takeTimes();
    const times = [];
    for (let turn = 0; times.length < fightFrames && (await player.stage()); ++turn) {
      times.push(...(await takeTimes()));
      await player.steer(0, turn % 2 ? 0.6 : -0.6);
      await phone.waitFrames(30);
    }
    await phone.release(2);
    await phone.release(1);
    report(`The boss on hard, slowed ${rate} times${hertz === 60 ? '' : `, at ${hertz} Hz`}`, times);
    await page.evaluate(() => (refreshesShown = 1));
    await slowBy(slowdown);
  }

  // The first round makes what every round uses; after it, nothing may pile up.
  const [first, last] = [memories[1], memories.at(-1)];
  const growth = ['used', 'textures', 'script'].filter((kind) => last[kind] > first[kind] + allowedGrowth);
  if (growth.length) throw new Error(`Memory grew over ${rounds} rounds: ${growth.join(', ')}`);

  const late = worst.filter(([, time]) => time > frameBudget);
  if (late.length) {
    const names = late.map(([name]) => name).join(', ');
    throw new Error(`A frame passed ${frameBudget} ms while opening: ${names}`);
  }
}, { probed: true });
