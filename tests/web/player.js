// Plays a probed game with a phone's touches, in the words of the scripts in tests/playthroughs.

import { readFile } from 'node:fs/promises';

const playthroughs = new URL('../playthroughs/', import.meta.url);
const stick = { finger: 1, centre: [-600, -200], radius: 120 };

export class Player {
  constructor(phone) {
    this.phone = phone;
    this.page = phone.page;
  }

  async startFrom(save, edit = (text) => text) {
    await this.phone.prepareSave(edit(await readFile(new URL(`saves/${save}`, playthroughs), 'utf8')));
    await this.phone.startGame();
  }

  async play(script, folder = playthroughs) {
    const commands = {
      'run': async (file) => this.play(await readFile(new URL(file, folder), 'utf8'), new URL(file, folder)),
      'tap': async (target) => this.phone.tap(await this.find(target)),
      'back': () => this.phone.goBack(),
      'fly': () => this.gatherUntilTheEnd(),
      'relaunch': () => this.phone.startGame(),
      'expect screen': (name) => this.page.waitForFunction((it) => probe.topScreen() === it, name),
      'expect text': (text) => this.page.waitForFunction((it) => probe.showsText(it), text),
      'expect node': (name) => this.page.waitForFunction((it) => probe.showsNode(it), name),
      'expect no': (name) => this.page.waitForFunction((it) => !probe.showsNode(it), name),
    };
    for (const line of script.split('\n').map((text) => text.trim())) {
      if (!line || line.startsWith('#')) continue;
      const command = Object.keys(commands).find((word) => `${line} `.startsWith(`${word} `));
      try {
        await commands[command](line.slice(command.length + 1));
      } catch (cause) {
        throw new Error(`${line}: ${cause.message}`, { cause });
      }
    }
  }

  // Waits until a touch would reach the target and it has stopped moving.
  async find(target) {
    for (let before; ; await this.phone.waitFrames(2)) {
      const place = await (await this.page.waitForFunction((it) => probe.placeToTap(it), target)).jsonValue();
      if (before && Math.hypot(place[0] - before[0], place[1] - before[1]) < 1) return place;
      before = place;
    }
  }

  stage() {
    return this.page.evaluate(() => probe.stage());
  }

  async grabStick() {
    await this.page.waitForFunction(() => probe.stage());
    await this.phone.press(stick.centre, stick.finger);
  }

  // Each of the two runs from -1 to 1.
  steer(right, up) {
    const [x, y] = stick.centre;
    return this.phone.moveTo([x + right * stick.radius, y + up * stick.radius], stick.finger);
  }

  async gatherUntilTheEnd() {
    await this.grabStick();
    for (let stage; (stage = await this.stage()); ) {
      const [beeX, beeY] = stage.bee;
      const [, nextY = beeY] = stage.pickups.filter(([x]) => x > beeX).sort(([a], [b]) => a - b)[0] ?? [];
      await this.steer(0, Math.max(-1, Math.min((nextY - beeY) / 250, 1)));
    }
    await this.phone.release(stick.finger);
  }
}
