// The site as `make web-serve` serves it, from node on a free port of 127.0.0.1, plus an empty
// page at /empty (same origin, so the game's storage, without the game running).
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

// Resolves to { base (the site's address), close() }.
export async function serveSite(site) {
  const server = createServer((request, response) => {
    const asked = new URL(request.url, 'http://x').pathname;
    if (asked === '/empty') {
      response.writeHead(200, { 'Content-Type': 'text/html' }).end('<!doctype html><title>empty</title>');
      return;
    }
    const path = asked === '/' ? '/index.html' : asked;
    try {
      const body = readFileSync(join(site, normalize(path)));
      response.writeHead(200, { 'Content-Type': types[extname(path)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return { base: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}
