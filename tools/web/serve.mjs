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

// The world-clock service's path: the game's daily reward asks the server that served it, so the
// player's device clock cannot move the day.
export const TIME_PATH = '/api/json/est/now';

const two = (n) => String(n).padStart(2, '0');

/// The service's answer for `date`: US Eastern wall time to the minute with its offset, e.g.
/// {"currentDateTime": "2026-12-22T18:02-05:00", "utcOffset": "-05:00:00", ...}. UTC ("Z") where
/// this node has no time-zone data.
export function easternClock(date = new Date()) {
  let offsetMinutes = 0;
  let zone = 'UTC';
  try {
    const parts = Object.fromEntries(new Intl.DateTimeFormat('en-US', {
      timeZone: 'America/New_York', hourCycle: 'h23', year: 'numeric', month: '2-digit', day: '2-digit',
      hour: '2-digit', minute: '2-digit', second: '2-digit',
    }).formatToParts(date).map((part) => [part.type, part.value]));
    const wallAsUtc = Date.UTC(Number(parts.year), Number(parts.month) - 1, Number(parts.day), Number(parts.hour),
      Number(parts.minute), Number(parts.second));
    offsetMinutes = Math.round((wallAsUtc - Math.floor(date.getTime() / 1000) * 1000) / 60000);
    zone = offsetMinutes === -240 ? 'Eastern Daylight Time' : 'Eastern Standard Time';
  } catch {
    offsetMinutes = 0;
  }
  const wall = new Date(date.getTime() + offsetMinutes * 60000);
  const sign = offsetMinutes < 0 ? '-' : '+';
  const offset = `${sign}${two(Math.floor(Math.abs(offsetMinutes) / 60))}:${two(Math.abs(offsetMinutes) % 60)}`;
  const text = `${wall.getUTCFullYear()}-${two(wall.getUTCMonth() + 1)}-${two(wall.getUTCDate())}` +
    `T${two(wall.getUTCHours())}:${two(wall.getUTCMinutes())}${offsetMinutes === 0 && zone === 'UTC' ? 'Z' : offset}`;
  return {
    currentDateTime: text,
    utcOffset: `${offset}:00`,
    isDayLightSavingsTime: offsetMinutes === -240,
    timeZoneName: zone,
  };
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
    if (urlPath === TIME_PATH) {
      const body = JSON.stringify(easternClock());
      response.writeHead(200, {
        'Content-Type': 'application/json',
        'Content-Length': Buffer.byteLength(body),
        'Cache-Control': 'no-store',
      });
      response.end(request.method === 'HEAD' ? undefined : body);
      return;
    }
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
