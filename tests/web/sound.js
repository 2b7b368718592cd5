// Records the page's sound in Chromium, from the title into a stage and back twice, for
// tests/sound/check.py: raw 16-bit stereo at the audio context's rate, and beside it the game's own log
// of what it asked of the mixer, on the mixer's clock.

import { writeFile } from 'node:fs/promises';
import { withPhone } from './phone.js';
import { Player } from './player.js';

const [output = 'page.raw'] = process.argv.slice(2);

// Whatever plays into the speakers is heard by a recorder too.
function recordSound() {
  window.keepsSoundRequests = true;
  window.recorded = [];
  window.recordedFrames = 0;
  const { connect } = AudioNode.prototype;
  const recorders = new WeakMap();
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode && !recorders.has(this)) {
      const recorder = target.context.createScriptProcessor(4096, 2, 2);
      recorder.onaudioprocess = ({ inputBuffer }) => {
        const frames = new Int16Array(inputBuffer.length * 2);
        for (let side = 0; side < 2; ++side) {
          const samples = inputBuffer.getChannelData(side);
          for (let i = 0; i < samples.length; ++i)
            frames[2 * i + side] = Math.max(-32768, Math.min(32767, Math.round(samples[i] * 32768)));
        }
        recorded.push(frames);
        recordedFrames += inputBuffer.length;
        window.recordedRate = inputBuffer.sampleRate;
      };
      connect.call(this, recorder);
      connect.call(recorder, target);
      recorders.set(this, recorder);
    }
    return connect.call(this, target, ...rest);
  };
}

await withPhone(
  async (phone) => {
    const player = new Player(phone);
    const tap = async (target) => phone.tap(await player.find(target));
    await phone.page.addInitScript(recordSound);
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
    const { rate, bytes, log } = await phone.page.evaluate(() => {
      const all = new Int16Array(recordedFrames * 2);
      let at = 0;
      for (const part of recorded) all.set(part, (at += part.length) - part.length);
      let text = '';
      const bytes = new Uint8Array(all.buffer);
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      return { rate: recordedRate, bytes: btoa(text), log: probe.takeSoundRequests() };
    });
    if (rate !== 44100) throw new Error(`the page played at ${rate} Hz, and check.py reads 44100 Hz`);
    await writeFile(output, Buffer.from(bytes, 'base64'));
    await writeFile(`${output}.log`, log);
    console.log(`${output}: ${(Buffer.byteLength(bytes, 'base64') / 4 / rate).toFixed(1)} s at ${rate} Hz`);
  },
  { probed: true },
);
