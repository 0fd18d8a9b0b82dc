// A small static server for the web build, on this machine only (127.0.0.1): what `./dev web`
// serves and what the browser tests and the benchmark load the game from.
//   node tools/web/serve.mjs [--port N] [SITE_DIR]      (default port 8080, default site build-web/game/site)
import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const HOST = '127.0.0.1';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
};

// The file a request names, or null when it names something outside the site.
function resolveInSite(site, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  const file = path.resolve(site, '.' + path.posix.normalize('/' + decoded));
  if (file !== site && !file.startsWith(site + path.sep)) return null;
  return file;
}

/// Starts serving `site`; resolves to the running server once it listens. Port 0 picks a free one.
export function serveSite(site, port) {
  const root = path.resolve(site);
  const server = createServer(async (request, response) => {
    if (request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const urlPath = new URL(request.url, 'http://localhost').pathname;
    let file = resolveInSite(root, urlPath);
    if (!file) {
      response.writeHead(400).end('bad path\n');
      return;
    }
    try {
      let info = await stat(file);
      if (info.isDirectory()) {
        file = path.join(file, 'index.html');
        info = await stat(file);
      }
      const tag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
      const headers = {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': info.size,
        // Always ask again (cheaply, by tag): a rebuilt game must reach the page and its service worker.
        'Cache-Control': 'no-cache',
        ETag: tag,
        'Last-Modified': info.mtime.toUTCString(),
        'X-Content-Type-Options': 'nosniff',
      };
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, { ETag: tag, 'Cache-Control': 'no-cache' }).end();
        return;
      }
      response.writeHead(200, headers);
      if (request.method === 'HEAD') {
        response.end();
        return;
      }
      createReadStream(file).pipe(response);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, HOST, () => resolve(server));
  });
}

function parseArguments(argv) {
  const here = path.dirname(fileURLToPath(import.meta.url));
  let site = path.resolve(here, '../../build-web/game/site');
  let port = 8080;
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--port') {
      const text = argv[++i] ?? '';
      if (!/^\d{1,5}$/.test(text) || Number(text) < 1 || Number(text) > 65535) {
        throw new Error(`--port wants a number from 1 to 65535, not '${text}'`);
      }
      port = Number(text);
    } else if (argv[i].startsWith('-')) {
      throw new Error(`unknown option ${argv[i]}`);
    } else {
      site = path.resolve(argv[i]);
    }
  }
  return { site, port };
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  let options;
  try {
    options = parseArguments(process.argv.slice(2));
  } catch (error) {
    console.error(`serve: ${error.message}`);
    process.exit(2);
  }
  serveSite(options.site, options.port).then(
    (server) => {
      console.log(`Binwhirl is at http://${HOST}:${server.address().port}/  (Ctrl+C stops)`);
    },
    (error) => {
      console.error(`serve: cannot listen on ${HOST}:${options.port}: ${error.message}`);
      process.exit(1);
    });
}
