// Records the page's sound in Chromium, from the title into a stage and back twice, for
// tests/sound/check.py: raw 16-bit stereo at the audio context's rate, and beside it the game's own log
// of what it asked of the mixer, on the mixer's clock, and the frames of the recording at which each
// touch ended.
//
// Usage: node sound.js [--slow TIMES] [OUTPUT]. With --slow, the page's main thread runs as many times
// slower from before its first frame, as a phone's processor would.

import { writeFile } from 'node:fs/promises';
import { parseArgs } from 'node:util';
import { withPhone } from './phone.js';
import { Player } from './player.js';

const { values, positionals } = parseArgs({
  options: { slow: { type: 'string', default: '1' } },
  allowPositionals: true,
});
const [output = 'page.raw'] = positionals;
const slowdown = Number(values.slow);

// Whatever plays into the speakers is heard by a recorder on the browser's audio thread too, which keeps
// every quantum that the speakers are given, and hands them all over only when asked, so that recording
// takes nothing of the main thread.
function recordSound() {
  window.keepsSoundRequests = true;
  const recorder = `registerProcessor('recorder', class extends AudioWorkletProcessor {
    parts = [];
    constructor() {
      super();
      this.port.onmessage = () =>
        this.port.postMessage({ parts: this.parts, rate: sampleRate, start: this.start });
    }
    process([input]) {
      this.start ??= currentFrame;
      const frames = new Int16Array(2 * 128);
      for (let side = 0; side < 2; ++side) {
        const samples = input[Math.min(side, input.length - 1)];
        for (let i = 0; samples && i < samples.length; ++i)
          frames[2 * i + side] = Math.max(-32768, Math.min(32767, Math.round(samples[i] * 32768)));
      }
      this.parts.push(frames);
      return true;
    }
  });`;
  const module = URL.createObjectURL(new Blob([recorder], { type: 'text/javascript' }));
  const recorders = new WeakMap();
  const recorderOf = (context) => {
    if (!recorders.has(context)) {
      recorders.set(context, context.audioWorklet.addModule(module).then(() => {
        const node = new AudioWorkletNode(context, 'recorder', { numberOfOutputs: 0, channelCount: 2,
                                                                 channelCountMode: 'explicit' });
        window.takeRecording = () => new Promise((done) => {
          node.port.onmessage = ({ data }) => done(data);
          node.port.postMessage('take');
        });
        return node;
      }));
    }
    return recorders.get(context);
  };
  // When each touch ended, on the clock of the sound, for how long its click takes to be heard.
  window.touchesEnded = [];
  addEventListener('touchend', () => window.soundContext && touchesEnded.push(soundContext.currentTime),
                   true);
  const { connect } = AudioNode.prototype;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      window.soundContext = target.context;
      // The context plays nothing before a touch, long after the recorder is there.
      recorderOf(target.context).then((recorder) => connect.call(this, recorder));
    }
    return connect.call(this, target, ...rest);
  };
}

await withPhone(
  async (phone) => {
    const player = new Player(phone);
    const tap = async (target) => phone.tap(await player.find(target));
    await phone.page.addInitScript(recordSound);
    await phone.devTools.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
    await player.startFrom('late.json');
    await player.find('JOGAR');
    // The browser gives the page its sound at the first touch: here on the title's sky, which does
    // nothing else, so that the title theme is heard alone from its beginning.
    await phone.tap([60, 30]);
    await phone.waitFrames(360);
    for (const stage of ['stage6', 'stage3']) {
      await tap('JOGAR');
      await phone.waitFrames(60);
      await tap(stage);
      await tap('Fácil');
      await tap('option3');
      await tap('option3');
      await tap('talkContinueButton');
      await tap('continueButton');
      await tap('CellView - 1');
      await tap('Confirmar');
      await tap('Voar!');
      await phone.waitFrames(900);
      await tap('closeButton');
      await phone.waitFrames(240);
      await player.play('back');
      await phone.waitFrames(60);
    }
    await phone.devTools.send('Emulation.setCPUThrottlingRate', { rate: 1 });
    const { rate, bytes, log, touches } = await phone.page.evaluate(async () => {
      const { parts, rate, start } = await takeRecording();
      const touches = touchesEnded.map((time) => Math.round(time * rate) - start)
        .filter((frame) => frame >= 0);
      const all = new Int16Array(parts.length * 256);
      parts.forEach((part, at) => all.set(part, at * 256));
      let text = '';
      const bytes = new Uint8Array(all.buffer);
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      return { rate, bytes: btoa(text), log: probe.takeSoundRequests(), touches };
    });
    if (rate !== 44100) throw new Error(`the page played at ${rate} Hz, and check.py reads 44100 Hz`);
    await writeFile(output, Buffer.from(bytes, 'base64'));
    await writeFile(`${output}.log`, log);
    await writeFile(`${output}.touches`, touches.map((frame) => `${frame}\n`).join(''));
    console.log(`${output}: ${(Buffer.byteLength(bytes, 'base64') / 4 / rate).toFixed(1)} s at ${rate} Hz`);
  },
  { probed: true },
);
