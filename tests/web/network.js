// Stands between the browser and the server as a phone's network can: it passes every ask on, and when
// a test says so, it holds the answers of a file back, before them or after their headers and first
// bytes, as a connection that stops sending without an error does.

import { once } from 'node:events';
import http from 'node:http';

export class Network {
  // The name of each file asked for, in order.
  asked = [];
  #stalls = new Map();
  #server;

  static async open(serverPort) {
    const network = new Network(serverPort);
    network.#server.listen(0, '127.0.0.1');
    await once(network.#server, 'listening');
    network.port = network.#server.address().port;
    return network;
  }

  constructor(serverPort) {
    this.#server = http.createServer((ask, answer) => this.#pass(serverPort, ask, answer));
  }

  close() {
    this.#server.closeAllConnections();
    this.#server.close();
  }

  // Every answer for `file` from now on stops after its headers and `bytes` bytes of its body, or before
  // it begins without `bytes`, until `letThrough`.
  stall(file, bytes) {
    this.#stalls.set(file, bytes ?? null);
  }

  letThrough(file) {
    this.#stalls.delete(file);
  }

  askCount(file) {
    return this.asked.filter((name) => name === file).length;
  }

  #pass(serverPort, ask, answer) {
    const file = new URL(ask.url, 'http://here').pathname.split('/').at(-1);
    this.asked.push(file);
    const stallAfter = this.#stalls.get(file);
    if (stallAfter === null) return;
    const onward = http.request({ port: serverPort, path: ask.url, method: ask.method, headers: ask.headers });
    onward.on('response', (reply) => {
      answer.writeHead(reply.statusCode, reply.headers);
      if (stallAfter === undefined) return reply.pipe(answer);
      let sent = 0;
      reply.on('data', (chunk) => {
        answer.write(chunk.subarray(0, Math.max(stallAfter - sent, 0)));
        sent += chunk.length;
      });
    });
    // The browser gives up, or the page has gone.
    answer.on('close', () => onward.destroy());
    onward.on('error', () => answer.destroy());
    ask.pipe(onward);
  }
}
