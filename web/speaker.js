// The game's sound on the browser's audio thread: plays the blocks that the page has mixed ahead, in the
// order they come. Where they run out, because the main thread fell behind by more than the page's lead,
// the sound fades out over its last frames, and once the queue has filled again it fades back in.

// How long a fade lasts, in frames: a few milliseconds, which no ear hears as a click.
const fadeFrames = 256;

registerProcessor('speaker', class extends AudioWorkletProcessor {
  // Each block holds its left side, then its right side.
  #blocks = [];
  // Frames of the first block played already.
  #at = 0;
  #queued = 0;
  #played = 0;
  #gain = 0;
  #isDry = true;

  constructor({ processorOptions }) {
    super();
    this.lead = processorOptions.lead;
    this.port.onmessage = ({ data }) => {
      this.#blocks.push(data);
      this.#queued += data.length / 2;
    };
  }

  process(inputs, [[left, right]]) {
    // Beginning again with the first block back would dip again at once, with the main thread still busy.
    if (this.#isDry && this.#queued >= this.lead / 2) this.#isDry = false;
    let i = 0;
    for (; i < left.length && !this.#isDry; i++) {
      // Down to nothing by the last frame queued, whatever comes after it.
      this.#gain = Math.min(1, this.#gain + 1 / fadeFrames, this.#queued / fadeFrames);
      const block = this.#blocks[0];
      const frames = block.length / 2;
      left[i] = block[this.#at] * this.#gain;
      right[i] = block[frames + this.#at] * this.#gain;
      this.#queued--;
      this.#played++;
      if (++this.#at === frames) {
        this.#blocks.shift();
        this.#at = 0;
      }
      this.#isDry = this.#queued === 0;
    }
    left.fill(0, i);
    right.fill(0, i);
    if (this.#isDry) this.#gain = 0;
    if (this.#queued < this.lead) this.port.postMessage(this.#played);
    return true;
  }
});
